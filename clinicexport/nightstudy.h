#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

#include "nightmetrics.h"

struct NightRef;

// One night's column of a study: when it was, and its figures.
struct StudyNight
{
    QString sn;
    QString checkTime;
    QDateTime start;             // the recorder's wall clock, held as UTC
    NightMetrics metrics;
    qint64 pulseSeconds = 0;     // valid pulse samples x interval: what the pulse mean is weighted by

    // Parses and analyses the night's file; empty, with the reason, when
    // it does not parse.
    static std::optional<StudyNight> load(const NightRef &night, QString *reason = nullptr);
};

// Many nights of one person side by side: each figure per night, pooled over
// all of them as if they were one long night (weighted by valid time, so a
// short night counts for less), and how much it varies from night to night.
class NightStudy
{
public:
    enum Figure {
        Duration,        // s
        ValidTime,       // s
        Spo2Mean,        // %
        Spo2Nadir,       // %
        Below90Percent,  // % of valid time
        Longest88,       // s
        Odi3,            // events per hour of valid time
        Odi4,
        Burden,          // %·min per hour of valid time
        PulseMean,       // bpm
    };
    static constexpr int figureCount = PulseMean + 1;

    struct Row
    {
        Figure figure;
        QVector<std::optional<double>> nights;  // one per night, in the nights' order
        std::optional<double> pooled;
        std::optional<double> sd;               // between nights, n - 1
        std::optional<double> min;
        std::optional<double> max;
    };

    static NightStudy compute(const QVector<StudyNight> &nights);

    const QVector<StudyNight> &nights() const { return m_nights; }
    const QVector<Row> &rows() const { return m_rows; }

    // The key a CSV column carries, in the style of the metrics JSON.
    static QString key(Figure figure);
    // One row per night, then the pooled, SD, minimum and maximum rows;
    // a figure without a value is an empty cell. LF line ends.
    QByteArray csv() const;

private:
    QVector<StudyNight> m_nights;
    QVector<Row> m_rows;
};
