/*
 * Edits the patient of the open recording. The form is filled from the controller's patient, else
 * the configured default patient, else blanks in a unit chosen by language; picking a completer
 * entry refills it. OK validates, then save copies the form into the controller and saves,
 * restoring the previous copy when the save does not succeed. On a conflict, confirmReplacing lets
 * the user overwrite the other workstation's details or load them. Remarks stay within 200
 * characters and three lines by trimming only the newly inserted text.
 */
#include "editdialog.h"
#include "ui_editdialog.h"

#include "appconfig.h"
#include "messagebox.h"
#include "patientcompleter.h"
#include "patientcontroller.h"
#include "patientinfo.h"
#include "unitentry.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {
// The report has room for this much of a note.
constexpr int maxRemarkChars = 200;
constexpr int maxRemarkBreaks = 2;   // three lines

// What of an insertion fits beside the text already there: line breaks past
// the limit are dropped, the rest is cut at the length limit. Judging the
// inserted part only means a pasted block is trimmed, never the note
// already written around it.
QString fitRemark(const QString &rest, const QString &inserted)
{
    // For example, with 190 characters and one newline already present, inserting "abc\ndef\nghi"
    // gives room 10 and one break. That yields "abc\ndefghi": the second newline is dropped and
    // the loop stops at 10 characters.
    int breaksLeft = qMax(0, maxRemarkBreaks - int(rest.count(QLatin1Char('\n'))));
    const int room = qMax(0, maxRemarkChars - int(rest.size()));
    QString fitted;
    for (const QChar c : inserted) {
        // When there is no room left, nothing of the insertion is kept.
        if (fitted.size() >= room)
            break;
        if (c == QLatin1Char('\n')) {
            if (breaksLeft == 0)
                continue;
            --breaksLeft;
        }
        fitted.append(c);
    }
    return fitted;
}
} // namespace

EditDialog::EditDialog(PatientController *controller, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EditDialog>())
    , m_controller(controller)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_units = new UnitEntry(m_ui->spinBoxHeight1, m_ui->spinBoxHeight2, m_ui->spinBoxWeight, this);

    const AppConfig &config = AppConfig::instance();
    m_ui->dateEdit->setDisplayFormat(config.dateFormat());
    m_ui->dateEdit->setLocale(config.dateLocale());

    const PatientInfo &own = *m_controller->patient();
    const PatientInfo &fallback = config.defaultPatient();
    // The controller's patient wins, then the configured default; if both are empty, the empty own
    // patient is used.
    const PatientInfo &source = !own.isEmpty() ? own : (!fallback.isEmpty() ? fallback : own);
    int unit = source.unit();
    if (own.isEmpty() && fallback.isEmpty())
        unit = config.language() == AppConfig::Chinese ? PatientInfo::Metric : PatientInfo::Imperial;
    fill(source, unit);

    m_completer = new PatientCompleter(this);
    m_ui->editName->setCompleter(m_completer);
    connect(m_completer, QOverload<const QModelIndex &>::of(&QCompleter::activated), this,
            &EditDialog::selectPatient);
    connect(m_ui->editRemarks, &QTextEdit::textChanged, this, &EditDialog::onRemarkEditTextChanged);
    connect(m_ui->editRemarks->document(), &QTextDocument::contentsChange, this, &EditDialog::noteRemarkChange);
}

EditDialog::~EditDialog() = default;

void EditDialog::fill(const PatientInfo &patient, int unit)
{
    m_ui->editName->setText(patient.name());
    // A negative sex leaves no selection, 0 picks the first entry, and any other value picks the
    // second.
    m_ui->comboBox_gender->setCurrentIndex(patient.sex() < 0 ? -1 : (patient.sex() == 0 ? 0 : 1));
    // An invalid birthday leaves the date edit at whatever date it already shows.
    if (patient.birthday().isValid())
        m_ui->dateEdit->setDate(patient.birthday());
    {
        // A note stored longer than the limit stays whole until it is edited.
        const QSignalBlocker quiet(m_ui->editRemarks);
        m_ui->editRemarks->setPlainText(patient.remarks());
    }
    m_ui->editID->setText(patient.userId());
    m_ui->editPhysician->setText(patient.physician());
    {
        const QSignalBlocker quiet(m_ui->comboBoxUnit);
        // Blocked so switchTo does not convert the previous values before showPerson sets the new
        // ones.
        m_ui->comboBoxUnit->setCurrentIndex(unit == PatientInfo::Metric ? 1 : 0);
    }
    if (patient.isEmpty())
        m_units->showPerson(0.0, 0.0, unit);
    else
        m_units->showPerson(patient.height(), patient.weight(), unit);
}

void EditDialog::selectPatient(const QModelIndex &index)
{
    PatientInfo found;
    // When the lookup fails, the form stays as it was.
    if (m_completer->lookUp(index, found))
        fill(found, found.unit());
}

void EditDialog::on_comboBoxUnit_currentIndexChanged(int index)
{
    m_units->switchTo(index == 1 ? PatientInfo::Metric : PatientInfo::Imperial);
}

void EditDialog::noteRemarkChange(int position, int /*removed*/, int added)
{
    // The code relies on contentsChange arriving before textChanged, so the position and count are
    // ready when the text is checked.
    m_remarkChangeAt = position;
    m_remarkChangeAdded = added;
}

void EditDialog::onRemarkEditTextChanged()
{
    // insertText below emits textChanged again; this flag keeps that from re-entering the check.
    if (m_fittingRemarks)
        return;
    const QString text = m_ui->editRemarks->toPlainText();
    // The document reports one character too many when it is replaced whole.
    const int start = qBound(0, m_remarkChangeAt, int(text.size()));
    // Clamping absorbs that extra character. For example, a whole replacement with 5 characters
    // reports 6 added, which becomes 5.
    const int added = qBound(0, m_remarkChangeAdded, int(text.size()) - start);
    const QString inserted = text.mid(start, added);
    // The text with the insertion removed is what the limits are measured against.
    const QString fitted = fitRemark(text.left(start) + text.mid(start + added), inserted);
    if (fitted == inserted)
        return;
    m_fittingRemarks = true;
    QTextCursor cursor(m_ui->editRemarks->document());
    cursor.setPosition(start);
    // The inserted part is selected and replaced by its fitted form, and the caret is left after
    // it.
    cursor.setPosition(start + added, QTextCursor::KeepAnchor);
    cursor.insertText(fitted);
    m_ui->editRemarks->setTextCursor(cursor);
    m_fittingRemarks = false;
}

void EditDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Any button other than OK closes the dialog without saving.
    if (m_ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    if (!checkInput())
        return;
    // The loop retries after the user chooses to replace, because replaceTheirs has made their row
    // the expected one.
    for (;;) {
        switch (save()) {
        case PatientController::SaveResult::Saved:
            emit editFinish();
            accept();
            return;
        case PatientController::SaveResult::Failed:
            MessageBox::critical(this, tr("Message"), tr("The patient details could not be saved."), MessageBox::Ok);
            return;
        case PatientController::SaveResult::ChangedElsewhere:
            // Declining leaves the dialog open, now showing their details.
            if (!confirmReplacing())
                return;
            break;
        }
    }
}

bool EditDialog::checkInput()
{
    const QString problem = m_units->inputProblem("EditDialog", m_ui->dateEdit->date());
    if (problem.isEmpty())
        return true;
    MessageBox::information(this, tr("Message"), problem, MessageBox::Ok);
    return false;
}

// Several workstations on one clinic server may edit the same night's
// patient: the later save wins only once its user has been told.
bool EditDialog::confirmReplacing()
{
    const PatientInfo &theirs = m_controller->theirs();
    // A blank name is shown as a placeholder so the question still reads sensibly.
    const QString name = theirs.name().trimmed().isEmpty() ? tr("(no name)") : theirs.name();
    const QMap<int, QString> labels = {
        {MessageBox::Yes, tr("Replace With Mine")},
        {MessageBox::No, tr("Show Theirs")},
    };
    const int answer = MessageBox::show(
        this, QMessageBox::Warning, tr("Message"),
        tr("Another workstation changed this night's patient details after you opened them (the patient is now "
           "\"%1\").\n\nReplace them with yours?").arg(name),
        MessageBox::Yes | MessageBox::No, labels, MessageBox::No);
    if (answer == MessageBox::Yes) {
        m_controller->replaceTheirs();
        return true;
    }
    // Their details shown instead of yours; a second OK saves without asking.
    m_controller->load(m_controller->sn(), m_controller->checkTime());
    fill(*m_controller->patient(), m_controller->patient()->unit());
    // Emitted as after a save, because the controller's patient has changed.
    emit editFinish();
    return false;
}

PatientController::SaveResult EditDialog::save()
{
    PatientInfo entered;
    entered.setName(m_ui->editName->text());
    // A combo index of -1, meaning nothing is chosen, is stored as the sex.
    entered.setSex(m_ui->comboBox_gender->currentIndex());
    entered.setBirthday(m_ui->dateEdit->date());
    entered.setRemarks(m_ui->editRemarks->toPlainText());
    // Marked non-empty so that the controller's save does not refuse it as an empty patient.
    entered.setEmpty(false);
    entered.setUserId(m_ui->editID->text());
    entered.setPhysician(m_ui->editPhysician->text());
    entered.setUnit(m_units->unit());
    entered.setHeight(m_units->heightCm());
    entered.setWeight(m_units->weightKg());

    // The report shows the controller's copy: it must not show details
    // that never reached the database.
    PatientInfo *patient = m_controller->patient();
    PatientInfo previous;
    // A copy is kept so a conflict or failure can put the controller's patient back.
    previous.copyFrom(*patient);
    patient->copyFrom(entered);
    const PatientController::SaveResult result = m_controller->save();
    if (result != PatientController::SaveResult::Saved)
        patient->copyFrom(previous);
    return result;
}
