/*
 * Declares two Qt Test classes. TestRecordingStore stores recordings into a data directory, with
 * helpers that write source files, build paths to recordings and list the directory's contents.
 * TestImportTool runs the command-line tool as a child process and checks its exit code, its
 * output and the data it leaves behind. Each private slot is a test, and each _data slot feeds the
 * slot of the same name.
 */
#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QTemporaryDir>

class TestRecordingStore : public QObject
{
    Q_OBJECT

private slots:
    // init() and cleanup() run before and after each test.
    void init();
    void cleanup();
    void importStoresFileAndRows_data();
    void importStoresFileAndRows();
    void storedNightIsLeftAlone();
    void deletedNightStaysDeleted_data();
    void deletedNightStaysDeleted();
    void refusesUnsafeNames_data();
    void refusesUnsafeNames();
    void refusesWhatIsNoRecording_data();
    void refusesWhatIsNoRecording();
    void keepsAStoredRecordersRow();
    void refusesAnotherBranchCode_data();
    void refusesAnotherBranchCode();
    void putsBackAMissingFile();
    void unreadableDownloadIsRepairedLater_data();
    void unreadableDownloadIsRepairedLater();
    void deletedDownloadLeavesNoFile();

private:
    QString source(const QString &name, const QByteArray &bytes);
    QString dataDir() const;
    QString recordPath(const QString &sn, const QString &checkTime) const;
    QStringList snapshot() const;

    QScopedPointer<QTemporaryDir> m_dir;
};

class TestImportTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importReportsEachFile_data();
    void importReportsEachFile();
    void wrongUsage_data();
    void wrongUsage();
    void helpListsImportAndDemo();
    void demoBuildsThreeRecorders();
    void demoIsRepeatable();
    void demoEndsTodayByDefault();

private:
    // What one run of the tool gives back. exitCode stays -1 if the tool did not finish in time or
    // did not exit normally.
    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // Runs the tool with these arguments and waits for it to end.
    Result tool(const QStringList &args);

    QTemporaryDir m_dir;
    QString m_demoDir;     // written once by the tool, read by the demo tests
};
