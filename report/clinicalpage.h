#pragma once

#include <QCoreApplication>
#include <QRectF>

#include "nightanalysis.h"

class QPainter;
struct ReportInput;
struct ReportStyle;

// The optional last page of the report: the night's clinical figures over
// its valid samples, with the rule that made its events, so a reader can
// see why the night scored as it did.
class ClinicalPage
{
    Q_DECLARE_TR_FUNCTIONS(ClinicalTexts)

public:
    ClinicalPage(QPainter &painter, const ReportStyle &style, const ReportInput &input, const NightAnalysis &analysis);

    // body: the content rectangle below the page header.
    void paint(const QRectF &body);

    // The rows as label and value, in the order the page shows them.
    QVector<QPair<QString, QString>> rows() const;
    // The plain flag, empty unless 5 minutes or more in total were at or below 88 %.
    QString flagText() const;

private:
    QString spo2Name() const;

    QPainter &m_painter;
    const ReportStyle &m_style;
    const ReportInput &m_input;
    const NightAnalysis &m_analysis;
};
