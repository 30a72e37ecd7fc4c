// Upload and restore of a few hundred demo nights against the local stand-in
// of the cloud service, beside the same number of bare HTTP round trips to
// that server: the difference is what signing, JSON, files and the
// database cost per night. Each way is printed as a multiple of one bare
// round trip (the floor); an upload needs two requests a night, a restore one.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "buildconfig.h"
#include "demogenerator.h"
#include "fakecloudserver.h"
#include "recorddatabase.h"
#include "synchelper.h"

namespace {

constexpr int wantedNights = 500;
constexpr int rounds = 3;
constexpr int userId = 31;
const char *const email = "bench@example.org";
const char *const password = "bench";

int storedNights()
{
    int nights = 0;
    for (const QVector<CheckInfo> &device : RecordDatabase::instance().allRecords())
        nights += device.size();
    return nights;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool syncOnce(SyncHelper &helper, double &ms)
{
    QSignalSpy done(&helper, &SyncHelper::endDownload);
    QElapsedTimer timer;
    timer.start();
    emit helper.sync();
    if (!done.wait(600000))
        return false;
    ms = timer.nsecsElapsed() / 1e6;
    return done.takeFirst().at(0).toBool();
}

bool login(SyncHelper &helper)
{
    QSignalSpy spy(&helper, &SyncHelper::loginReturn);
    emit helper.goLogin(QString::fromLatin1(email), QString::fromLatin1(password));
    return spy.wait(10000) && spy.takeFirst().at(0).toBool();
}

// Milliseconds per request, asked from a thread of its own as the sync
// thread asks, while this thread serves them.
double bareRoundTrip(const QString &url, int count)
{
    qint64 ns = 0;
    QThread *client = QThread::create([&] {
        QNetworkAccessManager manager;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            QNetworkRequest request{QUrl(url)};
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            QNetworkReply *reply = manager.post(request, QByteArray("{}"));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            delete reply;
        }
        ns = timer.nsecsElapsed();
    });
    QEventLoop loop;
    QObject::connect(client, &QThread::finished, &loop, &QEventLoop::quit);
    client->start();
    loop.exec();
    delete client;
    return ns / 1e6 / count;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A debug line per parsed night would be timed as well.
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    QTemporaryDir source;

    // Each demo pass holds the same recorders; moving it by whole years
    // gives new nights instead of the same ones again.
    int uploadable = 0;
    for (int pass = 0; uploadable < wantedNights && pass < 20; ++pass) {
        DemoGenerator demo;
        demo.shiftDays(-366 * pass);
        if (!demo.generate(source.path())) {
            std::fprintf(stderr, "demo failed: %s\n", qPrintable(demo.error()));
            return 1;
        }
        uploadable = 0;
        for (const QVector<CheckInfo> &device : RecordDatabase::instance().allRecords()) {
            // The demo's infant recorder is a model the cloud does not keep.
            if (!device.isEmpty() && device.first().sn != QLatin1String("OU2201004517"))
                uploadable += device.size();
        }
    }

    // Each round uploads into an account of its own and restores into an
    // empty directory; the floor is taken beside each of them.
    QVector<double> floorMs, uploadMs, restoreMs;
    int uploaded = 0;
    int restored = 0;
    for (int round = 0; round < rounds; ++round) {
        RecordDatabase &db = RecordDatabase::instance();
        db.close();
        if (!db.openAt(source.path()) || !db.forgetDeviceCloudIds() || !db.forgetRecordCloudIds()) {
            std::fprintf(stderr, "cannot open the source database\n");
            return 1;
        }
        FakeCloudServer server(QString::fromLatin1(NOCTURNIX_SIGN_SALT));
        server.addAccount(QString::fromLatin1(email), QString::fromLatin1(password), userId, {7});
        if (!server.listen()) {
            std::fprintf(stderr, "local server does not listen\n");
            return 1;
        }
        SyncHelper helper(server.apiUrl(), CloudTimeouts(), QString::fromLatin1(NOCTURNIX_SIGN_SALT));
        if (!login(helper)) {
            std::fprintf(stderr, "login failed\n");
            return 1;
        }
        const QString echo = server.apiUrl() + QStringLiteral("/bench/echo");
        floorMs << bareRoundTrip(echo, uploadable);
        double ms = 0;
        if (!syncOnce(helper, ms)) {
            std::fprintf(stderr, "upload failed\n");
            return 1;
        }
        uploaded = server.records(userId).size();
        uploadMs << ms / qMax(1, uploaded);

        QTemporaryDir target;
        db.close();
        if (!db.openAt(target.path())) {
            std::fprintf(stderr, "cannot open the restore database\n");
            return 1;
        }
        floorMs << bareRoundTrip(echo, uploadable);
        if (!syncOnce(helper, ms)) {
            std::fprintf(stderr, "restore failed\n");
            return 1;
        }
        restored = storedNights();
        restoreMs << ms / qMax(1, restored);
        helper.shutdown();
        db.close();
        if (restored != uploaded) {
            std::fprintf(stderr, "%d nights uploaded, %d restored\n", uploaded, restored);
            return 1;
        }
    }

    const double floor = median(floorMs);
    const double upload = median(uploadMs);
    const double restore = median(restoreMs);
    std::printf("sync, %d nights each way, median of %d rounds\n", uploaded, rounds);
    std::printf("  bare round trip   %7.3f ms/request, the floor\n", floor);
    std::printf("  upload            %7.3f ms/night  %5.1fx floor (target 6x)\n", upload, upload / floor);
    std::printf("  restore           %7.3f ms/night  %5.1fx floor (target 6x)\n", restore, restore / floor);
    // A busy machine moves single rounds a lot; each is shown beside the medians.
    for (int i = 0; i < rounds; ++i) {
        std::printf("  round %d: floor %.3f / %.3f ms, upload %.3f, restore %.3f ms/night\n", i + 1, floorMs[2 * i],
                    floorMs[2 * i + 1], uploadMs[i], restoreMs[i]);
    }
    return 0;
}
