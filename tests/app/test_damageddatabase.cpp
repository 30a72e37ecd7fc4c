/*
 * Checks what happens when the record database file cannot be opened. The test writes two
 * recording files under SN1 and fills db_o2.db with junk, then expects openAt to fail and report
 * damage. Recovery must keep the damaged file aside under a new name, reopen the database, and
 * list both nights only when the first message box is answered Yes.
 */
#include "test_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "damageddatabase.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "recordingwriter.h"

void TestDamagedDatabase::keptAsideAndRebuiltOnRequest_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("nightsListed");
    // Yes rebuilds from the two recordings written below; No leaves the new database empty.
    QTest::newRow("rebuild") << int(MessageBox::Yes) << 2;
    QTest::newRow("start empty") << int(MessageBox::No) << 0;
}

void TestDamagedDatabase::keptAsideAndRebuiltOnRequest()
{
    QFETCH(int, answer);
    QFETCH(int, nightsListed);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("SN1")));
    for (const char *time : {"20260301223000", "20260302223000"}) {
        QFile night(dir.filePath(QString("SN1/") + time));
        QVERIFY(night.open(QIODevice::WriteOnly));
        night.write(RecordingWriter::newFormat().spo2({97, 96, 95}).bytes());
    }
    QFile damaged(dir.filePath("db_o2.db"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // These 4096 junk bytes are later checked again as the size of the kept copy.
    damaged.write(QByteArray(4096, '\x17'));
    damaged.close();

    RecordDatabase &database = RecordDatabase::instance();
    QVERIFY(!database.openAt(dir.path()));
    QVERIFY(database.isDamaged());
    MessageBox::clearPreAnswers();
    // The first pre-answer is for the rebuild question, and Ok answers the box that follows it.
    MessageBox::preAnswer(answer);
    MessageBox::preAnswer(MessageBox::Ok);
    QVERIFY(DamagedDatabase::recover(dir.path()));
    QVERIFY(database.isOpen());
    QCOMPARE(database.recordList("SN1").size(), nightsListed);
    // The damaged file is still there, under a name of its own.
    const QStringList kept = QDir(dir.path()).entryList({"db_o2.db.damaged-*"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(QFileInfo(dir.filePath(kept.first())).size(), qint64(4096));
    database.close();
    MessageBox::clearPreAnswers();
}
