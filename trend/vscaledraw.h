#pragma once

#include <qwt_scale_draw.h>

// Value axis of the trend. Values below the axis are clamped up to it, so
// its lowest label can say "≤", and values above a capped axis down to it,
// so its highest can say "≥"; SpO2 axes add a percent sign.
class VScaleDraw : public QwtScaleDraw
{
public:
    VScaleDraw() = default;

    bool hasLowerBoundPrefix() const { return m_lowerBoundPrefix; }
    bool hasPercentSuffix() const { return m_percentSuffix; }
    bool hasUpperBoundPrefix() const { return m_upperBoundPrefix; }
    // Each clears the label cache.
    void setLowerBoundPrefix(bool on);
    void setPercentSuffix(bool on);
    void setUpperBoundPrefix(bool on);

    QwtText label(double value) const override;

private:
    bool m_lowerBoundPrefix = false;
    bool m_percentSuffix = false;
    bool m_upperBoundPrefix = false;
};
