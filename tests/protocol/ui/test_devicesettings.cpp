/*
 * Drives DeviceSettingDlg against a simulated recorder. A test configures SimRecorder, opens a
 * CommController that pings and reads the configuration, and builds the dialog on it. It then
 * inspects child widgets by object name, or presses save or factory reset, and checks what the
 * recorder received and which message boxes were asked. Box answers are queued ahead with
 * MessageBox::preAnswer. cleanup() drops the dialog before the controller, clears queued answers
 * and restores the default message handler. The record database is opened once in a temporary
 * directory and shared by all tests, so rows inserted by one test remain for later ones.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../comm/commfixture.h"
#include "commcontroller.h"
#include "devicesettingdlg.h"
#include "messagebox.h"
#include "recorddatabase.h"

// Rows of the model-group tables carry a whole recorder set-up.
Q_DECLARE_METATYPE(SimRecorder::Config)

namespace {

// Filled by capture() while it is the installed message handler, and cleared by the test that
// reads it.
QStringList g_log;

// Keeps only the formatted text, so filters match against the message alone.
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// A 40-byte block A payload: switches, threshold, low, high, intensity, one zero byte, mode,
// brightness and averaging time, then zeros.
QByteArray blockA(int switches, int threshold, int low, int high, int intensity, int mode, int brightness, int avg)
{
    QByteArray payload(40, '\0');
    const int bytes[] = {switches, threshold, low, high, intensity, 0, mode, brightness, avg};
    for (int i = 0; i < 9; ++i)
        payload[i] = char(bytes[i]);
    return payload;
}

// A 26-byte block B payload; high comes before low here, the reverse of block A.
QByteArray blockB(int threshold, int high, int low, int reminder)
{
    QByteArray payload(26, '\0');
    payload[0] = char(threshold);
    payload[1] = char(high);
    payload[2] = char(low);
    payload[3] = char(reminder);
    return payload;
}

// The 8-byte set-parameter command as the simulator records it: the type in byte 0, the low byte
// of the value in byte 4, and zeros elsewhere.
QByteArray setParam(int type, int value)
{
    QByteArray p(8, '\0');
    p[0] = char(type);
    p[4] = char(value);
    return p;
}

} // namespace

class TestDeviceSettings : public QObject
{
    Q_OBJECT

private:
    // Both the controller and the simulator take their time from this clock.
    FakeClock m_clock;
    // Holds the shared record database for as long as the test object lives.
    QTemporaryDir m_data;
    // Recreated by each open().
    std::unique_ptr<CommController> m_controller;
    std::unique_ptr<DeviceSettingDlg> m_dialog;

    // The window's road to the dialog: ping, settings read, then open.
    DeviceSettingDlg &open(const SimRecorder::Config &config)
    {
        SimRecorder::configure(config);
        m_controller = std::make_unique<CommController>();
        m_controller->setLinkClock(m_clock);
        m_controller->setInterval(200);
        // A nonzero result from either call counts as failure.
        if (m_controller->pingDevice() != 0 || m_controller->getConfig() != 0)
            qFatal("recorder did not answer");
        m_dialog = std::make_unique<DeviceSettingDlg>(m_controller.get());
        return *m_dialog;
    }

    // Ends the run with qFatal when no child of that type has the name, so a renamed form widget
    // fails at once instead of giving a null pointer.
    template<typename T>
    T *find(const char *name)
    {
        T *w = m_dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    // isVisibleTo asks whether the widget would show along with the dialog, so visibility checks
    // work without showing a window.
    bool shows(const char *name) { return find<QWidget>(name)->isVisibleTo(m_dialog.get()); }

    // Set-up for codes that read a configuration block: the fixture's recorder with 2 as its
    // second argument, plus the branch code and the raw payload.
    static SimRecorder::Config current(const QString &branch, const QByteArray &payload)
    {
        SimRecorder::Config c = recorder(SimRecorder::Bridge::Own, 2, false);
        c.branchCode = branch;
        c.configPayload = payload;
        return c;
    }
    // Set-up for codes that read parameter strings: the same base with 1 as its second argument,
    // and a key/value map instead of a payload.
    static SimRecorder::Config legacy(const QString &branch, const QMap<QString, QString> &parameters)
    {
        SimRecorder::Config c = recorder(SimRecorder::Bridge::Own, 1, false);
        c.branchCode = branch;
        c.parameters = parameters;
        return c;
    }

    // Saves, and returns what the recorder received.
    QStringList saveTexts()
    {
        MessageBox::preAnswer(MessageBox::Ok);
        m_dialog->on_buttonBox_accepted();
        // The ping before the dialog set the new recorder's clock.
        QStringList texts;
        // Dropping every text that contains SetTIME leaves only the settings texts, in the order
        // the recorder got them.
        for (const QString &t : SimRecorder::state().paramTexts) {
            if (!t.contains("SetTIME"))
                texts.append(t);
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // The lambdas capture this; the test object outlives every test, so they stay valid for
        // the whole run.
        SimRecorder::setClock([this] { return m_clock.nowMs(); }, [this](int ms) { m_clock.sleepMs(ms); });
        // A failure here in initTestCase skips every test in the class.
        QVERIFY(RecordDatabase::instance().openAt(m_data.path()));
    }
    void cleanup()
    {
        // The dialog goes first because it was built on the controller's raw pointer.
        m_dialog.reset();
        m_controller.reset();
        MessageBox::clearPreAnswers();
        // The result is discarded; the call only clears the boxes this test asked.
        MessageBox::takeAsked();
        // Restores Qt's default handler after a test has installed capture.
        qInstallMessageHandler(nullptr);
    }

    void showsTheGroupsOfItsModel_data();
    void showsTheGroupsOfItsModel();
    void blockAShowsItsBytes();
    void blockASendsOnlyWhatChanged();
    void blockBSendsInItsOrder();
    void legacySaves_data();
    void legacySaves();
    void ringWithReminderOffDisablesItsControls();
    void anotherRecorderPluggedInFailsTheSave();
    void stepSpinBoxesSnapDown();
    void unknownBuzzerValueIsLogged();
    void factoryResetOffersTheNightsNotStored_data();
    void factoryResetOffersTheNightsNotStored();
};

// Each row opens one model and names widgets that must be visible to the dialog and widgets that
// must be hidden. Names go through find, so a name missing from the form ends the run.
void TestDeviceSettings::showsTheGroupsOfItsModel_data()
{
    QTest::addColumn<SimRecorder::Config>("config");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("block A") << current("2D010001", blockA(0x33, 90, 50, 120, 60, 0, 1, 4))
                             << QStringList{"gBoxVibration", "gBoxSpO2", "gBoxHeartRate", "widCalcAvgTime", "widScreenMode"}
                             << QStringList{"grpBoxReminder", "widSpO2Sound", "grpNoValue", "grpMoving", "widDevVolume"};
    QTest::newRow("block B") << current("2C100000", blockB(90, 120, 50, 1))
                             << QStringList{"grpBoxReminder", "gBoxSpO2", "gBoxHeartRate"}
                             << QStringList{"gBoxVibration", "widSpO2VSwitch", "widPrVSwitch", "widScreenMode",
                                            "widScreenBrightness", "widCalcAvgTime"};
    QTest::newRow("screen-key legacy") << legacy("2B010000", {{"OxiSwitch", "1"}, {"CurBuzzer", "60"}})
                                       << QStringList{"widSpO2Sound", "widHRSound", "widDevVolume", "widScreenMode"}
                                       << QStringList{"widScreenBrightness", "grpBoxReminder", "widCalcAvgTime"};
    QTest::newRow("ring") << legacy("24010000", {{"OxiSwitch", "1"}})
                          << QStringList{"gBoxHeartRate", "widScreenMode", "widScreenBrightness"}
                          << QStringList{"widSpO2Sound", "widDevVolume", "grpNoValue"};
    QTest::newRow("baby with reminders") << legacy("27010003", {{"IvSW", "1"}, {"IvThr", "60"}})
                                         << QStringList{"gBoxSpO2", "gBoxHeartRate", "grpNoValue", "grpMoving"}
                                         << QStringList{"gBoxVibration", "widScreenMode", "widScreenBrightness"};
    QTest::newRow("pulse-only baby") << legacy("27010005", {})
                                     << QStringList{"gBoxDevice"}
                                     << QStringList{"gBoxSpO2", "gBoxHeartRate", "grpNoValue", "gBoxVibration"};
    QTest::newRow("no reminder") << legacy("23030000", {})
                                 << QStringList{"gBoxDevice"} << QStringList{"gBoxVibration", "gBoxSpO2", "gBoxHeartRate"};
}

void TestDeviceSettings::showsTheGroupsOfItsModel()
{
    QFETCH(SimRecorder::Config, config);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    open(config);
    for (const QString &name : shown)
        QVERIFY2(shows(name.toLatin1()), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!shows(name.toLatin1()), qPrintable(name));
}

// From blockA(0x30, ...): low nibble 0 leaves SpO2 off with its threshold disabled, and high
// nibble 3 turns pulse on. Mode byte 2 selects index 1, and the averaging combo is read by item
// data, not by index.
void TestDeviceSettings::blockAShowsItsBytes()
{
    open(current("2D010001", blockA(0x30, 88, 45, 130, 0, 2, 1, 4)));
    QCOMPARE(find<QComboBox>("cbBoxIntensity")->currentIndex(), 0);   // byte 4 = 0
    QVERIFY(find<QRadioButton>("radioBtnSpO2Off")->isChecked());
    QVERIFY(!find<QSpinBox>("spinBoxThreshold")->isEnabled());
    QVERIFY(find<QRadioButton>("radioBtnHROn")->isChecked());
    QCOMPARE(find<QSpinBox>("spinBoxUpThreshold")->value(), 130);
    QCOMPARE(find<QSpinBox>("spinBoxLowThreshold")->value(), 45);
    QCOMPARE(find<QComboBox>("cbBoxMode")->currentIndex(), 1);
    QCOMPARE(find<QComboBox>("cmbCalcAvgTime")->currentData().toInt(), 4);
}

// Saves an untouched dialog and expects no writes. It then reopens with intensity 60, changes only
// the threshold, and expects exactly one command, type 2 value 92, followed by the success box.
void TestDeviceSettings::blockASendsOnlyWhatChanged()
{
    open(current("2D010001", blockA(0x33, 90, 50, 120, 0, 0, 1, 1)));
    // Unchanged: nothing is written, not even the intensity its 0 showed as.
    MessageBox::preAnswer(MessageBox::Ok);
    m_dialog->on_buttonBox_accepted();
    QVERIFY(SimRecorder::state().setParams.isEmpty());

    open(current("2D010001", blockA(0x33, 90, 50, 120, 60, 0, 1, 1)));
    find<QSpinBox>("spinBoxThreshold")->setValue(92);
    MessageBox::preAnswer(MessageBox::Ok);
    m_dialog->on_buttonBox_accepted();
    QCOMPARE(SimRecorder::state().setParams, QList<QByteArray>{setParam(2, 92)});
    QCOMPARE(MessageBox::takeAsked().last().text, QString("Save successed."));
}

// Edits reminder, threshold, high and low, and expects one command each in type order 4, 1, 2, 3.
void TestDeviceSettings::blockBSendsInItsOrder()
{
    open(current("2C100002", blockB(90, 120, 50, 1)));
    find<QRadioButton>("rdoReminderOff")->setChecked(true);
    find<QSpinBox>("spinBoxThreshold")->setValue(95);
    find<QSpinBox>("spinBoxUpThreshold")->setValue(150);
    find<QSpinBox>("spinBoxLowThreshold")->setValue(40);
    MessageBox::preAnswer(MessageBox::Ok);
    m_dialog->on_buttonBox_accepted();
    QCOMPARE(SimRecorder::state().setParams,
             (QList<QByteArray>{setParam(4, 0), setParam(1, 95), setParam(2, 150), setParam(3, 40)}));
}

// Each row opens a legacy model with the common parameters plus extras and saves without editing,
// so the expected text is what the decoded controls encode back to.
void TestDeviceSettings::legacySaves_data()
{
    QTest::addColumn<SimRecorder::Config>("config");
    QTest::addColumn<QStringList>("sent");
    const QMap<QString, QString> common{{"CurOxiThr", "88"}, {"CurMotor", "60"}, {"HRSwitch", "0"},
                                        {"HRLowThr", "50"}, {"HRHighThr", "120"}, {"LightingMode", "0"}, {"LightStr", "1"}};
    // QMap::insert replaces, so an extra key overrides the common one, for example CurMotor 17
    // over 60.
    auto with = [&common](std::initializer_list<std::pair<const char *, const char *>> extra) {
        QMap<QString, QString> m = common;
        for (const auto &e : extra)
            m.insert(e.first, e.second);
        return m;
    };
    QTest::newRow("screen-key: reminder on, sound off")
        << legacy("2B010000", with({{"OxiSwitch", "1"}, {"CurBuzzer", "60"}}))
        << QStringList{R"({"SetBuzzer":"60","SetHRSwitch":"0","SetLightingMode":"0","SetMotor":"60","SetOxiSwitch":"1","SetOxiThr":"88"})"};
    QTest::newRow("ring with reminder off")
        << legacy("24010000", with({{"OxiSwitch", "0"}}))
        << QStringList{R"({"SetHRSwitch":"0","SetLightStr":"1","SetLightingMode":"0","SetMotor":"60","SetOxiSwitch":"0"})"};
    QTest::newRow("volume: motor table value")
        << legacy("27010000", with({{"CurMotor", "17"}}))
        << QStringList{R"({"SetMotor":"17","SetOxiThr":"88"})"};
    QTest::newRow("28010000: unchanged, its table value back")
        << legacy("28010000", with({{"CurMotor", "17"}}))
        << QStringList{R"({"SetMotor":"17","SetOxiThr":"88"})"};
    // common's CurMotor of 60 is sent back as the table value 17.
    QTest::newRow("28010000: an old step of 20 goes back as a table value")
        << legacy("28010000", with({}))
        << QStringList{R"({"SetMotor":"17","SetOxiThr":"88"})"};
    QTest::newRow("pulse-only baby") << legacy("27010006", with({})) << QStringList{R"({"SetSpO2SW":"0"})"};
    // The expected list is empty: apart from SetTIME texts, saving sends nothing.
    QTest::newRow("nothing editable sends nothing") << legacy("2B010105", with({})) << QStringList{};
}

void TestDeviceSettings::legacySaves()
{
    QFETCH(SimRecorder::Config, config);
    QFETCH(QStringList, sent);
    open(config);
    QCOMPARE(saveTexts(), sent);
}

// Reminder off disables the threshold spin and the intensity combo. Clicking the On radio must
// enable both again, so the dialog follows the radio after opening, not only at load.
void TestDeviceSettings::ringWithReminderOffDisablesItsControls()
{
    open(legacy("24010000", {{"OxiSwitch", "0"}, {"CurMotor", "40"}}));
    QVERIFY(find<QRadioButton>("radioBtnSpO2Off")->isChecked());
    QVERIFY(!find<QSpinBox>("spinBoxThreshold")->isEnabled());
    QVERIFY(!find<QComboBox>("cbBoxIntensity")->isEnabled());
    find<QRadioButton>("radioBtnSpO2On")->click();
    QVERIFY(find<QSpinBox>("spinBoxThreshold")->isEnabled());
    QVERIFY(find<QComboBox>("cbBoxIntensity")->isEnabled());
}

// Changes the simulated serial number after the dialog has opened, so the save meets a different
// recorder. Nothing is written, the failure box is shown, the dialog ends rejected and is no
// longer busy.
void TestDeviceSettings::anotherRecorderPluggedInFailsTheSave()
{
    open(current("2D010001", blockA(0x33, 90, 50, 120, 60, 0, 1, 1)));
    find<QSpinBox>("spinBoxThreshold")->setValue(92);
    SimRecorder::config().serialNumber = QStringLiteral("OTHER001");
    MessageBox::preAnswer(MessageBox::Ok);
    m_dialog->on_buttonBox_accepted();
    QVERIFY(SimRecorder::state().setParams.isEmpty());
    QCOMPARE(MessageBox::takeAsked().last().text, QString("Save failed"));
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_dialog->isBusy());
}

// Rows vary whether one of the recorder's two files lacks a database row, and how the first
// question is answered. The question must contain either the count of nights not stored or the
// plain reset text. Yes asks to download first without resetting, No resets anyway, Cancel does
// neither, and with every file stored, Yes to the plain question resets once.
void TestDeviceSettings::factoryResetOffersTheNightsNotStored_data()
{
    QTest::addColumn<QString>("sn");   // one per row: the database is shared
    QTest::addColumn<bool>("oneStored");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("downloadFirst");
    QTest::addColumn<int>("resets");

    const QString count = QStringLiteral("holds 1 night");
    const QString plain = QStringLiteral("It will RESTORE default settings");
    QTest::newRow("download first") << "RESET0001" << true << int(MessageBox::Yes) << count << true << 0;
    QTest::newRow("reset anyway") << "RESET0002" << true << int(MessageBox::No) << count << false << 1;
    QTest::newRow("cancelled") << "RESET0003" << true << int(MessageBox::Cancel) << count << false << 0;
    QTest::newRow("every night stored: the plain question") << "RESET0004" << false << int(MessageBox::Yes) << plain << false << 1;
}

void TestDeviceSettings::factoryResetOffersTheNightsNotStored()
{
    QFETCH(QString, sn);
    QFETCH(bool, oneStored);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, downloadFirst);
    QFETCH(int, resets);

    SimRecorder::Config c = current("2D010001", blockA(0x33, 90, 50, 120, 60, 0, 1, 1));
    c.serialNumber = sn;
    const QString stored = QStringLiteral("20260314210000");
    const QString fresh = QStringLiteral("20260315210000");
    c.files = {{stored, QByteArray(64, '\x01')}, {fresh, QByteArray(64, '\x01')}};
    RecordDatabase &db = RecordDatabase::instance();
    // With oneStored only the first name gets a database row, leaving one recorder file the
    // database lacks; otherwise both names get rows.
    for (const QString &name : {stored, fresh}) {
        CheckInfo row;
        row.sn = c.serialNumber;
        row.checktime = name;
        if (name == stored || !oneStored)
            QVERIFY(db.insertRecord(row));
    }
    open(c);
    // The first queued answer goes to the reset question; Ok covers any box that follows.
    MessageBox::preAnswer(answer);
    MessageBox::preAnswer(MessageBox::Ok);
    m_dialog->on_btnFactory_clicked();

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QVERIFY(!asked.isEmpty());
    // Only the first box is checked for the expected text.
    QVERIFY2(asked.first().text.contains(question), qPrintable(asked.first().text));
    QCOMPARE(m_dialog->wantsDownloadFirst(), downloadFirst);
    QCOMPARE(SimRecorder::state().factoryResets, resets);
    QVERIFY(!m_dialog->isBusy());
}

// The spin boxes snap like SpinRange on a step-5 grid from their minimum. Low 57 becomes 55 and 12
// clamps to the minimum 30; high 87 becomes 85 and 199 becomes 195.
void TestDeviceSettings::stepSpinBoxesSnapDown()
{
    open(current("2D010001", blockA(0x33, 90, 50, 120, 60, 0, 1, 1)));
    QSpinBox *low = find<QSpinBox>("spinBoxLowThreshold");
    QCOMPARE(low->minimum(), 30);
    low->setValue(57);
    QCOMPARE(low->value(), 55);
    QSpinBox *high = find<QSpinBox>("spinBoxUpThreshold");
    high->setValue(87);
    QCOMPARE(high->value(), 85);
    high->setValue(199);
    QCOMPARE(high->value(), 195);
    low->setValue(12);
    QCOMPARE(low->value(), 30);
}

// A CurBuzzer of 50 matches no volume entry. The dialog logs a line containing "[ERR] cmb idx" and
// leaves the volume combo with no selection. capture is installed before open so that messages
// logged while loading are caught.
void TestDeviceSettings::unknownBuzzerValueIsLogged()
{
    g_log.clear();
    qInstallMessageHandler(capture);
    open(legacy("2B010000", {{"CurBuzzer", "50"}}));
    QVERIFY(!g_log.filter("[ERR] cmb idx").isEmpty());
    QCOMPARE(find<QComboBox>("cmbVolume")->currentIndex(), -1);
}


int main(int argc, char *argv[])
{
    // HOME points at a temporary directory and QStandardPaths test mode is on, so files under
    // standard locations stay out of the user's own. The directory is removed when main returns.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // A full QApplication is needed because the test builds widgets.
    QApplication app(argc, argv);
    // Turns off debug output from the application's logging categories.
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    TestDeviceSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_devicesettings.moc"

