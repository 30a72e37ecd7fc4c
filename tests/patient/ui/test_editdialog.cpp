/*
 * Drives EditDialog through its child widgets, found by object name, and checks what the dialog
 * shows, what it asks through MessageBox and what reaches RecordDatabase. init gives each test a
 * fresh config file and a database in its own temporary directory. A PatientController loaded for
 * one fixed recording feeds the dialog. Pressing OK runs the input checks, saves the patient and
 * emits editFinish. MessageBox records each question it would show, so tests collect them with
 * takeAsked and can answer ahead with preAnswer.
 */
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include "appconfig.h"
#include "editdialog.h"
#include "messagebox.h"
#include "patientcontroller.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "test_patientui.h"

namespace {

// The serial number and check time that every controller loads. Joined together, they form the
// record key that loadStored reads back.
const QString sn = QStringLiteral("SN1");
const QString checkTime = QStringLiteral("20260301223000");

// Looks up a child by object name and aborts the whole run with qFatal when it is missing. A
// renamed widget therefore stops the tests at once instead of leaving a null pointer.
template<typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget named %s", name);
    return widget;
}

// Pointers to the widgets most tests touch. The combo index matches the PatientInfo unit values: 0
// is imperial and 1 is metric. In imperial the height box holds feet and the second box holds
// inches.
struct Form
{
    explicit Form(EditDialog &dialog)
        : unit(child<QComboBox>(&dialog, "comboBoxUnit"))
        , height(child<QSpinBox>(&dialog, "spinBoxHeight1"))
        , inches(child<QSpinBox>(&dialog, "spinBoxHeight2"))
        , weight(child<QSpinBox>(&dialog, "spinBoxWeight"))
        , birthday(child<QDateEdit>(&dialog, "dateEdit"))
        , name(child<QLineEdit>(&dialog, "editName"))
        , notes(child<QTextEdit>(&dialog, "editRemarks"))
        , ok(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok))
    {
    }
    QComboBox *unit;
    QSpinBox *height;
    QSpinBox *inches;
    QSpinBox *weight;
    QDateEdit *birthday;
    QLineEdit *name;
    QTextEdit *notes;
    QPushButton *ok;
};

// Resets first so that fields from earlier use don't leak in, then fills the patient with a fixed
// birthday. A blank name also marks the patient empty, which makes the dialog fall back to other
// data.
void makePatient(PatientInfo &patient, const QString &name, int unit, double cm, double kg)
{
    patient.reset();
    patient.setName(name);
    patient.setUnit(unit);
    patient.setHeight(cm);
    patient.setWeight(kg);
    patient.setBirthday(QDate(1980, 5, 12));
    patient.setEmpty(name.isEmpty());
}

// The recording's patient as the database has it; empty when it has none.
void loadStored(PatientInfo &patient)
{
    patient.reset();
    RecordDatabase::instance().patientOfRecord(sn + checkTime, patient);
}

} // namespace

void TestEditDialog::init()
{
    // Created for each test, owned here and deleted in cleanup.
    m_dir = new QTemporaryDir;
    AppConfig &config = AppConfig::instance();
    // Removing the file first means every test starts from default settings, including the
    // language and the default patient.
    QFile::remove(AppConfig::defaultPath());
    config.open(AppConfig::defaultPath());
    config.setDataDir(m_dir->path());
    QVERIFY(RecordDatabase::instance().openAt(m_dir->path()));
    // Drops answers and questions left over from an earlier test, so the counts below start at
    // zero.
    MessageBox::clearPreAnswers();
    MessageBox::takeAsked();
}

void TestEditDialog::cleanup()
{
    // The database must be closed before its directory is deleted.
    RecordDatabase::instance().close();
    delete m_dir;
    m_dir = nullptr;
}

void TestEditDialog::checksRunInOrder_data()
{
    QTest::addColumn<int>("birthdayInDays");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("message");

    const QString birthday = QStringLiteral("Please enter the correct birthday");
    const QString weight = QStringLiteral("Please enter the correct weight");
    const QString height = QStringLiteral("Please enter the correct height");
    // The checks run in order (birthday, then weight, then height) and stop at the first failure.
    // A future birthday is reported even with zero height and weight. In imperial, a zero weight
    // is reported before a zero height. 0 ft 3 in passes, so inches alone count as a height.
    QTest::newRow("born today is accepted") << 0 << 1 << 170 << 0 << 70 << QString();
    QTest::newRow("born tomorrow is refused before all else") << 1 << 1 << 0 << 0 << 0 << birthday;
    QTest::newRow("5 ft 0 in and 0 lbs: weight before height") << 0 << 0 << 5 << 0 << 0 << weight;
    QTest::newRow("imperial without feet or inches") << 0 << 0 << 0 << 0 << 150 << height;
    QTest::newRow("imperial inches alone are a height") << 0 << 0 << 0 << 3 << 150 << QString();
    QTest::newRow("metric height 0") << 0 << 1 << 0 << 0 << 70 << height;
}

void TestEditDialog::checksRunInOrder()
{
    QFETCH(int, birthdayInDays);
    QFETCH(int, unit);
    QFETCH(int, height);
    QFETCH(int, inches);
    QFETCH(int, weight);
    QFETCH(QString, message);

    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    QSignalSpy finished(&dialog, &EditDialog::editFinish);
    dialog.show();
    Form form(dialog);
    form.name->setText(QStringLiteral("Ada"));
    form.unit->setCurrentIndex(unit);
    // The birthday is set relative to today, so each row means the same whatever day it runs.
    form.birthday->setDate(QDate::currentDate().addDays(birthdayInDays));
    form.height->setValue(height);
    form.inches->setValue(inches);
    form.weight->setValue(weight);
    form.ok->click();

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    PatientInfo stored;
    loadStored(stored);
    // On success: nothing was asked, the dialog closed itself, editFinish fired once and the name
    // reached the database.
    if (message.isEmpty()) {
        QVERIFY(asked.isEmpty());
        QCOMPARE(finished.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(stored.name(), QStringLiteral("Ada"));
        return;
    }
    // On failure: exactly one OK-only message, the dialog stays open, and neither the controller's
    // patient nor the database has changed.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Message"));
    QCOMPARE(asked.first().text, message);
    QCOMPARE(asked.first().buttons, int(MessageBox::Ok));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(controller.patient()->isEmpty());
    QVERIFY(stored.isEmpty());
}

void TestEditDialog::opensFromTheRightPatient_data()
{
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<int>("shownUnit");
    QTest::addColumn<int>("shownHeight");

    // The recording's own patient is used when it is not empty. Otherwise the default patient is
    // shown, here 180 cm in imperial, so the height box holds 5 feet. With neither, the unit
    // follows the language (0 gives imperial, 1 gives metric) and the height is 0.
    QTest::newRow("the recording's own details") << "Own" << "Default" << 0 << "Own" << 1 << 170;
    QTest::newRow("the default patient when the recording has none") << "" << "Default" << 0 << "Default" << 0 << 5;
    QTest::newRow("neither, in English: imperial") << "" << "" << 0 << "" << 0 << 0;
    QTest::newRow("neither, in Chinese: metric") << "" << "" << 1 << "" << 1 << 0;
}

void TestEditDialog::opensFromTheRightPatient()
{
    QFETCH(QString, ownName);
    QFETCH(QString, defaultName);
    QFETCH(int, language);
    QFETCH(QString, shownName);
    QFETCH(int, shownUnit);
    QFETCH(int, shownHeight);

    AppConfig &config = AppConfig::instance();
    config.setLanguage(language);
    // The default patient is imperial at 180 cm and the recording's own patient is metric at 170
    // cm. The shown unit and height therefore reveal which one the dialog used.
    makePatient(config.defaultPatient(), defaultName, PatientInfo::Imperial, 180, 80);
    PatientController controller;
    controller.load(sn, checkTime);
    makePatient(*controller.patient(), ownName, PatientInfo::Metric, 170, 60);

    EditDialog dialog(&controller);
    Form form(dialog);
    QCOMPARE(form.name->text(), shownName);
    QCOMPARE(form.unit->currentIndex(), shownUnit);
    QCOMPARE(form.height->value(), shownHeight);
    // The inches box is hidden exactly when metric is shown.
    QCOMPARE(form.inches->isHidden(), shownUnit == PatientInfo::Metric);
}

void TestEditDialog::unitSwitchConverts_data()
{
    QTest::addColumn<double>("cm");
    QTest::addColumn<double>("kg");
    QTest::addColumn<int>("feet");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("pounds");
    QTest::addColumn<int>("backCm");
    QTest::addColumn<int>("backKg");

    // Switching to imperial converts through whole inches: 180 cm is 70.87 in, which rounds to 71
    // in, or 5 ft 11 in. 80 kg becomes 176 lbs. Switching back converts the shown imperial values,
    // so 71 in comes back as 180 cm.
    QTest::newRow("180 cm 80 kg") << 180.0 << 80.0 << 5 << 11 << 176 << 180 << 80;
    // 152.3 cm is 59.96 in, which rounds to 60 in, or 5 ft 0 in. Converted back from 60 in it
    // becomes 152, not the original 152.3.
    QTest::newRow("152.3 cm rounds up to 5 ft 0 in") << 152.3 << 70.0 << 5 << 0 << 154 << 152 << 70;
}

void TestEditDialog::unitSwitchConverts()
{
    QFETCH(double, cm);
    QFETCH(double, kg);
    QFETCH(int, feet);
    QFETCH(int, inches);
    QFETCH(int, pounds);
    QFETCH(int, backCm);
    QFETCH(int, backKg);

    PatientController controller;
    controller.load(sn, checkTime);
    makePatient(*controller.patient(), QStringLiteral("Ada"), PatientInfo::Metric, cm, kg);
    EditDialog dialog(&controller);
    Form form(dialog);

    // Index 0 is imperial. The suffixes and the visibility of the inches box follow the unit.
    form.unit->setCurrentIndex(0);
    QCOMPARE(form.height->value(), feet);
    QCOMPARE(form.inches->value(), inches);
    QCOMPARE(form.weight->value(), pounds);
    QCOMPARE(form.weight->suffix(), QStringLiteral("lbs"));
    QVERIFY(!form.inches->isHidden());

    form.unit->setCurrentIndex(1);
    QCOMPARE(form.height->value(), backCm);
    QCOMPARE(form.weight->value(), backKg);
    QCOMPARE(form.height->suffix(), QStringLiteral("cm"));
    QVERIFY(form.inches->isHidden());
}

void TestEditDialog::imperialEntryIsStoredMetric()
{
    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    dialog.show();
    Form form(dialog);
    // With default settings and no patient, the dialog opens in imperial.
    QCOMPARE(form.unit->currentIndex(), 0);
    form.height->setValue(5);
    form.inches->setValue(11);
    form.weight->setValue(154);
    form.ok->click();

    PatientInfo stored;
    loadStored(stored);
    QVERIFY(!stored.isEmpty());
    // The chosen unit is kept, but the values are stored in metric. 5 ft 11 in comes back as 180.0
    // cm, while 154 lbs keeps its fractional kilograms.
    QCOMPARE(stored.unit(), int(PatientInfo::Imperial));
    QCOMPARE(stored.height(), 180.0);
    QVERIFY(qAbs(stored.weight() - 69.8532296) < 1e-6);
}

void TestEditDialog::untouchedMetricValuesKeepTheirDecimals_data()
{
    QTest::addColumn<double>("storedKg");
    QTest::addColumn<int>("typedKg");
    QTest::addColumn<double>("savedKg");

    // A metric weight the user leaves alone is saved with its decimals, and a typed one is saved
    // as the whole number typed. A stored value beyond the spin box range is clamped when shown,
    // and that clamped 300 is what gets saved.
    QTest::newRow("left alone") << 69.853 << -1 << 69.853;
    QTest::newRow("typed over") << 69.853 << 72 << 72.0;
    QTest::newRow("beyond the box: saved as shown") << 450.0 << -1 << 300.0;
}

void TestEditDialog::untouchedMetricValuesKeepTheirDecimals()
{
    QFETCH(double, storedKg);
    QFETCH(int, typedKg);
    QFETCH(double, savedKg);

    PatientController controller;
    controller.load(sn, checkTime);
    makePatient(*controller.patient(), QStringLiteral("Ada"), PatientInfo::Metric, 170, storedKg);
    EditDialog dialog(&controller);
    dialog.show();
    Form form(dialog);
    // A typedKg of -1 in the row means the box is left untouched.
    if (typedKg >= 0)
        form.weight->setValue(typedKg);
    form.ok->click();

    PatientInfo stored;
    loadStored(stored);
    QCOMPARE(stored.weight(), savedKg);
}

void TestEditDialog::completionFillsTheChosenPerson()
{
    PatientInfo ada;
    makePatient(ada, QStringLiteral("Ada"), PatientInfo::Metric, 165, 55);
    ada.setSex(1);
    ada.setUserId(QStringLiteral("A-1"));
    ada.setPhysician(QStringLiteral("Dr. Kim"));
    // Stores Ada among the patients that the name completer searches.
    QVERIFY(RecordDatabase::instance().saveSearchPatient(ada));

    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    Form form(dialog);
    QCOMPARE(form.unit->currentIndex(), 0);
    QCompleter *completer = form.name->completer();
    QVERIFY(completer);
    // A lowercase prefix still finds Ada, so matching ignores case.
    completer->setCompletionPrefix(QStringLiteral("ad"));
    const QModelIndex row = completer->completionModel()->index(0, 0);
    QVERIFY(row.isValid());
    // Emits activated as a user's pick would. The dialog then fills every field from the stored
    // person.
    emit completer->activated(row);

    QCOMPARE(form.name->text(), QStringLiteral("Ada"));
    QCOMPARE(child<QLineEdit>(&dialog, "editID")->text(), QStringLiteral("A-1"));
    QCOMPARE(child<QLineEdit>(&dialog, "editPhysician")->text(), QStringLiteral("Dr. Kim"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_gender")->currentIndex(), 1);
    QCOMPARE(form.birthday->date(), QDate(1980, 5, 12));
    // Picking the person also switches the unit to the person's metric, away from the imperial
    // unit the dialog opened with.
    QCOMPARE(form.unit->currentIndex(), 1);
    QCOMPARE(form.height->value(), 165);
    QCOMPARE(form.weight->value(), 55);
}

void TestEditDialog::typedThirdLineBreakHasNoEffect()
{
    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    Form form(dialog);
    // Types a, b and c, each followed by Return. The third Return is ignored, so d lands on the
    // third line, because notes hold at most three lines.
    QTest::keyClicks(form.notes, QStringLiteral("a"));
    QTest::keyClick(form.notes, Qt::Key_Return);
    QTest::keyClicks(form.notes, QStringLiteral("b"));
    QTest::keyClick(form.notes, Qt::Key_Return);
    QTest::keyClicks(form.notes, QStringLiteral("c"));
    QTest::keyClick(form.notes, Qt::Key_Return);
    QTest::keyClicks(form.notes, QStringLiteral("d"));
    QCOMPARE(form.notes->toPlainText(), QStringLiteral("a\nb\ncd"));
}

void TestEditDialog::pastedNoteIsTrimmed_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursorAt");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    const QString x250(250, QLatin1Char('x'));
    // A paste is cut so that the whole note stays within 200 characters and three lines, and the
    // cursor ends after what was actually inserted. For example, with 11 characters already
    // present only 189 of the 250 fit, leaving the cursor at 5 + 189 = 194.
    QTest::newRow("250 characters keep 200") << "" << 0 << x250 << QString(200, 'x') << 200;
    QTest::newRow("the note around a paste stays")
        << "hello world" << 5 << x250 << QStringLiteral("hello") + QString(189, 'x') + QStringLiteral(" world") << 194;
    // Line breaks beyond the third line are dropped but their text is kept. So 1\n2\n3\n4 becomes
    // 1\n2\n34, with the cursor at its end, position 6.
    QTest::newRow("line breaks past the third line go, their text stays")
        << "" << 0 << "1\n2\n3\n4" << "1\n2\n34" << 6;
    // A full note takes nothing, and the cursor stays where it was.
    QTest::newRow("a full note takes nothing more") << QString(200, 'y') << 100 << "zz" << QString(200, 'y') << 100;
}

void TestEditDialog::pastedNoteIsTrimmed()
{
    QFETCH(QString, before);
    QFETCH(int, cursorAt);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    Form form(dialog);
    form.notes->setPlainText(before);
    QTextCursor cursor = form.notes->textCursor();
    cursor.setPosition(cursorAt);
    form.notes->setTextCursor(cursor);
    form.notes->insertPlainText(pasted);

    QCOMPARE(form.notes->toPlainText(), after);
    QCOMPARE(form.notes->textCursor().position(), cursorAfter);
}

void TestEditDialog::failedSaveIsReportedAndChangesNothing()
{
    PatientController controller;
    controller.load(sn, checkTime);
    EditDialog dialog(&controller);
    QSignalSpy finished(&dialog, &EditDialog::editFinish);
    dialog.show();
    Form form(dialog);
    form.name->setText(QStringLiteral("Eve"));
    form.unit->setCurrentIndex(1);
    form.height->setValue(170);
    form.weight->setValue(60);
    // Closing the database makes the save fail.
    RecordDatabase::instance().close();
    form.ok->click();

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    // A failed save shows one critical message and leaves the dialog open. It also does not write
    // the typed name into the controller's patient.
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(controller.patient()->isEmpty());
    QVERIFY(controller.patient()->name().isEmpty());
}

void TestEditDialog::otherWorkstationsEditIsNotSilentlyReplaced_data()
{
    QTest::addColumn<bool>("otherSaves");   // another workstation saves while the dialog is open
    QTest::addColumn<int>("answer");        // 0: no question expected
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");     // in the dialog afterwards, when it stays open

    QTest::newRow("nobody else saved: no question") << false << 0 << "Ann" << "";
    QTest::newRow("told, replaced with mine") << true << int(MessageBox::Yes) << "Ann" << "";
    QTest::newRow("told, theirs kept and shown") << true << int(MessageBox::No) << "Bob" << "Bob";
}

void TestEditDialog::otherWorkstationsEditIsNotSilentlyReplaced()
{
    QFETCH(bool, otherSaves);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    PatientController first;
    first.load(sn, checkTime);
    // A first save, so the recording already has a stored patient when the dialog opens.
    makePatient(*first.patient(), QStringLiteral("Old"), 1, 170, 60);
    QCOMPARE(first.save(), PatientController::SaveResult::Saved);

    PatientController here;
    here.load(sn, checkTime);
    EditDialog dialog(&here);
    dialog.show();
    // Another controller saves between the dialog opening and OK. It goes out of scope before the
    // click.
    if (otherSaves) {
        PatientController other;
        other.load(sn, checkTime);
        other.patient()->setName(QStringLiteral("Bob"));
        QCOMPARE(other.save(), PatientController::SaveResult::Saved);
    }
    Form form(dialog);
    form.name->setText(QStringLiteral("Ann"));
    // The answer is set before OK asks its question.
    if (answer)
        MessageBox::preAnswer(answer);
    form.ok->click();

    // Only a conflicting save asks. Yes overwrites it with the dialog's Ann. No keeps Bob, shows
    // him in the dialog and leaves it open.
    QCOMPARE(MessageBox::takeAsked().size(), answer ? 1 : 0);
    PatientInfo back;
    loadStored(back);
    QCOMPARE(back.name(), stored);
    QCOMPARE(dialog.isVisible(), !shown.isEmpty());
    if (shown.isEmpty())
        return;
    QCOMPARE(form.name->text(), shown);
    // Told once: the next OK saves what the dialog now shows.
    form.ok->click();
    QVERIFY(MessageBox::takeAsked().isEmpty());
    QVERIFY(!dialog.isVisible());
}
