/*
 * Exercises the single-instance guard across separate processes. A GUARD_HOLDER helper, given a
 * key, prints "running" or "refused", and the real program NOCTURNIX_PROGRAM is started with
 * scratch homes. initTestCase has to run first, because the TMPDIR it sets is inherited by every
 * child. Every key used goes into m_usedKeys, so that cleanupTestCase can clear segments and
 * semaphores left by killed copies.
 */
#include "test_app.h"

#include "appshell.h"
#include "singleinstanceguard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSystemSemaphore>
#include <QTest>

namespace {
// Judges only the first whole line the process writes within ten seconds. A different first line
// fails at once rather than being skipped, and a process that stops without a line fails early.
bool waitForLine(QProcess &process, const QByteArray &line)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (process.canReadLine())
            return process.readLine().trimmed() == line;
        // Waiting in 200 ms slices keeps the ten-second limit checked, and a dead process with
        // nothing readable ends the wait.
        if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

bool waitForDirectory(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (QFileInfo(path).isDir())
            return true;
        // qWait keeps the event loop running between the 50 ms polls, up to ten seconds.
        QTest::qWait(50);
    }
    return false;
}
} // namespace

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Qt names its System V objects after files in the temporary directory:
    // a private one keeps these processes apart from any real copy running.
    const QString ipcDir = m_dir.filePath("tmp");
    QVERIFY(QDir().mkpath(ipcDir));
    qputenv("TMPDIR", QFile::encodeName(ipcDir));
}

QProcessEnvironment TestSingleInstance::isolatedEnvironment(const QString &home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir.filePath(home));
    env.insert("XDG_DATA_HOME", m_dir.filePath(home + "/share"));
    env.insert("XDG_CONFIG_HOME", m_dir.filePath(home + "/config"));
    env.insert("XDG_CACHE_HOME", m_dir.filePath(home + "/cache"));
    env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void TestSingleInstance::secondCopyRefusedUntilFirstEnds_data()
{
    QTest::addColumn<bool>("killFirst");

    QTest::newRow("first copy closes") << false;
    QTest::newRow("first copy killed, leaving its segment") << true;
}

void TestSingleInstance::secondCopyRefusedUntilFirstEnds()
{
    QFETCH(bool, killFirst);
    // Adding the test's pid and the row flag gives each row and each concurrent run its own key.
    const QString key = QStringLiteral("NocturnixTest_%1_%2").arg(QCoreApplication::applicationPid()).arg(killFirst);
    m_usedKeys << key;

    QProcess first;
    first.start(QStringLiteral(GUARD_HOLDER), {key});
    QVERIFY(waitForLine(first, "running"));

    QProcess second;
    second.start(QStringLiteral(GUARD_HOLDER), {key});
    // The refused helper is expected to exit with code 3 while the first one keeps running.
    QVERIFY(waitForLine(second, "refused"));
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 3);
    QCOMPARE(first.state(), QProcess::Running);

    if (killFirst) {
        // A kill leaves the shared segment behind, and the third copy below must still get
        // through.
        first.kill();
        QVERIFY(first.waitForFinished(5000));
    } else {
        // The test expects closing the helper's input to make it exit with code 0.
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(5000));
        QCOMPARE(first.exitCode(), 0);
    }

    QProcess third;
    third.start(QStringLiteral(GUARD_HOLDER), {key});
    QVERIFY(waitForLine(third, "running"));
    third.closeWriteChannel();
    QVERIFY(third.waitForFinished(5000));
    QCOMPARE(third.exitCode(), 0);
}

void TestSingleInstance::secondProgramExitsAndKilledFirstDoesNotLockOut()
{
    // Created only after the guard let a copy through.
    const QString dataLocation = m_dir.filePath("home/share/Nocturnix");
    const QString otherDataLocation = m_dir.filePath("other-home/share/Nocturnix");
    // These keys are derived from each home's config file path, and they are recorded here only so
    // cleanup can clear them.
    m_usedKeys << AppShell::instanceKeyFor(dataLocation + "/config.ini")
               << AppShell::instanceKeyFor(otherDataLocation + "/config.ini");
    QVERIFY(QDir().mkpath(m_dir.filePath("runtime")));
    // Qt expects XDG_RUNTIME_DIR to be owner-only and warns otherwise.
    QFile::setPermissions(m_dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess first;
    first.setProcessEnvironment(isolatedEnvironment());
    first.start(QStringLiteral(NOCTURNIX_PROGRAM), QStringList());
    QVERIFY(waitForDirectory(dataLocation));

    QProcess second;
    second.setProcessEnvironment(isolatedEnvironment());
    second.start(QStringLiteral(NOCTURNIX_PROGRAM), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The refused program still exits normally with code 0, and its information text must reach
    // stderr.
    QVERIFY2(second.readAllStandardError().contains("Nocturnix is already running..."), "no information box");
    QCOMPARE(first.state(), QProcess::Running);

    // Settings of its own, as a second workstation of a clinic server: it runs beside the first.
    QProcess other;
    other.setProcessEnvironment(isolatedEnvironment("other-home"));
    other.start(QStringLiteral(NOCTURNIX_PROGRAM), QStringList());
    QVERIFY2(waitForDirectory(otherDataLocation), other.readAllStandardError().constData());
    QCOMPARE(other.state(), QProcess::Running);
    QCOMPARE(first.state(), QProcess::Running);
    other.kill();
    QVERIFY(other.waitForFinished(5000));

    first.kill();
    QVERIFY(first.waitForFinished(5000));
    // Removing the directory lets the third copy prove it got past the guard by creating it again,
    // even though the killed first copy left its segment.
    QVERIFY(QDir(dataLocation).removeRecursively());

    QProcess third;
    third.setProcessEnvironment(isolatedEnvironment());
    third.start(QStringLiteral(NOCTURNIX_PROGRAM), QStringList());
    QVERIFY2(waitForDirectory(dataLocation), third.readAllStandardError().constData());
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(5000));
}

// Removes what a killed copy may have left under key: the guard's shared segment and both
// semaphores.
void TestSingleInstance::removeLeftovers(const QString &key)
{
    QStringList semaphoreKeys;
    {
        // Its construction removes a segment a killed copy left behind.
        SingleInstanceGuard guard(key);
        // The segment has a semaphore of its own, named after the segment's key.
        semaphoreKeys << guard.semaphoreKey() << guard.sharedMemoryKey();
    }
    // A killed copy leaves the semaphores it created; opening in create mode
    // makes this handle their owner, which removes them when it goes.
    for (const QString &semaphoreKey : qAsConst(semaphoreKeys))
        QSystemSemaphore(semaphoreKey, 1, QSystemSemaphore::Create);
}

void TestSingleInstance::cleanupTestCase()
{
    // Runs for every recorded key, including those of copies that closed normally.
    for (const QString &key : qAsConst(m_usedKeys))
        removeLeftovers(key);
    qunsetenv("TMPDIR");
}
