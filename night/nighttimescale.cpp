/*
 * Labels the axis by adding the value in seconds to the recording's start time, showing seconds
 * only while the scale spans less than ten minutes.
 */
#include "nighttimescale.h"

#include <qwt_text.h>

NightTimeScale::NightTimeScale(const QDateTime &start)
    : m_start(start)
{
}

QwtText NightTimeScale::label(double seconds) const
{
    const bool shortView = scaleDiv().range() < 10 * 60;
    return m_start.addSecs(qRound64(seconds)).toString(shortView ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}
