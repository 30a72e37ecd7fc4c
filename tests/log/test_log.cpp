/*
 * Checks LogHelper's behaviour. Each write appends one line made of a local "yyyy-MM-dd HH:mm:ss"
 * stamp, a space, the UTF-8 text and CRLF. An existing file of up to 5,242,880 bytes is appended
 * to, and a larger one is started afresh. Entries written from several threads at once never mix
 * inside a line. A path that cannot be opened leaves isOpen false and write does nothing. Each
 * test scopes its LogHelper so the file is closed before it is read back.
 */
#include "loghelper.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

class TestLogHelper : public QObject
{
    Q_OBJECT

private slots:
    void entryFormat();
    void sizeAtStart_data();
    void sizeAtStart();
    void concurrentEntriesStayWhole();
    void unopenableFileIsSilent();
};

namespace {
// Yields an empty array for an unreadable file, so the checks that follow fail instead of
// crashing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drops milliseconds because the stamp holds whole seconds. For example, 22:00:00.700 becomes
// 22:00:00, which a stamp of 22:00:00 still meets as a lower bound.
QDateTime wholeSecond(const QDateTime &time)
{
    return time.addMSecs(-time.time().msec());
}
} // namespace

void TestLogHelper::entryFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Nocturnix.log");
    const QDateTime before = wholeSecond(QDateTime::currentDateTime());
    {
        LogHelper log(path);
        QVERIFY(log.isOpen());
        // Non-ASCII text shows that the entry is written as UTF-8.
        log.write(QString::fromUtf8("[ERR] Größe ü 睡眠"));
    }
    const QDateTime after = QDateTime::currentDateTime();

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith(QByteArray(" ") + QString::fromUtf8("[ERR] Größe ü 睡眠").toUtf8() + "\r\n"));
    QCOMPARE(bytes.count('\n'), 1);
    // The stamp fills exactly the first 19 bytes, and byte 19 must be the separating space.
    const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(bytes.left(19)), "yyyy-MM-dd HH:mm:ss");
    QVERIFY2(stamp.isValid(), bytes.constData());
    QCOMPARE(bytes.at(19), ' ');
    QVERIFY(stamp >= before && stamp <= after);
}

void TestLogHelper::sizeAtStart_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("kept");

    // The two rows sit on either side of the size limit.
    QTest::newRow("exactly 5,242,880 bytes: appended to") << qint64(5242880) << true;
    QTest::newRow("one byte more: started afresh") << qint64(5242881) << false;
}

void TestLogHelper::sizeAtStart()
{
    QFETCH(qint64, size);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    const QString path = dir.filePath("Nocturnix.log");
    QByteArray old(int(size), 'o');
    // The marker shows afterwards whether the old content survived.
    old.replace(0, 5, "first");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), size);
    }
    {
        LogHelper log(path);
        log.write("next");
    }

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith(" next\r\n"));
    // sizeof counts the literal's terminating NUL, hence the -1: 19 stamp bytes + " next" (5) +
    // CRLF (2) = 26 bytes per entry.
    const qint64 entrySize = qint64(sizeof("yyyy-MM-dd HH:mm:ss next\r\n") - 1);
    QCOMPARE(qint64(bytes.size()), kept ? size + entrySize : entrySize);
    QCOMPARE(bytes.startsWith("first"), kept);
}

void TestLogHelper::concurrentEntriesStayWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Nocturnix.log");
    constexpr int threadCount = 6;
    constexpr int entriesPerThread = 400;
    // The 300-character filler makes each entry long, so any interleaving of partial writes would
    // break the line pattern.
    const QString filler(300, QLatin1Char('x'));
    {
        LogHelper log(path);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&log, &filler, t] {
                for (int i = 0; i < entriesPerThread; ++i)
                    log.write(QStringLiteral("T%1 #%2 %3").arg(t).arg(i).arg(filler));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith("\r\n"));
    // The final CRLF is dropped before splitting; otherwise the split would add an empty last item
    // that fails the pattern.
    const QStringList lines = QString::fromUtf8(bytes.left(bytes.size() - 2)).split(QStringLiteral("\r\n"));
    const QRegularExpression entry(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d T(\\d) #(\\d+) x{300}$"));
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = entry.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(80)));
        seen.insert(match.captured(1) + '#' + match.captured(2));
    }
    QCOMPARE(lines.size(), threadCount * entriesPerThread);
    // Distinct thread#index keys prove that no entry was lost or written twice.
    QCOMPARE(seen.size(), threadCount * entriesPerThread);
}

void TestLogHelper::unopenableFileIsSilent()
{
    QTemporaryDir dir;
    // The parent directories do not exist, and LogHelper does not create them.
    LogHelper log(dir.filePath("missing/dir/Nocturnix.log"));
    QVERIFY(!log.isOpen());
    log.write("lost");
    QVERIFY(!QFile::exists(dir.filePath("missing/dir/Nocturnix.log")));
}

QTEST_GUILESS_MAIN(TestLogHelper)
#include "test_log.moc"
