#pragma once

#include <QWidget>

// What the colours and marks of the night chart mean, in one row under it;
// the reminder marks above all, which would otherwise pass for drops.
class NightLegend : public QWidget
{
    Q_OBJECT

public:
    explicit NightLegend(const QString &spo2Title, bool hasSpo2, QWidget *parent = nullptr);

private:
    enum Kind { Line, Band, Mark };
    void addEntry(Kind kind, const QColor &colour, const QString &text);
};
