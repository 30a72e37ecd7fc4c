/*
 * Tests the settings dialog: the order and wording of its input checks, how patient height and
 * weight are shown and stored in either unit, the language and chart-range choices, and moving the
 * data directory. Each test starts on DATA in a fresh scratch folder with a default patient named
 * Before. The move tests first store two nights, both in the database and as files. Boxes are read
 * back through MessageBox::takeAsked. Failing moves are driven either by replacing functions in
 * MoveFileThread::Steps through stepsFor, or by a real 1 MB tmpfs when running as root on Linux.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "appconfig.h"
#include "checkinfo.h"
#include "deviceinfo.h"
#include "messagebox.h"
#include "movefilethread.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "settingdlg.h"
#include "test_dialogs.h"

namespace {

// Two check times in yyyyMMddhhmmss form, the second later. Record lists come back newest first,
// so tests expect them reversed.
const QStringList nights = {QStringLiteral("20260301223000"), QStringLiteral("20260302224500")};

// Aborts the whole run with qFatal when a name is missing, so a renamed widget shows up as a named
// failure instead of a null pointer.
template<typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget named %s", name);
    return widget;
}

QPushButton *okButton(SettingDlg &dialog)
{
    return child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Resets the default patient first so no field from an earlier test remains. Height is given in cm
// and weight in kg whatever the unit. The birthday is fixed, and setEmpty(false) marks the patient
// as entered.
void setDefaultPatient(const QString &name, int unit, double cm, double kg)
{
    PatientInfo &patient = AppConfig::instance().defaultPatient();
    patient.reset();
    patient.setName(name);
    patient.setUnit(unit);
    patient.setHeight(cm);
    patient.setWeight(kg);
    patient.setBirthday(QDate(1980, 5, 12));
    patient.setEmpty(false);
}

// One night's record for device sn. flowid joins serial and check time, and the start time is
// parsed from the check time in the same format nights uses.
CheckInfo night(const QString &sn, const QString &checkTime)
{
    CheckInfo c;
    c.sn = sn;
    c.checktime = checkTime;
    c.flowid = sn + checkTime;
    c.duration = 28800;
    c.startDateTime = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddhhmmss"));
    c.secPerPoint = 0.25f;
    c.spo2Avg = 95;
    c.spo2Min = 84;
    return c;
}

// Creates missing parent folders first. Returns true only when the file opened and every byte was
// written, so an empty array gives true for a file that could be created.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 1 MB file system of its own; only root can mount one, elsewhere the
// test rows that need it are skipped.
class SmallDisk
{
public:
    // Mounts only on Linux, only as root, and only if the folder could be made. Otherwise
    // m_mounted stays false and isMounted() tells the caller to skip.
    explicit SmallDisk(const QString &path)
        : m_path(path)
    {
#ifdef Q_OS_LINUX
        m_mounted = QDir().mkpath(path) && geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=1m") == 0;
#endif
    }
    // MNT_DETACH unmounts lazily, so a file still open on the disk does not make the unmount fail.
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
#endif
    }
    // Copies are deleted so that no two objects unmount the same folder.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    // Fills the disk until only `bytes` are free.
    bool leaveFree(qint64 bytes) const
    {
        // The filling is one write of fill bytes: if 1048576 bytes were free and bytes were 12288,
        // 1036288 bytes of 'x' would be written. A disk already at or under the requested room
        // gives fill <= 0 and returns false.
        const qint64 fill = QStorageInfo(m_path).bytesAvailable() - bytes;
        return fill > 0 && writeFile(m_path + QStringLiteral("/filler"), QByteArray(int(fill), 'x'));
    }

private:
    QString m_path;
    bool m_mounted = false;
};

enum MoveFault {
    CopyCutShort,        // stand-in disk: the copy stops when full and says it worked
    TooLittleRoom,       // stand-in disk: the free space is too small from the start
    SmallDiskNearlyFull, // real small disk: the free space is too small from the start
    SmallDiskFillsUp,    // real small disk that claims room enough: the copy runs out of space
};

// Starts from the real steps and swaps only the functions a fault needs, so every other step still
// touches the disk.
MoveFileThread::Steps stepsFor(MoveFault fault)
{
    MoveFileThread::Steps steps = MoveFileThread::Steps::real();
    // 2^40 bytes, 1 TiB, far more than any move here needs.
    const auto roomEnough = [](const QString &) { return qint64(1) << 40; };
    // Reports the two paths as lying on different file systems. It is reused below as a rename
    // that always reports failure.
    const auto otherDisk = [](const QString &, const QString &) { return false; };
    switch (fault) {
    case CopyCutShort:
        steps.sameFileSystem = otherDisk;
        steps.freeBytes = roomEnough;
        steps.rename = otherDisk;
        // Writes at most the first 8 bytes of the source into a new file and still returns true,
        // so the copy reports success while the target is incomplete. The row expects the move to
        // be reported as not done anyway.
        steps.copy = [](const QString &from, const QString &to) {
            QFile in(from), out(to);
            return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                && out.write(in.read(8)) >= 0;
        };
        break;
    case TooLittleRoom:
        steps.sameFileSystem = otherDisk;
        // Only 1000 bytes free; the row expects the not-enough-space message before anything is
        // moved.
        steps.freeBytes = [](const QString &) { return qint64(1000); };
        break;
    case SmallDiskNearlyFull:
        // Real steps on the small disk, where leaveFree has already left too little room.
        break;
    case SmallDiskFillsUp:
        // Only the free-space check is overridden, to claim plenty of room; the real copy then
        // runs out of space on the small disk.
        steps.freeBytes = roomEnough;
        break;
    }
    return steps;
}

} // namespace

void TestSettingDlg::init()
{
    m_dir = new QTemporaryDir;
    // Fresh settings on DATA with the database open there; the first-start flag is then cleared.
    QVERIFY(resetSettings(oldDir()));
    AppConfig::instance().setFirstStart(false);
    // Every test begins with a default patient named Before, 170 cm and 60 kg in metric, so tests
    // can tell whether a save replaced it.
    setDefaultPatient(QStringLiteral("Before"), PatientInfo::Metric, 170, 60);
}

void TestSettingDlg::cleanup()
{
    // The database is closed before the scratch folder holding it is deleted.
    RecordDatabase::instance().close();
    delete m_dir;
    m_dir = nullptr;
}

QString TestSettingDlg::oldDir() const
{
    return m_dir->filePath(QStringLiteral("DATA"));
}

void TestSettingDlg::storeNights()
{
    RecordDatabase &db = RecordDatabase::instance();
    // The records below name SN1 as their device.
    DeviceInfo device;
    device.setSerialNumber(QStringLiteral("SN1"));
    device.setBranchCode(QStringLiteral("2B010000"));
    device.setModelName(QStringLiteral("Ring"));
    QVERIFY(db.insertOrUpdateDevice(device));
    for (const QString &checkTime : nights) {
        QVERIFY(db.insertRecord(night(QStringLiteral("SN1"), checkTime)));
        // Each night's file holds its own check time as text, which the failed-move test reads
        // back to prove the old file is untouched.
        QVERIFY(writeFile(oldDir() + QStringLiteral("/SN1/") + checkTime, checkTime.toLatin1()));
    }
}

void TestSettingDlg::checksRunInOrder_data()
{
    QTest::addColumn<int>("birthdayInDays");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("message");

    const QString birthday = QStringLiteral("Please enter the correct birthday");
    // Rows give unit as combo index (1 metric, 0 imperial), height in cm or in feet, then inches
    // and weight. An empty message means the save must go through.
    QTest::newRow("born today is accepted") << 0 << 1 << 170 << 0 << 70 << QString();
    // Zero height and weight count as not entered, so the future birthday is the only fault in
    // this row.
    QTest::newRow("born tomorrow is refused") << 1 << 1 << 0 << 0 << 0 << birthday;
    // An empty height or weight is one the user has not entered.
    QTest::newRow("5 ft 0 in and no weight") << 0 << 0 << 5 << 0 << 0 << QString();
    // A weight with no height at all is accepted as well.
    QTest::newRow("imperial without feet or inches") << 0 << 0 << 0 << 0 << 150 << QString();
}

void TestSettingDlg::checksRunInOrder()
{
    QFETCH(int, birthdayInDays);
    QFETCH(int, unit);
    QFETCH(int, height);
    QFETCH(int, inches);
    QFETCH(int, weight);
    QFETCH(QString, message);

    SettingDlg dialog;
    QSignalSpy ended(&dialog, &SettingDlg::endSetting);
    dialog.show();
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Ada"));
    // Index 0 is imperial and 1 metric, as in the rows.
    child<QComboBox>(&dialog, "comboBoxUnit")->setCurrentIndex(unit);
    // The birthday is today plus birthdayInDays, so 1 puts it one day in the future.
    child<QDateEdit>(&dialog, "dateEdit")->setDate(QDate::currentDate().addDays(birthdayInDays));
    child<QSpinBox>(&dialog, "spinBoxHeight1")->setValue(height);
    child<QSpinBox>(&dialog, "spinBoxHeight2")->setValue(inches);
    child<QSpinBox>(&dialog, "spinBoxWeight")->setValue(weight);
    okButton(dialog)->click();

    // Read before branching so the record is drained in both outcomes.
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    const QString stored = AppConfig::instance().defaultPatient().name();
    // Accepted: no box, the name saved, endSetting emitted once and the dialog closed.
    if (message.isEmpty()) {
        QVERIFY(asked.isEmpty());
        QCOMPARE(stored, QStringLiteral("Ada"));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!dialog.isVisible());
        return;
    }
    // Refused: exactly one box with the expected text, the default patient still named Before, and
    // the dialog left open.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Message"));
    QCOMPARE(asked.first().text, message);
    QCOMPARE(stored, QStringLiteral("Before"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(dialog.isVisible());
}

void TestSettingDlg::onlyANameStaysOnlyAName()
{
    // Resetting again drops the Before patient from init, so the dialog opens with empty fields.
    QVERIFY(resetSettings(oldDir()));
    AppConfig::instance().setFirstStart(false);
    SettingDlg dialog;
    dialog.show();
    // Empty spin boxes and an empty date edit show blank text instead of a number or date.
    for (const char *box : {"spinBoxHeight1", "spinBoxWeight"})
        QCOMPARE(child<QSpinBox>(&dialog, box)->text().trimmed(), QString());
    QCOMPARE(child<QDateEdit>(&dialog, "dateEdit")->text().trimmed(), QString());
    QCOMPARE(child<QComboBox>(&dialog, "comboBox")->currentText(), QString());
    // The empty birthday's calendar opens where a birthday may be, not in 1900.
    QDateEdit *birthday = child<QDateEdit>(&dialog, "dateEdit");
    // The year shown is read while the calendar's popup window is open.
    QWidget *popup = birthday->calendarWidget()->window();
    popup->show();
    QCOMPARE(birthday->calendarWidget()->yearShown(), 2000);
    popup->hide();

    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Ada"));
    okButton(dialog)->click();
    QVERIFY(MessageBox::takeAsked().isEmpty());
    const PatientInfo &stored = AppConfig::instance().defaultPatient();
    QCOMPARE(stored.name(), QStringLiteral("Ada"));
    QVERIFY(!stored.isEmpty());
    // A save with only a name keeps every other field marked as not entered: no sex, an invalid
    // birthday, and negative height and weight.
    QCOMPARE(stored.sex(), int(PatientInfo::sexNotEntered));
    QVERIFY(!stored.birthday().isValid());
    QVERIFY(stored.height() < 0);
    QVERIFY(stored.weight() < 0);
}

void TestSettingDlg::storedValuesShowInTheirUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("weightSuffix");

    // 180 cm and 70 kg stored with unit 0 must show as 5 ft 11 in and 154 with the lbs suffix.
    QTest::newRow("180 cm and 70 kg in imperial: 5'11'', 154 lbs") << 0 << 5 << 11 << 154 << "lbs";
    // Unit 1 shows the stored centimetres in the first box; inches -1 means the inches box must be
    // hidden.
    QTest::newRow("180 cm and 70 kg in metric, as stored") << 1 << 180 << -1 << 70 << "kg";
}

void TestSettingDlg::storedValuesShowInTheirUnit()
{
    QFETCH(int, unit);
    QFETCH(int, height);
    QFETCH(int, inches);
    QFETCH(int, weight);
    QFETCH(QString, weightSuffix);

    // The stored values are metric in both rows; only the unit differs.
    setDefaultPatient(QStringLiteral("Ada"), unit, 180, 70);
    SettingDlg dialog;
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxUnit")->currentIndex(), unit);
    QCOMPARE(child<QSpinBox>(&dialog, "spinBoxHeight1")->value(), height);
    QSpinBox *inchesBox = child<QSpinBox>(&dialog, "spinBoxHeight2");
    // isHidden is checked instead of isVisible because the dialog is never shown in this test.
    QCOMPARE(inchesBox->isHidden(), inches < 0);
    if (inches >= 0)
        QCOMPARE(inchesBox->value(), inches);
    QCOMPARE(child<QSpinBox>(&dialog, "spinBoxWeight")->value(), weight);
    QCOMPARE(child<QSpinBox>(&dialog, "spinBoxWeight")->suffix(), weightSuffix);
}

void TestSettingDlg::imperialEntryIsStoredMetric()
{
    SettingDlg dialog;
    dialog.show();
    // Imperial entry of 5 ft 11 in and 154 lbs.
    child<QComboBox>(&dialog, "comboBoxUnit")->setCurrentIndex(0);
    child<QSpinBox>(&dialog, "spinBoxHeight1")->setValue(5);
    child<QSpinBox>(&dialog, "spinBoxHeight2")->setValue(11);
    child<QSpinBox>(&dialog, "spinBoxWeight")->setValue(154);
    okButton(dialog)->click();

    const PatientInfo &stored = AppConfig::instance().defaultPatient();
    QCOMPARE(stored.unit(), int(PatientInfo::Imperial));
    // 5 ft 11 in is 71 in, or 180.34 cm, yet exactly 180.0 is expected.
    QCOMPARE(stored.height(), 180.0);
    // The weight is stored in kilograms and checked to within 1e-6 of the expected value.
    QVERIFY(qAbs(stored.weight() - 69.8532296) < 1e-6);
    QVERIFY(!stored.isEmpty());
    // Offered for completion from now on.
    PatientInfo found;
    // The name field still held Before from init, so the saved patient is looked up under that
    // name and its birthday text.
    QVERIFY(RecordDatabase::instance().searchPatient(QStringLiteral("Before"), stored.birthdayText(), found));
    QCOMPARE(found.height(), 180.0);
}

void TestSettingDlg::languageChangeAsksForRestart_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("asksForRestart");

    // Code 0 is the language in use after a reset, so choosing it changes nothing.
    QTest::newRow("the language in use: nothing to say") << 0 << false;
    QTest::newRow("another language: takes effect after a restart") << 2 << true;
}

void TestSettingDlg::languageChangeAsksForRestart()
{
    QFETCH(int, chosen);
    QFETCH(bool, asksForRestart);

    SettingDlg dialog;
    dialog.show();
    QComboBox *language = child<QComboBox>(&dialog, "comboBox_language");
    // Items carry the language code as data, so findData picks by code, not by position.
    language->setCurrentIndex(language->findData(chosen));
    okButton(dialog)->click();

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), asksForRestart ? 1 : 0);
    if (asksForRestart)
        QCOMPARE(asked.first().text,
                 QStringLiteral("The language setting is successful, please restart the software to take effect"));
    // Only the selected language changes; the language in use stays 0 in both rows.
    QCOMPARE(AppConfig::instance().selectedLanguage(), chosen);
    QCOMPARE(AppConfig::instance().language(), 0);
}

void TestSettingDlg::neutralBrandingHidesTheLanguage_data()
{
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<bool>("hidden");

    // A branch code of 23010001 hides the language choice; 2B010000 and an empty code leave it
    // shown.
    QTest::newRow("partner device") << "23010001" << true;
    QTest::newRow("own device") << "2B010000" << false;
    QTest::newRow("no device yet") << "" << false;
}

void TestSettingDlg::neutralBrandingHidesTheLanguage()
{
    QFETCH(QString, branchCode);
    QFETCH(bool, hidden);

    // Set before the dialog is built, since the dialog is never shown and its hidden state is
    // checked straight after construction.
    AppConfig::instance().setBranchCode(branchCode);
    SettingDlg dialog;
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_language")->isHidden(), hidden);
    QCOMPARE(child<QLabel>(&dialog, "label_language")->isHidden(), hidden);
}

void TestSettingDlg::chartRangesUseTheStoredCodes()
{
    AppConfig &config = AppConfig::instance();
    // Stored codes 3 and 1 must show as 50-100 for SpO2 and 25-250 for pulse rate.
    config.setSpo2YRange(3);
    config.setPrYRange(1);
    SettingDlg dialog;
    dialog.show();
    QComboBox *spo2 = child<QComboBox>(&dialog, "cmbSpO2YRange");
    QComboBox *pulse = child<QComboBox>(&dialog, "cmbPrYRange");
    QCOMPARE(spo2->currentText(), QStringLiteral("50-100"));
    QCOMPARE(pulse->currentText(), QStringLiteral("25-250"));

    // Choosing by text, 35-100 and 25-150 must both store code 2.
    spo2->setCurrentText(QStringLiteral("35-100"));
    pulse->setCurrentText(QStringLiteral("25-150"));
    okButton(dialog)->click();
    QCOMPARE(config.spo2YRange(), 2);
    QCOMPARE(config.prYRange(), 2);
}

void TestSettingDlg::sameDirectoryClosesWithoutMoving_data()
{
    QTest::addColumn<QString>("suffix");

    // Both rows name the current data directory; a trailing slash must not count as a different
    // one.
    QTest::newRow("as stored") << "";
    QTest::newRow("with a trailing slash") << "/";
}

void TestSettingDlg::sameDirectoryClosesWithoutMoving()
{
    QFETCH(QString, suffix);
    storeNights();

    SettingDlg dialog;
    QSignalSpy ended(&dialog, &SettingDlg::endSetting);
    dialog.show();
    child<QLineEdit>(&dialog, "editDataDir")->setText(oldDir() + suffix);
    okButton(dialog)->click();

    QVERIFY(MessageBox::takeAsked().isEmpty());
    QVERIFY(!dialog.isMoving());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ended.count(), 1);
    // Neither the settings nor the open database moved, and the night files stay where they were.
    QCOMPARE(AppConfig::instance().dataDir(), oldDir());
    QCOMPARE(RecordDatabase::instance().dataDir(), oldDir());
    for (const QString &checkTime : nights)
        QVERIFY(QFileInfo::exists(oldDir() + QStringLiteral("/SN1/") + checkTime));
}

void TestSettingDlg::refusedDirectoriesMoveNothing_data()
{
    QTest::addColumn<QString>("target");   // relative to the folder holding DATA
    QTest::addColumn<QString>("blocker");  // a plain file made first, if any
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");

    // Three refusals: a folder inside the data directory, a path below a plain file, and a folder
    // already holding db_o2.db. Each has its own icon and text.
    QTest::newRow("a subdirectory of the data directory")
        << "DATA/inner" << "" << int(QMessageBox::Information) << "Can not select subdirectory.";
    QTest::newRow("below a plain file") << "file/DATA" << "file" << int(QMessageBox::Critical)
                                        << "Please relaunch the software with administrator privileges or reselect the directory";
    QTest::newRow("a folder with a database of its own")
        << "other" << "other/db_o2.db" << int(QMessageBox::Information)
        << "The selected directory already holds a database. Please select another directory.";
}

void TestSettingDlg::refusedDirectoriesMoveNothing()
{
    QFETCH(QString, target);
    QFETCH(QString, blocker);
    QFETCH(int, icon);
    QFETCH(QString, message);
    storeNights();
    // writeFile makes parent folders, so the last row also creates the folder other around its
    // empty database file.
    if (!blocker.isEmpty())
        QVERIFY(writeFile(m_dir->filePath(blocker), QByteArray()));

    SettingDlg dialog;
    QSignalSpy ended(&dialog, &SettingDlg::endSetting);
    dialog.show();
    const QString path = m_dir->filePath(target);
    child<QLineEdit>(&dialog, "editDataDir")->setText(path);
    okButton(dialog)->click();

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(int(asked.first().icon), icon);
    QCOMPARE(asked.first().text, message);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isMoving());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(AppConfig::instance().dataDir(), oldDir());
    // The database still lists both nights.
    QCOMPARE(RecordDatabase::instance().recordList(QStringLiteral("SN1")).size(), nights.size());
    // For the subdirectory row, the inner folder must not have been created.
    if (target.startsWith(QLatin1String("DATA/")))
        QVERIFY(!QFileInfo::exists(path));
    for (const QString &checkTime : nights)
        QVERIFY(QFileInfo::exists(oldDir() + QStringLiteral("/SN1/") + checkTime));
}

void TestSettingDlg::moveTakesEveryNightAlong()
{
    storeNights();
    const QString target = m_dir->filePath(QStringLiteral("moved/DATA"));

    SettingDlg dialog;
    QSignalSpy ended(&dialog, &SettingDlg::endSetting);
    dialog.show();
    child<QLineEdit>(&dialog, "editDataDir")->setText(target);
    okButton(dialog)->click();

    // The end of the move is reported through the event loop, so the
    // dialog is still moving here, however quick the thread was.
    QVERIFY(dialog.isMoving());
    // While moving, the progress bar shows, OK is disabled, and both close() and Escape are
    // ignored.
    QVERIFY(!child<QProgressBar>(&dialog, "progressBar")->isHidden());
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(!dialog.close());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    // Waits up to 10 s for the move to end and the dialog to close by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    QVERIFY(MessageBox::takeAsked().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ended.count(), 1);
    QProgressBar *progress = child<QProgressBar>(&dialog, "progressBar");
    QCOMPARE(progress->value(), progress->maximum());

    RecordDatabase &db = RecordDatabase::instance();
    QVERIFY(db.isOpen());
    QCOMPARE(db.dataDir(), target);
    // Both nights are still listed, newest first, from the database now opened in the target.
    QCOMPARE(db.recordList(QStringLiteral("SN1")), QStringList({nights.at(1), nights.at(0)}));
    for (const QString &checkTime : nights) {
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/SN1/") + checkTime));
        QVERIFY(!QFileInfo::exists(oldDir() + QStringLiteral("/SN1/") + checkTime));
    }
    // The database file db_o2.db moves along with the night files.
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/db_o2.db")));
    QVERIFY(!QFileInfo::exists(oldDir() + QStringLiteral("/db_o2.db")));
    QCOMPARE(AppConfig::instance().dataDir(), target);
    const QSettings ini(AppConfig::instance().path(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("dataDir")).toString(), target);
}

void TestSettingDlg::failedMoveStaysOnTheOldDirectory_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");   // how the box begins

    // Only the start of each box text is compared.
    const QString noRoom = QStringLiteral("There is not enough free space in ");
    const QString undone = QStringLiteral("The data could not be moved to ");
    // Copy faults end in the could-not-be-moved message; lack of room found before moving ends in
    // the not-enough-space message.
    QTest::newRow("copy cut short, reported as done") << int(CopyCutShort) << undone;
    QTest::newRow("too little room, said before moving") << int(TooLittleRoom) << noRoom;
    QTest::newRow("nearly full small file system") << int(SmallDiskNearlyFull) << noRoom;
    QTest::newRow("small file system fills up during the copy") << int(SmallDiskFillsUp) << undone;
}

void TestSettingDlg::failedMoveStaysOnTheOldDirectory()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    storeNights();
    // The small disk is set up for every row but is mounted only as root on Linux; rows that need
    // it are skipped otherwise.
    SmallDisk disk(m_dir->filePath(QStringLiteral("small")));
    const bool onSmallDisk = fault == SmallDiskNearlyFull || fault == SmallDiskFillsUp;
    if (onSmallDisk && !disk.isMounted())
        QSKIP("a file system of its own needs root and tmpfs");
    // Room for the folders, not for the database.
    if (onSmallDisk)
        QVERIFY(disk.leaveFree(12 * 1024));
    // Rows on the small disk move into it; the others move to moved/DATA on the scratch folder's
    // own disk.
    const QString target = onSmallDisk ? m_dir->filePath(QStringLiteral("small/DATA"))
                                       : m_dir->filePath(QStringLiteral("moved/DATA"));

    SettingDlg dialog;
    // Set before OK is clicked, because the move is already running right after the click.
    dialog.setMoveSteps(stepsFor(MoveFault(fault)));
    QSignalSpy ended(&dialog, &SettingDlg::endSetting);
    dialog.show();
    child<QLineEdit>(&dialog, "editDataDir")->setText(target);
    okButton(dialog)->click();
    // The end of a failed move also arrives through the event loop, so the test waits for isMoving
    // to clear.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isMoving(), 10000);

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    // The full text is printed when its start does not match.
    QVERIFY2(asked.first().text.startsWith(message), qPrintable(asked.first().text));
    QVERIFY(dialog.isVisible());
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(child<QProgressBar>(&dialog, "progressBar")->isHidden());
    QCOMPARE(ended.count(), 0);

    // After a failure, the settings in memory, the settings file and the database all remain on
    // the old directory.
    QCOMPARE(AppConfig::instance().dataDir(), oldDir());
    const QSettings ini(AppConfig::instance().path(), QSettings::IniFormat);
    QVERIFY(ini.value(QStringLiteral("dataDir")).toString() != target);
    RecordDatabase &db = RecordDatabase::instance();
    QVERIFY(db.isOpen());
    QCOMPARE(db.dataDir(), oldDir());
    QCOMPARE(db.recordList(QStringLiteral("SN1")), QStringList({nights.at(1), nights.at(0)}));
    // Each old night file still holds exactly what storeNights wrote.
    for (const QString &checkTime : nights) {
        QFile file(oldDir() + QStringLiteral("/SN1/") + checkTime);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), checkTime.toLatin1());
    }
    // No file is left at the target.
    QCOMPARE(DataDirAccess::countFiles(target), 0);
}
