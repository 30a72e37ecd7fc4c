#pragma once

#include <QDialog>

#include "nightstudy.h"

class QTableWidget;

// The study of the selected nights on screen: one column per night, then
// the pooled values and the spread; saved as PDF or CSV from here.
class StudyView : public QDialog
{
    Q_OBJECT

public:
    StudyView(const NightStudy &study, const QString &subtitle, const QString &folder, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // The folder last saved into, for the caller to remember.
    QString folder() const { return m_folder; }

    bool savePdf(const QString &path);
    bool saveCsv(const QString &path);

private slots:
    void onSavePdf();
    void onSaveCsv();

private:
    void fill();

    NightStudy m_study;
    QString m_subtitle;
    QString m_folder;
    QTableWidget *m_table;
};
