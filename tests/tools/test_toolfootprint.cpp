/*
 * Checks that each tool command, run as a child process, changes nothing on disk except its data
 * directory and its output. Every row gets a fresh temporary root holding a fake home plus
 * runtime, temporary, working, input and output directories, and the environment points all
 * per-user locations inside it. snapshot() records every entry before and after the run, and
 * changesOutside() lists the differences that fall outside the allowed places. A FakeCloudServer
 * started once in initTestCase() serves the sync rows. Rows marked recorder preload SIMHID, with
 * NOCTURNIX_SIM_FILES pointing at the input directory.
 */
#include "test_toolfootprint.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "buildconfig.h"
#include "fakecloudserver.h"
#include "recordingwriter.h"
#include "toolrun.h"

namespace {

// These credentials are both registered on the fake server and passed to sync.
const char *const email = "owl@example.org";
const char *const password = "night watch";
// The input recording's file name, which night() also parses as the start time with the format
// yyyyMMddhhmmss.
const char *const nightName = "20260314220000";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Creates missing parent directories first, and returns false on any failure, including a
    // short write.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

// Builds an old-format recording of 400 samples, all at 95, starting at checkTime, which must
// match yyyyMMddhhmmss.
QByteArray night(const QString &checkTime = QString::fromLatin1(nightName))
{
    return RecordingWriter::oldFormat()
        .start(QDateTime::fromString(checkTime, "yyyyMMddhhmmss"))
        .spo2(QVector<int>(400, 95))
        .bytes();
}

// Every entry below root: directories by name, files also by size, time and content.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    // Hidden and system entries are included, so dot-files, sockets and pipes left behind are
    // caught too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = QDir(root).relativeFilePath(info.filePath());
        if (info.isDir()) {
            entries[path] = "directory";
            continue;
        }
        QFile file(info.filePath());
        // A file that cannot be opened is hashed as the text "unreadable", so it still compares
        // equal as long as it stays unreadable.
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        // Because the modification time in milliseconds is part of the entry, a rewrite that moves
        // the timestamp counts as a change even when the content is the same.
        entries[path] = QByteArray::number(info.size()) + ' '
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' '
            + QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    }
    return entries;
}

QStringList changesOutside(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after,
                           const QStringList &allowed)
{
    // The union of both snapshots, so created and removed paths are both visited.
    QStringList paths = before.keys() + after.keys();
    paths.removeDuplicates();
    QStringList changes;
    for (const QString &path : qAsConst(paths)) {
        const bool isAllowed = std::any_of(allowed.cbegin(), allowed.cend(), [&path](const QString &place) {
            // A place covers itself and everything beneath it; the slash keeps out/result from
            // also covering a sibling such as out/result2.
            return path == place || path.startsWith(place + QLatin1Char('/'));
        });
        // value() of a missing path is an empty array, and no recorded entry is empty, so a path
        // found in only one snapshot always counts as a change.
        if (isAllowed || before.value(path) == after.value(path))
            continue;
        changes << (!before.contains(path) ? "created " : !after.contains(path) ? "removed " : "changed ") + path;
    }
    return changes;
}

} // namespace

TestToolFootprint::TestToolFootprint() = default;
TestToolFootprint::~TestToolFootprint() = default;

void TestToolFootprint::initTestCase()
{
    // The fake server is built with the salt from the build configuration and is kept for every
    // row of the case.
    m_cloud = std::make_unique<FakeCloudServer>(QString::fromLatin1(NOCTURNIX_SIGN_SALT));
    QVERIFY(m_cloud->listen()); // a record's file address names the port
    // The device and the record below are added under the same 31 as this account.
    m_cloud->addAccount(email, password, 31, {42});
    m_cloud->addDevice(31, {{"id", 5}, {"deviceSn", "OM2B01007733"}, {"branchCode", "2B010000"}});
    // The recording starts at the same moment as the record's measureTime.
    m_cloud->addRecord(31, {{"deviceSn", "OM2B01007733"}, {"measureTime", "2024-03-01 22:00:00"}, {"remark", "ok"}},
                       night("20240301220000"));
}

void TestToolFootprint::touchesOnlyItsDataAndOutput_data()
{
    // {data}, {out}, {night} and {api} stand for places of each run.
    QTest::addColumn<QStringList>("args");
    // recorder turns on the SIMHID preload for commands that talk to a recorder, and exitCode is
    // the status each run must end with.
    QTest::addColumn<bool>("recorder");
    QTest::addColumn<int>("exitCode");
    const QString branch = "2B010000";
    QTest::newRow("--help") << QStringList{"--help"} << false << 0;
    QTest::newRow("--version") << QStringList{"--version"} << false << 0;
    QTest::newRow("a command's help") << QStringList{"pdf", "--help"} << false << 0;
    QTest::newRow("info") << QStringList{"info", "{night}", "--branch", branch} << false << 0;
    QTest::newRow("import") << QStringList{"import",   "--data-dir", "{data}", "--sn",
                                           "FOOT0001", "--branch",   branch,   "{night}"}
                            << false << 0;
    QTest::newRow("demo") << QStringList{"demo", "--data-dir", "{data}", "--end", "2026-03-01"} << false << 0;
    QTest::newRow("pdf with a data directory")
        << QStringList{"pdf", "{night}", "--branch", branch, "--data-dir", "{data}", "-o", "{out}"} << false << 0;
    QTest::newRow("csv") << QStringList{"csv", "{night}", "--branch", branch, "-o", "{out}"} << false << 0;
    QTest::newRow("events") << QStringList{"events", "{night}", "--branch", branch, "-o", "{out}"} << false << 0;
    QTest::newRow("metrics") << QStringList{"metrics", "{night}", "--branch", branch} << false << 0;
    // Nothing stored to export or study: they open the data directory and stop there.
    QTest::newRow("export") << QStringList{"export", "--data-dir", "{data}", "--sn", "FOOT0001", "--formats", "csv",
                                           "-o", "{out}"}
                            << false << 1;
    QTest::newRow("study") << QStringList{"study",      "--data-dir", "{data}",     "--sn", "FOOT0001",
                                          "--from",     "2026-01-01", "--to",       "2026-12-31", "-o", "{out}"}
                           << false << 1;
    QTest::newRow("ping") << QStringList{"ping"} << true << 0;
    QTest::newRow("download") << QStringList{"download", "--data-dir", "{data}"} << true << 0;
    QTest::newRow("set-time") << QStringList{"set-time"} << true << 0;
    QTest::newRow("sync") << QStringList{"sync",       "--data-dir", "{data}",    "--user", email,
                                         "--password", password,     "--api-url", "{api}"}
                          << false << 0;
    // Port 1 on the loopback address is expected to refuse connections; sync then ends with status
    // 3 but must still touch nothing.
    QTest::newRow("sync without a service")
        << QStringList{"sync",      "--data-dir",         "{data}", "--user", email, "--password", password,
                       "--api-url", "http://127.0.0.1:1/"}
        << false << 3;
}

void TestToolFootprint::touchesOnlyItsDataAndOutput()
{
    QFETCH(QStringList, args);
    QFETCH(bool, recorder);
    QFETCH(int, exitCode);

    // A home as the window leaves it: its settings (naming a data directory
    // of its own) and its log.
    QTemporaryDir root;
    const QString home = root.filePath("home");
    const QString dataHome = home + "/.local/share";
    // config.ini names configured-data as the data directory; that path is not an allowed place,
    // so a command that followed the setting instead of --data-dir would show up as created.
    QVERIFY(writeFile(dataHome + "/Nocturnix/config.ini",
                      "[General]\ndataDir=" + root.filePath("configured-data").toUtf8() + "\nSpO2YRange=2\n"));
    // The log must also come through unchanged.
    QVERIFY(writeFile(home + "/Nocturnix.log", "2026-03-14 08:00:00 start download.\r\n"));
    // A login session's runtime directory: without one, Qt's GUI start-up
    // makes a fallback of its own in the temporary directory.
    const QString runtime = root.filePath("runtime");
    // Owner-only permissions, as a session's runtime directory has.
    QVERIFY(QDir().mkpath(runtime)
            && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // These directories exist before the first snapshot, so anything the tool writes into tmp,
    // work or .config shows up as a change.
    QVERIFY(QDir().mkpath(home + "/.config") && QDir().mkpath(root.filePath("tmp"))
            && QDir().mkpath(root.filePath("work")) && QDir().mkpath(root.filePath("out")));
    const QString nightFile = root.filePath("in/") + nightName;
    QVERIFY(writeFile(nightFile, night()));

    // Only whole arguments equal to a placeholder are replaced.
    const QMap<QString, QString> places = {{"{data}", root.filePath("data")},
                                           {"{out}", root.filePath("out/result")},
                                           {"{night}", nightFile},
                                           {"{api}", m_cloud->apiUrl()}};
    for (QString &arg : args) {
        if (places.contains(arg))
            arg = places[arg];
    }

    // Every per-user location points inside root, so a write anywhere the tool might keep
    // settings, caches or temporary files appears in the snapshot.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", root.filePath("tmp"));
    // The host's Qt logging rules and platform choice are dropped so they cannot change the run.
    env.remove("QT_LOGGING_RULES");
    env.remove("QT_QPA_PLATFORM");
    if (recorder) {
        env.insert("LD_PRELOAD", SIMHID);
        // ASan would otherwise refuse to start with a library preloaded ahead of its runtime; leak
        // reports are turned off too.
        env.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
        // NOCTURNIX_SIM_SN matches the FOOT0001 used by the import, export and study rows.
        env.insert("NOCTURNIX_SIM_FILES", root.filePath("in"));
        env.insert("NOCTURNIX_SIM_SN", "FOOT0001");
    }

    // The snapshots bracket only the run itself, so the setup above is not counted.
    const QMap<QString, QByteArray> before = snapshot(root.path());
    const ToolRun r = ToolRun::of(args, env, root.filePath("work"));
    const QMap<QString, QByteArray> after = snapshot(root.path());

    // Standard error serves as the failure message, and a successful run must print nothing there.
    QVERIFY2(r.exitCode == exitCode, r.err.constData());
    if (exitCode == 0)
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    // Only the data directory and the output path may differ; every other difference is listed as
    // created, removed or changed.
    const QStringList changes = changesOutside(before, after, {"data", "out/result"});
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join('\n')));
}
