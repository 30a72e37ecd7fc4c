/*
 * Turns value-axis ticks into text: label() prints six significant digits, then adds the bound
 * prefixes and the percent sign that are switched on. Each setter clears the cached labels so the
 * change shows.
 */
#include "vscaledraw.h"

#include <QtMath>

#include <qwt_scale_div.h>
#include <qwt_text.h>

void VScaleDraw::setLowerBoundPrefix(bool on)
{
    m_lowerBoundPrefix = on;
    invalidateCache();
}

void VScaleDraw::setPercentSuffix(bool on)
{
    m_percentSuffix = on;
    invalidateCache();
}

void VScaleDraw::setUpperBoundPrefix(bool on)
{
    m_upperBoundPrefix = on;
    invalidateCache();
}

QwtText VScaleDraw::label(double value) const
{
    QString text = QString::number(value, 'g', 6);
    // A tick within 0.1 of the axis bound counts as lying on it.
    if (m_lowerBoundPrefix && qAbs(value - scaleDiv().lowerBound()) < 0.1)
        text.prepend(QChar(0x2264));
    if (m_upperBoundPrefix && qAbs(value - scaleDiv().upperBound()) < 0.1)
        text.prepend(QChar(0x2265));
    if (m_percentSuffix)
        text.append(QLatin1Char('%'));
    return text;
}
