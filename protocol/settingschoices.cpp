#include "settingschoices.h"

#include <QtGlobal>

namespace SettingsChoices {

// The contexts are those of the model variants these texts were first
// translated for; the translations are keyed by them.

QVector<SettingsChoice> volume()
{
    const char *const c = "volome";
    return {{c, QT_TRANSLATE_NOOP("volome", "Lowest"), 20},
            {c, QT_TRANSLATE_NOOP("volome", "Low"), 40},
            {c, QT_TRANSLATE_NOOP("volome", "Middle"), 60},
            {c, QT_TRANSLATE_NOOP("volome", "High"), 80},
            {c, QT_TRANSLATE_NOOP("volome", "Highest"), 100}};
}

QVector<SettingsChoice> noValueDelay()
{
    const char *const c = "bebrins2";
    return {{c, QT_TRANSLATE_NOOP("bebrins2", "30 s"), 30},
            {c, QT_TRANSLATE_NOOP("bebrins2", "1 min"), 60},
            {c, QT_TRANSLATE_NOOP("bebrins2", "2 min"), 120},
            {c, QT_TRANSLATE_NOOP("bebrins2", "3 min"), 180},
            {c, QT_TRANSLATE_NOOP("bebrins2", "4 min"), 240},
            {c, QT_TRANSLATE_NOOP("bebrins2", "5 min"), 300}};
}

QVector<SettingsChoice> averagingTime()
{
    // Plain unit texts, the same in every language.
    return {{nullptr, "1s", 1}, {nullptr, "4s", 4}};
}

bool contains(const QVector<SettingsChoice> &choices, int value)
{
    for (const SettingsChoice &c : choices) {
        if (c.value == value)
            return true;
    }
    return false;
}

} // namespace SettingsChoices
