/*
 * Holds the program's settings in one process-wide AppConfig: a Values record guarded by m_mutex,
 * plus a default patient. open sets the INI path and loads it. load reads every key through strict
 * readers into a fresh Values and swaps it in under the lock, and save copies the values under the
 * lock and writes every key back. Until a path is opened, load and save return false and the
 * defaults stay in force. The language helpers map a language code to its translation name, date
 * format and locales.
 */
#include "appconfig.h"

#include "storagelog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cmath>

namespace {
// Only writing uses this form; readBirthday accepts any punctuation between the parts.
const QString birthdayFormat = QStringLiteral("yyyy/MM/dd");

// What a height or weight nobody entered is held and written as.
constexpr double notEntered = -1.0;
// Earlier builds wrote 160.5 cm and 160.5 kg (and sex 0) for a default
// patient nobody described. No entry in the dialogs yields 160.5: they take
// whole centimetres and kilograms, and pounds times 0.4535924 never lands there.
constexpr double shippedPlaceholder = 160.5;

// QVariant's own conversions are too lenient for a hand-edited file: "yes"
// would read as true and "12abc" as a number. A value of the wrong type reads
// as the type's null value; only a missing key takes the default.
bool readBool(const QSettings &ini, const QString &key, bool fallback)
{
    if (!ini.contains(key))
        return fallback;
    // A bool set in this process keeps its type. One read from the file is text, and only "true"
    // or "1" gives true, in any case and with spaces trimmed, so "yes" reads as false.
    const QVariant value = ini.value(key);
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

int readInt(const QSettings &ini, const QString &key, int fallback)
{
    if (!ini.contains(key))
        return fallback;
    bool ok = false;
    const int number = ini.value(key).toInt(&ok);
    // A present key that isn't a whole number, such as "12abc", reads as 0, not as the fallback.
    return ok ? number : 0;
}

double readDouble(const QSettings &ini, const QString &key, double fallback)
{
    if (!ini.contains(key))
        return fallback;
    bool ok = false;
    const double number = ini.value(key).toDouble(&ok);
    // Infinite or NaN values read as 0, like text that doesn't parse.
    return ok && std::isfinite(number) ? number : 0.0;
}

QString readText(const QSettings &ini, const QString &key, const QString &fallback)
{
    if (!ini.contains(key))
        return fallback;
    return ini.value(key).toString();
}

// Year, month and day separated by any punctuation: "1980/05/12" as written,
// but also "1980-05-12" or "1980.05.12" from an edited file. An unquoted comma
// makes QSettings hand back a list, so that is joined again first.
QDate readBirthday(const QSettings &ini, const QString &key)
{
    const QVariant value = ini.value(key);
    const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                               : value.toString().trimmed();
    // A missing key gives an empty text and so an invalid date. An unquoted comma-separated value
    // comes back as three list items and is joined into the same 10 characters.
    if (text.size() != 10 || !text.at(4).isPunct() || !text.at(7).isPunct())
        return QDate();
    const QString digits = text.left(4) + text.mid(5, 2) + text.mid(8, 2);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QDate();
    }
    // QDate checks the numbers, so a month of 13 or a 30th of February gives an invalid date.
    return QDate(digits.leftRef(4).toInt(), digits.midRef(4, 2).toInt(), digits.midRef(6, 2).toInt());
}
} // namespace

// The path starts empty, so nothing is read or written until open is called.
AppConfig &AppConfig::instance()
{
    // Function-local static initialisation is thread-safe; the object is
    // leaked on purpose (see the header).
    static AppConfig *const config = new AppConfig(QString());
    return *config;
}

bool AppConfig::open(const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
    }
    // load reads the path through path(), which takes the lock again, so the lock is released
    // before load is called.
    return load();
}

QString AppConfig::path() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

AppConfig::AppConfig(const QString &path)
    : m_path(path)
    , m_values(defaults())
{
    // A first call from a worker thread must not leave the default patient
    // tied to that thread after it ends.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() != QThread::currentThread())
        m_defaultPatient.moveToThread(app->thread());
    // Until load runs, the default patient has no birthday and no sex entered.
    m_defaultPatient.setBirthday(QDate());
    m_defaultPatient.setSex(PatientInfo::sexNotEntered);
}

AppConfig::Values AppConfig::defaults()
{
    Values values;
    // Both folders start under the application's local data folder, with dataDir in its DATA
    // subfolder.
    values.savePath = appDataDir();
    values.dataDir = appDataDir() + QStringLiteral("/DATA");
    return values;
}

QString AppConfig::appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString AppConfig::defaultPath()
{
    return appDataDir() + QStringLiteral("/config.ini");
}

QString AppConfig::translationNameFor(int language)
{
    switch (language) {
    case Chinese: return QStringLiteral("zh_CN");
    case German: return QStringLiteral("de");
    case Italian: return QStringLiteral("it");
    case Spanish: return QStringLiteral("es");
    case French: return QStringLiteral("fr");
    // Any other code, including an unknown one, falls back to English.
    default: return QStringLiteral("en");
    }
}

QString AppConfig::dateFormatFor(int language)
{
    // Only Chinese gets numeric dates; every other language gets the month-abbreviation form,
    // matching the English locale from dateLocaleLanguageFor.
    return language == Chinese ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MMM d, yyyy");
}

QLocale::Language AppConfig::dateLocaleLanguageFor(int language)
{
    return language == Chinese ? QLocale::Chinese : QLocale::English;
}

QLocale AppConfig::windowLocaleFor(int language)
{
    switch (language) {
    case Chinese: return QLocale(QLocale::Chinese, QLocale::China);
    case German: return QLocale(QLocale::German, QLocale::Germany);
    case Italian: return QLocale(QLocale::Italian, QLocale::Italy);
    case Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case French: return QLocale(QLocale::French, QLocale::France);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

bool AppConfig::load()
{
    const QString file = path();
    if (file.isEmpty())
        return false;
    qCDebug(lcStorage) << "config file:" << file;
    QSettings ini(file, QSettings::IniFormat);
    const bool readable = ini.status() == QSettings::NoError;
    if (!readable)
        qCWarning(lcStorage) << "config file unreadable, using defaults:" << file << ini.status();

    // An unreadable file is not fatal. The values are still rebuilt from defaults() and installed,
    // and only the return value reports the failure.
    Values values = defaults();
    values.maxSized = readBool(ini, QStringLiteral("isMaxSized"), values.maxSized);
    // Window geometry skips the strict readers, so a missing key gives an invalid QSize and the
    // point (0, 0).
    values.mainWindowSize = ini.value(QStringLiteral("mainwindowSize")).toSize();
    values.mainWindowPos = ini.value(QStringLiteral("mainwindowPos")).toPoint();
    values.savePath = readText(ini, QStringLiteral("savePath"), values.savePath);
    values.hidInterval = readInt(ini, QStringLiteral("hidInterval"), values.hidInterval);
    values.dataDir = readText(ini, QStringLiteral("dataDir"), values.dataDir);
    values.firstStart = readBool(ini, QStringLiteral("isFirstStart"), values.firstStart);
    values.imperial = readBool(ini, QStringLiteral("isImperial"), values.imperial);
    values.user = readText(ini, QStringLiteral("usr"), values.user);
    values.password = readText(ini, QStringLiteral("pwd"), values.password);
    values.branchCode = readText(ini, QStringLiteral("branchCode"), values.branchCode);
    values.autoSyncData = readBool(ini, QStringLiteral("isAutoSyncData"), values.autoSyncData);
    values.clinicalPage = readBool(ini, QStringLiteral("isClinicalPage"), values.clinicalPage);
    values.language = readInt(ini, QStringLiteral("Language"), values.language);
    // save writes selectedLanguage under "Language", so a language chosen during this run becomes
    // language at the next load.
    values.selectedLanguage = values.language;
    values.spo2YRange = readInt(ini, QStringLiteral("SpO2YRange"), values.spo2YRange);
    values.prYRange = readInt(ini, QStringLiteral("PrYRange"), values.prYRange);
    values.reportZoom = readText(ini, QStringLiteral("ReportZoom"), values.reportZoom);
    values.clinicServer = readText(ini, QStringLiteral("clinicServer"), values.clinicServer);

    // The default patient is filled in before the lock is taken; only the swap of Values happens
    // under it.
    loadDefaultPatient(ini, values);
    {
        QMutexLocker lock(&m_mutex);
        // newVersionUrl is not in the file, so a reload keeps the value already held.
        values.newVersionUrl = m_values.newVersionUrl;
        m_values = values;
    }
    return readable;
}

void AppConfig::loadDefaultPatient(const QSettings &ini, const Values &values)
{
    PatientInfo &patient = m_defaultPatient;
    patient.reset();
    // A missing isEmpty counts as empty. reset clears any fields left over from an earlier load.
    patient.setEmpty(readBool(ini, QStringLiteral("isEmpty"), true));
    patient.setName(readText(ini, QStringLiteral("name"), QString()));
    patient.setUserId(readText(ini, QStringLiteral("userID"), QString()));
    patient.setSex(readInt(ini, QStringLiteral("sex"), PatientInfo::sexNotEntered));
    patient.setBirthday(readBirthday(ini, QStringLiteral("birthday")));
    patient.setHeight(readDouble(ini, QStringLiteral("height"), notEntered));
    patient.setWeight(readDouble(ini, QStringLiteral("weight"), notEntered));
    // The placeholder is cleared only when height and weight both hold it. If only one does, both
    // are kept as entered.
    if (patient.height() == shippedPlaceholder && patient.weight() == shippedPlaceholder) {
        patient.setHeight(notEntered);
        patient.setWeight(notEntered);
        patient.setSex(PatientInfo::sexNotEntered);
    }
    patient.setPhysician(readText(ini, QStringLiteral("physician"), QString()));
    // Until the first save the unit follows the language, whatever the file says.
    if (values.firstStart)
        patient.setUnit(values.language == Chinese ? PatientInfo::Metric : PatientInfo::Imperial);
    else
        patient.setUnit(readInt(ini, QStringLiteral("unit"), PatientInfo::Imperial));
}

bool AppConfig::save() const
{
    // Takes a snapshot under the lock and then writes without holding it, so other threads aren't
    // kept waiting on file I/O.
    Values values;
    QString file;
    {
        QMutexLocker lock(&m_mutex);
        values = m_values;
        file = m_path;
    }
    if (file.isEmpty()) {
        qCWarning(lcStorage) << "config not saved: no file was opened";
        return false;
    }
    const PatientInfo &patient = m_defaultPatient;

    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("isMaxSized"), values.maxSized);
    ini.setValue(QStringLiteral("mainwindowSize"), values.mainWindowSize);
    ini.setValue(QStringLiteral("mainwindowPos"), values.mainWindowPos);
    ini.setValue(QStringLiteral("savePath"), values.savePath);
    ini.setValue(QStringLiteral("hidInterval"), values.hidInterval);
    ini.setValue(QStringLiteral("dataDir"), values.dataDir);
    ini.setValue(QStringLiteral("isFirstStart"), values.firstStart);
    ini.setValue(QStringLiteral("isImperial"), values.imperial);
    ini.setValue(QStringLiteral("usr"), values.user);
    ini.setValue(QStringLiteral("pwd"), values.password);
    ini.setValue(QStringLiteral("branchCode"), values.branchCode);
    ini.setValue(QStringLiteral("isEmpty"), patient.isEmpty());
    ini.setValue(QStringLiteral("name"), patient.name());
    ini.setValue(QStringLiteral("userID"), patient.userId());
    ini.setValue(QStringLiteral("sex"), patient.sex());
    // An invalid birthday is written as an empty string, which readBirthday reads back as no date.
    ini.setValue(QStringLiteral("birthday"), patient.birthday().toString(birthdayFormat));
    ini.setValue(QStringLiteral("height"), patient.height());
    ini.setValue(QStringLiteral("weight"), patient.weight());
    ini.setValue(QStringLiteral("physician"), patient.physician());
    ini.setValue(QStringLiteral("unit"), patient.unit());
    ini.setValue(QStringLiteral("isAutoSyncData"), values.autoSyncData);
    ini.setValue(QStringLiteral("isClinicalPage"), values.clinicalPage);
    ini.setValue(QStringLiteral("Language"), values.selectedLanguage);
    ini.setValue(QStringLiteral("SpO2YRange"), values.spo2YRange);
    ini.setValue(QStringLiteral("PrYRange"), values.prYRange);
    ini.setValue(QStringLiteral("ReportZoom"), values.reportZoom);
    ini.setValue(QStringLiteral("clinicServer"), values.clinicServer);
    ini.sync();
    // sync reports write failures only through status().
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcStorage) << "config file not written:" << file << ini.status();
        return false;
    }
    // The file holds the cloud password: readable by its owner only.
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(lcStorage) << "config file permissions not set:" << file;
        // A permissions failure returns false even though the values were written.
        return false;
    }
    return true;
}
