#include "test_nightstudy.h"

#include <QTest>

#include <cmath>

#include "nightstudy.h"

namespace {

// Two worked nights and a pulse-only one that has no SpO2 figures at all:
// one hour with mean 95, 6 min below 90, 10 events of 3 points, burden 2,
// pulse 60 over an hour; two hours with mean 92, 24 min below 90, 6 events,
// burden 5, pulse 66 over half an hour.
QVector<StudyNight> workedNights()
{
    StudyNight a;
    a.checkTime = QStringLiteral("20240305220000");
    a.metrics.recordedSeconds = 4000;
    a.metrics.validSeconds = 3600;
    a.metrics.spo2Mean = 95;
    a.metrics.spo2Nadir = 84;
    a.metrics.below90Seconds = 360;
    a.metrics.below90Percent = 10;
    a.metrics.longest88Seconds = 120;
    a.metrics.events3 = 10;
    a.metrics.odi3 = 10;
    a.metrics.events4 = 4;
    a.metrics.odi4 = 4;
    a.metrics.burden = 2;
    a.metrics.pulseMean = 60;
    a.pulseSeconds = 3600;

    StudyNight b;
    b.checkTime = QStringLiteral("20240306220000");
    b.metrics.recordedSeconds = 7500;
    b.metrics.validSeconds = 7200;
    b.metrics.spo2Mean = 92;
    b.metrics.spo2Nadir = 80;
    b.metrics.below90Seconds = 1440;
    b.metrics.below90Percent = 20;
    b.metrics.longest88Seconds = 300;
    b.metrics.events3 = 6;
    b.metrics.odi3 = 3;
    b.metrics.events4 = 2;
    b.metrics.odi4 = 1;
    b.metrics.burden = 5;
    b.metrics.pulseMean = 66;
    b.pulseSeconds = 1800;

    StudyNight pulseOnly;
    pulseOnly.checkTime = QStringLiteral("20240307220000");
    pulseOnly.metrics.recordedSeconds = 3000;
    pulseOnly.metrics.pulseMean = 70;
    pulseOnly.pulseSeconds = 0;
    return {a, b, pulseOnly};
}

} // namespace

void TestNightStudy::pooledAndSpread_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("pooled");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // SD between nights with n - 1: two nights a and b give |a - b| / sqrt(2).
    const double r2 = std::sqrt(2.0);
    QTest::newRow("recorded time adds up") << int(NightStudy::Duration) << 14500.0 << std::sqrt(16750000.0 / 3) << 3000.0 << 7500.0;
    QTest::newRow("valid time adds up; 0 s is a value") << int(NightStudy::ValidTime) << 10800.0 << 3600.0 << 0.0 << 7200.0;
    QTest::newRow("mean SpO2 weighted by valid time") << int(NightStudy::Spo2Mean) << 93.0 << 3 / r2 << 92.0 << 95.0;
    QTest::newRow("nadir is the lowest of all") << int(NightStudy::Spo2Nadir) << 80.0 << 4 / r2 << 80.0 << 84.0;
    QTest::newRow("below-90 share of all valid time") << int(NightStudy::Below90Percent) << 100.0 / 6 << 10 / r2 << 10.0 << 20.0;
    QTest::newRow("longest run is the longest of all") << int(NightStudy::Longest88) << 300.0 << 180 / r2 << 120.0 << 300.0;
    QTest::newRow("ODI 3 %: all events over all valid hours") << int(NightStudy::Odi3) << 16.0 / 3 << 7 / r2 << 3.0 << 10.0;
    QTest::newRow("ODI 4 %") << int(NightStudy::Odi4) << 2.0 << 3 / r2 << 1.0 << 4.0;
    QTest::newRow("burden weighted by valid hours") << int(NightStudy::Burden) << 4.0 << 3 / r2 << 2.0 << 5.0;
    // The pulse-only night has no valid pulse time in this fixture: it
    // weighs nothing in the pooled mean but is a night of the spread.
    QTest::newRow("pulse mean weighted by valid pulse time") << int(NightStudy::PulseMean) << 62.0 << std::sqrt(76.0 / 3) << 60.0 << 70.0;
}

void TestNightStudy::pooledAndSpread()
{
    QFETCH(int, figure);
    QFETCH(double, pooled);
    QFETCH(double, sd);
    QFETCH(double, min);
    QFETCH(double, max);

    const NightStudy study = NightStudy::compute(workedNights());
    const NightStudy::Row &row = study.rows().at(figure);
    QCOMPARE(row.nights.size(), 3);
    QVERIFY(row.pooled && row.sd && row.min && row.max);
    QCOMPARE(*row.pooled, pooled);
    QVERIFY2(qAbs(*row.sd - sd) < 1e-9, qPrintable(QString::number(*row.sd)));
    QCOMPARE(*row.min, min);
    QCOMPARE(*row.max, max);
}

void TestNightStudy::csvShowsMissingFiguresAsEmptyCells()
{
    const QList<QByteArray> lines = NightStudy::compute(workedNights()).csv().split('\n');
    QCOMPARE(lines.at(0), QByteArray("night,sn,start,duration_s,valid_s,spo2_mean,spo2_nadir,below90_pct,longest88_s,"
                                     "odi3,odi4,burden,pulse_mean"));
    QCOMPARE(lines.at(3), QByteArray("20240307220000,,,3000,0,,,,,,,,70"));
    QCOMPARE(lines.at(4), QByteArray("pooled,,,14500,10800,93,80,16.6666666666667,300,5.33333333333333,2,4,62"));
    QCOMPARE(lines.at(5).left(6), QByteArray("sd,,,2"));
}
