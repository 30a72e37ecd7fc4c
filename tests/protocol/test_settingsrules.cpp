/*
 * Table-driven checks of the settings rules. They cover which layout a branch code selects, which
 * controls a state enables, how spin values snap, how legacy parameter strings decode into
 * SettingsControls and encode back into change text, and how block A and block B bytes map to
 * controls and to parameter changes. controls() builds a state from name/value pairs, describe()
 * prints the fields that hold a value, parameters() runs key/value strings through
 * DeviceParameters, and blockA() lays out a block payload. The fieldRefs table is the single list
 * of names that both controls() and describe() walk, so a field missing from it can neither be set
 * in a row nor show up in a comparison.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <utility>

#include "configblocks.h"
#include "deviceparameters.h"
#include "legacysettings.h"
#include "settingslayout.h"
#include "test_protocol.h"

// Registers SettingsControls with the meta-type system so QTest data columns can hold it.
Q_DECLARE_METATYPE(SettingsControls)

namespace {

using Fields = std::initializer_list<std::pair<const char *, int>>;

// Field names shared by the builder and the description, so a failing
// comparison reads like the row that built it.
struct FieldRef
{
    // The key used both in the name/value pairs given to controls() and in describe() output.
    const char *name;
    // Pointer to a boolean member, or null for a numeric field. Every row of fieldRefs sets
    // exactly one of flag and number.
    std::optional<bool> SettingsControls::*flag;
    // Pointer to an int member, or null for a switch field.
    std::optional<int> SettingsControls::*number;
};

// Row order fixes the order of describe() output: switches first, then thresholds, then combo
// indices, volume, delay and averaging. Reordering rows changes every expected string below.
const FieldRef fieldRefs[] = {
    {"reminder", &SettingsControls::reminderOn, nullptr},
    {"spo2", &SettingsControls::spo2On, nullptr},
    {"spo2Sound", &SettingsControls::spo2SoundOn, nullptr},
    {"pulse", &SettingsControls::pulseOn, nullptr},
    {"pulseSound", &SettingsControls::pulseSoundOn, nullptr},
    {"noValue", &SettingsControls::noValueOn, nullptr},
    {"moving", &SettingsControls::movingOn, nullptr},
    {"threshold", nullptr, &SettingsControls::spo2Threshold},
    {"high", nullptr, &SettingsControls::pulseHigh},
    {"low", nullptr, &SettingsControls::pulseLow},
    {"intensity", nullptr, &SettingsControls::intensityIndex},
    {"mode", nullptr, &SettingsControls::screenModeIndex},
    {"brightness", nullptr, &SettingsControls::brightnessIndex},
    {"volume", nullptr, &SettingsControls::volume},
    {"delay", nullptr, &SettingsControls::noValueDelay},
    {"averaging", nullptr, &SettingsControls::averagingTime},
};

// Builds a state in which only the named fields hold values; the rest stay empty optionals, which
// the code under test treats as not selected. For a flag any nonzero value gives true, so {"spo2",
// 2} sets spo2On to true. A name not in fieldRefs is ignored, and a repeated name keeps its last
// value.
SettingsControls controls(Fields fields)
{
    SettingsControls c;
    for (const auto &f : fields) {
        // There is no break on a match, so the inner loop always runs over all sixteen rows.
        for (const FieldRef &r : fieldRefs) {
            if (qstrcmp(r.name, f.first) != 0)
                continue;
            // The non-null pointer decides whether the value is stored as a bool or as an int.
            if (r.flag)
                c.*r.flag = f.second != 0;
            else
                c.*r.number = f.second;
        }
    }
    return c;
}

// Prints name=value for each field that holds a value, in fieldRefs order and separated by single
// spaces. Flags print 1 or 0, and an empty state gives an empty string. Example: spo2On false and
// spo2Threshold 90 print "spo2=0 threshold=90".
QString describe(const SettingsControls &c)
{
    QStringList out;
    for (const FieldRef &r : fieldRefs) {
        // An empty flag still reaches the else branch, but its null number pointer stops it there.
        if (r.flag && (c.*r.flag).has_value())
            out << QStringLiteral("%1=%2").arg(QLatin1String(r.name)).arg(*(c.*r.flag) ? 1 : 0);
        else if (r.number && (c.*r.number).has_value())
            out << QStringLiteral("%1=%2").arg(QLatin1String(r.name)).arg(*(c.*r.number));
    }
    return out.join(QLatin1Char(' '));
}

// Parameter strings as the information reply delivers them.
using Strings = QList<std::pair<const char *, const char *>>;

// Packs the pairs into a compact JSON object of string values, parses that with DeviceParameters
// and returns values(), so decode gets the same shape of input as from a reply. Numbers travel as
// text, for example "120". For a repeated key the later pair wins, because QJsonObject::insert
// replaces an existing key.
QStringList parameters(const Strings &values)
{
    QJsonObject o;
    for (const auto &v : values)
        o.insert(QLatin1String(v.first), QLatin1String(v.second));
    DeviceParameters p;
    p.parse(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    return p.values();
}

// Indexed by SettingsPart value from 0 up to AveragingTime. layout() turns indices into names
// through this array, so its order must match the enum's, and a new part needs its name at the
// same position.
const char *const partNames[] = {"Reminder", "Vibration", "SpO2", "SpO2Switch", "SpO2Sound", "PulseRate", "PulseSwitch",
                                 "PulseSound", "NoValue", "Moving", "ScreenMode", "ScreenBrightness", "Volume",
                                 "AveragingTime"};

// Example: minimum 30, maximum 70 and step 5 render as "30-70/5".
QString rangeText(const SpinRange &r)
{
    return QStringLiteral("%1-%2/%3").arg(r.minimum).arg(r.maximum).arg(r.step);
}

// Makes a zero-filled payload of ConfigBlock::sizeA bytes and sets its first nine bytes in this
// order: switches, threshold, low, high, intensity, a zero byte, mode, brightness and averaging
// time. sizeA must be at least nine for these writes to stay in range. Each value is cut to a
// char, so 255 is stored as the byte 0xFF.
QByteArray blockA(int switches, int threshold, int low, int high, int intensity, int mode, int brightness, int avg)
{
    QByteArray b(ConfigBlock::sizeA, '\0');
    const int bytes[] = {switches, threshold, low, high, intensity, 0, mode, brightness, avg};
    for (int i = 0; i < 9; ++i)
        b[i] = char(bytes[i]);
    return b;
}

} // namespace

// Each row ties a branch code to its settings group, the parts it hides, the three spin ranges and
// the picture path. The hidden parts are listed in enum order, because layout() collects them that
// way. An empty code and the lowercase "2d010001" both fall to OtherLegacy with no picture, which
// shows that the match is case-sensitive.
void TestSettingsRules::layout_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("ranges");   // SpO2, upper, lower
    QTest::addColumn<QString>("picture");

    QTest::newRow("block A") << "2D010002" << int(SettingsGroup::BlockA)
                             << QStringList{"Reminder", "SpO2Sound", "PulseSound", "NoValue", "Moving", "Volume"}
                             << "80-95/1 70-200/5 30-70/5" << ":/images/tarnels.png";
    QTest::newRow("block A is case-sensitive") << "2d010001" << int(SettingsGroup::OtherLegacy)
                                               << QStringList{"Reminder", "SpO2Sound", "PulseRate", "PulseSound",
                                                              "NoValue", "Moving", "ScreenMode", "ScreenBrightness",
                                                              "Volume", "AveragingTime"}
                                               << "80-95/1 70-200/5 30-70/5" << "";
    QTest::newRow("block B") << "2C100002" << int(SettingsGroup::BlockB)
                             << QStringList{"Vibration", "SpO2Switch", "SpO2Sound", "PulseSwitch", "PulseSound",
                                            "NoValue", "Moving", "ScreenMode", "ScreenBrightness", "Volume",
                                            "AveragingTime"}
                             << "85-99/1 100-240/5 30-60/5" << ":/TR502nd";
    QTest::newRow("screen key") << "2B010102" << int(SettingsGroup::ScreenKey)
                                << QStringList{"Reminder", "NoValue", "Moving", "ScreenBrightness", "AveragingTime"}
                                << "80-95/1 70-200/5 30-70/5" << ":/PelsinO2";
    QTest::newRow("ring") << "50010000" << int(SettingsGroup::Ring)
                          << QStringList{"Reminder", "SpO2Sound", "PulseSound", "NoValue", "Moving", "Volume",
                                         "AveragingTime"}
                          << "80-95/1 70-200/5 30-70/5" << ":/Tarnel";
    // The ten parts hidden by several legacy models that share this layout.
    const QStringList legacyPlain{"Reminder", "SpO2Sound", "PulseRate", "PulseSound", "NoValue", "Moving",
                                  "ScreenMode", "ScreenBrightness", "Volume", "AveragingTime"};
    QTest::newRow("kids motor table") << "26010003" << int(SettingsGroup::MotorTable) << legacyPlain
                                      << "80-95/1 70-200/5 30-70/5" << ":/Kivra";
    QTest::newRow("motor table in steps of 20") << "28010000" << int(SettingsGroup::MotorTable) << legacyPlain
                                                << "80-95/1 70-200/5 30-70/5" << ":/Travin";
    QTest::newRow("volume") << "27030000" << int(SettingsGroup::Volume) << legacyPlain
                            << "80-96/2 70-200/5 30-70/5" << ":/Bebrin";
    QTest::newRow("baby with reminders") << "27040000" << int(SettingsGroup::BabyReminders)
                                         << QStringList{"Reminder", "Vibration", "SpO2Sound", "PulseSound",
                                                        "ScreenMode", "ScreenBrightness", "Volume", "AveragingTime"}
                                         << "70-96/2 110-220/5 30-110/5" << ":/Bebrin";
    QTest::newRow("pulse-only baby") << "27030001" << int(SettingsGroup::PulseOnlyBaby)
                                     << QStringList{"Reminder", "Vibration", "SpO2", "SpO2Sound", "PulseRate",
                                                    "PulseSound", "NoValue", "Moving", "ScreenMode",
                                                    "ScreenBrightness", "Volume", "AveragingTime"}
                                     << "70-96/2 110-220/5 30-110/5" << ":/Bebrin";
    // Hides every part except SpO2Switch and PulseSwitch.
    const QStringList nothingToEdit{"Reminder", "Vibration", "SpO2", "SpO2Sound", "PulseRate", "PulseSound", "NoValue",
                                    "Moving", "ScreenMode", "ScreenBrightness", "Volume", "AveragingTime"};
    QTest::newRow("reads block A, edits nothing") << "22010100" << int(SettingsGroup::NotEditable) << nothingToEdit
                                                  << "80-95/1 70-200/5 30-70/5" << "://images/pelsin_o2_ultra.png";
    QTest::newRow("not editable ring code") << "24010001" << int(SettingsGroup::NotEditable) << nothingToEdit
                                            << "80-95/1 70-200/5 30-70/5" << ":/Tarnel";
    // The group alone does not fix the hidden parts: this OtherLegacy row hides the not-editable
    // set, while the next two OtherLegacy rows hide legacyPlain.
    QTest::newRow("no reminder") << "21010002" << int(SettingsGroup::OtherLegacy) << nothingToEdit
                                 << "80-95/1 70-200/5 30-70/5" << ":/PelsinO2";
    // Unlike the other OtherLegacy rows, this code's SpO2 range is 80 to 96 in steps of 2.
    QTest::newRow("other, even thresholds") << "27010002" << int(SettingsGroup::OtherLegacy) << legacyPlain
                                            << "80-96/2 70-200/5 30-70/5" << ":/Bebrin";
    QTest::newRow("other") << "29010001" << int(SettingsGroup::OtherLegacy) << legacyPlain
                           << "80-95/1 70-200/5 30-70/5" << ":/Fenmo";
    QTest::newRow("empty code") << "" << int(SettingsGroup::OtherLegacy) << legacyPlain
                                << "80-95/1 70-200/5 30-70/5" << "";
}

// Asks shows() about every SettingsPart index and gathers the names of those it hides, so the list
// comes out in enum order and is compared with the row as a whole.
void TestSettingsRules::layout()
{
    QFETCH(QString, code);
    QFETCH(int, group);
    QFETCH(QStringList, hidden);
    QFETCH(QString, ranges);
    QFETCH(QString, picture);

    const SettingsLayout l = SettingsLayout::forBranchCode(code);
    QCOMPARE(int(l.group), group);
    QStringList hides;
    for (int i = 0; i <= int(SettingsPart::AveragingTime); ++i) {
        if (!l.shows(SettingsPart(i)))
            hides << QLatin1String(partNames[i]);
    }
    QCOMPARE(hides, hidden);
    // Joins the three ranges with spaces in SpO2, upper, lower order, for example "80-95/1
    // 70-200/5 30-70/5".
    QCOMPARE(rangeText(l.spo2Threshold) + ' ' + rangeText(l.pulseHigh) + ' ' + rangeText(l.pulseLow), ranges);
    QCOMPARE(l.picture, picture);
}

// Each row lists a code's caption overrides as "context: text" strings in the order the layout
// holds them. A code with no overrides gives an empty list.
void TestSettingsRules::captions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("captions");   // context: text
    QTest::newRow("oxygen-level ring") << "24010004" << QStringList{"venrik: Oxgen Reminder"};
    QTest::newRow("plain ring") << "24010000" << QStringList{};
    QTest::newRow("volume") << "27010000"
                            << QStringList{"DeviceSettingDlg: Volume", "DeviceSettingDlg: Volume Switch"};
    QTest::newRow("baby") << "27010003"
                          << QStringList{"bebrins2: Oxgen Reminder", "bebrins2: Oxgen Reminder Switch",
                                         "bebrins2: Oxgen Threshold", "bebrins2: PR Reminder",
                                         "bebrins2: PR Reminder Switch", "bebrins2: Low PR Threshold",
                                         "bebrins2: High PR Threshold"};
}

void TestSettingsRules::captions()
{
    QFETCH(QString, code);
    QFETCH(QStringList, captions);
    QStringList got;
    // Joins context and text with a colon so each caption compares as a single string.
    for (const SettingsCaption &c : SettingsLayout::forBranchCode(code).captions)
        got << QString::fromLatin1(c.context) + QStringLiteral(": ") + QString::fromLatin1(c.text);
    QCOMPARE(got, captions);
}

// Rows check three enabling rules against a control state: the threshold spin, the intensity combo
// and the pulse thresholds. On the screen-key code the sound switches keep controls enabled, while
// on a ring code they do not. Block B enables all three even with nothing set, and an empty state
// counts as off.
void TestSettingsRules::enabling_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<SettingsControls>("state");
    QTest::addColumn<bool>("threshold");
    QTest::addColumn<bool>("intensity");
    QTest::addColumn<bool>("pulse");
    // On the ring the intensity combo goes with the reminder switches: disabled when they are off,
    // enabled when they are on.
    QTest::newRow("ring, reminders off") << "24010000" << controls({{"spo2", 0}, {"pulse", 0}}) << false << false << false;
    QTest::newRow("ring, reminders on") << "24010000" << controls({{"spo2", 1}, {"pulse", 1}}) << true << true << true;
    QTest::newRow("screen key, vibration off, sound on")
        << "2B010000" << controls({{"spo2", 0}, {"spo2Sound", 1}, {"pulse", 0}, {"pulseSound", 1}})
        << true << true << true;
    // With every switch off, the screen-key code still keeps the intensity combo enabled.
    QTest::newRow("screen key, all off")
        << "2B010000" << controls({{"spo2", 0}, {"spo2Sound", 0}, {"pulse", 0}, {"pulseSound", 0}})
        << false << true << false;
    QTest::newRow("sound keeps nothing on a ring")
        << "24010000" << controls({{"spo2", 0}, {"spo2Sound", 1}, {"pulse", 0}, {"pulseSound", 1}})
        << false << false << false;
    QTest::newRow("block B has no switches to follow") << "2C100000" << controls({}) << true << true << true;
    // Block A keeps intensity enabled when both reminders are off, as the screen key does.
    QTest::newRow("block A, reminders off") << "2D010001" << controls({{"spo2", 0}, {"pulse", 0}}) << false << true << false;
    QTest::newRow("other legacy, off") << "29010001" << controls({{"spo2", 0}}) << false << false << false;
    QTest::newRow("nothing selected counts as off") << "27010000" << controls({}) << false << false << false;
}

void TestSettingsRules::enabling()
{
    QFETCH(QString, code);
    QFETCH(SettingsControls, state);
    QFETCH(bool, threshold);
    QFETCH(bool, intensity);
    QFETCH(bool, pulse);
    const SettingsLayout l = SettingsLayout::forBranchCode(code);
    QCOMPARE(l.spo2ThresholdEnabled(state), threshold);
    QCOMPARE(l.intensityEnabled(state), intensity);
    QCOMPARE(l.pulseThresholdsEnabled(state), pulse);
}

// Rows fix SpinRange::snap. A value is clamped to the range and then moved down to the nearest
// minimum plus a whole number of steps, so the grid starts at the minimum, not at zero. Examples:
// minimum 85, step 2 and value 88 give 87 (85 + 1×2); minimum 80, step 2 and value 85 give 84; 199
// in 70–200 with step 5 gives 195. A step of 0 acts as 1, so 88 stays 88.
void TestSettingsRules::snap_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::newRow("between steps moves down") << 30 << 70 << 5 << 57 << 55;
    QTest::newRow("on a step stays") << 30 << 70 << 5 << 55 << 55;
    QTest::newRow("below the minimum") << 30 << 70 << 5 << 12 << 30;
    QTest::newRow("above the maximum") << 70 << 200 << 5 << 250 << 200;
    QTest::newRow("just below the maximum") << 70 << 200 << 5 << 199 << 195;
    QTest::newRow("grid from an even minimum") << 80 << 96 << 2 << 85 << 84;
    QTest::newRow("grid from an odd minimum") << 85 << 99 << 2 << 88 << 87;
    QTest::newRow("step 0 taken as 1") << 80 << 95 << 0 << 88 << 88;
}

void TestSettingsRules::snap()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(int, snapped);
    // The extra parentheses stop the commas inside the braced initializer from splitting the
    // QCOMPARE macro arguments.
    QCOMPARE((SpinRange{minimum, maximum, step}.snap(value)), snapped);
}

// Each row decodes reply parameters for a code with LegacySettings::decode and compares the
// describe() output. with() gives every row the same three threshold strings, so thresholds always
// read 90, 120 and 50, and the thresholds string holds their description. Rows not built with
// with() get no threshold strings.
void TestSettingsRules::legacyDecode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("shown");
    const QString thresholds = QStringLiteral(" threshold=90 high=120 low=50");
    auto row = [](const char *name, const char *code, const QStringList &params, const QString &shown) {
        QTest::newRow(name) << code << params << shown;
    };
    // The extra pairs come after the thresholds, so an extra pair with one of the same keys
    // overrides it in parameters().
    const auto with = [](const Strings &extra) {
        return parameters(Strings{{"HRHighThr", "120"}, {"HRLowThr", "50"}, {"CurOxiThr", "90"}} + extra);
    };
    // Field order of the description: switches, thresholds, combos.
    row("screen key bits", "2B010000",
        with({{"OxiSwitch", "2"}, {"HRSwitch", "3"}, {"CurMotor", "41"}, {"CurBuzzer", "60"}, {"LightingMode", "2"}}),
        "spo2=0 spo2Sound=1 pulse=1 pulseSound=1" + thresholds + " intensity=2 mode=1 brightness=-1 volume=60");
    // On the screen-key row above, each switch value packs two bits: bit 0 is the reminder and bit
    // 1 its sound, so OxiSwitch 2 reads as spo2=0 spo2Sound=1 and HRSwitch 3 as both on. On this
    // ring row, CurMotor 0 still maps to intensity 0 and LightStr 2 selects brightness 2.
    row("ring, motor 0 still the first step", "24010000", with({{"OxiSwitch", "1"}, {"CurMotor", "0"}, {"LightStr", "2"}}),
        "spo2=1 pulse=0" + thresholds + " intensity=0 mode=0 brightness=2");
    // Ring motor values above 100 clamp to the last intensity step, 4.
    row("ring, motor above 100 the last step", "24010000", with({{"OxiSwitch", "2"}, {"CurMotor", "250"}}),
        "spo2=0 pulse=0" + thresholds + " intensity=4 mode=0 brightness=-1");
    // A LightStr past the known levels shows as -1, the no-selection index.
    row("brightness beyond the levels selects none", "24010000", with({{"LightStr", "3"}}),
        "spo2=0 pulse=0" + thresholds + " intensity=0 mode=0 brightness=-1");
    // On the kids code, intensity is the position of CurMotor in a value table: 22 is at position
    // 3, and 20, which is not in the table, gives -1.
    row("kids: position in the motor table", "26010000", with({{"OxiSwitch", "1"}, {"CurMotor", "22"}}),
        "spo2=1 pulse=0" + thresholds + " intensity=3 mode=0 brightness=-1");
    row("kids: value outside the table selects none", "26010000", with({{"OxiSwitch", "1"}, {"CurMotor", "20"}}),
        "spo2=1 pulse=0" + thresholds + " intensity=-1 mode=0 brightness=-1");
    // For 28010000 a nonzero CurMotor turns spo2 on even though OxiSwitch is 0.
    row("28010000: motor is the switch, its position in the table", "28010000",
        with({{"OxiSwitch", "0"}, {"CurMotor", "22"}}), "spo2=1 pulse=0" + thresholds + " intensity=3 mode=0 brightness=-1");
    // 60 is not a table value, yet it decodes to position 2 rather than -1.
    row("28010000: an old step of 20 outside the table", "28010000", with({{"CurMotor", "60"}}),
        "spo2=1 pulse=0" + thresholds + " intensity=2 mode=0 brightness=-1");
    row("28010000: motor 0 is off", "28010000", with({{"CurMotor", "0"}}),
        "spo2=0 pulse=0" + thresholds + " intensity=0 mode=0 brightness=-1");
    // Here a motor of 0 gives intensity -1, where the ring and 28010000 codes give 0.
    row("volume off", "27010000", with({{"CurMotor", "0"}}),
        "spo2=0 pulse=0" + thresholds + " intensity=-1 mode=0 brightness=-1");
    // The baby code reads any value other than 0 as on, turns IvThr into the no-value delay, and
    // reports no intensity at all.
    row("baby: anything but 0 is on", "27010003",
        with({{"OxiSwitch", "2"}, {"HRSwitch", "0"}, {"IvSW", "1"}, {"MtSW", ""}, {"IvThr", "120"}}),
        "spo2=1 pulse=0 noValue=1 moving=1" + thresholds + " mode=0 brightness=-1 delay=120");
    // Codes with nothing editable decode only the common fields, so spo2 and intensity are absent
    // from the description.
    row("nothing editable: common fields only", "2B010105", with({{"HRSwitch", "1"}, {"CurMotor", "60"}}),
        "pulse=1" + thresholds + " mode=0 brightness=-1");
    row("other: motor is the switch", "21070002", with({{"CurMotor", "0"}}),
        "spo2=0 pulse=0" + thresholds + " intensity=0 mode=0 brightness=-1");
    // With no parameters every number reads 0, while brightness still reads -1.
    row("missing numbers read 0", "24010000", parameters({}),
        "spo2=0 pulse=0 threshold=0 high=0 low=0 intensity=0 mode=0 brightness=-1");
}

void TestSettingsRules::legacyDecode()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(QString, shown);
    QCOMPARE(describe(LegacySettings::decode(code, params)), shown);
}

// Each row turns a control state into the JSON text that LegacySettings::changeText sends, with
// keys in alphabetical order and all values as strings. An empty expected text means the code
// sends nothing, as for the not-editable, no-reminder and block codes.
void TestSettingsRules::legacyChangeText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<SettingsControls>("state");
    QTest::addColumn<QString>("text");
    // Every row starts from these values, so any threshold a code writes comes out as 88, 120 or
    // 50, and intensity index 2 and mode index 1 apply unless a row overrides them.
    const Fields common{{"threshold", 88}, {"high", 120}, {"low", 50}, {"intensity", 2}, {"mode", 1}, {"brightness", 1}};
    // Lays the fields set in extra over common; a field that extra leaves empty keeps its common
    // value.
    auto with = [&common](Fields extra) {
        SettingsControls c = controls(common);
        const SettingsControls e = controls(extra);
        for (const FieldRef &r : fieldRefs) {
            if (r.flag && (e.*r.flag).has_value())
                c.*r.flag = e.*r.flag;
            if (r.number && (e.*r.number).has_value())
                c.*r.number = e.*r.number;
        }
        return c;
    };
    // On the screen key, spo2 off with its sound on is sent as SetOxiSwitch 2 and drops SetOxiThr,
    // while pulse sent the same way as SetHRSwitch 2 keeps both pulse thresholds. Mode index 1
    // goes out as SetLightingMode 2 and intensity index 2 as SetMotor 60.
    QTest::newRow("screen key: sound alone keeps the pulse thresholds")
        << "2B010000" << with({{"spo2", 0}, {"spo2Sound", 1}, {"pulse", 0}, {"pulseSound", 1}, {"volume", 80}})
        << R"({"SetBuzzer":"80","SetHRHighThr":"120","SetHRLowThr":"50","SetHRSwitch":"2","SetLightingMode":"2","SetMotor":"60","SetOxiSwitch":"2"})";
    // spo2 and its sound both on give SetOxiSwitch 3 together with the threshold. Pulse fully off
    // gives SetHRSwitch 0 with no pulse thresholds, and volume without a value means no SetBuzzer.
    QTest::newRow("screen key: no volume selected, no buzzer")
        << "2B010000" << with({{"spo2", 1}, {"spo2Sound", 1}, {"pulse", 0}, {"pulseSound", 0}})
        << R"({"SetHRSwitch":"0","SetLightingMode":"2","SetMotor":"60","SetOxiSwitch":"3","SetOxiThr":"88"})";
    QTest::newRow("ring, all on")
        << "24010004" << with({{"spo2", 1}, {"pulse", 1}})
        << R"({"SetHRHighThr":"120","SetHRLowThr":"50","SetHRSwitch":"1","SetLightStr":"1","SetLightingMode":"2","SetMotor":"60","SetOxiSwitch":"1","SetOxiThr":"88"})";
    // On the ring, mode -1 is sent as SetLightingMode 0 and brightness -1 leaves SetLightStr out.
    QTest::newRow("ring, no brightness selected")
        << "24010000" << with({{"spo2", 0}, {"pulse", 0}, {"brightness", -1}, {"mode", -1}})
        << R"({"SetHRSwitch":"0","SetLightingMode":"0","SetMotor":"60","SetOxiSwitch":"0"})";
    // Intensity 4 is sent as the table value 35.
    QTest::newRow("kids: table value, threshold always")
        << "26010000" << with({{"spo2", 1}, {"intensity", 4}}) << R"({"SetMotor":"35","SetOxiSwitch":"1","SetOxiThr":"88"})";
    QTest::newRow("kids: no position, no motor")
        << "26010003" << with({{"spo2", 1}, {"intensity", -1}}) << R"({"SetOxiSwitch":"1","SetOxiThr":"88"})";
    // Switched off, the kids code sends no SetMotor, though the threshold still goes.
    QTest::newRow("kids: off keeps the motor")
        << "26010000" << with({{"spo2", 0}}) << R"({"SetOxiSwitch":"0","SetOxiThr":"88"})";
    // Off on 28010000 is a motor of 0 and nothing else, not even the threshold.
    QTest::newRow("28010000, off") << "28010000" << with({{"spo2", 0}}) << R"({"SetMotor":"0"})";
    // Intensity 0 is sent as the table value 5.
    QTest::newRow("28010000, on, weakest")
        << "28010000" << with({{"spo2", 1}, {"intensity", 0}}) << R"({"SetMotor":"5","SetOxiThr":"88"})";
    QTest::newRow("volume, on") << "27030000" << with({{"spo2", 1}, {"intensity", 0}}) << R"({"SetMotor":"5","SetOxiThr":"88"})";
    // With no intensity selected, the volume code sends a motor of 0 and still sends the
    // threshold.
    QTest::newRow("volume, on without position")
        << "27010000" << with({{"spo2", 1}, {"intensity", -1}}) << R"({"SetMotor":"0","SetOxiThr":"88"})";
    QTest::newRow("baby: all selected")
        << "27040000" << with({{"spo2", 0}, {"pulse", 1}, {"noValue", 1}, {"moving", 0}, {"delay", 300}})
        << R"({"SetHRHighThr":"120","SetHRLowThr":"50","SetHRSwitch":"1","SetIvSW":"1","SetIvThr":"300","SetMtSW":"0","SetOxiSwitch":"0","SetOxiThr":"88"})";
    // Switches without a value are left out, while both pulse thresholds and the SpO2 threshold
    // still go.
    QTest::newRow("baby: unselected switches stay out")
        << "27010003" << with({{"pulse", 0}}) << R"({"SetHRHighThr":"120","SetHRLowThr":"50","SetHRSwitch":"0","SetOxiThr":"88"})";
    // The pulse-only baby sends only SetSpO2SW 0, even with spo2 on.
    QTest::newRow("pulse-only baby") << "27040001" << with({{"spo2", 1}}) << R"({"SetSpO2SW":"0"})";
    QTest::newRow("not editable") << "24010001" << with({{"spo2", 1}}) << "";
    QTest::newRow("no reminder") << "23030000" << with({{"spo2", 1}}) << "";
    QTest::newRow("other, on") << "27010002" << with({{"spo2", 1}}) << R"({"SetMotor":"60","SetOxiThr":"88"})";
    QTest::newRow("other, off") << "21070002" << with({{"spo2", 0}}) << R"({"SetMotor":"0"})";
    QTest::newRow("block codes take no text") << "2D010001" << with({{"spo2", 1}}) << "";
}

void TestSettingsRules::legacyChangeText()
{
    QFETCH(QString, code);
    QFETCH(SettingsControls, state);
    QFETCH(QString, text);
    QCOMPARE(LegacySettings::changeText(code, state), text);
}

// Rows decode reply parameters and encode the result again with no edit in between, checking which
// recorder values survive the trip.
void TestSettingsRules::legacyRoundTrip_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("text");
    QTest::newRow("screen key, reminder on, sound off")
        << "2B010000"
        << parameters({{"OxiSwitch", "1"}, {"HRSwitch", "2"}, {"CurOxiThr", "88"}, {"HRLowThr", "50"},
                       {"HRHighThr", "120"}, {"CurMotor", "100"}, {"CurBuzzer", "40"}, {"LightingMode", "1"}})
        << R"({"SetBuzzer":"40","SetHRHighThr":"120","SetHRLowThr":"50","SetHRSwitch":"2","SetLightingMode":"2","SetMotor":"100","SetOxiSwitch":"1","SetOxiThr":"88"})";
    QTest::newRow("ring keeps its motor step")
        << "24010008"
        << parameters({{"OxiSwitch", "1"}, {"HRSwitch", "1"}, {"CurOxiThr", "92"}, {"HRLowThr", "45"},
                       {"HRHighThr", "130"}, {"CurMotor", "80"}, {"LightingMode", "0"}, {"LightStr", "0"}})
        << R"({"SetHRHighThr":"130","SetHRLowThr":"45","SetHRSwitch":"1","SetLightStr":"0","SetLightingMode":"0","SetMotor":"80","SetOxiSwitch":"1","SetOxiThr":"92"})";
    QTest::newRow("kids motor table value")
        << "26010003" << parameters({{"OxiSwitch", "1"}, {"CurMotor", "10"}, {"CurOxiThr", "85"}})
        << R"({"SetMotor":"10","SetOxiSwitch":"1","SetOxiThr":"85"})";
    QTest::newRow("volume motor table value")
        << "27010000" << parameters({{"CurMotor", "35"}, {"CurOxiThr", "90"}}) << R"({"SetMotor":"35","SetOxiThr":"90"})";
    QTest::newRow("baby")
        << "27010003"
        << parameters({{"OxiSwitch", "1"}, {"HRSwitch", "0"}, {"IvSW", "0"}, {"MtSW", "1"}, {"IvThr", "180"},
                       {"CurOxiThr", "90"}, {"HRLowThr", "60"}, {"HRHighThr", "160"}})
        << R"({"SetHRHighThr":"160","SetHRLowThr":"60","SetHRSwitch":"0","SetIvSW":"0","SetIvThr":"180","SetMtSW":"1","SetOxiSwitch":"1","SetOxiThr":"90"})";
    // Every value the recorder knows comes back unchanged; an old step of 20
    // goes back as the table value of its position.
    for (const char *motor : {"5", "10", "17", "22", "35"}) {
        // addRow formats the row name printf-style, giving one row per table value.
        QTest::addRow("28010000 motor %s", motor)
            << "28010000" << parameters({{"CurMotor", motor}, {"CurOxiThr", "90"}})
            << QStringLiteral(R"({"SetMotor":"%1","SetOxiThr":"90"})").arg(QLatin1String(motor));
    }
    // 60 decodes to position 2, and position 2 encodes back as 17.
    QTest::newRow("28010000 motor 60 of an earlier build")
        << "28010000" << parameters({{"CurMotor", "60"}, {"CurOxiThr", "90"}}) << R"({"SetMotor":"17","SetOxiThr":"90"})";
    // Motor 0 decodes as off, and off is sent as SetMotor 0 with no threshold.
    QTest::newRow("28010000 off stays off")
        << "28010000" << parameters({{"CurMotor", "0"}, {"CurOxiThr", "90"}}) << R"({"SetMotor":"0"})";
    QTest::newRow("other, motor off stays off")
        << "25010000" << parameters({{"CurMotor", "0"}, {"CurOxiThr", "90"}}) << R"({"SetMotor":"0"})";
}

void TestSettingsRules::legacyRoundTrip()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(QString, text);
    // Feeds decode's output straight into changeText for the same code.
    QCOMPARE(LegacySettings::changeText(code, LegacySettings::decode(code, params)), text);
}

// Rows check BlockASettings::fromBlock(...).toControls(). The low nibble of the switch byte drives
// spo2 and the high nibble drives pulse, each on when nonzero: 0x30 gives spo2=0 pulse=1 and 0x05
// gives spo2=1 pulse=0. Intensity byte 60 shows as index 2, 100 and 255 as 4, and 0 as 0.
void TestSettingsRules::blockAToControls_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("shown");
    QTest::newRow("switch nibbles") << blockA(0x30, 88, 45, 130, 60, 2, 1, 4)
                                    << "spo2=0 pulse=1 threshold=88 high=130 low=45 intensity=2 mode=1 brightness=1 averaging=4";
    QTest::newRow("any low nibble is on") << blockA(0x05, 90, 50, 120, 100, 0, 0, 1)
                                          << "spo2=1 pulse=0 threshold=90 high=120 low=50 intensity=4 mode=0 brightness=0 averaging=1";
    QTest::newRow("strength 0 shows the weakest step") << blockA(0, 90, 50, 120, 0, 0, 0, 1)
                                                       << "spo2=0 pulse=0 threshold=90 high=120 low=50 intensity=0 mode=0 brightness=0 averaging=1";
    // Mode 1 and brightness 3 have no matching index and show -1, and averaging byte 2 shows as 1.
    QTest::newRow("unknown mode, brightness and time")
        << blockA(0x33, 90, 50, 120, 255, 1, 3, 2)
        << "spo2=1 pulse=1 threshold=90 high=120 low=50 intensity=4 mode=-1 brightness=-1 averaging=1";
}

void TestSettingsRules::blockAToControls()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, shown);
    QCOMPARE(describe(BlockASettings::fromBlock(block).toControls()), shown);
}

// Rows list the parameter changes that an edit produces against a block, as id/value pairs. From
// the full row: spo2 switch is 1, threshold 2, pulse switch 3, low 4, high 5, intensity 6 (index 4
// written as 100), mode 8, brightness 9 and averaging 10. They come out intensity first and high
// before low, whatever order the edit lists them in.
void TestSettingsRules::blockChanges_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<SettingsControls>("edit");
    QTest::addColumn<QVector<ParamChange>>("changes");
    const QByteArray a = blockA(0x33, 90, 50, 120, 60, 0, 1, 1);
    QTest::newRow("A: unchanged") << a << controls({}) << QVector<ParamChange>{};
    QTest::newRow("A: threshold only") << a << controls({{"threshold", 92}}) << QVector<ParamChange>{{2, 92}};
    QTest::newRow("A: everything, in the recorder's order")
        << a
        << controls({{"spo2", 0}, {"pulse", 0}, {"threshold", 85}, {"high", 150}, {"low", 40}, {"intensity", 4},
                     {"mode", 1}, {"brightness", 2}, {"averaging", 4}})
        << QVector<ParamChange>{{6, 100}, {1, 0}, {2, 85}, {3, 0}, {5, 150}, {4, 40}, {8, 2}, {9, 2}, {10, 4}};
    // -1 means no selection, so those combos produce no change.
    QTest::newRow("A: nothing selected keeps the setting")
        << a << controls({{"mode", -1}, {"brightness", -1}}) << QVector<ParamChange>{};
    // Turning a switch on writes 3, not 1.
    QTest::newRow("A: switch back on writes 3")
        << blockA(0x00, 90, 50, 120, 60, 0, 1, 1) << controls({{"spo2", 1}, {"pulse", 1}})
        << QVector<ParamChange>{{1, 3}, {3, 3}};
}

// The edit is laid over the controls the block displayed. changes() then compares the settings
// built from the unedited controls with those built from the edited ones, so only fields whose
// written value differs appear.
void TestSettingsRules::blockChanges()
{
    QFETCH(QByteArray, block);
    QFETCH(SettingsControls, edit);
    QFETCH(QVector<ParamChange>, changes);
    // The dialog's road: show the block, let the user edit, compare with what it showed.
    SettingsControls now = BlockASettings::fromBlock(block).toControls();
    for (const FieldRef &r : fieldRefs) {
        if (r.flag && (edit.*r.flag).has_value())
            now.*r.flag = edit.*r.flag;
        if (r.number && (edit.*r.number).has_value())
            now.*r.number = edit.*r.number;
    }
    // Both sides go through withControls from a default BlockASettings, so the raw block reaches
    // the comparison only through toControls().
    const BlockASettings shown = BlockASettings().withControls(BlockASettings::fromBlock(block).toControls());
    QCOMPARE(BlockASettings::changes(shown, shown.withControls(now)), changes);
}

// Builds a minimum-size block B reply with threshold, high, low and reminder in its first four
// bytes, reads it back, and checks that an unedited pass yields no changes. Then it edits
// reminder, low and threshold in that order. The changes come out as reminder (4), threshold (1),
// low (3), so changes() follows a fixed order rather than the order of the edits.
void TestSettingsRules::blockB()
{
    QByteArray payload(ConfigBlock::minReplyB, '\0');
    const char bytes[] = {90, 120, 50, 1};
    for (int i = 0; i < 4; ++i)
        payload[i] = bytes[i];
    const BlockBSettings read = BlockBSettings::fromBlock(ConfigBlock::blockB(payload));
    QCOMPARE(describe(read.toControls()), QStringLiteral("reminder=1 threshold=90 high=120 low=50"));
    QVERIFY(BlockBSettings::changes(read, read.withControls(read.toControls())).isEmpty());

    SettingsControls edit = read.toControls();
    edit.reminderOn = false;
    edit.pulseLow = 40;
    edit.spo2Threshold = 95;
    // Parenthesised so the commas in the braced vector do not split the QCOMPARE macro arguments.
    QCOMPARE(BlockBSettings::changes(read, read.withControls(edit)), (QVector<ParamChange>{{4, 0}, {1, 95}, {3, 40}}));
}
