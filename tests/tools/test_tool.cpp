/*
 * Drives the command-line tool as a child process and checks its exit status, standard output and
 * standard error for each command. Every run goes through tool(), which points HOME at one
 * temporary directory. write() puts recordings built by RecordingWriter into that same directory,
 * so inputs, outputs and anything the tool leaves behind all sit in m_dir. The tests expect exit
 * status 0 for success, 1 for a recording, database or output that could not be handled, and 2 for
 * wrong usage. Each *_data table feeds its rows to the slot of the same name.
 */
#include "test_tool.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "recordingwriter.h"

void TestTool::initTestCase()
{
    // Every test writes into m_dir, so if the temporary directory could not be made, the whole
    // case stops here.
    QVERIFY(m_dir.isValid());
}

ToolRun TestTool::tool(const QStringList &args, const QString &stdoutFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points at the temporary directory so that anything the tool keeps under the user's home
    // lands there instead of in the real one.
    env.insert("HOME", m_dir.path());
    return ToolRun::of(args, env, QString(), stdoutFile);
}

QString TestTool::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    // A short write also counts as failure, and qFatal aborts the whole test process rather than
    // letting a test run on a truncated recording.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write");
    // Returns the absolute path, which tests splice into the tool's arguments; writing under the
    // same name again overwrites the file from an earlier row.
    return file.fileName();
}

void TestTool::infoPrintsTheSummary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("extraArgs");
    QTest::addColumn<QByteArray>("expected");

    // Each pair is SpO2 and pulse. points counts all five samples, but the expected averages match
    // the other four with 0xFF left out: o2_avg 88 is (97+95+89+72)/4 = 88.25 cut down, and hr_avg
    // 74 is (60+62+130+45)/4 = 74.25.
    QTest::newRow("new format")
        << RecordingWriter::newFormat().samples({{97, 60}, {95, 62}, {0xFF, 0xFF}, {89, 130}, {72, 45}}).bytes()
        << QStringList() << QByteArray(R"({"fileType":3,"points":5,"startDateTime":"2026-03-14 22:30:05","duration":20,
            "SecPerPoint":0.25,"o2_max":97,"o2_avg":88,"o2_min":72,"hr_max":130,"hr_avg":74,"hr_min":45,
            "o2score":255,"few90_duration":0,"drops_3":0,"drops_4":0,
            "spo2Bands7":[0.5,0,0.25,0,0,0.25,0],"spo2Bands3":[0.5,0,0.5],"prBands3":[0.25,0.5,0.25],
            "validSpo2Time":16,"validPrTime":16})");
    // Here the SpO2 average and minimum, drops, few90 time and score come from the stored summary,
    // not from the samples: o2_min is 88 although the lowest sample is 92. hr_avg 95 is still
    // computed, from (70+121)/2 = 95.5 cut down.
    QTest::newRow("old three-byte format with its branch code")
        << RecordingWriter::oldFormat()
               .threeByte()
               .version(6)
               .duration(40000)
               .samples({{96, 70}, {92, 121}})
               .summary(94, 88, 2, 1, 30, 72, 0)
               .bytes()
        << QStringList{"--branch", "22010100"}
        << QByteArray(R"({"fileType":1,"points":2,"startDateTime":"2026-03-14 22:30:05","duration":40000,
            "SecPerPoint":1,"o2_max":96,"o2_avg":94,"o2_min":88,"hr_max":121,"hr_avg":95,"hr_min":70,
            "o2score":72,"few90_duration":30,"drops_3":2,"drops_4":1,
            "spo2Bands7":[0.5,0.5,0,0,0,0,0],"spo2Bands3":[0.5,0.5,0],"prBands3":[0.5,0.5,0],
            "validSpo2Time":2,"validPrTime":2})");
}

void TestTool::infoPrintsTheSummary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, extraArgs);
    QFETCH(QByteArray, expected);
    // extraArgs are appended, so --branch comes after the file path.
    const ToolRun r = tool(QStringList{"info", write("night", bytes)} + extraArgs);
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonObject printed = QJsonDocument::fromJson(r.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject wanted = QJsonDocument::fromJson(expected).object();
    QVERIFY(!wanted.isEmpty());
    // Key lists are compared first so that an extra or missing field fails even when every shared
    // value matches; QJsonObject::keys returns them sorted, so the order in the expected text does
    // not matter.
    QCOMPARE(printed.keys(), wanted.keys());
    // Each value is checked on its own, with the key as the failure message, so a failure names
    // the field that differs.
    for (const QString &key : wanted.keys())
        QVERIFY2(printed[key] == wanted[key], qPrintable(key));
}

void TestTool::unreadableRecordingsFailWithTheReason_data()
{
    // The command with NIGHT for the file, the file's bytes (none: NIGHT is
    // a device), and words of the reason.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // One valid recording is the base, and each row damages a copy of it in a different way.
    const QByteArray night = RecordingWriter::newFormat().spo2({97, 96, 95, 94, 93, 92}).bytes();
    QByteArray checksum = night;
    // Bumping one byte keeps the length intact, so the tool must report a checksum mismatch rather
    // than a damaged size.
    checksum[10] = char(checksum[10] + 1);
    const QString pdf = m_dir.filePath("out.pdf");
    const QString csv = m_dir.filePath("out.csv");
    QTest::newRow("info, checksum off") << QStringList{"info", "NIGHT"} << checksum << "checksum";
    // Cutting 7 or 3 bytes or appending 16 zero bytes changes the size, and each command that
    // reads such a file must call it damaged.
    QTest::newRow("info, cut short") << QStringList{"info", "NIGHT"} << night.left(night.size() - 7) << "damaged";
    QTest::newRow("csv, padded") << QStringList{"csv", "NIGHT", "--branch", "2B010000", "-o", csv}
                                 << night + QByteArray(16, '\0') << "damaged";
    QTest::newRow("pdf, cut short") << QStringList{"pdf", "NIGHT", "--branch", "2B010000", "-o", pdf}
                                    << night.left(night.size() - 3) << "damaged";
    QTest::newRow("events, checksum off") << QStringList{"events", "NIGHT", "--branch", "2B010000"} << checksum
                                          << "checksum";
    QTest::newRow("metrics, cut short") << QStringList{"metrics", "NIGHT", "--branch", "2B010000"}
                                        << night.left(night.size() - 7) << "damaged";
    // Empty bytes mean no file is written, and the device path is used as it stands.
    QTest::newRow("info, a device") << QStringList{"info", "/dev/zero"} << QByteArray() << "not a regular file";
}

void TestTool::unreadableRecordingsFailWithTheReason()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Only rows with bytes get NIGHT replaced by the path of a freshly written file.
    if (!bytes.isEmpty())
        args.replaceInStrings("NIGHT", write("night", bytes));
    const ToolRun r = tool(args);
    QCOMPARE(r.exitCode, 1);
    // A failure must print nothing on standard output; the reason is matched as a substring of
    // standard error, which also serves as the failure message.
    QVERIFY(r.out.isEmpty());
    QVERIFY2(QString::fromUtf8(r.err).contains(reason), r.err.constData());
    // Rows with -o must not leave a partial PDF or CSV behind; these paths are shared by all rows,
    // so one leftover would also fail every later row.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("out.pdf")) && !QFileInfo::exists(m_dir.filePath("out.csv")));
}

void TestTool::eventsAndMetricsOfOneNight()
{
    // The SpO2 series is built from four runs, with a brief lower stretch between two long ones at
    // 97; the metrics below expect exactly one events3 from it.
    const QString night = write("night", RecordingWriter::newFormat()
                                             .spo2(spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 200}}))
                                             .bytes());
    const ToolRun toStdout = tool({"events", night, "--branch", "2B010000"});
    QCOMPARE(toStdout.exitCode, 0);
    QVERIFY(toStdout.err.isEmpty());
    // Standard output must hold exactly two newline-terminated lines with no carriage returns.
    QCOMPARE(toStdout.out.count('\n'), 2);
    QVERIFY(!toStdout.out.contains('\r'));
    const QString csv = m_dir.filePath("events.csv");
    QCOMPARE(tool({"events", night, "--branch", "2B010000", "-o", csv}).exitCode, 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Writing with -o must produce the same bytes as printing to standard output.
    QCOMPARE(file.readAll(), toStdout.out);

    const ToolRun metrics = tool({"metrics", night, "--branch", "2B010000"});
    QCOMPARE(metrics.exitCode, 0);
    const QJsonObject figures = QJsonDocument::fromJson(metrics.out).object();
    QCOMPARE(figures.value("events3").toInt(), 1);
    QCOMPARE(figures.value("valid_s").toInt(), 1612);
    // A pulse-only recorder has no SpO2 to judge.
    const QJsonObject pulseOnly = QJsonDocument::fromJson(tool({"metrics", night, "--branch", "27010005"}).out).object();
    // toInt(-1) makes a missing key fail instead of reading as 0, so the count must be present and
    // zero.
    QCOMPARE(pulseOnly.value("events3").toInt(-1), 0);
    QVERIFY(pulseOnly.value("spo2_mean").isNull());
}

void TestTool::damagedDatabaseIsLeftAlone()
{
    QVERIFY(QDir().mkpath(m_dir.filePath("damaged")));
    // 3000 bytes of 0x5a cannot form a valid database.
    const QByteArray garbage(3000, '\x5a');
    write("damaged/db_o2.db", garbage);
    // Import gets a readable recording, so only the database can cause the failure.
    const QString night = write("20260301223000", RecordingWriter::newFormat().spo2({97, 96}).bytes());
    const ToolRun r = tool({"import", "--data-dir", m_dir.filePath("damaged"), "--sn", "SN1", "--branch", "2B010000",
                            night});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("damaged"), r.err.constData());
    QFile file(m_dir.filePath("damaged/db_o2.db"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The damaged database must be byte-for-byte unchanged, and no directory for the serial SN1
    // may appear.
    QCOMPARE(file.readAll(), garbage);
    QVERIFY(!QFileInfo::exists(m_dir.filePath("damaged/SN1")));
}

void TestTool::lostOutputFails()
{
    // /dev/full can be opened but fails every write; where it does not exist, the test is skipped.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("needs a device that refuses every write");
    // The recording is valid, so the only thing left to fail is writing the summary to standard
    // output.
    const QString night = write("night", RecordingWriter::newFormat().spo2({97, 96}).bytes());
    const ToolRun r = tool({"info", night}, "/dev/full");
    QCOMPARE(r.exitCode, 1);
    // Status 1 with a message naming standard output shows that a lost write is reported rather
    // than ignored.
    QVERIFY2(r.err.contains("standard output"), r.err.constData());
}

void TestTool::wrongUsage_data()
{
    // Rows that need an output or data path use this one, and wrongUsage checks afterwards that it
    // was never created.
    const QString unused = m_dir.filePath("unused");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("help for an unknown command") << QStringList{"help", "frobnicate"};
    QTest::newRow("info without a file") << QStringList{"info"};
    QTest::newRow("info with two files") << QStringList{"info", "a", "b"};
    QTest::newRow("branch without a code") << QStringList{"info", "a", "--branch"};
    // G is the only non-hexadecimal character in the code.
    QTest::newRow("branch code not hexadecimal") << QStringList{"info", "a", "--branch", "2B01000G"};
    QTest::newRow("unknown option") << QStringList{"info", "a", "--fast"};
    // Only the double-dash form of a long option is accepted.
    QTest::newRow("single-dash long option") << QStringList{"csv", "a", "-branch", "2B010000", "-o", unused};
    QTest::newRow("csv without an output") << QStringList{"csv", "a", "--branch", "2B010000"};
    QTest::newRow("pdf with an empty output") << QStringList{"pdf", "a", "--branch", "2B010000", "-o", ""};
    QTest::newRow("events without a branch code") << QStringList{"events", "a"};
    // metrics takes no -o, unlike events, csv and pdf.
    QTest::newRow("metrics into a file") << QStringList{"metrics", "a", "--branch", "2B010000", "-o", unused};
    QTest::newRow("ping with an argument") << QStringList{"ping", "now"};
    // A day that does not exist is wrong usage, not a runtime failure.
    QTest::newRow("demo ending on a day that does not exist")
        << QStringList{"demo", "--data-dir", unused, "--end", "2026-02-30"};
    QTest::newRow("download without a data directory") << QStringList{"download"};
    // Only web addresses are accepted for --api-url.
    QTest::newRow("sync to an address that is no web service")
        << QStringList{"sync", "--data-dir", unused, "--user", "u", "--password", "p", "--api-url", "ftp://x"};
    QTest::newRow("sync without a password") << QStringList{"sync", "--data-dir", unused, "--user", "u"};
}

void TestTool::wrongUsage()
{
    QFETCH(QStringList, args);
    const ToolRun r = tool(args);
    // Every row must end with status 2, a usage line on standard error and nothing on standard
    // output, and no row may create the unused path.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("usage:"), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.filePath("unused")));
}

void TestTool::everyListedCommandExplainsItself()
{
    const ToolRun list = tool({"--help"});
    QCOMPARE(list.exitCode, 0);
    const QString text = QString::fromUtf8(list.out);
    // Takes the text after the first "Commands:\n" up to the next blank line, so later sections of
    // the help are not scanned for names.
    const QString commands = text.section("Commands:\n", 1).section("\n\n", 0, 0);
    QStringList names;
    // An entry is a line indented by exactly two spaces followed by a lowercase letter; lines
    // indented deeper have a space in the third column, so they do not match.
    const QRegularExpression entry("^  ([a-z][a-z-]*)", QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(commands); it.hasNext();)
        names << it.next().captured(1);
    // Checking two known commands guards against a parse that finds nothing, which would let the
    // loop below pass without testing anything.
    QVERIFY2(names.contains("info") && names.contains("sync"), qPrintable(text));

    // Each listed command must answer --help with status 0, a usage line naming it, an exit-status
    // section listing 2 as wrong usage, and nothing on standard error; "help NAME" must print
    // exactly the same text.
    for (const QString &name : qAsConst(names)) {
        const ToolRun help = tool({name, "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("usage: nocturnix-tool " + name.toUtf8()), help.out.constData());
        QVERIFY2(help.out.contains("Exit status:\n") && help.out.contains(" 2  wrong usage"), help.out.constData());
        QVERIFY(help.err.isEmpty());
        QCOMPARE(tool({"help", name}).out, help.out);
    }
}
