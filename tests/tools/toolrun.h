#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

// One run of nocturnix-tool and what it printed. The wait spins the event
// loop, so a server in the test process keeps answering the tool.
struct ToolRun
{
    int exitCode = -1; // also for a crash or a run that never ended
    QByteArray out;
    QByteArray err;

    static ToolRun of(const QStringList &args,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                      const QString &workDir = QString(), const QString &stdoutFile = QString())
    {
        QProcess process;
        process.setProcessEnvironment(env);
        if (!workDir.isEmpty())
            process.setWorkingDirectory(workDir);
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        QEventLoop loop;
        QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                loop.quit();
        });
        // A hung tool fails its test instead of hanging the suite.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(NOCTURNIX_TOOL), args);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
};
