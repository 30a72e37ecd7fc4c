#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

#include "nightstudy.h"

// The study as a table a person reads, one column per night: the same
// texts on screen and in the PDF. A figure without a value shows "--".
class StudyTable
{
    Q_DECLARE_TR_FUNCTIONS(StudyTable)

public:
    explicit StudyTable(const NightStudy &study) : m_study(study) {}

    int nightCount() const { return m_study.nights().size(); }
    int rowCount() const { return m_study.rows().size(); }

    static QString title();
    // The row's name with its unit.
    static QString figureName(NightStudy::Figure figure);
    static QString cell(NightStudy::Figure figure, const std::optional<double> &value);
    // The night's date and, below it, its start time.
    QString nightHeader(int night) const;
    // Pooled, the SD between nights, the range.
    static QStringList summaryHeaders();
    QString summaryCell(int row, int column) const;
    QString nightCell(int row, int night) const;
    // One sentence on how pooled values and the spread are made.
    static QString note();

private:
    const NightStudy &m_study;
};
