// The clinic server against this computer's store, on a PostgreSQL server
// of the benchmark's own: ten workstations each importing 100 nights at
// once against one importing 1,000, and opening the record tree of 10,000
// nights from the server against the same from SQLite.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#include "benchnights.h"
#include "benchtimer.h"
#include "mytreeviewmodel.h"
#include "recorddatabase.h"
#include "recordingwriter.h"
#include "throwawaypostgres.h"

namespace {

// Together these give 1,000 nights. One tool imports all of them, or ten tools take 100 each.
constexpr int clients = 10;
constexpr int nightsEach = 100;

// Day i at 22:00 UTC, as yyyyMMddhhmmss. For example, i = 0 gives 20240101220000 and i = 1 gives
// 20240102220000, so every file name differs.
QString nightName(int i)
{
    return QDateTime(QDate(2024, 1, 1), QTime(22, 0), Qt::UTC).addDays(i).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Ten-minute nights: the store's work, not the parse, is what is measured.
QStringList writeNights(const QString &dir, int count)
{
    QDir().mkpath(dir);
    // Every file gets the same bytes, 150 SpO2 values of 96. Only the names differ.
    const QByteArray bytes = RecordingWriter::newFormat().spo2(QVector<int>(150, 96)).bytes();
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QFile file(dir + QLatin1Char('/') + nightName(i));
        // Any failed open or short write returns an empty list, not a partial one.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        files << file.fileName();
    }
    return files;
}

QStringList importArgs(const QString &cache, const QString &uri, const QString &sn, const QStringList &files)
{
    // The command line of the tool: options first, then one argument per night file.
    return QStringList{QStringLiteral("import"), QStringLiteral("--data-dir"), cache, QStringLiteral("--database"),
                       uri, QStringLiteral("--sn"), sn, QStringLiteral("--branch"), QStringLiteral("2B010000")}
        + files;
}

// Wall time of tool processes started together, until the last one ends.
double importTogether(const QVector<QStringList> &runs)
{
    // Every tool is started before any wait, so the imports run at once. The pointers keep each
    // process alive until the function returns.
    std::vector<std::unique_ptr<QProcess>> tools;
    QElapsedTimer timer;
    timer.start();
    for (const QStringList &args : runs) {
        tools.push_back(std::make_unique<QProcess>());
        tools.back()->start(QStringLiteral(NOCTURNIX_TOOL), args);
    }
    for (auto &tool : tools) {
        // The waits run in order. Each tool gets up to 10 minutes counted from the end of the
        // previous wait. A timeout or a non-zero exit code makes the whole run −1.
        if (!tool->waitForFinished(600000) || tool->exitCode() != 0) {
            std::fprintf(stderr, "an import failed: %s\n", tool->readAllStandardError().constData());
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same nights as BenchNights::fill, written on the server in one statement each.
bool fillServer(ThrowawayPostgres &server, const QString &database, int each)
{
    // Two statements per recorder: a device row, then one insert…select over generate_series(0,
    // each − 1). With each = 1000 that gives 1,000 rows per recorder, one day apart from
    // 2020-01-01 22:30. The flowid is the serial plus the check time, and every seventh night has
    // the remark 'cough'.
    QStringList statements;
    for (int r = 0; r < BenchNights::recorders; ++r) {
        const QString sn = BenchNights::serial(r);
        statements << QStringLiteral("insert into tb_device (sn, devicename, branchcode) values ('%1', 'Tarnel S', '2D010001')")
                          .arg(sn)
                   << QStringLiteral(
                          "insert into tb_check (flowid, sn, checktime, duration, startDateTime, SecPerPoint, o2_max, "
                          "o2_avg, o2_min, hr_max, hr_avg, hr_min, o2score, few90_duration, drops_3, drops_4, note, "
                          "remarks, resourceID, deviceID) "
                          "select '%1' || to_char(t, 'YYYYMMDDHH24MISS'), '%1', to_char(t, 'YYYYMMDDHH24MISS'), 27000, "
                          "to_char(t, 'YYYY-MM-DD HH24:MI:SS.000'), 0.25, 99, 95, 88, 88, 61, 48, 90, 60, 3, 1, '', "
                          "case when n % 7 = 0 then 'cough' else '' end, '', '' "
                          "from generate_series(0, %2) as n, "
                          "lateral (select timestamp '2020-01-01 22:30:00' + n * interval '1 day' as t) as d")
                          .arg(sn)
                          .arg(each - 1);
    }
    return server.execute(database, statements);
}

// Median of five freshly built tree models. The built models are kept in the vector, so none is
// destroyed inside the timed work; they are all freed when the function returns.
double treeOpen()
{
    std::vector<std::unique_ptr<MyTreeViewModel>> built;
    return medianMilliseconds(5, [&] {
        built.push_back(std::make_unique<MyTreeViewModel>());
        built.back()->refresh(false);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    QTemporaryDir dir;
    ThrowawayPostgres server;
    // Each run gets a database of its own, so the single and the parallel imports never share rows
    // with each other or with the tree.
    if (!server.start() || !server.createDatabase(QStringLiteral("single"))
        || !server.createDatabase(QStringLiteral("many")) || !server.createDatabase(QStringLiteral("tree"))) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    const QStringList files = writeNights(dir.filePath(QStringLiteral("nights")), clients * nightsEach);
    // A single tool with serial BENCH00, its own cache directory and all 1,000 files.
    const double one = importTogether({importArgs(dir.filePath(QStringLiteral("cache-one")),
                                                  server.uri(QStringLiteral("single")), QStringLiteral("BENCH00"),
                                                  files)});
    QVector<QStringList> runs;
    for (int c = 0; c < clients; ++c) {
        // Client c gets serial BENCH01 to BENCH10, a cache of its own, and files c × 100 to c ×
        // 100 + 99. For example, client 3 takes files 300 to 399 as BENCH04.
        runs << importArgs(dir.filePath(QStringLiteral("cache-%1").arg(c)), server.uri(QStringLiteral("many")),
                           QStringLiteral("BENCH%1").arg(c + 1, 2, 10, QLatin1Char('0')),
                           files.mid(c * nightsEach, nightsEach));
    }
    const double many = importTogether(runs);
    std::printf("clinic server, %d nights\n", clients * nightsEach);
    std::printf("  one workstation importing all   %8.0f ms\n", one);
    std::printf("  %d workstations at once          %8.0f ms (%.2fx, target <= 1.5)\n", clients, many, many / one);

    // Nights per recorder for both stores: BenchNights::recorders × 1000 rows in all.
    const int each = 1000;
    const QString sqliteDir = dir.filePath(QStringLiteral("sqlite"));
    RecordDatabase &db = RecordDatabase::instance();
    if (!BenchNights::fill(sqliteDir, each) || !db.openAt(sqliteDir)) {
        std::fprintf(stderr, "cannot fill the SQLite store\n");
        return 1;
    }
    const double local = treeOpen();
    // The SQLite store is closed before the same instance opens the server, so the second treeOpen
    // reads only from the server.
    db.close();
    // Opened once by the program to lay out its tables, then filled from outside.
    if (!db.openServer(server.location(QStringLiteral("tree")), dir.filePath(QStringLiteral("cache-tree")))) {
        std::fprintf(stderr, "cannot open the server store: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    if (!fillServer(server, QStringLiteral("tree"), each)) {
        std::fprintf(stderr, "cannot fill the server store: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // The same model build as for SQLite, now against the filled server database.
    const double remote = treeOpen();
    db.close();
    std::printf("record tree, %d nights: SQLite %.1f ms, server %.1f ms (%.2fx, target <= 3)\n",
                BenchNights::recorders * each, local, remote, remote / local);
    return 0;
}
