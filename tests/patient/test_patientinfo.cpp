/*
 * Checks PatientInfo's text formatting, reset, copying and birthday parsing through data-driven
 * QtTest rows. Each *_data slot declares columns and rows, and the slot of the same name fetches
 * one row, builds a fresh PatientInfo with the setters and compares the result. Heights are always
 * set in centimetres and weights in kilograms; the unit only chooses how the text is shown. A
 * negative or non-finite measurement counts as not set and gives empty text.
 */
#include "test_patient.h"

#include "patientinfo.h"

#include <QTest>

#include <limits>

namespace {
// Integer copies of the unit enum, so they can be streamed into the int columns of the data rows.
constexpr int imperial = PatientInfo::Imperial;
constexpr int metric = PatientInfo::Metric;

// Sets every field to a value that differs from its default, so the reset and copyFrom tests can
// tell whether each field was touched.
void fillEveryField(PatientInfo &p)
{
    p.setName(QStringLiteral("Ann Lee"));
    p.setUserId(QStringLiteral("ID-7"));
    // Sex 1 differs from the value 0 that a reset restores.
    p.setSex(1);
    p.setBirthday(QDate(1980, 5, 12));
    p.setHeight(175.0);
    p.setWeight(70.0);
    p.setPhysician(QStringLiteral("Dr. Moss"));
    p.setRemarks(QStringLiteral("snores"));
    // Metric differs from the imperial unit that a reset restores.
    p.setUnit(metric);
    p.setEmpty(false);
}
} // namespace

void TestPatientInfo::heightText_data()
{
    QTest::addColumn<double>("cm");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<bool>("withSpace");
    QTest::addColumn<QString>("text");

    // Imperial height is centimetres divided by 2.54, rounded to whole inches and then split into
    // feet and inches. For example, 182.88 / 2.54 = 72 in, which is 6'0''. Likewise 175 / 2.54 =
    // 68.9, which rounds to 69 in, which is 5'9''.
    QTest::newRow("six feet exactly") << 182.88 << imperial << true << false << "6'0''";
    QTest::newRow("five nine") << 175.0 << imperial << true << false << "5'9''";
    // 59.96 inches rounds to 60, and that must carry into a full foot, giving 5'0''.
    QTest::newRow("59.96 inches rounds up to five feet") << 152.3 << imperial << true << false << "5'0''";
    // With spaces on, a space goes before each mark and nowhere else.
    QTest::newRow("imperial with spaces") << 175.0 << imperial << true << true << "5 '9 ''";
    // Without marks, the feet and inches digits run together, so 5 ft 9 in reads as 59, even with
    // spaces on.
    QTest::newRow("imperial without unit") << 175.0 << imperial << false << true << "59";
    // 180 / 2.54 = 70.87, which rounds to 71 in, which is 5'11''. Eleven inches stays below the
    // carry into the next foot.
    QTest::newRow("inches round to 11, no carry") << 180.0 << imperial << true << false << "5'11''";
    QTest::newRow("metric with space") << 175.0 << metric << true << true << "175 cm";
    QTest::newRow("metric without space") << 175.0 << metric << true << false << "175cm";
    QTest::newRow("metric without unit") << 175.0 << metric << false << false << "175";
    // Metric heights round to whole centimetres, so 175.6 shows as 176.
    QTest::newRow("metric drops decimals") << 175.6 << metric << true << true << "176 cm";
    // A negative height means not set and gives empty text in either unit.
    QTest::newRow("not set") << -1.0 << metric << true << true << "";
    QTest::newRow("not set, imperial") << -1.0 << imperial << true << true << "";
    // A NaN must also give empty text rather than a formatted number.
    QTest::newRow("NaN from a broken store") << std::numeric_limits<double>::quiet_NaN() << imperial << true
                                             << true << "";
}

void TestPatientInfo::heightText()
{
    QFETCH(double, cm);
    QFETCH(int, unit);
    QFETCH(bool, withUnit);
    QFETCH(bool, withSpace);
    QFETCH(QString, text);

    PatientInfo p;
    p.setHeight(cm);
    p.setUnit(unit);
    QCOMPARE(p.heightText(withUnit, withSpace), text);
}

void TestPatientInfo::weightText_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<bool>("withSpace");
    QTest::addColumn<QString>("text");

    // In imperial, 70 kg is converted and rounded to 154 lbs.
    QTest::newRow("70 kg in pounds") << 70.0 << imperial << true << true << "154 lbs";
    QTest::newRow("pounds without space") << 70.0 << imperial << true << false << "154lbs";
    QTest::newRow("pounds without unit") << 70.0 << imperial << false << false << "154";
    // Metric weight rounds to whole kilograms, so 70.4 shows as 70.
    QTest::newRow("metric with space") << 70.4 << metric << true << true << "70 kg";
    QTest::newRow("metric without space") << 70.4 << metric << true << false << "70kg";
    QTest::newRow("not set") << -1.0 << imperial << true << true << "";
    // An infinite weight is treated like an unset one.
    QTest::newRow("infinite from a broken store") << std::numeric_limits<double>::infinity() << metric << true
                                                  << true << "";
}

void TestPatientInfo::weightText()
{
    QFETCH(double, kg);
    QFETCH(int, unit);
    QFETCH(bool, withUnit);
    QFETCH(bool, withSpace);
    QFETCH(QString, text);

    PatientInfo p;
    p.setWeight(kg);
    p.setUnit(unit);
    QCOMPARE(p.weightText(withUnit, withSpace), text);
}

void TestPatientInfo::bmiText_data()
{
    QTest::addColumn<double>("cm");
    QTest::addColumn<double>("kg");
    QTest::addColumn<QString>("text");

    // BMI is kilograms over height in metres squared, shown with one decimal. For example, 70 /
    // 1.75² = 22.86, which shows as 22.9.
    QTest::newRow("175 cm, 70 kg") << 175.0 << 70.0 << "22.9";
    // 100 / 2.0² = 25, and the trailing zero is kept as 25.0.
    QTest::newRow("one decimal kept") << 200.0 << 100.0 << "25.0";
    // A zero height gives empty text, as does either value being unset.
    QTest::newRow("height zero") << 0.0 << 70.0 << "";
    QTest::newRow("height not set") << -1.0 << 70.0 << "";
    QTest::newRow("weight not set") << 175.0 << -1.0 << "";
}

void TestPatientInfo::bmiText()
{
    QFETCH(double, cm);
    QFETCH(double, kg);
    QFETCH(QString, text);

    PatientInfo p;
    p.setHeight(cm);
    p.setWeight(kg);
    QCOMPARE(p.bmiText(), text);
}

void TestPatientInfo::newAndResetPatientsShowNothing()
{
    PatientInfo fresh;
    PatientInfo used;
    fillEveryField(used);
    used.reset();

    // A new object and one reset after being filled must show the same defaults. These include an
    // imperial unit, a fixed default birthday, the empty flag and empty measurement texts.
    for (const PatientInfo *p : {&fresh, &used}) {
        QCOMPARE(p->name(), QString());
        QCOMPARE(p->userId(), QString());
        QCOMPARE(p->sex(), 0);
        QCOMPARE(p->birthday(), QDate(2000, 1, 1));
        QCOMPARE(p->physician(), QString());
        QCOMPARE(p->remarks(), QString());
        QCOMPARE(p->unit(), imperial);
        QVERIFY(p->isEmpty());
        QCOMPARE(p->heightText(true, true), QString());
        QCOMPARE(p->weightText(true, true), QString());
        QCOMPARE(p->bmiText(), QString());
    }
}

void TestPatientInfo::copyFromTakesEveryField()
{
    PatientInfo source;
    fillEveryField(source);
    PatientInfo copy;
    copy.copyFrom(source);

    QCOMPARE(copy.name(), source.name());
    QCOMPARE(copy.userId(), source.userId());
    QCOMPARE(copy.sex(), source.sex());
    QCOMPARE(copy.birthday(), source.birthday());
    // Height and weight are compared as raw values, so copying must keep the numbers themselves,
    // not just their text.
    QCOMPARE(copy.height(), source.height());
    QCOMPARE(copy.weight(), source.weight());
    QCOMPARE(copy.physician(), source.physician());
    QCOMPARE(copy.remarks(), source.remarks());
    QCOMPARE(copy.unit(), source.unit());
    QCOMPARE(copy.isEmpty(), source.isEmpty());
}

void TestPatientInfo::sexText_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 is male") << 0 << "Male";
    QTest::newRow("1 is female") << 1 << "Female";
    // Any non-negative code other than 0 shows Female. Only a negative code gives empty text.
    QTest::newRow("any other code is female") << 7 << "Female";
    QTest::newRow("negative code: nobody entered one") << -1 << "";
}

void TestPatientInfo::sexText()
{
    QFETCH(int, sex);
    QFETCH(QString, text);

    PatientInfo p;
    p.setSex(sex);
    QCOMPARE(p.sexText(), text);
    // The static overload must agree with the member, which uses the stored code.
    QCOMPARE(PatientInfo::sexText(sex), text);
}

void TestPatientInfo::birthdayFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    const QDate may12(1980, 5, 12);
    // Three layouts parse: dashes, slashes and eight plain digits, each with a two-digit month and
    // day. Anything else gives an invalid QDate, including dots, an impossible day, letters, a
    // sign or a leading space.
    QTest::newRow("dashes") << "1980-05-12" << may12;
    QTest::newRow("slashes, the stored form") << "1980/05/12" << may12;
    QTest::newRow("digits only") << "19800512" << may12;
    QTest::newRow("dots are not separators") << "1980.05.12" << QDate();
    QTest::newRow("single-digit month") << "1980-5-12" << QDate();
    QTest::newRow("no such day") << "1980/02/30" << QDate();
    QTest::newRow("letters") << "1980/ab/12" << QDate();
    QTest::newRow("sign smuggled in") << "+1980/05/1" << QDate();
    QTest::newRow("surrounding space") << " 19800512" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestPatientInfo::birthdayFromText()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);

    QCOMPARE(PatientInfo::birthdayFromText(text), date);
    PatientInfo p;
    // setBirthdayText parses the same way and stores the invalid date when parsing fails.
    p.setBirthdayText(text);
    QCOMPARE(p.birthday(), date);
}

void TestPatientInfo::birthdayTextIsTheStoredForm()
{
    PatientInfo p;
    // A single-digit day is written zero-padded in the slash form, and that text parses back to
    // the same date.
    p.setBirthday(QDate(1980, 5, 2));
    QCOMPARE(p.birthdayText(), QStringLiteral("1980/05/02"));
    QCOMPARE(PatientInfo::birthdayFromText(p.birthdayText()), p.birthday());
}
