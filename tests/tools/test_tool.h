/*
 * Declares the command-line tool tests: Qt test slots, where each *_data slot feeds rows to the
 * slot of the same name, and helpers that run the tool and write files inside m_dir.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include "toolrun.h"

class TestTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void infoPrintsTheSummary_data();
    void infoPrintsTheSummary();
    void unreadableRecordingsFailWithTheReason_data();
    void unreadableRecordingsFailWithTheReason();
    void eventsAndMetricsOfOneNight();
    void lostOutputFails();
    void damagedDatabaseIsLeftAlone();
    void wrongUsage_data();
    void wrongUsage();
    void everyListedCommandExplainsItself();

private:
    ToolRun tool(const QStringList &args, const QString &stdoutFile = QString());
    QString write(const QString &name, const QByteArray &bytes);

    /* One temporary directory shared by every slot for the whole case. */
    QTemporaryDir m_dir;
};
