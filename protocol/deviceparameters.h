#pragma once

#include <QString>
#include <QStringList>

// A legacy recorder's settings as the text values of its information reply,
// in record order; index 9 holds the JSON text itself.
class DeviceParameters
{
public:
    static constexpr int count = 14;
    static constexpr int textIndex = 9;
    // Positions in the record, named after their JSON keys.
    enum Field { CurOxiThr = 0, OxiSwitch, CurMotor, LightingMode, HRSwitch, HRLowThr, HRHighThr, LightStr,
                 CurBuzzer, MtSW = 10, MtThr, IvSW, IvThr };

    DeviceParameters();

    void clear();
    // Takes the keys present; a text that does not parse clears the record.
    bool parse(const QString &jsonText);

    QStringList values() const { return m_values; }
    QString value(int index) const { return m_values.value(index); }

private:
    QStringList m_values;
};
