/*
 * Tests batch export of stored nights into a folder. Every file written must be listed in
 * manifest.json with its SHA-256, next to the digest of its source recording, and the folder must
 * hold nothing else. initTestCase opens the shared database on three fixture nights, and
 * cleanupTestCase closes it. Tests that move the database elsewhere refill with zero nights at the
 * end, which points it back at m_data. Covered cases are a full run, a cancel from another thread,
 * files already in the way, a damaged night, and the command-line tool.
 */
#include "test_batchexport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "batchexport.h"
#include "batchexportrunner.h"
#include "clinicfixture.h"
#include "nightselection.h"
#include "toolrun.h"

namespace {

// Four formats, so a full run over three nights writes 12 files plus the manifest.
const QVector<ExportFormat> allFormats{ExportFormat::Pdf, ExportFormat::SampleCsv, ExportFormat::EventsCsv,
                                       ExportFormat::Edf};

// Returns the hex SHA-256 of the file, or an empty array when it cannot be read.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The folder holds the manifest and exactly the files it lists, each with
// the digest it states; returns the manifest, or an empty one with a
// failure recorded.
QJsonObject checkedManifest(const QString &folder, const QString &dataDir)
{
    // With no readable manifest, the result is empty just as for a mismatch.
    QFile file(QDir(folder).filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    QStringList listed{QStringLiteral("manifest.json")};
    for (const QJsonValue &n : manifest.value(QStringLiteral("nights")).toArray()) {
        const QJsonObject night = n.toObject();
        const QString source = QDir(dataDir).filePath(night.value(QStringLiteral("sn")).toString() + QLatin1Char('/')
                                                      + night.value(QStringLiteral("checktime")).toString());
        // The source is the stored recording under dataDir/sn/checktime, so a manifest entry must
        // match that exact file.
        if (night.value(QStringLiteral("source_sha256")).toString().toLatin1() != digest(source))
            return {};
        for (const QJsonValue &f : night.value(QStringLiteral("files")).toArray()) {
            const QString name = f.toObject().value(QStringLiteral("file")).toString();
            if (f.toObject().value(QStringLiteral("sha256")).toString().toLatin1() != digest(QDir(folder).filePath(name)))
                return {};
            listed << name;
        }
    }
    // Hidden and system files are counted too, so any leftover beside the listed files breaks the
    // match.
    QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    listed.sort();
    present.sort();
    // Both lists are sorted so that order does not matter. A file listed twice makes the lists
    // differ.
    return listed == present ? manifest : QJsonObject();
}

} // namespace

void TestBatchExport::initTestCase()
{
    QVERIFY(ClinicFixture::fill(m_data.path(), 3));
}

void TestBatchExport::cleanupTestCase()
{
    RecordDatabase::instance().close();
}

void TestBatchExport::manifestVouchesForEveryFile()
{
    QTemporaryDir out;
    BatchExport batch(NightSelection::ofRecorder(ClinicFixture::sn), allFormats, out.path());
    // A flag that is never set, so the run is not cancelled.
    const std::atomic<bool> never{false};
    QCOMPARE(batch.run({}, never), BatchExport::Outcome::Done);

    const QJsonObject manifest = checkedManifest(out.path(), m_data.path());
    QVERIFY2(!manifest.isEmpty(), "a file and its manifest entry disagree");
    QCOMPARE(manifest.value(QStringLiteral("nights")).toArray().size(), 3);
    // 3 nights × 4 formats + manifest.json = 13 files.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 3 * 4 + 1);
    QCOMPARE(manifest.value(QStringLiteral("complete")).toBool(), true);
    QVERIFY(!manifest.value(QStringLiteral("version")).toString().isEmpty());
    QVERIFY(manifest.value(QStringLiteral("event_rule")).toString().contains(QStringLiteral("baseline")));
}

void TestBatchExport::cancelLeavesOnlyWholeFiles()
{
    QTemporaryDir out;
    BatchExportRunner runner(
        std::make_unique<BatchExport>(NightSelection::ofRecorder(ClinicFixture::sn), allFormats, out.path()));
    // Cancelled from this thread while the export thread is inside the second night.
    connect(&runner, &BatchExportRunner::progress, this, [&runner](int done) {
        // The test expects a count of 5 to fall inside the second night, after the first night's
        // four files.
        if (done >= 5)
            runner.cancel();
    });
    QSignalSpy finished(&runner, &BatchExportRunner::finished);
    runner.start();
    QVERIFY(finished.wait(60000));
    // The first argument of the first finished signal carries the outcome.
    QCOMPARE(BatchExport::Outcome(finished.constFirst().constFirst().toInt()), BatchExport::Outcome::Cancelled);

    const QJsonObject manifest = checkedManifest(out.path(), m_data.path());
    QVERIFY2(!manifest.isEmpty(), "a file of the cancelled batch is not whole or not listed");
    QCOMPARE(manifest.value(QStringLiteral("complete")).toBool(), false);
    const int files = QDir(out.path()).entryList(QDir::Files).size() - 1;
    // At least the first night's four files, but fewer than all twelve.
    QVERIFY2(files >= 4 && files < 12, qPrintable(QString::number(files)));
}

void TestBatchExport::filesInTheWayAreNotReplacedUnlessAllowed()
{
    QTemporaryDir out;
    const QVector<NightRef> nights = NightSelection::ofRecorder(ClinicFixture::sn);
    const QString mine = QDir(out.path()).filePath(BatchExport::fileName(nights.at(1), ExportFormat::Edf));
    QFile file(mine);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("someone else's") > 0);
    file.close();

    BatchExport batch(nights, allFormats, out.path());
    // Only the planted file clashes, so existingFiles names just that one.
    QCOMPARE(batch.existingFiles(), QStringList{QFileInfo(mine).fileName()});
    const std::atomic<bool> never{false};
    // A clash writes nothing: the folder still holds only the planted file, with its content
    // unchanged.
    QCOMPARE(batch.run({}, never), BatchExport::Outcome::Clash);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QFileInfo(mine).fileName()});
    QCOMPARE(digest(mine), QCryptographicHash::hash("someone else's", QCryptographicHash::Sha256).toHex());

    // With overwriting allowed, the same batch replaces the file and produces a folder that passes
    // the manifest check.
    batch.setOverwrite(true);
    QCOMPARE(batch.run({}, never), BatchExport::Outcome::Done);
    QVERIFY(!checkedManifest(out.path(), m_data.path()).isEmpty());
}

void TestBatchExport::unreadableNightIsNamedTheOthersWritten()
{
    QTemporaryDir data;
    QVERIFY(ClinicFixture::fill(data.path(), 2));
    const QVector<NightRef> nights = NightSelection::ofRecorder(ClinicFixture::sn);
    // The stored file damaged after the import: its checksum no longer holds.
    QFile damaged(nights.at(0).path);
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    // Three bytes at offset 20 are changed after import, so the stored checksum no longer holds.
    damaged.seek(20);
    damaged.write("\x01\x02\x03");
    damaged.close();

    QTemporaryDir out;
    BatchExport batch(nights, {ExportFormat::EventsCsv, ExportFormat::Edf}, out.path());
    const std::atomic<bool> never{false};
    // An unreadable night does not stop the run: the run is still Done, night 0 is named as the
    // failure, and only the other night is listed.
    QCOMPARE(batch.run({}, never), BatchExport::Outcome::Done);
    QCOMPARE(batch.failures().size(), 1);
    QCOMPARE(batch.failures().constFirst().night.checkTime, ClinicFixture::checkTime(0));
    const QJsonObject manifest = checkedManifest(out.path(), data.path());
    QCOMPARE(manifest.value(QStringLiteral("nights")).toArray().size(), 1);
    // Filling with zero nights reopens the database at m_data for the tests that follow.
    QVERIFY(ClinicFixture::fill(m_data.path(), 0));
}

void TestBatchExport::toolRefusesToReplaceFiles()
{
    // The shared database is closed before the tool works on the same data directory.
    RecordDatabase::instance().close();
    QTemporaryDir out;
    const QString night = QDir(m_data.path()).filePath(ClinicFixture::sn + QLatin1Char('/') + ClinicFixture::checkTime(2));
    const QStringList args{QStringLiteral("export"), QStringLiteral("--data-dir"), m_data.path(),
                           QStringLiteral("--formats"), QStringLiteral("events,edf"), QStringLiteral("-o"), out.path(), night};
    const ToolRun first = ToolRun::of(args);
    QCOMPARE(first.exitCode, 0);
    QVERIFY(!checkedManifest(out.path(), m_data.path()).isEmpty());
    // The manifest's digest is recorded here to prove that the refused second run leaves it
    // untouched.
    const QByteArray before = digest(QDir(out.path()).filePath(QStringLiteral("manifest.json")));

    const ToolRun second = ToolRun::of(args);
    // Without --overwrite, the second run exits with 1 and names the option in its error.
    QCOMPARE(second.exitCode, 1);
    QVERIFY(second.err.contains("--overwrite"));
    QCOMPARE(digest(QDir(out.path()).filePath(QStringLiteral("manifest.json"))), before);
    QCOMPARE(ToolRun::of(args + QStringList{QStringLiteral("--overwrite")}).exitCode, 0);
    QVERIFY(ClinicFixture::fill(m_data.path(), 0));
}
