/*
 * Declares the study test slots; every case writes into the one temporary directory m_dir.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestStudy : public QObject
{
    Q_OBJECT

private slots:
    void pdfTurnsToLandscapeWhereNightsDoNotFit_data();
    void pdfTurnsToLandscapeWhereNightsDoNotFit();
    void toolWritesTheStudyOfADateRange();

private:
    QTemporaryDir m_dir;
};
