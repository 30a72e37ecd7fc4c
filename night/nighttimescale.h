#pragma once

#include <QDateTime>

#include <qwt_scale_draw.h>

// Time axis of the night chart: values are seconds since the first sample,
// labels the recorder's wall clock, with seconds once the view is short.
class NightTimeScale : public QwtScaleDraw
{
public:
    explicit NightTimeScale(const QDateTime &start);

    QwtText label(double seconds) const override;

private:
    QDateTime m_start;
};
