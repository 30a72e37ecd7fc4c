/*
 * Declares the export-dialog test slots, with one temporary data directory shared by every case.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void asksBeforeReplacingFiles_data();
    void asksBeforeReplacingFiles();
    void studyViewShowsEveryNightAndTheSummary();

private:
    QTemporaryDir m_data;
};
