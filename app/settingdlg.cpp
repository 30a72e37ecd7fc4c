#include "settingdlg.h"
#include "ui_settingdlg.h"

#include "appconfig.h"
#include "branchcodes.h"
#include "messagebox.h"
#include "movefilethread.h"
#include "patientcompleter.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "secretstore.h"
#include "servercopyrun.h"
#include "storagelocationbox.h"
#include "storeopener.h"
#include "unitentry.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// Codes outside the list of languages run in English.
int languageInUse(int code)
{
    return code >= AppConfig::English && code <= AppConfig::French ? code : AppConfig::English;
}

void setItemData(QComboBox *combo, std::initializer_list<int> values)
{
    int index = 0;
    for (const int value : values)
        combo->setItemData(index++, value);
}

// The date edit's lowest date stands for a birthday nobody entered and shows
// as an empty box.
const QDate birthdayNotEntered(1900, 1, 1);
const QString blank = QStringLiteral(" ");

void selectByData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}
} // namespace

SettingDlg::SettingDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SettingDlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_ui->progressBar->hide();
    m_units = new UnitEntry(m_ui->spinBoxHeight1, m_ui->spinBoxHeight2, m_ui->spinBoxWeight, this);
    // The default patient holds only what the user entered: a box left at its
    // lowest value shows empty and stores "not entered".
    m_ui->dateEdit->setMinimumDate(birthdayNotEntered);
    m_ui->dateEdit->setSpecialValueText(blank);
    m_ui->dateEdit->calendarWidget()->installEventFilter(this);
    m_ui->spinBoxHeight1->setSpecialValueText(blank);
    m_ui->spinBoxWeight->setSpecialValueText(blank);
    connect(m_ui->spinBoxHeight1, QOverload<int>::of(&QSpinBox::valueChanged), this, &SettingDlg::showInchesBlank);

    // The numbers are the codes kept in the configuration.
    setItemData(m_ui->comboBox_language, {0, 1, 2, 3, 4, 5});
    setItemData(m_ui->cmbSpO2YRange, {1, 2, 3, 4});
    setItemData(m_ui->cmbPrYRange, {2, 1});

    const AppConfig &config = AppConfig::instance();
    m_ui->dateEdit->setDisplayFormat(config.dateFormat());
    m_ui->dateEdit->setLocale(config.dateLocale());
    fillPatient(config.defaultPatient());
    selectByData(m_ui->comboBox_language, languageInUse(config.selectedLanguage()));
    selectByData(m_ui->cmbSpO2YRange, config.spo2YRange());
    selectByData(m_ui->cmbPrYRange, config.prYRange());
    m_ui->checkBox_clinicalPage->setChecked(config.showsClinicalPage());
    m_ui->editDataDir->setText(config.dataDir());
    if (BranchCodes::hasNeutralBranding(config.branchCode())) {
        m_ui->comboBox_language->hide();
        m_ui->label_language->hide();
    }

    m_location = new StorageLocationBox(SecretStore::current(), this);
    m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->groupData) + 1, m_location);
    m_location->showLocation(config.clinicServer());
    connect(m_location, &StorageLocationBox::copyRequested, this, &SettingDlg::copyToServer);

    m_completer = new PatientCompleter(this);
    m_ui->editName->setCompleter(m_completer);
    connect(m_completer, QOverload<const QModelIndex &>::of(&QCompleter::activated), this,
            &SettingDlg::selectPatient);

    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &SettingDlg::onTimeOut);
}

SettingDlg::~SettingDlg()
{
    // A thread object must not die while it runs.
    if (m_mover)
        m_mover->wait();
}

// An empty birthday would open the calendar in January 1900, a century
// from any date a user is likely to pick.
bool SettingDlg::eventFilter(QObject *watched, QEvent *event)
{
    QCalendarWidget *calendar = m_ui->dateEdit->calendarWidget();
    if (watched == calendar && event->type() == QEvent::Show && m_ui->dateEdit->date() == birthdayNotEntered)
        calendar->setCurrentPage(2000, 1);
    return QDialog::eventFilter(watched, event);
}

void SettingDlg::fillPatient(const PatientInfo &patient)
{
    m_ui->editName->setText(patient.name());
    m_ui->editID->setText(patient.userId());
    m_ui->editPhysician->setText(patient.physician());
    m_ui->comboBox->setCurrentIndex(patient.sex() < 0 ? -1 : (patient.sex() == 0 ? 0 : 1));
    m_ui->dateEdit->setDate(patient.birthday().isValid() ? patient.birthday() : birthdayNotEntered);
    const int unit = patient.unit() == PatientInfo::Metric ? PatientInfo::Metric : PatientInfo::Imperial;
    {
        const QSignalBlocker quiet(m_ui->comboBoxUnit);
        m_ui->comboBoxUnit->setCurrentIndex(unit);
    }
    m_units->showPerson(patient.height(), patient.weight(), unit);
    showInchesBlank();
}

void SettingDlg::showInchesBlank()
{
    // Inches read empty only beside empty feet: 5 feet shows as 5' 0''.
    const bool noFeet = m_ui->spinBoxHeight1->value() == 0;
    m_ui->spinBoxHeight2->setSpecialValueText(noFeet ? blank : QString());
}

void SettingDlg::selectPatient(const QModelIndex &index)
{
    PatientInfo found;
    if (m_completer->lookUp(index, found))
        fillPatient(found);
}

void SettingDlg::on_comboBoxUnit_currentIndexChanged(int index)
{
    m_units->switchTo(index == 1 ? PatientInfo::Metric : PatientInfo::Imperial);
    showInchesBlank();
}

void SettingDlg::on_btnDataDir_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Save in"), m_ui->editDataDir->text(),
                                                          QFileDialog::ShowDirsOnly);
    if (!dir.isEmpty())
        m_ui->editDataDir->setText(dir);
}

void SettingDlg::on_buttonBox_accepted()
{
    if (m_moving || !checkInput() || !storeLocation())
        return;
    storeSettings();
    changeDataDir();
}

void SettingDlg::on_buttonBox_rejected()
{
    reject();
}

bool SettingDlg::checkInput()
{
    // Height and weight may stay empty here: a name alone is a default patient.
    if (m_ui->dateEdit->date() <= QDate::currentDate())
        return true;
    MessageBox::information(this, tr("Message"), tr("Please enter the correct birthday"), MessageBox::Ok);
    return false;
}

void SettingDlg::storeSettings()
{
    AppConfig &config = AppConfig::instance();
    PatientInfo patient;
    patient.copyFrom(config.defaultPatient());
    patient.setName(m_ui->editName->text());
    const int sex = m_ui->comboBox->currentIndex();
    patient.setSex(sex < 0 ? PatientInfo::sexNotEntered : sex);
    const QDate birthday = m_ui->dateEdit->date();
    patient.setBirthday(birthday == birthdayNotEntered ? QDate() : birthday);
    patient.setUserId(m_ui->editID->text());
    patient.setPhysician(m_ui->editPhysician->text());
    patient.setUnit(m_units->unit());
    patient.setHeight(m_units->isHeightMissing() ? -1.0 : m_units->heightCm());
    patient.setWeight(m_units->isWeightMissing() ? -1.0 : m_units->weightKg());
    // Only a named person stands in for the recordings' own patients; a
    // visit to change the language must not invent one.
    const bool named = !patient.name().trimmed().isEmpty() || !patient.userId().trimmed().isEmpty()
        || !patient.physician().trimmed().isEmpty();
    patient.setEmpty(!named);

    config.setSpo2YRange(m_ui->cmbSpO2YRange->currentData().toInt());
    config.setPrYRange(m_ui->cmbPrYRange->currentData().toInt());
    config.setShowsClinicalPage(m_ui->checkBox_clinicalPage->isChecked());

    const int language = m_ui->comboBox_language->currentData().toInt();
    if (language != languageInUse(config.language()))
        MessageBox::information(this, tr("Message"),
                                tr("The language setting is successful, please restart the software to take effect"),
                                MessageBox::Ok);
    config.setSelectedLanguage(language);

    if (!patient.name().trimmed().isEmpty())
        RecordDatabase::instance().saveSearchPatient(patient);
    config.setDefaultPatient(patient);
    emit unitTypeChange();
}

// The place takes effect at the next start: the window, the recorder's
// downloads and the cloud helper all hold the open store.
bool SettingDlg::storeLocation()
{
    QString uri;
    if (!m_location->store(uri))
        return false;
    AppConfig &config = AppConfig::instance();
    QStringList notes;
    if (uri != config.clinicServer()) {
        config.setClinicServer(uri);
        config.save();
        notes << tr("Nocturnix keeps its nights in the new place from its next start.");
    }
    if (!uri.isEmpty() && !m_location->password().isEmpty() && !m_location->keptPassword())
        notes << tr("The password could not be kept in the desktop's secret store and was not kept anywhere else; "
                    "Nocturnix asks for it at each start.");
    if (!notes.isEmpty())
        MessageBox::information(this, tr("Message"), notes.join(QLatin1Char('\n')), MessageBox::Ok);
    return true;
}

void SettingDlg::copyToServer()
{
    const StorageLocation server = m_location->location();
    if (!server.isServer() || !server.isValid()) {
        MessageBox::information(this, tr("Message"), tr("Please enter the name of the database on the clinic server."),
                                MessageBox::Ok);
        return;
    }
    ServerCopyRun copy(this);
    copy.run(server, m_location->password(), AppConfig::instance().dataDir());
}

void SettingDlg::changeDataDir()
{
    const QString oldDir = AppConfig::instance().dataDir();
    const QString newDir = m_ui->editDataDir->text();
    if (DataDirAccess::isSame(newDir, oldDir)) {
        finish();
        return;
    }
    // Checked before anything is created: a refused choice leaves no trace.
    if (DataDirAccess::isInside(newDir, oldDir)) {
        MessageBox::information(this, tr("Message"), tr("Can not select subdirectory."), MessageBox::Ok);
        return;
    }
    if (!DataDirAccess::prepare(newDir)) {
        DataDirAccess::reportDenied(this);
        return;
    }
    // Its own database would stay in charge there and hide every moved night.
    if (DataDirAccess::holdsDatabase(newDir)) {
        MessageBox::information(this, tr("Message"),
                                tr("The selected directory already holds a database. Please select another directory."),
                                MessageBox::Ok);
        return;
    }
    // Refused before anything is touched: a copy that runs out of room
    // half-way would only be undone again.
    const MoveFileThread::Space room = MoveFileThread::space(oldDir, newDir, m_moveSteps);
    if (!room.fits()) {
        MessageBox::critical(this, tr("Message"), noSpaceText(newDir, room.needed, room.available), MessageBox::Ok);
        return;
    }
    startMove(oldDir, newDir);
}

void SettingDlg::startMove(const QString &from, const QString &to)
{
    m_moving = true;
    m_oldDir = from;
    // The move closes the database, and with it the memory of a server.
    m_storeBeforeMove = RecordDatabase::instance().location();
    m_newDir.setPath(to);
    m_ui->groupPatient->setEnabled(false);
    m_ui->groupDisplay->setEnabled(false);
    m_ui->btnDataDir->setEnabled(false);
    m_ui->buttonBox->setEnabled(false);

    // Counted in files, not top-level entries: one recorder folder would
    // otherwise be a single step.
    m_filesAlreadyThere = DataDirAccess::countFiles(to);
    m_entryCount = DataDirAccess::countFiles(from);
    m_ui->progressBar->setRange(0, m_entryCount);
    m_ui->progressBar->setValue(0);
    m_ui->progressBar->show();
    m_timer->start();

    // The setting changes only once every file has arrived: a failed move
    // leaves the program on the old directory.
    m_mover = new MoveFileThread(this);
    m_mover->setSource(from);
    m_mover->setDestination(to);
    m_mover->setSteps(m_moveSteps);
    connect(m_mover, &MoveFileThread::moveFinish, this, &SettingDlg::moveFinish);
    m_mover->start();
}

void SettingDlg::onTimeOut()
{
    const int moved = DataDirAccess::countFiles(m_newDir.path()) - m_filesAlreadyThere;
    m_ui->progressBar->setValue(qBound(0, moved, m_entryCount));
}

void SettingDlg::moveFinish()
{
    m_mover->wait();
    const MoveFileThread::Outcome outcome = m_mover->outcome();
    m_mover->deleteLater();
    m_mover = nullptr;
    const QString dir = outcome.moved() ? m_newDir.path() : m_oldDir;
    // Opened afresh here, so the connection belongs to the GUI thread and
    // not to the one that has just ended.
    // On a clinic server the data directory is only its cache: the store
    // stays the server.
    RecordDatabase &db = RecordDatabase::instance();
    db.close();
    const bool opened = m_storeBeforeMove.isServer()
        ? db.openServer(m_storeBeforeMove, dir, RecordDatabase::Repair::Now, StoreOpener::sessionPassword())
        : db.openAt(dir);
    m_timer->stop();
    m_moving = false;

    if (outcome.moved()) {
        m_ui->progressBar->setValue(m_ui->progressBar->maximum());
        // Written down at once: the old place no longer holds the database.
        AppConfig::instance().setDataDir(dir);
        AppConfig::instance().save();
    }
    if (!opened)
        MessageBox::critical(this, tr("Message"), tr("The database could not be opened in %1.").arg(dir),
                             MessageBox::Ok);
    if (!outcome.moved()) {
        endMoving();
        reportFailedMove(outcome);
        return;
    }
    const int left = DataDirAccess::countFiles(m_oldDir);
    if (left > 0)
        MessageBox::information(this, tr("Message"),
                                tr("%n file(s) could not be moved and stayed in %1.", nullptr, left).arg(m_oldDir),
                                MessageBox::Ok);
    finish();
}

// Back to editing, so another directory can be chosen or the dialog closed.
void SettingDlg::endMoving()
{
    m_ui->progressBar->hide();
    m_ui->groupPatient->setEnabled(true);
    m_ui->groupDisplay->setEnabled(true);
    m_ui->btnDataDir->setEnabled(true);
    m_ui->buttonBox->setEnabled(true);
}

void SettingDlg::reportFailedMove(const MoveFileThread::Outcome &outcome)
{
    const QString target = m_newDir.path();
    QString reason;
    switch (outcome.failure) {
    case MoveFileThread::Failure::None:
        return;
    case MoveFileThread::Failure::InsideSource:
        MessageBox::information(this, tr("Message"), tr("Can not select subdirectory."), MessageBox::Ok);
        return;
    case MoveFileThread::Failure::NoSpace:
        MessageBox::critical(this, tr("Message"), noSpaceText(target, outcome.needed, outcome.available),
                             MessageBox::Ok);
        return;
    case MoveFileThread::Failure::NameTaken:
        reason = tr("%1 already holds a different file of the same name.").arg(QDir::toNativeSeparators(outcome.path));
        break;
    case MoveFileThread::Failure::CannotCreate:
        reason = tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(outcome.path));
        break;
    case MoveFileThread::Failure::CannotCopy:
        reason = tr("%1 could not be copied completely.").arg(QDir::toNativeSeparators(outcome.path));
        break;
    }
    const QString to = QDir::toNativeSeparators(target);
    const QString from = QDir::toNativeSeparators(m_oldDir);
    const QString text = outcome.stranded == 0
        ? tr("The data could not be moved to %1: %2 The data directory stays %3, where every file still is.")
              .arg(to, reason, from)
        : tr("The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back "
             "and are still in %1.", nullptr, outcome.stranded)
              .arg(to, reason, from);
    MessageBox::critical(this, tr("Message"), text, MessageBox::Ok);
}

QString SettingDlg::noSpaceText(const QString &dir, qint64 needed, qint64 available) const
{
    const QLocale locale;
    return tr("There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.")
        .arg(QDir::toNativeSeparators(dir),
             locale.formattedDataSize(needed, 1, QLocale::DataSizeTraditionalFormat),
             locale.formattedDataSize(qMax<qint64>(available, 0), 1, QLocale::DataSizeTraditionalFormat));
}

void SettingDlg::finish()
{
    emit endSetting();
    accept();
}

void SettingDlg::closeEvent(QCloseEvent *event)
{
    if (m_moving) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SettingDlg::reject()
{
    // Escape and Cancel land here: a move is never abandoned half done.
    if (m_moving)
        return;
    QDialog::reject();
}
