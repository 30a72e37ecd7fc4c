/*
 * Tests AppConfig, the INI-backed settings object, on fresh-install defaults, the patient unit
 * chosen at first start, language lookups, full save-and-reload, birthday parsing, values of the
 * wrong type and failed saves. It also covers the process-wide instance, which reads nothing until
 * it is opened. Before each test, init() gives it an empty temporary directory. writeIni() writes
 * a [General] section into config.ini there, and loaded() returns a heap AppConfig that has
 * already loaded, which the caller owns. Each _data slot builds rows that the slot of the same
 * name reads with QFETCH or QTEST.
 */
#include "test_config.h"

#include "appconfig.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <functional>
#include <vector>

namespace {
// A few getters by key, so that tables can name the value they check.
QVariant valueOf(const AppConfig &c, const QString &key)
{
    // Built once, on the first call. Each key matches the INI key that its row in
    // wrongTypesReadAsNull_data corrupts, so one column names both the line written and the value
    // read back. The keys isEmpty, sex, height and weight read the default patient, and unit goes
    // through defaultPatientUnit().
    static const QHash<QString, std::function<QVariant(const AppConfig &)>> getters = {
        {"isMaxSized", [](const AppConfig &c) { return QVariant(c.isMaxSized()); }},
        {"isFirstStart", [](const AppConfig &c) { return QVariant(c.isFirstStart()); }},
        {"isAutoSyncData", [](const AppConfig &c) { return QVariant(c.isAutoSyncData()); }},
        {"mainwindowSize", [](const AppConfig &c) { return QVariant(c.mainWindowSize()); }},
        {"mainwindowPos", [](const AppConfig &c) { return QVariant(c.mainWindowPos()); }},
        {"hidInterval", [](const AppConfig &c) { return QVariant(c.hidInterval()); }},
        {"dataDir", [](const AppConfig &c) { return QVariant(c.dataDir()); }},
        {"Language", [](const AppConfig &c) { return QVariant(c.language()); }},
        {"SpO2YRange", [](const AppConfig &c) { return QVariant(c.spo2YRange()); }},
        {"PrYRange", [](const AppConfig &c) { return QVariant(c.prYRange()); }},
        {"isEmpty", [](const AppConfig &c) { return QVariant(c.defaultPatient().isEmpty()); }},
        {"sex", [](const AppConfig &c) { return QVariant(c.defaultPatient().sex()); }},
        {"height", [](const AppConfig &c) { return QVariant(c.defaultPatient().height()); }},
        {"weight", [](const AppConfig &c) { return QVariant(c.defaultPatient().weight()); }},
        {"unit", [](const AppConfig &c) { return QVariant(c.defaultPatientUnit()); }},
    };
    // The key must be in the table: QHash::value() gives an empty std::function for an unknown
    // key, and calling that throws std::bad_function_call.
    return getters.value(key)(c);
}

// Returns a new AppConfig that has already called load(), and the caller owns it; the tests hold
// it in a QScopedPointer. load()'s result is not looked at here, so tests that check it call
// load() themselves.
AppConfig *loaded(const QString &path)
{
    auto *config = new AppConfig(path);
    config->load();
    return config;
}
} // namespace

// QTest calls init() before every test function and every data row, so no test sees another's
// config.ini. reset() deletes the previous QTemporaryDir, which removes its files.
void TestConfig::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Always writes the same file name, so a second call in one test replaces the first file.
QString TestConfig::writeIni(const QByteArray &lines)
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QFile file(path);
    // The [General] header keeps the keys in QSettings' top-level section, where they are read
    // without a group prefix. qFatal ends the whole run, not just this test.
    if (!file.open(QIODevice::WriteOnly) || file.write("[General]\n" + lines) < 0)
        qFatal("cannot write %s", qPrintable(path));
    // The QFile closes when it goes out of scope on return, so the bytes are on disk before any
    // caller opens the path.
    return path;
}

void TestConfig::freshInstallationDefaults()
{
    // The file does not exist yet, and load() must still succeed and leave every default in place.
    AppConfig config(m_dir->filePath(QStringLiteral("config.ini")));
    QVERIFY(config.load());

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Test mode, turned on in main, adds ".qttest" to the path. Checking for it shows that these
    // tests write nothing into the real application data.
    QVERIFY(appData.contains(QStringLiteral(".qttest")));
    QCOMPARE(AppConfig::appDataDir(), appData);
    QCOMPARE(AppConfig::defaultPath(), appData + QStringLiteral("/config.ini"));

    QVERIFY(config.isMaxSized());
    QVERIFY(!config.mainWindowSize().isValid());
    QCOMPARE(config.mainWindowPos(), QPoint(0, 0));
    QCOMPARE(config.dataDir(), appData + QStringLiteral("/DATA"));
    QCOMPARE(config.savePath(), appData);
    QCOMPARE(config.hidInterval(), 200);
    QVERIFY(config.isFirstStart());
    // With no language stored, language 0 is used, and at first start that gives imperial, as the
    // first row-free case of firstStartUnit shows.
    QVERIFY(config.isImperial());
    QVERIFY(!config.isAutoSyncData());
    QCOMPARE(config.user(), QString());
    QCOMPARE(config.password(), QString());
    QCOMPARE(config.branchCode(), QString());
    QCOMPARE(config.language(), 0);
    QCOMPARE(config.selectedLanguage(), 0);
    QCOMPARE(config.translationName(), QStringLiteral("en"));
    QCOMPARE(config.spo2YRange(), 4);  // "70-100"
    QCOMPARE(config.prYRange(), 2);    // "25-150"

    const PatientInfo &patient = config.defaultPatient();
    QVERIFY(patient.isEmpty());
    QCOMPARE(patient.name(), QString());
    QCOMPARE(patient.userId(), QString());
    QCOMPARE(patient.sex(), int(PatientInfo::sexNotEntered));
    QVERIFY(!patient.birthday().isValid());
    // A negative height and weight mean "not entered"; unenteredDetailsStayUnentered expects
    // exactly -1.
    QVERIFY(patient.height() < 0);
    QVERIFY(patient.weight() < 0);
    QCOMPARE(patient.physician(), QString());
    QCOMPARE(config.defaultPatientUnit(), int(PatientInfo::Imperial));
}

// A file without isFirstStart counts as a first start. On a first start the unit comes from the
// language alone: in this table only language 1 gives metric (1), and any stored unit is ignored.
// On a later start the stored unit is read, and a missing unit key gives 0 whatever the language.
void TestConfig::firstStartUnit_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("unit");

    QTest::newRow("fresh, Chinese: metric") << QByteArray("Language=1\n") << 1;
    QTest::newRow("fresh, German: imperial") << QByteArray("Language=2\n") << 0;
    QTest::newRow("fresh, unknown language 7: imperial") << QByteArray("Language=7\n") << 0;
    QTest::newRow("first start ignores a stored metric unit")
        << QByteArray("isFirstStart=true\nLanguage=0\nunit=1\n") << 0;
    QTest::newRow("first start ignores a stored imperial unit")
        << QByteArray("isFirstStart=true\nLanguage=1\nunit=0\n") << 1;
    QTest::newRow("later start reads the unit") << QByteArray("isFirstStart=false\nLanguage=0\nunit=1\n") << 1;
    QTest::newRow("later start, Chinese, no unit key: imperial")
        << QByteArray("isFirstStart=false\nLanguage=1\n") << 0;
}

// Each row writes its own config.ini into the fresh directory from init() and checks only the
// unit.
void TestConfig::firstStartUnit()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, unit);

    AppConfig config(writeIni(ini));
    QVERIFY(config.load());
    QCOMPARE(config.defaultPatientUnit(), unit);
}

// Languages 2 to 5 get their own translation but keep the English date format and locale; only 1
// changes all three. Values outside the table, such as 7 and -1, fall back to English for every
// lookup.
void TestConfig::languageLookups_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QLocale::Language>("locale");

    const QString english = QStringLiteral("MMM d, yyyy");
    QTest::newRow("0 English") << 0 << "en" << english << QLocale::English;
    QTest::newRow("1 Chinese") << 1 << "zh_CN" << "yyyy-MM-dd" << QLocale::Chinese;
    QTest::newRow("2 German") << 2 << "de" << english << QLocale::English;
    QTest::newRow("3 Italian") << 3 << "it" << english << QLocale::English;
    QTest::newRow("4 Spanish") << 4 << "es" << english << QLocale::English;
    QTest::newRow("5 French") << 5 << "fr" << english << QLocale::English;
    QTest::newRow("7 behaves as English") << 7 << "en" << english << QLocale::English;
    QTest::newRow("-1 behaves as English") << -1 << "en" << english << QLocale::English;
}

void TestConfig::languageLookups()
{
    QFETCH(int, language);
    QFETCH(QString, translation);
    QFETCH(QString, dateFormat);
    QFETCH(QLocale::Language, locale);

    // Loaded from a file, as the program meets it.
    AppConfig config(writeIni("isFirstStart=false\nLanguage=" + QByteArray::number(language) + '\n'));
    // isFirstStart=false makes this a later start, which is the case the program meets after its
    // first run.
    QVERIFY(config.load());
    // language() gives back the stored number as it is, even 7 or -1, while the lookups below fall
    // back to English.
    QCOMPARE(config.language(), language);
    QCOMPARE(config.translationName(), translation);
    QCOMPARE(config.dateFormat(), dateFormat);
    QCOMPARE(config.dateLocaleLanguage(), locale);
    // dateLocale() must agree with dateLocaleLanguage(); both are checked because callers may use
    // either one.
    QCOMPARE(config.dateLocale().language(), locale);
}

// setLanguage() sets the language in use and setSelectedLanguage() sets the one chosen for later.
// save() writes the chosen one under the key Language, and the next load reads it into both.
void TestConfig::saveWritesTheSelectedLanguage()
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    AppConfig config(path);
    config.setLanguage(0);
    config.setSelectedLanguage(2);
    // This config was never loaded. save() still creates the file.
    QVERIFY(config.save());

    // The change waits for the next start: the running program keeps English.
    QCOMPARE(config.translationName(), QStringLiteral("en"));
    // Read through a bare QSettings so that the key name is checked apart from AppConfig's own
    // reader.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Language")).toInt(), 2);
    QScopedPointer<AppConfig> next(loaded(path));
    QCOMPARE(next->language(), 2);
    QCOMPARE(next->selectedLanguage(), 2);
}

void TestConfig::roundTripKeepsEveryValue()
{
    // The subdirectories do not exist, so save() has to create them.
    const QString path = m_dir->filePath(QStringLiteral("sub/dir/config.ini"));
    AppConfig config(path);
    config.setMaxSized(false);
    config.setMainWindowSize(QSize(1024, 700));
    // A negative x is a legal window position and must survive as a signed value.
    config.setMainWindowPos(QPoint(-8, 40));
    config.setSavePath(QStringLiteral("/home/ann/reports"));
    config.setHidInterval(150);
    // The comma in this directory and the =, ;, comma and quotes in the password are characters
    // the INI format has to quote or escape.
    config.setDataDir(QStringLiteral("/srv/nights, old"));
    config.setFirstStart(false);
    config.setImperial(false);
    config.setUser(QStringLiteral("ann@example.org"));
    config.setPassword(QStringLiteral("p=w;d,\"x\""));
    config.setBranchCode(QStringLiteral("2B010000"));
    config.setAutoSyncData(true);
    config.setLanguage(5);
    config.setSelectedLanguage(5);
    config.setSpo2YRange(1);
    config.setPrYRange(1);
    // defaultPatient() returns a reference to the config's own patient, so these setters change
    // what save() writes.
    PatientInfo &patient = config.defaultPatient();
    patient.setEmpty(false);
    patient.setName(QStringLiteral("Ann Lee"));
    patient.setUserId(QStringLiteral("ID-7"));
    patient.setSex(1);
    patient.setBirthday(QDate(1980, 5, 12));
    patient.setHeight(172.5);
    patient.setWeight(63.25);
    patient.setPhysician(QStringLiteral("Dr. Moss"));
    patient.setUnit(PatientInfo::Metric);
    QVERIFY(config.save());

    // A second object reads the file, so every value below comes from disk, not from memory.
    QScopedPointer<AppConfig> back(loaded(path));
    QVERIFY(!back->isMaxSized());
    QCOMPARE(back->mainWindowSize(), QSize(1024, 700));
    QCOMPARE(back->mainWindowPos(), QPoint(-8, 40));
    QCOMPARE(back->savePath(), QStringLiteral("/home/ann/reports"));
    QCOMPARE(back->hidInterval(), 150);
    QCOMPARE(back->dataDir(), QStringLiteral("/srv/nights, old"));
    QVERIFY(!back->isFirstStart());
    QVERIFY(!back->isImperial());
    QCOMPARE(back->user(), QStringLiteral("ann@example.org"));
    QCOMPARE(back->password(), QStringLiteral("p=w;d,\"x\""));
    QCOMPARE(back->branchCode(), QStringLiteral("2B010000"));
    QVERIFY(back->isAutoSyncData());
    QCOMPARE(back->language(), 5);
    QCOMPARE(back->spo2YRange(), 1);
    QCOMPARE(back->prYRange(), 1);
    const PatientInfo &p = back->defaultPatient();
    QVERIFY(!p.isEmpty());
    QCOMPARE(p.name(), QStringLiteral("Ann Lee"));
    QCOMPARE(p.userId(), QStringLiteral("ID-7"));
    QCOMPARE(p.sex(), 1);
    QCOMPARE(p.birthday(), QDate(1980, 5, 12));
    QCOMPARE(p.height(), 172.5);
    QCOMPARE(p.weight(), 63.25);
    QCOMPARE(p.physician(), QStringLiteral("Dr. Moss"));
    QCOMPARE(p.unit(), int(PatientInfo::Metric));

    // The key names are what existing files hold.
    QSettings ini(path, QSettings::IniFormat);
    // These fix the stored form: the birthday as zero-padded year/month/day with slashes, the user
    // under "usr", the id under "userID", the size in QSettings' own size form, and booleans as
    // the words true and false.
    QCOMPARE(ini.value(QStringLiteral("birthday")).toString(), QStringLiteral("1980/05/12"));
    QCOMPARE(ini.value(QStringLiteral("usr")).toString(), QStringLiteral("ann@example.org"));
    QCOMPARE(ini.value(QStringLiteral("userID")).toString(), QStringLiteral("ID-7"));
    QCOMPARE(ini.value(QStringLiteral("mainwindowSize")).toSize(), QSize(1024, 700));
    QCOMPARE(ini.value(QStringLiteral("SpO2YRange")).toInt(), 1);
    QCOMPARE(ini.value(QStringLiteral("isMaxSized")).toString(), QStringLiteral("false"));
}

// -1 for sex and -1.0 for height and weight are the "not entered" values. In the second row, sex=0
// with an empty birthday and 160.5 for both height and weight is read as nothing entered. The
// third row shows that weight 160.5 next to a real height of 172 is kept as entered, so only the
// whole combination counts as unentered.
void TestConfig::unenteredDetailsStayUnentered_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("sex");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("weight");
    QTest::newRow("only a name") << QByteArray("isEmpty=false\nname=Ada\n") << -1 << -1.0 << -1.0;
    QTest::newRow("an earlier build's shipped placeholders")
        << QByteArray("isEmpty=false\nname=Ada\nsex=0\nbirthday=\nheight=160.5\nweight=160.5\n") << -1 << -1.0 << -1.0;
    QTest::newRow("entered values, one of them 160.5")
        << QByteArray("isEmpty=false\nname=Ada\nsex=0\nheight=172\nweight=160.5\n") << 0 << 172.0 << 160.5;
}

void TestConfig::unenteredDetailsStayUnentered()
{
    QFETCH(QByteArray, ini);
    const QString path = writeIni(ini);
    {
        AppConfig config(path);
        QVERIFY(config.load());
        QVERIFY(config.save());
    }
    // Saved and read back once more: "not entered" survives the file.
    QScopedPointer<AppConfig> back(loaded(path));
    const PatientInfo &p = back->defaultPatient();
    QCOMPARE(p.name(), QStringLiteral("Ada"));
    // QTEST compares against the column of that name in the current row.
    QTEST(p.sex(), "sex");
    QTEST(p.height(), "height");
    QTEST(p.weight(), "weight");
    QVERIFY(!p.birthday().isValid());
}

// An invalid QDate must come back invalid after a save, not as some fixed date.
void TestConfig::defaultPatientBirthdayRoundTrip_data()
{
    QTest::addColumn<QDate>("birthday");

    QTest::newRow("ordinary date") << QDate(1980, 5, 12);
    QTest::newRow("single-digit month and day") << QDate(2001, 2, 3);
    QTest::newRow("leap day") << QDate(2000, 2, 29);
    QTest::newRow("no birthday") << QDate();
}

void TestConfig::defaultPatientBirthdayRoundTrip()
{
    QFETCH(QDate, birthday);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    AppConfig config(path);
    // Set on a config that was never loaded; save() writes the default patient all the same.
    config.defaultPatient().setBirthday(birthday);
    QVERIFY(config.save());

    QScopedPointer<AppConfig> back(loaded(path));
    QCOMPARE(back->defaultPatient().birthday(), birthday);
}

// Any single punctuation mark is accepted between a four-digit year and a two-digit month and day.
// Letters, spaces, missing separators, unpadded numbers, two-digit years, impossible days such as
// the 30th of February, and an empty value all give an invalid date.
void TestConfig::birthdayReadToleratesPunctuation_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QDate>("birthday");

    const QDate may12(1980, 5, 12);
    QTest::newRow("slashes as written") << QByteArray("1980/05/12") << may12;
    QTest::newRow("dashes") << QByteArray("1980-05-12") << may12;
    QTest::newRow("dots") << QByteArray("1980.05.12") << may12;
    QTest::newRow("mixed") << QByteArray("1980_05:12") << may12;
    QTest::newRow("commas") << QByteArray("1980,05,12") << may12;
    QTest::newRow("no separators") << QByteArray("19800512") << QDate();
    QTest::newRow("letter separator") << QByteArray("1980x05x12") << QDate();
    QTest::newRow("space separator") << QByteArray("\"1980 05 12\"") << QDate();
    QTest::newRow("single-digit month") << QByteArray("1980/5/12") << QDate();
    QTest::newRow("two-digit year") << QByteArray("80/05/12") << QDate();
    QTest::newRow("no such day") << QByteArray("1980/02/30") << QDate();
    QTest::newRow("empty") << QByteArray("") << QDate();
}

void TestConfig::birthdayReadToleratesPunctuation()
{
    QFETCH(QByteArray, stored);
    QFETCH(QDate, birthday);

    // Only the birthday is stored. With no isFirstStart the load counts as a first start, which
    // does not change how the birthday is read.
    AppConfig config(writeIni("birthday=" + stored + '\n'));
    QVERIFY(config.load());
    QCOMPARE(config.defaultPatient().birthday(), birthday);
}

// A value that does not convert reads as its type's null: false, 0, 0.0, an invalid QSize, a null
// QPoint or an empty QString. Some text is still accepted: "1" reads as true for a bool, while
// "yes" and "maybe" read as false.
void TestConfig::wrongTypesReadAsNull_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("word for a bool") << QByteArray("isMaxSized=banana\n") << "isMaxSized" << QVariant(false);
    QTest::newRow("yes for a bool") << QByteArray("isFirstStart=yes\n") << "isFirstStart" << QVariant(false);
    QTest::newRow("maybe for a bool") << QByteArray("isEmpty=maybe\n") << "isEmpty" << QVariant(false);
    QTest::newRow("bool written as 1") << QByteArray("isAutoSyncData=1\n") << "isAutoSyncData" << QVariant(true);
    QTest::newRow("word for an int") << QByteArray("SpO2YRange=high\n") << "SpO2YRange" << QVariant(0);
    QTest::newRow("fraction for an int") << QByteArray("PrYRange=2.5\n") << "PrYRange" << QVariant(0);
    QTest::newRow("trailing unit on an int") << QByteArray("hidInterval=200ms\n") << "hidInterval" << QVariant(0);
    QTest::newRow("name for the language") << QByteArray("Language=de\n") << "Language" << QVariant(0);
    QTest::newRow("letter for the sex") << QByteArray("sex=f\n") << "sex" << QVariant(0);
    QTest::newRow("word for a double") << QByteArray("height=tall\n") << "height" << QVariant(0.0);
    QTest::newRow("NaN for a double") << QByteArray("weight=nan\n") << "weight" << QVariant(0.0);
    QTest::newRow("text for a size") << QByteArray("mainwindowSize=800x600\n") << "mainwindowSize" << QVariant(QSize());
    QTest::newRow("size for a point") << QByteArray("mainwindowPos=@Size(3 4)\n") << "mainwindowPos"
                                      << QVariant(QPoint());
    QTest::newRow("size for a text") << QByteArray("dataDir=@Size(3 4)\n") << "dataDir" << QVariant(QString());
    // isFirstStart=false is needed here. On a first start the stored unit is ignored, so without
    // it the row would get 0 from the language and never test how "metric" is parsed.
    QTest::newRow("word for the unit") << QByteArray("isFirstStart=false\nunit=metric\n") << "unit" << QVariant(0);
}

void TestConfig::wrongTypesReadAsNull()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    AppConfig config(writeIni(ini));
    QVERIFY(config.load());
    // valueOf() turns the key into the matching getter, and its result is compared with the row's
    // QVariant.
    QCOMPARE(valueOf(config, key), value);
}

void TestConfig::saveFailureIsReported()
{
    // A plain file where the directory should be: nothing can be written.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    // Creating an empty file named blocker means the config's directory cannot be created, so
    // every save attempt fails.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    AppConfig config(blocker + QStringLiteral("/config.ini"));
    // ignoreMessage() also makes the test fail if no warning starting with this text is printed,
    // so the failed save must be reported as well as return false.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^config file not written")));
    QVERIFY(!config.save());
}

// Writes a real config at the default path first, holding Language=3. Seeing language 0 after
// instance() then shows that instance() reads nothing by itself.
void TestConfig::instanceIsPassiveAndOneObjectFromAnyThread()
{
    QVERIFY(QDir().mkpath(AppConfig::appDataDir()));
    QFile file(AppConfig::defaultPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nisFirstStart=false\nLanguage=3\n");
    file.close();

    // The first call comes from workers racing each other, none from here.
    std::vector<AppConfig *> seen(4, nullptr);
    std::vector<QThread *> threads;
    // slot is a reference into seen. The vector is never resized after this, so each worker writes
    // into its own element.
    for (AppConfig *&slot : seen)
        threads.push_back(QThread::create([&slot] { slot = &AppConfig::instance(); }));
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // Waits up to ten seconds for each worker. Deleting a thread is only done once it has
        // finished.
        QVERIFY(t->wait(10000));
        delete t;
    }

    // This call comes after all workers have returned, so the object was created by one of them.
    AppConfig &config = AppConfig::instance();
    for (AppConfig *p : seen)
        QCOMPARE(p, &config);
    // The patient must belong to the main thread, even though a worker thread created the config.
    QCOMPARE(config.defaultPatient().thread(), QCoreApplication::instance()->thread());
    // Nothing is read, and nothing can be written, until it is opened.
    QVERIFY(config.path().isEmpty());
    QCOMPARE(config.language(), 0);
    // Before open() there is no path. save() refuses with a warning starting "config not saved",
    // and ignoreMessage() makes that warning required.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^config not saved")));
    QVERIFY(!config.save());

    // open() takes the path and loads it; only now is the stored language 3 seen.
    QVERIFY(config.open(AppConfig::defaultPath()));
    QCOMPARE(config.language(), 3);
}
