// The record database on both of its backends, the SQLite file and a
// PostgreSQL server started by the test itself; and nocturnix-tool
// processes sharing one server.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>

#include "buildconfig.h"
#include "checkinfo.h"
#include "deviceinfo.h"
#include "fakecloudserver.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"
#include "servercopy.h"
#include "serverwatch.h"
#include "throwawaypostgres.h"

namespace {

// Serial used by the import, tombstone and copy tests.
const QString sn = QStringLiteral("SN0024");
// Branch code given to every device row, import and tool command here.
const QString wrist = QStringLiteral("2B010000");

RecordDatabase &db()
{
    // The database is a singleton shared by every test; cleanup closes it after each.
    return RecordDatabase::instance();
}

// Texts that would break SQL built by splicing, escape a quoted value or
// pass for a placeholder, and some no column width would hold.
const QStringList hostile = {
    QStringLiteral("O'Brien"),
    QStringLiteral("back\\slash \\x27"),
    QStringLiteral("a; drop table tb_check"),
    QStringLiteral("x' or '1'='1"),
    QStringLiteral("-- comment /* open"),
    QStringLiteral("Zoë 李 🌙"),
    QStringLiteral(":flowid $1 ? %s"),
    QStringLiteral("line\nbreak\ttab\r"),
    QStringLiteral("E'\\\\' $$dollar$$"),
    QString(5000, QLatin1Char('w')),
};

DeviceInfo device(const QString &serial, const QString &model)
{
    // A device row for serial with the shared branch code and a fixed software version. The model
    // is the field tests read back.
    DeviceInfo d;
    d.setSerialNumber(serial);
    d.setBranchCode(wrist);
    d.setModelName(model);
    d.setSoftwareVersion(QStringLiteral("1.2.3"));
    return d;
}

CheckInfo record(const QString &serial, const QString &checkTime)
{
    // A fully filled row for serial and checkTime, with the flowid as serial followed by check
    // time.
    CheckInfo c;
    c.sn = serial;
    c.checktime = checkTime;
    c.flowid = serial + checkTime;
    c.duration = 28800;
    // The start is parsed from the check time and marked UTC, so comparing it after a round trip
    // does not depend on the machine's time zone.
    c.startDateTime = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddhhmmss"));
    c.startDateTime.setTimeSpec(Qt::UTC);
    // 0.25 is exact in binary, so the float comes back equal.
    c.secPerPoint = 0.25f;
    c.spo2Max = 99;
    c.spo2Avg = 95;
    c.spo2Min = 84;
    c.hrMax = 88;
    c.hrAvg = 61;
    c.hrMin = 48;
    c.o2Score = 87;
    c.few90Duration = 120;
    c.drops3 = 7;
    c.drops4 = 3;
    return c;
}

QByteArray night(int minutes, int dip = 90)
{
    // One value per second at 96, with 20 values at dip from the middle on. For example night(5)
    // has 300 values and dips at 150 to 169. Different dips give different bytes.
    QVector<int> spo2(minutes * 60, 96);
    for (int i = 0; i < 20 && i < spo2.size(); ++i)
        spo2[spo2.size() / 2 + i] = dip;
    return RecordingWriter::newFormat().spo2(spo2).bytes();
}

QString checkTimeOf(int i)
{
    // Day i after a fixed evening plus i seconds, in UTC. Each i gives its own fourteen-digit
    // check time, and the strings sort in the order of i.
    return QDateTime(QDate(2026, 1, 1), QTime(22, 0), Qt::UTC).addDays(i).addSecs(i).toString("yyyyMMddhhmmss");
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    // Returns the path so a call can stand where the file is needed; a failed write is fatal.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray sha256(const QByteArray &bytes)
{
    // Lower-case hex, the same form the server's encode(sha256(...), 'hex') produces, so the two
    // compare directly.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Waits for a condition without a fixed pause: the deadline only ends a
// wait that would otherwise never end.
bool waitFor(const std::function<bool()> &condition, int deadlineMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(deadlineMs))
            return false;
        // qWait runs the event loop, so signals, sockets and process output keep moving while the
        // test waits.
        QTest::qWait(20);
    }
    return true;
}

} // namespace

// Most database tests run on both backends, chosen by each data row's backend column. The later
// tests use the PostgreSQL server alone, several of them running the NOCTURNIX_TOOL binary as
// separate processes against it.
class TestStorageServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void locationUri_data();
    void locationUri();
    void hostileTextsRoundTrip_data();
    void hostileTextsRoundTrip();
    void tombstonesKeepNightsAway_data();
    void tombstonesKeepNightsAway();
    void sameNightStoredOnce_data();
    void sameNightStoredOnce();
    void patientSavedOnlyOverWhatWasSeen_data();
    void patientSavedOnlyOverWhatWasSeen();
    void patientSaveWaitsForOtherWorkstation();
    void devicesListedNewestWrittenFirst_data();
    void devicesListedNewestWrittenFirst();
    void importedNightReadable_data();
    void importedNightReadable();
    void cloudNightStoredWithFile_data();
    void cloudNightStoredWithFile();

    void cacheFileCheckedAgainstServer();
    void leastPrivilegeRoleSuffices();
    void openFailsWithReason();
    void tlsConnections_data();
    void tlsConnections();
    void twoProcessesImportSameNights();
    void tombstoneStopsOtherImport();
    void serverStoppedDuringImport();
    void toolCommandsReadFromServer();
    void downloadStoresOnServer();
    void cloudRestoredOntoServer();
    void watchHearsOtherWorkstations();
    void copyOfThisComputersNights();
    void demoDirectoryCopiedFileByFile();

private:
    // Opens the backend named by the data row's "backend" in a fresh store.
    bool openFresh();
    // Creates the next numbered database on the test server and returns its name.
    QString newDatabase();
    // One query on the server past the program, for what it does not show.
    QVariant serverValue(const QString &database, const QString &sql);
    // The tool's import command for files under sn and wrist, with cache as its data directory and
    // database on the test server.
    QStringList importArgs(const QString &cache, const QString &database, const QStringList &files) const;

    // One server for the whole test case; cleanup starts it again after a test has stopped it.
    ThrowawayPostgres m_server;
    // Kept across TLS rows, so the server with certificates is set up once.
    std::unique_ptr<ThrowawayPostgres> m_tlsServer;   // started by the first TLS case
    QTemporaryDir m_dir;
    // One counter for database names and for fresh directory names, so every openFresh and
    // newDatabase gets names not used before.
    int m_databases = 0;
    // The server database opened last by openFresh.
    QString m_database;
};

void TestStorageServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without the server no test here can run, so its failure stops the whole case.
    QVERIFY2(m_server.start(), qPrintable("the test's PostgreSQL server did not start: " + m_server.errorString()));
}

void TestStorageServer::cleanup()
{
    // Closes whatever backend the test left open, and drops the root certificate setting of
    // tlsConnections so it reaches no later test.
    db().close();
    qunsetenv("PGSSLROOTCERT");
    // serverStoppedDuringImport stops the server; restarting here keeps the tests after it
    // working.
    if (!m_server.isRunning())
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

QString TestStorageServer::newDatabase()
{
    // Names are store1, store2 and so on. A failed create only warns, so the open that follows
    // fails with the server's own reason.
    const QString name = QStringLiteral("store%1").arg(++m_databases);
    if (!m_server.createDatabase(name))
        qWarning("database %s not created: %s", qPrintable(name), qPrintable(m_server.errorString()));
    return name;
}

bool TestStorageServer::openFresh()
{
    QFETCH(QString, backend);
    // Each call uses a new directory. SQLite keeps its file there; the server backend uses it as
    // its local cache. On postgres the counter moves twice, once here and once in newDatabase.
    const QString dir = m_dir.filePath(QStringLiteral("dir%1").arg(++m_databases));
    if (backend == QLatin1String("sqlite"))
        return db().openAt(dir);
    m_database = newDatabase();
    if (db().openServer(m_server.location(m_database), dir))
        return true;
    qWarning("%s", qPrintable(db().lastError()));
    return false;
}

QVariant TestStorageServer::serverValue(const QString &database, const QString &sql)
{
    // A separate connection of the test's own, so the value comes from the server and not through
    // the program.
    const QString name = QStringLiteral("peek");
    QVariant value;
    {
        QSqlDatabase peek = m_server.addConnection(name, database);
        if (peek.open()) {
            QSqlQuery q(peek);
            if (q.exec(sql) && q.next())
                value = q.value(0);
            else
                qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QStringList TestStorageServer::importArgs(const QString &cache, const QString &database,
                                          const QStringList &files) const
{
    // The database is given as a URI, the form a user would pass on the command line.
    return QStringList{QStringLiteral("import"), QStringLiteral("--data-dir"), cache, QStringLiteral("--database"),
                       m_server.uri(database), QStringLiteral("--sn"), sn, QStringLiteral("--branch"), wrist}
        + files;
}

void TestStorageServer::locationUri_data()
{
    // A URI with the parts it should parse to and how it prints again; an empty printed value
    // means the URI is refused.
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("printed");   // empty: refused

    QTest::newRow("host") << "postgresql://clinic@db.example:5433/sleep" << "db.example" << 5433 << "sleep" << "clinic"
                          << "postgresql://clinic@db.example:5433/sleep";
    // A URI without a port prints with the default port written out.
    QTest::newRow("default port") << "postgresql://clinic@db.example/sleep" << "db.example" << 5432 << "sleep"
                                  << "clinic" << "postgresql://clinic@db.example:5432/sleep";
    // A host that starts with a percent-encoded slash names a socket directory and stays encoded
    // when printed.
    QTest::newRow("socket directory") << "postgresql://me@%2Fvar%2Frun%2Fpostgresql:5432/nights"
                                      << "/var/run/postgresql" << 5432 << "nights" << "me"
                                      << "postgresql://me@%2Fvar%2Frun%2Fpostgresql:5432/nights";
    // No user is allowed and prints without one.
    QTest::newRow("no user") << "postgresql://db.example:5432/sleep" << "db.example" << 5432 << "sleep" << ""
                             << "postgresql://db.example:5432/sleep";
    QTest::newRow("ipv6") << "postgresql://u@[::1]:6000/d" << "::1" << 6000 << "d" << "u" << "postgresql://u@[::1]:6000/d";
    QTest::newRow("sslmode") << "postgresql://u@h:5432/d?sslmode=verify-full" << "h" << 5432 << "d" << "u"
                             << "postgresql://u@h:5432/d?sslmode=verify-full";
    // A password in the URI is refused.
    QTest::newRow("password refused") << "postgresql://u:secret@h/d" << "" << 0 << "" << "" << "";
    QTest::newRow("no database") << "postgresql://u@h:5432/" << "" << 0 << "" << "" << "";
    QTest::newRow("other scheme") << "mysql://u@h/d" << "" << 0 << "" << "" << "";
    QTest::newRow("bad port") << "postgresql://u@h:port/d" << "" << 0 << "" << "" << "";
    // Only sslmode is accepted as a query parameter, and only with a known value.
    QTest::newRow("other parameter") << "postgresql://u@h/d?password=x" << "" << 0 << "" << "" << "";
    QTest::newRow("bad sslmode") << "postgresql://u@h/d?sslmode=maybe" << "" << 0 << "" << "" << "";
}

void TestStorageServer::locationUri()
{
    QFETCH(QString, uri);
    QFETCH(QString, printed);
    // A refused URI gives an invalid location, and the test ends there.
    const StorageLocation location = StorageLocation::fromUri(uri);
    QCOMPARE(location.isValid(), !printed.isEmpty());
    if (printed.isEmpty())
        return;
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QVERIFY(location.isServer());
    QCOMPARE(location.host(), host);
    QCOMPARE(location.port(), port);
    QCOMPARE(location.database(), database);
    QCOMPARE(location.user(), user);
    QCOMPARE(location.toUri(), printed);
    // Parsing the printed form gives an equal location, so printing loses nothing.
    QCOMPARE(StorageLocation::fromUri(printed), location);
}

void TestStorageServer::hostileTextsRoundTrip_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    // One row per hostile text and backend, twenty rows in all.
    for (const char *backend : {"sqlite", "postgres"}) {
        for (int i = 0; i < hostile.size(); ++i)
            QTest::addRow("%s %d", backend, i) << backend << hostile.at(i);
    }
}

void TestStorageServer::hostileTextsRoundTrip()
{
    // Each text goes through every kind of write: as serial and model of a device, as serial,
    // remarks and note of a row, as patient fields, as a searched patient, and through deletion.
    QFETCH(QString, text);
    QVERIFY(openFresh());
    // A plain serial's row; its survival at the end shows no text reached another serial's rows.
    QVERIFY(db().insertRecord(record(QStringLiteral("PLAIN"), QStringLiteral("20260101220000"))));

    QVERIFY(db().insertOrUpdateDevice(device(text, text)));
    QCOMPARE(db().device(text)->modelName(), text);
    CheckInfo c = record(text, QStringLiteral("20260102220000"));
    c.remarks = text;
    c.note = text;
    QVERIFY(db().insertRecord(c));
    const CheckInfo back = db().record(text, QStringLiteral("20260102220000"));
    QCOMPARE(back.remarks, text);
    QCOMPARE(back.note, text);
    QCOMPARE(back.startDateTime, c.startDateTime);
    // Numbers and times stored beside the text come back unchanged too.
    QCOMPARE(back.secPerPoint, c.secPerPoint);
    QCOMPARE(back.drops3, c.drops3);
    QCOMPARE(db().recordLabels(text).value(0).remarks, text);
    QVERIFY(db().setRecordRemarks(c.flowid, text + text));
    QCOMPARE(db().record(text, QStringLiteral("20260102220000")).remarks, text + text);

    PatientInfo p;
    p.setName(text);
    p.setPhysician(text);
    p.setRemarks(text);
    p.setBirthdayText(QStringLiteral("19700101"));
    p.setHeight(172.5);
    QVERIFY(db().savePatientOfRecord(c.flowid, p));
    PatientInfo patient;
    QVERIFY(db().patientOfRecord(c.flowid, patient));
    QCOMPARE(patient.name(), text);
    QCOMPARE(patient.physician(), text);
    QCOMPARE(patient.height(), 172.5);
    // Saving the same search patient twice leaves a single entry.
    QVERIFY(db().saveSearchPatient(p));
    QVERIFY(db().saveSearchPatient(p));
    PatientInfo found;
    QVERIFY(db().searchPatient(text, p.birthdayText(), found));
    QCOMPARE(found.remarks(), text);
    QCOMPARE(db().searchPatientList().size(), 1);

    // Deleting removes the row and leaves a tombstone for its flowid.
    QVERIFY(db().deleteRecord(text, QStringLiteral("20260102220000")));
    QVERIFY(db().recordList(text).isEmpty());
    QVERIFY(db().isDeleted(c.flowid));
    QCOMPARE(db().recordList(QStringLiteral("PLAIN")), QStringList{QStringLiteral("20260101220000")});
}

void TestStorageServer::tombstonesKeepNightsAway_data()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgres") << "postgres";
}

void TestStorageServer::tombstonesKeepNightsAway()
{
    // Three nights for one recorder, two of them deleted in one call.
    QVERIFY(openFresh());
    QVERIFY(db().insertOrUpdateDevice(device(sn, QStringLiteral("Ring"))));
    for (int i = 0; i < 3; ++i)
        QVERIFY(db().insertRecord(record(sn, checkTimeOf(i))));
    QVERIFY(db().deleteRecords({{sn, checkTimeOf(0)}, {sn, checkTimeOf(2)}}));
    QCOMPARE(db().recordList(sn), QStringList{checkTimeOf(1)});
    // The later check time is listed first.
    QCOMPARE(db().deletedList(), (QStringList{checkTimeOf(2), checkTimeOf(0)}));
    // A tombstoned night is refused when it is written again, and the row count stays at one.
    QVERIFY(!db().insertRecord(record(sn, checkTimeOf(0))));
    QVERIFY(db().recordList(sn).size() == 1);
    // A whole recorder goes with every night it has.
    QVERIFY(db().deleteRecord(sn, QString()));
    // Deleting the recorder tombstones its remaining night as well as removing it.
    QVERIFY(db().isDeleted(sn + checkTimeOf(1)));
    QVERIFY(db().recordList(sn).isEmpty());
}

void TestStorageServer::sameNightStoredOnce_data()
{
    // The same two backend rows as tombstonesKeepNightsAway.
    tombstonesKeepNightsAway_data();
}

void TestStorageServer::sameNightStoredOnce()
{
    // One batch writes the same device twice and the same night twice, each with a callback that
    // records its outcome.
    QVERIFY(openFresh());
    using Outcome = RecordDatabase::BatchOutcome;
    QVector<Outcome> outcomes;
    {
        RecordDatabase::Batch batch(db());
        CheckInfo first = record(sn, checkTimeOf(0));
        first.remarks = QStringLiteral("first");
        CheckInfo second = first;
        second.remarks = QStringLiteral("second");
        batch.insertDevice(device(sn, QStringLiteral("Ring")), [&](Outcome o) { outcomes << o; });
        batch.insertDevice(device(sn, QStringLiteral("Other")), [&](Outcome o) { outcomes << o; });
        batch.insertRecord(first, QString(), [&](Outcome o) { outcomes << o; });
        batch.insertRecord(second, QString(), [&](Outcome o) { outcomes << o; });
        // The batch commits as a whole.
        QVERIFY(batch.commit());
    }
    // Each callback has reported once by the end of the batch, in call order. The second write of
    // each key is Unchanged, so the first values are kept.
    QCOMPARE(outcomes, (QVector<Outcome>{Outcome::Written, Outcome::Unchanged, Outcome::Written, Outcome::Unchanged}));
    QCOMPARE(db().device(sn)->modelName(), QStringLiteral("Ring"));
    QCOMPARE(db().record(sn, checkTimeOf(0)).remarks, QStringLiteral("first"));
    // A replacing write is one row too, with the newer values.
    CheckInfo replaced = record(sn, checkTimeOf(0));
    replaced.drops3 = 11;
    QVERIFY(db().insertRecord(replaced));
    // A direct insert over a stored night replaces its values and keeps a single row.
    QCOMPARE(db().records(sn).size(), 1);
    QCOMPARE(db().record(sn, checkTimeOf(0)).drops3, 11);
}

void TestStorageServer::patientSavedOnlyOverWhatWasSeen_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("storedBefore");   // empty: no row
    QTest::addColumn<QString>("seen");           // what the editor started from; empty: no row
    QTest::addColumn<bool>("saved");
    // The save goes through only when what is stored equals what the editor saw; no row on both
    // sides also counts as equal.
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s: new patient", backend) << backend << "" << "" << true;
        QTest::addRow("%s: unchanged since seen", backend) << backend << "Old" << "Old" << true;
        QTest::addRow("%s: changed meanwhile", backend) << backend << "Bob" << "Old" << false;
        QTest::addRow("%s: written meanwhile", backend) << backend << "Bob" << "" << false;
        QTest::addRow("%s: removed meanwhile", backend) << backend << "" << "Old" << false;
    }
}

void TestStorageServer::patientSavedOnlyOverWhatWasSeen()
{
    QFETCH(QString, storedBefore);
    // The editor's starting point, with no row when seen is empty.
    QFETCH(QString, seen);
    QFETCH(bool, saved);
    QVERIFY(openFresh());
    const QString flowid = sn + checkTimeOf(0);
    // Every patient here has the same height and is marked not empty, so only the name tells them
    // apart.
    const auto named = [](PatientInfo &p, const QString &name) {
        p.setName(name);
        p.setHeight(172.5);
        p.setEmpty(false);
    };
    if (!storedBefore.isEmpty()) {
        PatientInfo before;
        named(before, storedBefore);
        QVERIFY(db().savePatientOfRecord(flowid, before));
    }
    PatientInfo seenPatient;
    named(seenPatient, seen);
    PatientInfo mine;
    named(mine, QStringLiteral("Ann"));

    PatientInfo storedNow;
    // The seen patient goes in as nullptr when the editor saw no row. On a refusal, storedNow is
    // filled with what is stored.
    const auto result = db().savePatientIfUnchanged(flowid, seen.isEmpty() ? nullptr : &seenPatient, mine, storedNow);
    QCOMPARE(result, saved ? RecordDatabase::PatientSave::Saved : RecordDatabase::PatientSave::ChangedMeanwhile);
    PatientInfo back;
    const bool hasRow = db().patientOfRecord(flowid, back);
    // A row exists afterwards when the save went through or one was stored before.
    QCOMPARE(hasRow, saved || !storedBefore.isEmpty());
    QCOMPARE(back.name(), saved ? QStringLiteral("Ann") : storedBefore);
    if (!saved) {
        QCOMPARE(storedNow.name(), storedBefore);
        // When nothing is stored, storedNow comes back empty.
        QCOMPARE(storedNow.isEmpty(), storedBefore.isEmpty());
    }
}

// The check and the write are one step: a second workstation that holds
// the night while it saves makes this one wait, and then find its change.
void TestStorageServer::patientSaveWaitsForOtherWorkstation()
{
    // A server only: the lock this test holds is a PostgreSQL advisory lock.
    m_database = newDatabase();
    QVERIFY(db().openServer(m_server.location(m_database), m_dir.filePath(QStringLiteral("cache-patient"))));
    const QString flowid = sn + checkTimeOf(0);
    PatientInfo old;
    old.setName(QStringLiteral("Old"));
    old.setEmpty(false);
    QVERIFY(db().savePatientOfRecord(flowid, old));
    PatientInfo seen;
    // seen holds Old, read back as the editor would have it.
    QVERIFY(db().patientOfRecord(flowid, seen));

    const QString name = QStringLiteral("other-workstation");
    {
        QSqlDatabase other = m_server.addConnection(name, m_database);
        QVERIFY(other.open());
        // The other workstation opens a transaction and takes the night's transaction-level
        // advisory lock, keyed by hashtext of the flowid, which it holds until it commits. It then
        // sets the name to Bob directly.
        QVERIFY(other.transaction());
        QSqlQuery q(other);
        QVERIFY(q.prepare(QStringLiteral("select pg_advisory_xact_lock(hashtext(:flowid))")));
        q.bindValue(QStringLiteral(":flowid"), flowid);
        QVERIFY(q.exec());
        QVERIFY(q.prepare(QStringLiteral("update tb_patientcheck set name = 'Bob' where flowid = :flowid")));
        q.bindValue(QStringLiteral(":flowid"), flowid);
        QVERIFY(q.exec());

        PatientInfo mine;
        mine.setName(QStringLiteral("Ann"));
        mine.setEmpty(false);
        PatientInfo storedNow;
        // The save runs on another thread so this one can watch it block and then commit.
        auto saving = std::async(std::launch::async,
                                 [&] { return db().savePatientIfUnchanged(flowid, &seen, mine, storedNow); });
        // Commit only once this workstation's save waits for the night.
        QVERIFY(waitFor([&] {
            // A lock request not yet granted in pg_locks is the save waiting for the night.
            QSqlQuery waiting(other);
            return waiting.exec(QStringLiteral("select count(*) from pg_locks where not granted"))
                && waiting.next() && waiting.value(0).toInt() > 0;
        }));
        QVERIFY(other.commit());
        // After the commit the save sees Bob rather than the Old it was given, refuses, and
        // reports Bob.
        QCOMPARE(saving.get(), RecordDatabase::PatientSave::ChangedMeanwhile);
        QCOMPARE(storedNow.name(), QStringLiteral("Bob"));
    }
    // The connection has left its scope, so the name can be removed.
    QSqlDatabase::removeDatabase(name);
    PatientInfo back;
    QVERIFY(db().patientOfRecord(flowid, back));
    QCOMPARE(back.name(), QStringLiteral("Bob"));
}

void TestStorageServer::devicesListedNewestWrittenFirst_data()
{
    // The same two backend rows as tombstonesKeepNightsAway.
    tombstonesKeepNightsAway_data();
}

void TestStorageServer::devicesListedNewestWrittenFirst()
{
    QVERIFY(openFresh());
    for (const QString &serial : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        QVERIFY(db().insertOrUpdateDevice(device(serial, serial)));
    QVERIFY(db().insertOrUpdateDevice(device(QStringLiteral("A"), QStringLiteral("A2"))));
    // The list orders by latest write, so the rewritten A comes first. The rewrite replaces the
    // model and adds no device.
    QCOMPARE(db().deviceSerialList(), (QStringList{"A", "C", "B"}));
    QCOMPARE(db().device(QStringLiteral("A"))->modelName(), QStringLiteral("A2"));
    QCOMPARE(db().allDevices().size(), 3);
}

void TestStorageServer::importedNightReadable_data()
{
    tombstonesKeepNightsAway_data();
}

void TestStorageServer::importedNightReadable()
{
    QVERIFY(openFresh());
    const QByteArray bytes = night(30);
    // The source folder is numbered by the counter, so each backend row writes its own source
    // file.
    const QString source = writeFile(m_dir.filePath(QStringLiteral("src%1/").arg(m_databases) + checkTimeOf(0)), bytes);
    RecordingStore store(db());
    // A repeat of the same file reports AlreadyStored.
    QCOMPARE(store.importFile(sn, wrist, source), RecordingStore::StoreResult::Stored);
    QCOMPARE(store.importFile(sn, wrist, source), RecordingStore::StoreResult::AlreadyStored);
    // recordingFile gives the path of a readable copy holding the same bytes.
    const std::optional<QString> path = db().recordingFile(sn, checkTimeOf(0));
    QVERIFY(path);
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(db().allRecords().value(sn).size(), 1);
    // The per-serial record list carries each night's branch code.
    QCOMPARE(db().allRecords().value(sn).constFirst().branchCode, wrist);

    QVERIFY(db().deleteRecord(sn, checkTimeOf(0)));
    // Once deleted, the same file is refused as Deleted and gets no row back.
    QCOMPARE(store.importFile(sn, wrist, source), RecordingStore::StoreResult::Deleted);
    QVERIFY(db().recordList(sn).isEmpty());
}

void TestStorageServer::cloudNightStoredWithFile_data()
{
    tombstonesKeepNightsAway_data();
}

// The synchronisation's grouped writes: the file goes with its row, and a
// night removed meanwhile takes its file along.
void TestStorageServer::cloudNightStoredWithFile()
{
    QVERIFY(openFresh());
    const QByteArray bytes = night(15);
    // Night 2 is deleted before it was ever stored, so its cloud copy must be turned away.
    QVERIFY(db().deleteRecord(sn, checkTimeOf(2)));
    RecordingStore store(db());
    QVector<RecordDatabase::BatchOutcome> outcomes;
    {
        RecordDatabase::Batch batch(db());
        const auto done = [&](RecordDatabase::BatchOutcome o) { outcomes << o; };
        // Both calls return Stored. The tombstone shows only in the batch outcome, where night 2
        // is Deleted.
        QCOMPARE(store.storeCloudRecording(sn, checkTimeOf(1), wrist, bytes, QStringLiteral("cloud-1"),
                                           QStringLiteral("from the cloud"), batch, done),
                 RecordingStore::StoreResult::Stored);
        QCOMPARE(store.storeCloudRecording(sn, checkTimeOf(2), wrist, bytes, QStringLiteral("cloud-2"), QString(),
                                           batch, done),
                 RecordingStore::StoreResult::Stored);
        QVERIFY(batch.commit());
    }
    QCOMPARE(outcomes, (QVector<RecordDatabase::BatchOutcome>{RecordDatabase::BatchOutcome::Written,
                                                              RecordDatabase::BatchOutcome::Deleted}));
    QCOMPARE(db().record(sn, checkTimeOf(1)).remarks, QStringLiteral("from the cloud"));
    const std::optional<QString> path = db().recordingFile(sn, checkTimeOf(1));
    QVERIFY(path);
    QFETCH(QString, backend);
    // On a server the cache's copy may go; the night comes back from there.
    if (backend == QLatin1String("postgres")) {
        QVERIFY(QFile::remove(*path));
        QVERIFY(db().recordingFile(sn, checkTimeOf(1)));
    }
    // On postgres the path is the refetched cache copy; on SQLite it is the one stored file.
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // The deleted night leaves no file under the data directory.
    QVERIFY(!QFile::exists(db().dataDir() + QLatin1Char('/') + sn + QLatin1Char('/') + checkTimeOf(2)));
}

// The role the README sets up: no right beyond connecting and its own
// schema, where the program makes its tables.
void TestStorageServer::leastPrivilegeRoleSuffices()
{
    const QString database = newDatabase();
    // A login role with connect on this database alone. public loses its rights on the database
    // and on the public schema, and the role owns a schema of its own.
    QVERIFY2(m_server.execute(QStringLiteral("postgres"),
                              {QStringLiteral("create role nocturnix login"),
                               QStringLiteral("revoke all on database %1 from public").arg(database),
                               QStringLiteral("grant connect on database %1 to nocturnix").arg(database)}),
             qPrintable(m_server.errorString()));
    QVERIFY2(m_server.execute(database, {QStringLiteral("revoke all on schema public from public"),
                                         QStringLiteral("create schema nocturnix authorization nocturnix")}),
             qPrintable(m_server.errorString()));
    const StorageLocation base = m_server.location(database);
    // The same host and port as the test server, with the limited role as user.
    const StorageLocation limited =
        StorageLocation::server(base.host(), base.port(), database, QStringLiteral("nocturnix"));
    QVERIFY2(db().openServer(limited, m_dir.filePath("cache-limited")), qPrintable(db().lastError()));
    RecordingStore store(db());
    // An import and a deletion need the limited role's rights for rows, files and tombstones.
    QCOMPARE(store.importFile(sn, wrist, writeFile(m_dir.filePath("limited/" + checkTimeOf(1)), night(10))),
             RecordingStore::StoreResult::Stored);
    QVERIFY(db().deleteRecord(sn, checkTimeOf(1)));
    // All six tables land in the role's schema and none in public.
    QCOMPARE(serverValue(database, "select count(*) from information_schema.tables where table_schema = 'nocturnix'")
                 .toInt(),
             6);
    QCOMPARE(serverValue(database, "select count(*) from information_schema.tables where table_schema = 'public'")
                 .toInt(),
             0);
}

// The data directory of a workstation on a server is only a cache: a
// missing or altered copy is fetched again, and the server's file is the one
// that counts.
void TestStorageServer::cacheFileCheckedAgainstServer()
{
    const QString database = newDatabase();
    const QString cache = m_dir.filePath(QStringLiteral("cache-checked"));
    // cache is this workstation's data directory; stored files are copied into it.
    QVERIFY(db().openServer(m_server.location(database), cache));
    const QByteArray bytes = night(20);
    RecordingStore store(db());
    QCOMPARE(store.importFile(sn, wrist, writeFile(m_dir.filePath("src-cache/" + checkTimeOf(3)), bytes)),
             RecordingStore::StoreResult::Stored);
    // The server keeps the hash of the stored bytes, in the same hex form as sha256().
    QCOMPARE(db().recordingSha256(sn, checkTimeOf(3)), sha256(bytes));

    const QString path = cache + QLatin1Char('/') + sn + QLatin1Char('/') + checkTimeOf(3);
    // With the cache copy removed, recordingFile fetches it again to the same path with the
    // server's bytes.
    QVERIFY(QFile::remove(path));
    QCOMPARE(db().recordingFile(sn, checkTimeOf(3)).value_or(QString()), path);
    QFile fetched(path);
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    QCOMPARE(fetched.readAll(), bytes);
    fetched.close();

    // Flips the lowest bit of the last byte, keeping the length, so only the hash against the
    // server tells the copies apart.
    QByteArray altered = bytes;
    altered[altered.size() - 1] = char(altered.at(altered.size() - 1) ^ 0x01);
    writeFile(path, altered);
    // The altered copy is replaced by the server's bytes.
    QVERIFY(db().recordingFile(sn, checkTimeOf(3)));
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    QCOMPARE(fetched.readAll(), bytes);

    // A night the server does not have gives no path.
    QVERIFY(!db().recordingFile(sn, checkTimeOf(4)));
    // The fetches and checks add no file rows on the server.
    QCOMPARE(serverValue(database, "select count(*) from tb_file").toInt(), 1);
}

void TestStorageServer::openFailsWithReason()
{
    // A database that does not exist: the open fails, the reason names the database, and nothing
    // stays open.
    QVERIFY(!db().openServer(m_server.location(QStringLiteral("no_such_database")), m_dir.filePath("unused")));
    QVERIFY(db().lastError().contains(QStringLiteral("no_such_database")));
    QVERIFY(!db().isOpen());
    // testConnection returns a reason on failure and an empty string on success.
    QVERIFY(!RecordDatabase::testConnection(m_server.location(QStringLiteral("no_such_database"))).isEmpty());
    QCOMPARE(RecordDatabase::testConnection(m_server.location(QStringLiteral("postgres"))), QString());
}

void TestStorageServer::tlsConnections_data()
{
    // host is what the workstation connects to, mode the SSL mode of its location.
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("trustsAuthority");   // the workstation has the clinic's root certificate
    QTest::addColumn<QString>("refusal");        // part of the reason; empty: connects

    using Mode = StorageLocation::SslMode;
    // Require encrypts without checking the certificate, so no root certificate is needed.
    QTest::newRow("required") << "localhost" << int(Mode::Require) << false << "";
    QTest::newRow("server name verified") << "localhost" << int(Mode::VerifyFull) << true << "";
    // The server takes only TLS connections, so a connection with encryption turned off is turned
    // away.
    QTest::newRow("off, server takes TLS only") << "localhost" << int(Mode::Disable) << true << "no encryption";
    // verify-full checks the host name against the certificate, and an IP address is not the name
    // it carries.
    QTest::newRow("verified, other name") << "127.0.0.1" << int(Mode::VerifyFull) << true << "127.0.0.1";
    QTest::newRow("verified, unknown authority") << "localhost" << int(Mode::VerifyFull) << false << "root certificate";
}

// libpq finds the root certificate where each workstation keeps it; the
// test names it the way an administrator can, through PGSSLROOTCERT.
void TestStorageServer::tlsConnections()
{
    QFETCH(QString, host);
    QFETCH(int, mode);
    QFETCH(bool, trustsAuthority);
    QFETCH(QString, refusal);
    // The TLS server is started the first time a row needs it and kept for the rows after.
    if (!m_tlsServer) {
        m_tlsServer = std::make_unique<ThrowawayPostgres>();
        QVERIFY2(m_tlsServer->enableTls() && m_tlsServer->start(), qPrintable(m_tlsServer->errorString()));
        QVERIFY2(m_tlsServer->createDatabase(QStringLiteral("tls")), qPrintable(m_tlsServer->errorString()));
    }
    // Without trust, the setting points at a root certificate file that does not exist.
    qputenv("PGSSLROOTCERT", trustsAuthority ? QFile::encodeName(m_tlsServer->caFile())
                                             : QFile::encodeName(m_dir.filePath(QStringLiteral("no-such-root.crt"))));
    const StorageLocation location =
        m_tlsServer->tcpLocation(QStringLiteral("tls"), host, StorageLocation::SslMode(mode));

    const QString reason = RecordDatabase::testConnection(location);
    if (!refusal.isEmpty()) {
        QVERIFY2(reason.contains(refusal), qPrintable(reason));
        // A refused location fails to open with the same reason testConnection gave.
        QVERIFY(!db().openServer(location, m_dir.filePath(QStringLiteral("cache-tls"))));
        QVERIFY(db().lastError().contains(refusal));
        return;
    }
    QVERIFY2(reason.isEmpty(), qPrintable(reason));
    QVERIFY2(db().openServer(location, m_dir.filePath(QStringLiteral("cache-tls"))), qPrintable(db().lastError()));
    // The two rows that connect use different modes, so their check times differ and their nights
    // do not collide in the shared database.
    const QString checkTime = checkTimeOf(mode);
    QVERIFY(db().insertRecord(record(sn, checkTime)));
    QCOMPARE(db().record(sn, checkTime).spo2Min, 84);
}

void TestStorageServer::twoProcessesImportSameNights()
{
    const QString database = newDatabase();
    QStringList files;
    // 200 five-minute nights with dips cycling from 85 to 92, each under its own check time.
    for (int i = 0; i < 200; ++i)
        files << writeFile(m_dir.filePath("two/" + checkTimeOf(i)), night(5, 85 + i % 8));

    QProcess first;
    QProcess second;
    // Both processes run at once with separate caches against one database.
    first.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(m_dir.filePath("cache-a"), database, files));
    second.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(m_dir.filePath("cache-b"), database, files));
    QVERIFY(first.waitForFinished(180000));
    QVERIFY(second.waitForFinished(180000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());

    // Despite the race, the server ends with 200 rows, 200 files and one device.
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 200);
    QCOMPARE(serverValue(database, "select count(*) from tb_file").toInt(), 200);
    QCOMPARE(serverValue(database, "select count(*) from tb_device").toInt(), 1);
    // Counts rows whose file has a stored hash equal to the hash the server computes from the
    // stored content; all 200 must match.
    QCOMPARE(serverValue(database, "select count(*) from tb_check c join tb_file f "
                                   "on f.sn = c.sn and f.checktime = c.checktime "
                                   "where f.sha256 = encode(sha256(f.content), 'hex')")
                 .toInt(),
             200);
    // Every night imported by exactly one of the two.
    const QByteArray out = first.readAllStandardOutput() + second.readAllStandardOutput();
    // Each night is reported imported by one process and already stored by the other.
    QCOMPARE(out.count(": imported\n"), 200);
    QCOMPARE(out.count(": skipped: already stored\n"), 200);
}

void TestStorageServer::tombstoneStopsOtherImport()
{
    const QString database = newDatabase();
    const QString file = writeFile(m_dir.filePath("tomb/" + checkTimeOf(5)), night(10));
    QProcess desk;
    // One workstation imports a night.
    desk.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(m_dir.filePath("cache-desk"), database, {file}));
    QVERIFY(desk.waitForFinished(60000));
    QCOMPARE(desk.exitCode(), 0);

    // Removed at another workstation, which shares the server's tombstones.
    QVERIFY(db().openServer(m_server.location(database), m_dir.filePath("cache-review")));
    // Deleting through the program writes the night's tombstone on the server.
    QVERIFY(db().deleteRecord(sn, checkTimeOf(5)));
    db().close();

    QProcess again;
    // A third workstation, with a new cache, tries the same file.
    again.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(m_dir.filePath("cache-other"), database, {file}));
    QVERIFY(again.waitForFinished(60000));
    QCOMPARE(again.exitCode(), 0);
    // The tool reports the refusal and still exits 0.
    QVERIFY(again.readAllStandardOutput().contains("skipped: deleted before, it stays deleted"));
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 0);
    QCOMPARE(serverValue(database, "select count(*) from tb_file").toInt(), 0);
    // Only the tombstone remains on the server.
    QCOMPARE(serverValue(database, "select count(*) from tb_deleted").toInt(), 1);
}

// A night's writer holds the night's lock on the server until its commit; a
// lock held here stops the import in the middle of its hundredth night,
// where the server then goes away.
void TestStorageServer::serverStoppedDuringImport()
{
    const QString database = newDatabase();
    QStringList files;
    for (int i = 0; i < 200; ++i)
        files << writeFile(m_dir.filePath("stop/" + checkTimeOf(i)), night(5));
    const QString cache = m_dir.filePath(QStringLiteral("cache-stop"));

    const QString name = QStringLiteral("holder");
    {
        QSqlDatabase holder = m_server.addConnection(name, database);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // A session-level lock, held until released or until the connection ends, on the flowid of
        // night 99, the hundredth.
        lock.prepare(QStringLiteral("select pg_advisory_lock(hashtext(:flowid))"));
        lock.bindValue(QStringLiteral(":flowid"), sn + checkTimeOf(99));
        QVERIFY(lock.exec());

        QProcess tool;
        tool.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(cache, database, files));
        // The tool is waiting for the held night once some lock request in pg_locks is not
        // granted.
        QVERIFY(waitFor([&] {
            QSqlQuery waiting(holder);
            return waiting.exec(QStringLiteral("select count(*) from pg_locks where not granted"))
                && waiting.next() && waiting.value(0).toInt() > 0;
        }));
        // The server stops while the tool waits; the tool then has to give up and exit with 1.
        QVERIFY2(m_server.stop(), qPrintable(m_server.errorString()));
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.exitCode(), 1);
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));

    // Nights 0 to 98 were committed whole. The full join finds rows without a file, files without
    // a row, or files whose hash does not match, and there must be none.
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 99);
    QCOMPARE(serverValue(database, "select count(*) from tb_check c full join tb_file f "
                                   "on f.sn = c.sn and f.checktime = c.checktime "
                                   "where c.flowid is null or f.sn is null or f.sha256 <> encode(sha256(f.content), 'hex')")
                 .toInt(),
             0);
    // What the cache holds stands for a stored night each.
    QDirIterator cached(cache + QLatin1Char('/') + sn, QDir::Files);
    int cachedFiles = 0;
    while (cached.hasNext()) {
        cached.next();
        ++cachedFiles;
        // Check times sort like the times they name, so every cached name lies below night 99's.
        QVERIFY2(cached.fileName() < checkTimeOf(99), qPrintable(cached.fileName()));
    }
    QCOMPARE(cachedFiles, 99);

    // A rerun with the same cache and files brings the server to all 200 nights.
    QProcess rerun;
    rerun.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(cache, database, files));
    QVERIFY(rerun.waitForFinished(180000));
    QVERIFY2(rerun.exitCode() == 0, rerun.readAllStandardError().constData());
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 200);
    QCOMPARE(serverValue(database, "select count(*) from tb_file").toInt(), 200);
}

// A workstation that never saw a night writes its report, export and study
// from the server, its own data directory starting empty.
void TestStorageServer::toolCommandsReadFromServer()
{
    const QString database = newDatabase();
    // Two hour-long nights with different dips, imported by one workstation.
    const QString file = writeFile(m_dir.filePath("cmds/" + checkTimeOf(7)), night(60));
    const QString other = writeFile(m_dir.filePath("cmds/" + checkTimeOf(8)), night(60, 86));
    QProcess desk;
    desk.start(QStringLiteral(NOCTURNIX_TOOL), importArgs(m_dir.filePath("cache-cmd-desk"), database, {file, other}));
    QVERIFY(desk.waitForFinished(60000));
    QCOMPARE(desk.exitCode(), 0);

    // The report uses another data directory, empty at the start, so the night must come from the
    // server.
    const QString review = m_dir.filePath(QStringLiteral("cache-cmd-review"));
    const QString pdf = m_dir.filePath(QStringLiteral("night.pdf"));
    QProcess report;
    report.start(QStringLiteral(NOCTURNIX_TOOL),
                 {"pdf", "--data-dir", review, "--database", m_server.uri(database), "--sn", sn, "--branch", wrist,
                  checkTimeOf(7), "-o", pdf});
    QVERIFY(report.waitForFinished(120000));
    QVERIFY2(report.exitCode() == 0, report.readAllStandardError().constData());
    QVERIFY(QFileInfo(pdf).size() > 0);

    const QString csv = m_dir.filePath(QStringLiteral("study.csv"));
    QProcess study;
    // The study spans the year the nights lie in and writes a CSV.
    study.start(QStringLiteral(NOCTURNIX_TOOL),
                {"study", "--data-dir", m_dir.filePath("cache-cmd-study"), "--database", m_server.uri(database), "--sn",
                 sn, "--from", "2026-01-01", "--to", "2026-12-31", "--csv", csv});
    QVERIFY(study.waitForFinished(120000));
    QVERIFY2(study.exitCode() == 0, study.readAllStandardError().constData());
    QVERIFY(QFileInfo(csv).size() > 0);

    const QString folder = m_dir.filePath(QStringLiteral("export"));
    QProcess exported;
    exported.start(QStringLiteral(NOCTURNIX_TOOL),
                   {"export", "--data-dir", m_dir.filePath("cache-cmd-export"), "--database", m_server.uri(database),
                    "--sn", sn, "--formats", "csv,events", "-o", folder});
    QVERIFY(exported.waitForFinished(120000));
    QVERIFY2(exported.exitCode() == 0, exported.readAllStandardError().constData());
    // Exporting both nights in csv and events formats yields four files ending in .csv.
    QCOMPARE(QDir(folder).entryList(QDir::Files).filter(QStringLiteral(".csv")).size(), 4);

    QProcess refused;
    // A URI with a password is refused with exit code 2, as locationUri's refused row expects.
    refused.start(QStringLiteral(NOCTURNIX_TOOL),
                  {"import", "--data-dir", review, "--database", "postgresql://u:secret@h/d", "--sn", sn, "--branch",
                   wrist, file});
    QVERIFY(refused.waitForFinished(60000));
    QCOMPARE(refused.exitCode(), 2);
}

// The desk downloads a recorder into the clinic's store; a second desk
// finds nothing new on the same recorder.
void TestStorageServer::downloadStoresOnServer()
{
    const QString database = newDatabase();
    const QString recorder = m_dir.filePath(QStringLiteral("recorder"));
    const QByteArray first = night(8);
    const QByteArray second = night(9, 84);
    // Two nights in the folder the simulated recorder serves.
    writeFile(recorder + QLatin1Char('/') + checkTimeOf(1), first);
    writeFile(recorder + QLatin1Char('/') + checkTimeOf(2), second);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Preloads the simulated device library named by SIMHID, which is given the recorder's folder
    // and serial through the environment. The sanitizer options turn off its link-order check,
    // which the preload would trip, and its leak detection.
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIMHID));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0:detect_leaks=0"));
    env.insert(QStringLiteral("NOCTURNIX_SIM_FILES"), recorder);
    env.insert(QStringLiteral("NOCTURNIX_SIM_SN"), sn);

    // The first desk stores both nights and exits 0; the second, with its own cache, exits 5
    // because it finds nothing new.
    for (const auto &[cache, status] : {std::pair<QString, int>{"cache-dl-desk", 0}, {"cache-dl-other", 5}}) {
        QProcess download;
        download.setProcessEnvironment(env);
        download.start(QStringLiteral(NOCTURNIX_TOOL), {QStringLiteral("download"), QStringLiteral("--data-dir"),
                                                        m_dir.filePath(cache), QStringLiteral("--database"),
                                                        m_server.uri(database)});
        QVERIFY(download.waitForFinished(180000));
        QVERIFY2(download.exitCode() == status, download.readAll().constData());
    }
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 2);
    // The stored file of the second night has the hash of its bytes.
    QCOMPARE(serverValue(database, QStringLiteral("select sha256 from tb_file where checktime = '%1'").arg(checkTimeOf(2)))
                 .toByteArray(),
             sha256(second));
}

// A clinic brings a cloud account's nights into its server: each with its
// remark and its file, none twice when a second workstation does the same.
void TestStorageServer::cloudRestoredOntoServer()
{
    FakeCloudServer cloud(QString::fromLatin1(NOCTURNIX_SIGN_SALT));
    QVERIFY(cloud.listen());
    cloud.addAccount(QStringLiteral("owl@example.org"), QStringLiteral("night watch"), 31, {42});
    cloud.addDevice(31, {{"id", 5}, {"deviceSn", "OM2B01007733"}, {"branchCode", "2B010000"}});
    // A fifteen-minute-long night of 900 values at 95, whose start matches the record's measure
    // time.
    const QByteArray bytes = RecordingWriter::newFormat()
                                 .spo2(QVector<int>(900, 95))
                                 .start(QDateTime(QDate(2024, 3, 1), QTime(22, 0)))
                                 .bytes();
    cloud.addRecord(31, {{"deviceSn", "OM2B01007733"}, {"measureTime", "2024-03-01 22:00:00"}, {"remark", "ok"}},
                    bytes);

    const QString database = newDatabase();
    // Two workstations with separate caches sync the same account into one database.
    for (const char *cache : {"cache-sync-desk", "cache-sync-other"}) {
        QProcess sync;
        sync.start(QStringLiteral(NOCTURNIX_TOOL),
                   {"sync", "--data-dir", m_dir.filePath(cache), "--database", m_server.uri(database), "--user",
                    "owl@example.org", "--password", "night watch", "--api-url", cloud.apiUrl()});
        QVERIFY(sync.waitForStarted());
        // The cloud answers from this process: its events must run meanwhile.
        QVERIFY(waitFor([&] { return sync.state() == QProcess::NotRunning; }, 120000));
        QVERIFY2(sync.exitCode() == 0, sync.readAllStandardError().constData());
    }
    // The second sync adds nothing: one row with its remark and its file's hash.
    QCOMPARE(serverValue(database, "select count(*) from tb_check").toInt(), 1);
    QCOMPARE(serverValue(database, "select remarks from tb_check").toString(), QStringLiteral("ok"));
    QCOMPARE(serverValue(database, "select sha256 from tb_file").toByteArray(), sha256(bytes));
}

void TestStorageServer::watchHearsOtherWorkstations()
{
    const QString database = newDatabase();
    ServerWatch watch;
    // The watch listens on this database; it must start before the writes it should hear.
    QVERIFY2(watch.start(m_server.location(database)), qPrintable(watch.errorString()));
    // Each changed signal carries as its first argument the kind of change.
    QSignalSpy changes(&watch, &ServerWatch::changed);

    QProcess desk;
    desk.start(QStringLiteral(NOCTURNIX_TOOL),
               importArgs(m_dir.filePath("cache-watch"), database,
                          {writeFile(m_dir.filePath("watch/" + checkTimeOf(1)), night(10))}));
    QVERIFY(desk.waitForFinished(60000));
    QCOMPARE(desk.exitCode(), 0);
    // The signal may already have arrived while the tool ran; otherwise it keeps waiting in short
    // steps.
    QVERIFY(waitFor([&] { return changes.count() > 0 || changes.wait(100); }, 30000));
    QCOMPARE(changes.takeLast().at(0).toString(), QStringLiteral("record"));

    QVERIFY(db().openServer(m_server.location(database), m_dir.filePath("cache-watch-review")));
    // Writes through this process are heard as well: a remark change, then a deletion.
    QVERIFY(db().setRecordRemarks(sn + checkTimeOf(1), QStringLiteral("seen")));
    QVERIFY(changes.wait(30000));
    QCOMPARE(changes.takeLast().at(0).toString(), QStringLiteral("remarks"));
    QVERIFY(db().deleteRecord(sn, checkTimeOf(1)));
    QVERIFY(changes.wait(30000));
    QCOMPARE(changes.takeLast().at(0).toString(), QStringLiteral("delete"));
}

// A workstation that kept its nights on its own moves them to the server:
// each night with its remark, patient and file, read back by its hash;
// removed nights stay removed; the local store is left as it was.
void TestStorageServer::copyOfThisComputersNights()
{
    const QString local = m_dir.filePath(QStringLiteral("local-store"));
    QVERIFY(db().openAt(local));
    RecordingStore store(db());
    QVector<QByteArray> files;
    // Four nights with different dips; night 1 gets a remark, night 2 a patient, and night 3 is
    // deleted.
    for (int i = 0; i < 4; ++i) {
        files << night(10, 86 + i);
        QCOMPARE(store.importFile(sn, wrist, writeFile(m_dir.filePath("copy/" + checkTimeOf(i)), files.last())),
                 RecordingStore::StoreResult::Stored);
    }
    QVERIFY(db().setRecordRemarks(sn + checkTimeOf(1), QStringLiteral("O'Brien's night")));
    PatientInfo patient;
    patient.setName(QStringLiteral("Zoë"));
    QVERIFY(db().savePatientOfRecord(sn + checkTimeOf(2), patient));
    QVERIFY(db().deleteRecord(sn, checkTimeOf(3)));
    // A fifth night whose file is then removed, leaving a row with nothing to copy.
    QCOMPARE(store.importFile(sn, wrist, writeFile(m_dir.filePath("copy/" + checkTimeOf(4)), night(10))),
             RecordingStore::StoreResult::Stored);
    QVERIFY(QFile::remove(local + QLatin1Char('/') + sn + QLatin1Char('/') + checkTimeOf(4)));
    db().close();
    // The local database file's bytes, to show the copy leaves it unchanged.
    const QByteArray before = [&] {
        QFile f(local + QStringLiteral("/db_o2.db"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const QString database = newDatabase();
    QVERIFY(db().openServer(m_server.location(database), m_dir.filePath("cache-copy")));
    QVector<int> steps;
    // The progress callback gets the count done and returns true to go on. It is called before the
    // first night and after each one, five times for four nights.
    ServerCopy::Summary summary = ServerCopy::copy(local, db(), [&](int done, int) {
        steps << done;
        return true;
    });
    QVERIFY(summary.opened);
    // The night without a file is the single failure, reported as unreadable. The total of four
    // leaves out the deleted night.
    QCOMPARE(summary.failures.size(), 1);
    QCOMPARE(summary.failures.at(0).checkTime, checkTimeOf(4));
    QVERIFY(summary.failures.at(0).problem == ServerCopy::Problem::FileUnreadable);
    QCOMPARE(summary.total, 4);
    QCOMPARE(summary.copied, 3);
    QCOMPARE(steps, (QVector<int>{0, 1, 2, 3, 4}));
    QCOMPARE(db().recordList(sn).size(), 3);
    QCOMPARE(db().record(sn, checkTimeOf(1)).remarks, QStringLiteral("O'Brien's night"));
    PatientInfo back;
    QVERIFY(db().patientOfRecord(sn + checkTimeOf(2), back));
    QCOMPARE(back.name(), QStringLiteral("Zoë"));
    // The local tombstone reaches the server, so the deleted night stays deleted there.
    QVERIFY(db().isDeleted(sn + checkTimeOf(3)));
    QCOMPARE(db().device(sn)->branchCode(), wrist);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(db().recordingSha256(sn, checkTimeOf(i)), sha256(files.at(i)));

    // A second copy to the same server finds the three nights already there and copies none.
    summary = ServerCopy::copy(local, db());
    QCOMPARE(summary.copied, 0);
    QCOMPARE(summary.alreadyThere, 3);
    QFile after(local + QStringLiteral("/db_o2.db"));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);

    // A cancel stops before the next night; what was copied stays whole.
    const QString other = newDatabase();
    QVERIFY(db().openServer(m_server.location(other), m_dir.filePath("cache-copy-cancel")));
    // The callback returns false once one night is done, so exactly one night and one file reach
    // the other database.
    summary = ServerCopy::copy(local, db(), [](int done, int) { return done < 1; });
    QVERIFY(summary.cancelled);
    QCOMPARE(summary.copied, 1);
    QCOMPARE(serverValue(other, "select count(*) from tb_file").toInt(), 1);
}

// The demo as a workstation's own store, copied onto the server, and the
// demo written straight to another store on the server: the same nights,
// every file on the server the bytes of this computer's.
void TestStorageServer::demoDirectoryCopiedFileByFile()
{
    const QString local = m_dir.filePath(QStringLiteral("demo-local"));
    QProcess demo;
    // The demo writes its nights into a local data directory.
    demo.start(QStringLiteral(NOCTURNIX_TOOL), {"demo", "--data-dir", local, "--end", "2026-06-30"});
    QVERIFY(demo.waitForFinished(120000));
    QCOMPARE(demo.exitCode(), 0);

    const QString database = newDatabase();
    QVERIFY(db().openServer(m_server.location(database), m_dir.filePath("cache-demo")));
    const ServerCopy::Summary summary = ServerCopy::copy(local, db());
    QVERIFY(summary.failures.isEmpty());
    // More than fifty nights, all copied without failure.
    QVERIFY(summary.total > 50);
    QCOMPARE(summary.copied, summary.total);
    int checked = 0;
    // Every file other than the database is a night, named by its check time inside its serial's
    // folder; its hash on the server must match its bytes here.
    QDirIterator files(local, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.fileName() == QLatin1String("db_o2.db"))
            continue;
        QFile bytes(file.filePath());
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        QCOMPARE(db().recordingSha256(file.dir().dirName(), file.fileName()), sha256(bytes.readAll()));
        ++checked;
    }
    QCOMPARE(checked, summary.total);
    db().close();

    const QString direct = newDatabase();
    QProcess onServer;
    // The demo written straight onto another server database, up to the same end date.
    onServer.start(QStringLiteral(NOCTURNIX_TOOL), {"demo", "--data-dir", m_dir.filePath("cache-demo-direct"),
                                                    "--database", m_server.uri(direct), "--end", "2026-06-30"});
    QVERIFY(onServer.waitForFinished(120000));
    QVERIFY2(onServer.exitCode() == 0, onServer.readAllStandardError().constData());
    QCOMPARE(serverValue(direct, "select count(*) from tb_file").toInt(), summary.total);
    // Both databases hold the same files, as the hash lists ordered by serial and check time show.
    QCOMPARE(serverValue(direct, "select string_agg(sha256, ',' order by sn, checktime) from tb_file"),
             serverValue(database, "select string_agg(sha256, ',' order by sn, checktime) from tb_file"));
}

// A main without a GUI application: these tests drive databases and processes only.
QTEST_GUILESS_MAIN(TestStorageServer)
#include "test_storageserver.moc"
