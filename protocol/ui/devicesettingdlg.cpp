/*
 * Edits a connected recorder's settings in a dialog whose visible parts, captions, ranges and
 * choices come from a SettingsLayout picked by the device's branch code. fill reads the device
 * once. The header gives the code, applyLayout shapes the widgets, and then one of three sources
 * (block A, block B or the legacy parameter strings) becomes a SettingsControls value that is
 * shown in the widgets. Saving turns the widgets back into SettingsControls and sends only what
 * differs from the state shown at open, after checking that the same device still answers. Every
 * device call sets the busy flag first, which blocks Save, Cancel, Esc and closing until it
 * clears.
 */
#include "devicesettingdlg.h"
#include "ui_devicesettingdlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include "branchcodes.h"
#include "devicecontroller.h"
#include "legacysettings.h"
#include "messagebox.h"
#include "protocollog.h"

// Slots named on_<object>_<signal> are connected by name inside setupUi; the button groups, spin
// boxes and timer are wired by hand below.
DeviceSettingDlg::DeviceSettingDlg(DeviceController *controller, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DeviceSettingDlg)
    , m_controller(controller)
    , m_hintTimer(new QTimer(this))
    , m_spo2Sound(new QButtonGroup(this))
    , m_hrSound(new QButtonGroup(this))
    , m_noValue(new QButtonGroup(this))
{
    ui->setupUi(this);
    setWindowTitle(tr("Configure"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A missing stylesheet resource is not an error: the dialog keeps the default style.
    QFile sheet(QStringLiteral(":/qss/devicesettingdlg.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    ui->buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    m_spo2Sound->addButton(ui->rdoSpO2SoundOn);
    m_spo2Sound->addButton(ui->rdoSpO2SoundOff);
    m_hrSound->addButton(ui->rdoHRSoundOn);
    m_hrSound->addButton(ui->rdoHRSoundOff);
    m_noValue->addButton(ui->rdoNoValueHintOn);
    m_noValue->addButton(ui->rdoNoValueHintOff);
    connect(m_spo2Sound, qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), this,
            &DeviceSettingDlg::onBtnGrpSpO2SoundToggle);
    connect(m_hrSound, qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), this,
            &DeviceSettingDlg::onBtnGrpHRSoundToggle);
    connect(m_noValue, qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), this,
            &DeviceSettingDlg::onBtnGrpHRNoValueToggle);
    // All three spin boxes share one snapping slot, which finds its box through sender().
    for (QSpinBox *box : {ui->spinBoxUpThreshold, ui->spinBoxLowThreshold, ui->spinBoxThreshold})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &DeviceSettingDlg::onSpinBoxWithStepValueChanged);
    connect(m_hintTimer, &QTimer::timeout, this, &DeviceSettingDlg::timeout_handle);

    // These are defaults for when the device supplies no value; showControls overwrites only the
    // fields it has.
    ui->cbBoxIntensity->setCurrentIndex(2);
    ui->spinBoxThreshold->setValue(90);
    // Clearing here drops any low-SpO2 hint that setValue(90) produced before m_layout was known;
    // fill recomputes it at the end.
    ui->labelSpO2Hint->clear();
    ui->labelSettingHint->clear();
    fill();
}

void DeviceSettingDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only now are the widths final: a wrapped hint gets the height its text
    // needs at its width, which the layout alone squeezes to one line.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->wordWrap() && label->isVisibleTo(this))
            label->setMinimumHeight(label->heightForWidth(label->width()));
    }
    // Keeps the width and fits the height to the new label minimums.
    resize(width(), sizeHint().height());
}

DeviceSettingDlg::~DeviceSettingDlg()
{
    delete ui;
}

// An empty optional leaves both buttons untouched, so a field the device did not report keeps its
// earlier state.
void DeviceSettingDlg::setRadios(QAbstractButton *on, QAbstractButton *off, const std::optional<bool> &isOn)
{
    if (!isOn)
        return;
    on->setChecked(*isOn);
    off->setChecked(!*isOn);
}

// When neither button is checked this gives nullopt, so an untouched pair reads back as unknown
// rather than as off.
std::optional<bool> DeviceSettingDlg::radios(const QAbstractButton *on, const QAbstractButton *off)
{
    if (on->isChecked())
        return true;
    if (off->isChecked())
        return false;
    return std::nullopt;
}

// setRange clamps the current value into the new bounds; the step affects arrow clicks and the
// snapping slot.
void DeviceSettingDlg::setSpin(QSpinBox *box, const SpinRange &range)
{
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(range.step);
}

// An empty list keeps whatever items the combo box already holds; otherwise the items are
// replaced. Entries with a null context are shown untranslated.
void DeviceSettingDlg::fillChoices(QComboBox *box, const QVector<SettingsChoice> &choices)
{
    if (choices.isEmpty())
        return;
    box->clear();
    for (const SettingsChoice &c : choices) {
        const QString text = c.context ? QCoreApplication::translate(c.context, c.text) : QString::fromLatin1(c.text);
        box->addItem(text, c.value);
    }
}

// A value that is not among the items is logged, and setCurrentIndex(-1) leaves the box with no
// selection, so selectedData later returns nullopt for it.
void DeviceSettingDlg::selectByData(QComboBox *box, const std::optional<int> &value)
{
    if (!value)
        return;
    const int index = box->findData(*value);
    if (index < 0)
        qCWarning(lcProtocol) << "[ERR] cmb idx" << box->objectName() << *value;
    box->setCurrentIndex(index);
}

// toInt gives 0 for item data that is not a number.
std::optional<int> DeviceSettingDlg::selectedData(const QComboBox *box)
{
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentData().toInt();
}

// The picture is scaled to the label's size at this moment and keeps its aspect ratio; a resource
// that fails to load blanks the label.
void DeviceSettingDlg::setPicture(const QString &resource)
{
    const QPixmap picture(resource);
    if (picture.isNull()) {
        ui->labelImage->clear();
        return;
    }
    ui->labelImage->setPixmap(picture.scaled(ui->labelImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Order matters. fillHeader sets m_code and m_layout, which applyLayout needs, and applyLayout
// must set ranges and combo items before showControls selects values in them.
void DeviceSettingDlg::fill()
{
    fillHeader();
    applyLayout();
    switch (m_layout.group) {
    case SettingsGroup::BlockA:
        showControls(BlockASettings::fromBlock(m_controller->configBlockA()).toControls());
        break;
    case SettingsGroup::BlockB:
        showControls(BlockBSettings::fromBlock(m_controller->configBlockB()).toControls());
        break;
    // Any group other than BlockA or BlockB reads the legacy parameter strings, decoded by branch
    // code.
    default:
        showControls(LegacySettings::decode(m_code, m_controller->paramStrings()));
        break;
    }
    // Enabled states depend on the values just shown, so they are computed only after
    // showControls.
    updateSpO2Controls();
    updatePulseControls();
    // Compared with what the controls showed, not with the raw block: an
    // intensity byte of 0 shows "Very weak" and must not be written back
    // as 20 when the user changed nothing.
    if (m_layout.group == SettingsGroup::BlockA)
        m_blockAAtOpen = BlockASettings().withControls(controls());
    else if (m_layout.group == SettingsGroup::BlockB)
        m_blockBAtOpen = BlockBSettings().withControls(controls());
    // This is called directly because setValue does not emit when the value is unchanged. The text
    // also depends on m_layout, which was still unset when the constructor set 90.
    on_spinBoxThreshold_valueChanged(ui->spinBoxThreshold->value());
}

// Besides m_info, the serial number is stored on its own so that Save can tell whether another
// device was connected in the meantime.
void DeviceSettingDlg::fillHeader()
{
    m_info = m_controller->deviceInfo();
    m_code = m_info->branchCode();
    m_snAtOpen = m_info->serialNumber();
    m_layout = SettingsLayout::forBranchCode(m_code);
    ui->labelDevName->setText(BranchCodes::modelName(m_code));
    ui->labelSN->setText(tr("SN:") + m_info->serialNumber());
    ui->labelSoftware->setText(tr("Software Version: V") + m_info->softwareVersion());
}

// nullptr is reached only for a value outside the listed parts.
QWidget *DeviceSettingDlg::partWidget(SettingsPart part) const
{
    switch (part) {
    case SettingsPart::Reminder: return ui->grpBoxReminder;
    case SettingsPart::Vibration: return ui->gBoxVibration;
    case SettingsPart::SpO2: return ui->gBoxSpO2;
    case SettingsPart::SpO2Switch: return ui->widSpO2VSwitch;
    case SettingsPart::SpO2Sound: return ui->widSpO2Sound;
    case SettingsPart::PulseRate: return ui->gBoxHeartRate;
    case SettingsPart::PulseSwitch: return ui->widPrVSwitch;
    case SettingsPart::PulseSound: return ui->widHRSound;
    case SettingsPart::NoValue: return ui->grpNoValue;
    case SettingsPart::Moving: return ui->grpMoving;
    case SettingsPart::ScreenMode: return ui->widScreenMode;
    case SettingsPart::ScreenBrightness: return ui->widScreenBrightness;
    case SettingsPart::Volume: return ui->widDevVolume;
    case SettingsPart::AveragingTime: return ui->widCalcAvgTime;
    }
    return nullptr;
}

// caption.context and caption.text go to the translator as a context and a source text.
void DeviceSettingDlg::applyCaption(const SettingsCaption &caption)
{
    const QString text = QCoreApplication::translate(caption.context, caption.text);
    switch (caption.label) {
    case SettingsLabel::VibrationTitle: ui->gBoxVibration->setTitle(text); break;
    case SettingsLabel::SpO2Title: ui->gBoxSpO2->setTitle(text); break;
    case SettingsLabel::SpO2Switch: ui->labelSwitch->setText(text); break;
    case SettingsLabel::SpO2Threshold: ui->lblThreshold->setText(text); break;
    case SettingsLabel::PulseTitle: ui->gBoxHeartRate->setTitle(text); break;
    case SettingsLabel::PulseSwitch: ui->lblPrSwitch->setText(text); break;
    case SettingsLabel::PulseLow: ui->lblLowThreshold->setText(text); break;
    case SettingsLabel::PulseHigh: ui->lblUpThreshold->setText(text); break;
    }
}

// The loop casts each integer from 0 to AveragingTime to a SettingsPart. It relies on the parts
// being numbered contiguously with AveragingTime last, and on each one having a widget here.
void DeviceSettingDlg::applyLayout()
{
    for (int i = 0; i <= int(SettingsPart::AveragingTime); ++i) {
        const auto part = SettingsPart(i);
        partWidget(part)->setVisible(m_layout.shows(part));
    }
    setPicture(m_layout.picture);
    for (const SettingsCaption &caption : m_layout.captions)
        applyCaption(caption);
    setSpin(ui->spinBoxThreshold, m_layout.spo2Threshold);
    setSpin(ui->spinBoxUpThreshold, m_layout.pulseHigh);
    setSpin(ui->spinBoxLowThreshold, m_layout.pulseLow);
    fillChoices(ui->cmbVolume, m_layout.volumeChoices);
    fillChoices(ui->cmbNoValueHintDelayTime, m_layout.delayChoices);
    fillChoices(ui->cmbCalcAvgTime, m_layout.averagingChoices);
    // The hint is set only for layouts that offer averaging choices.
    if (!m_layout.averagingChoices.isEmpty())
        ui->lblCalcAvgTimeHint->setText(tr("t_calc_avg_time_hint"));
    // The device hint is written here only when the layout asks for it; changing the screen mode
    // combo also rewrites it.
    if (m_layout.hintsWakeUpAtOpen)
        ui->labelDeviceHint->setText(wakeUpHint());
}

// Fields that are nullopt leave their widgets at their defaults or earlier values. The three index
// fields are positions, while volume, delay and averaging time are matched against item data.
void DeviceSettingDlg::showControls(const SettingsControls &c)
{
    setRadios(ui->rdoReminderOn, ui->rdoReminderOff, c.reminderOn);
    setRadios(ui->radioBtnSpO2On, ui->radioBtnSpO2Off, c.spo2On);
    setRadios(ui->rdoSpO2SoundOn, ui->rdoSpO2SoundOff, c.spo2SoundOn);
    setRadios(ui->radioBtnHROn, ui->radioBtnHROff, c.pulseOn);
    setRadios(ui->rdoHRSoundOn, ui->rdoHRSoundOff, c.pulseSoundOn);
    setRadios(ui->rdoNoValueHintOn, ui->rdoNoValueHintOff, c.noValueOn);
    setRadios(ui->rdoMovingHintOn, ui->rdoMovingHintOff, c.movingOn);
    if (c.intensityIndex)
        ui->cbBoxIntensity->setCurrentIndex(*c.intensityIndex);
    if (c.screenModeIndex)
        ui->cbBoxMode->setCurrentIndex(*c.screenModeIndex);
    if (c.brightnessIndex)
        ui->cbBoxBrightness->setCurrentIndex(*c.brightnessIndex);
    selectByData(ui->cmbVolume, c.volume);
    selectByData(ui->cmbNoValueHintDelayTime, c.noValueDelay);
    selectByData(ui->cmbCalcAvgTime, c.averagingTime);
    // The spin boxes clamp and snap to their model's range.
    if (c.pulseHigh)
        ui->spinBoxUpThreshold->setValue(*c.pulseHigh);
    if (c.pulseLow)
        ui->spinBoxLowThreshold->setValue(*c.pulseLow);
    if (c.spo2Threshold)
        ui->spinBoxThreshold->setValue(*c.spo2Threshold);
}

// Radio pairs may come back nullopt, and the combo values are nullopt when nothing is selected.
// Spin values and the three indexes are always set, and an index is -1 for an empty box.
SettingsControls DeviceSettingDlg::controls() const
{
    SettingsControls c;
    c.reminderOn = radios(ui->rdoReminderOn, ui->rdoReminderOff);
    c.spo2On = radios(ui->radioBtnSpO2On, ui->radioBtnSpO2Off);
    c.spo2SoundOn = radios(ui->rdoSpO2SoundOn, ui->rdoSpO2SoundOff);
    c.pulseOn = radios(ui->radioBtnHROn, ui->radioBtnHROff);
    c.pulseSoundOn = radios(ui->rdoHRSoundOn, ui->rdoHRSoundOff);
    c.noValueOn = radios(ui->rdoNoValueHintOn, ui->rdoNoValueHintOff);
    c.movingOn = radios(ui->rdoMovingHintOn, ui->rdoMovingHintOff);
    c.spo2Threshold = ui->spinBoxThreshold->value();
    c.pulseHigh = ui->spinBoxUpThreshold->value();
    c.pulseLow = ui->spinBoxLowThreshold->value();
    c.intensityIndex = ui->cbBoxIntensity->currentIndex();
    c.screenModeIndex = ui->cbBoxMode->currentIndex();
    c.brightnessIndex = ui->cbBoxBrightness->currentIndex();
    c.volume = selectedData(ui->cmbVolume);
    c.noValueDelay = selectedData(ui->cmbNoValueHintDelayTime);
    c.averagingTime = selectedData(ui->cmbCalcAvgTime);
    return c;
}

// The layout chooses which text fits by how the model wakes its screen.
QString DeviceSettingDlg::wakeUpHint() const
{
    if (m_layout.wakesByKeyPress)
        return tr("Press the key briefly to wake up the screen in standard mode when the device is at rest");
    return tr("You can wake up screen by touching the key on the device top when it's off.");
}

bool DeviceSettingDlg::saveChanges(const QVector<ParamChange> &changes)
{
    // Every change is tried even after one failed; the save fails as a whole.
    bool ok = true;
    // The setParam call stands first in the && so it runs for every change; writing "ok && ..."
    // would stop sending after the first failure. Example: with three changes where the second
    // fails, the third is still sent and the result is false.
    for (const ParamChange &change : changes)
        ok = m_controller->setParam(change.first, change.second, 0, 0, 0) == 0 && ok;
    return ok;
}

// reject and closeEvent read m_busy; disabling the button box stops a second Save or Cancel.
void DeviceSettingDlg::setBusy(bool busy)
{
    m_busy = busy;
    ui->buttonBox->setEnabled(!busy);
}

void DeviceSettingDlg::on_buttonBox_accepted()
{
    setBusy(true);
    // A failed ping, or a serial number other than the one read at open, stops the save before
    // anything is written, and the dialog closes as rejected.
    if (m_controller->pingDevice() != 0 || m_controller->deviceInfo()->serialNumber() != m_snAtOpen) {
        setBusy(false);
        MessageBox::warning(this, tr("warning"), tr("Save failed"));
        done(QDialog::Rejected);
        return;
    }
    bool ok = true;
    if (m_layout.group == SettingsGroup::BlockA) {
        // changes compares the snapshot from fill with that snapshot updated from the widgets, so
        // only the fields the user altered are sent.
        ok = saveChanges(BlockASettings::changes(m_blockAAtOpen, m_blockAAtOpen.withControls(controls())));
    } else if (m_layout.group == SettingsGroup::BlockB) {
        ok = saveChanges(BlockBSettings::changes(m_blockBAtOpen, m_blockBAtOpen.withControls(controls())));
    } else {
        // An empty change text means nothing differs, and the dialog accepts without contacting
        // the device.
        const QString text = LegacySettings::changeText(m_code, controls());
        if (text.isEmpty()) {
            setBusy(false);
            done(QDialog::Accepted);
            return;
        }
        ok = m_controller->syncParam(text, true) == 0;
    }
    setBusy(false);
    // On failure the dialog stays open with the user's edits, so Save can be tried again.
    if (!ok) {
        MessageBox::warning(this, tr("warning"), tr("Save failed"));
        return;
    }
    MessageBox::information(this, tr("message"), tr("Save successed."));
    done(QDialog::Accepted);
}

void DeviceSettingDlg::on_buttonBox_rejected()
{
    reject();
}

// Overridden so that Esc, Cancel and any other reject path are refused while a device call runs.
void DeviceSettingDlg::reject()
{
    if (m_busy) {
        MessageBox::warning(this, tr("warning"), tr("busy"));
        return;
    }
    QDialog::reject();
}

// Covers the title-bar close button, which does not pass through reject.
void DeviceSettingDlg::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        MessageBox::warning(this, tr("warning"), tr("busy"));
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The timer is not single-shot, so it is stopped after its first timeout.
void DeviceSettingDlg::timeout_handle()
{
    m_hintTimer->stop();
    ui->labelSettingHint->clear();
}

// Starting a timer that is already running restarts it, so each new hint stays for the full
// hintMs.
void DeviceSettingDlg::showHint(const QString &text)
{
    ui->labelSettingHint->setText(text);
    ui->labelSettingHint->show();
    m_hintTimer->start(hintMs);
}

// Only an explicit Yes proceeds; syncTime returns 0 on success.
void DeviceSettingDlg::on_btnSyncTime_clicked()
{
    if (MessageBox::question(this, tr("Synchronize the clock"),
                             tr("Synchronize your device's clock with your computer's?"),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return;
    qCDebug(lcProtocol) << "sync the time";
    setBusy(true);
    if (m_controller->syncTime(QDateTime::currentDateTime()) == 0) {
        qCDebug(lcProtocol) << "sync the time success.";
        showHint(tr("Synchronize the clock successed."));
    } else {
        showHint(tr("Synchronize the clock failed."));
    }
    setBusy(false);
}

void DeviceSettingDlg::on_btnFactory_clicked()
{
    // Nights only the recorder holds are lost with a reset: the user hears
    // how many first and may fetch them.
    setBusy(true);
    // Reading the count is itself a device call, so it runs under the busy flag.
    const int notStored = m_controller->nightsNotStored();
    setBusy(false);
    // When no nights are pending (a count of zero or below), a plain Yes/No confirmation replaces
    // the three-way question.
    if (notStored > 0) {
        const int answer = MessageBox::show(
            this, QMessageBox::Question, tr("Factory Reset"),
            tr("The device holds %n night(s) not yet stored on this computer. A factory reset restores the default "
               "settings and erases them.\n\nDownload them first?", nullptr, notStored),
            MessageBox::Yes | MessageBox::No | MessageBox::Cancel,
            {{MessageBox::Yes, tr("Download first")}, {MessageBox::No, tr("Reset anyway")}}, MessageBox::Yes);
        // Yes closes the dialog as rejected with m_downloadFirst set, so wantsDownloadFirst
        // reports it.
        if (answer == MessageBox::Yes) {
            m_downloadFirst = true;
            done(QDialog::Rejected);
            return;
        }
        // Any answer other than Yes or No aborts; only No goes on to the reset.
        if (answer != MessageBox::No)
            return;
    } else if (MessageBox::question(this, tr("Factory Reset"),
                                    tr("It will RESTORE default settings and ERASE all the data on your device."),
                                    MessageBox::Yes | MessageBox::No) != MessageBox::Yes) {
        return;
    }
    setBusy(true);
    const bool ok = m_controller->factoryReset() == 0;
    setBusy(false);
    if (!ok) {
        qCDebug(lcProtocol) << "Factory Reset failed.";
        showHint(tr("Factory Reset failed."));
        MessageBox::warning(this, tr("warning"), tr("Factory Reset failed."));
        return;
    }
    showHint(tr("Factory Reset successed."));
    MessageBox::information(this, tr("info"), tr("Factory Reset successed."));
    // After a successful reset the dialog closes as accepted instead of keeping values read before
    // the reset.
    done(QDialog::Accepted);
}

// Below SettingsLayout::lowSpO2Warning a health notice appears, worded for a reminder or a
// vibration as the layout says; at or above that mark the label is cleared.
void DeviceSettingDlg::on_spinBoxThreshold_valueChanged(int value)
{
    if (value >= SettingsLayout::lowSpO2Warning) {
        ui->labelSpO2Hint->clear();
        return;
    }
    ui->labelSpO2Hint->setText(m_layout.warnsOfReminder ? tr("Low blood oxygen condition may have adverse effect on your health. The reminder "
                                         "is only for notification purpose, never use it for any medical condition")
                                    : tr("Low blood oxygen condition may have adverse effect on your health. The vibration "
                                         "is only for notification purpose, never use it for any medical condition"));
}

// setValue with the snapped value emits valueChanged again; that second pass finds the value
// already on a step and stops.
void DeviceSettingDlg::onSpinBoxWithStepValueChanged(int value)
{
    auto *box = qobject_cast<QSpinBox *>(sender());
    if (!box)
        return;
    const int snapped = SpinRange{box->minimum(), box->maximum(), box->singleStep()}.snap(value);
    if (snapped != value)
        box->setValue(snapped);
}

// The layout derives both enabled states from a full read of the widgets, so each radio or sound
// toggle can route here.
void DeviceSettingDlg::updateSpO2Controls()
{
    const SettingsControls c = controls();
    ui->spinBoxThreshold->setEnabled(m_layout.spo2ThresholdEnabled(c));
    ui->cbBoxIntensity->setEnabled(m_layout.intensityEnabled(c));
}

void DeviceSettingDlg::updatePulseControls()
{
    const bool on = m_layout.pulseThresholdsEnabled(controls());
    ui->spinBoxUpThreshold->setEnabled(on);
    ui->spinBoxLowThreshold->setEnabled(on);
}

void DeviceSettingDlg::on_radioBtnSpO2On_clicked()
{
    updateSpO2Controls();
}

void DeviceSettingDlg::on_radioBtnSpO2Off_clicked()
{
    updateSpO2Controls();
}

void DeviceSettingDlg::on_radioBtnHROn_clicked()
{
    updatePulseControls();
}

void DeviceSettingDlg::on_radioBtnHROff_clicked()
{
    updatePulseControls();
}

// Indexes other than 0 and 1 leave the hint as it was.
void DeviceSettingDlg::on_cbBoxMode_currentIndexChanged(int index)
{
    if (index == 1)
        ui->labelDeviceHint->setText(tr("This mode will consume power much more quickly."));
    else if (index == 0)
        ui->labelDeviceHint->setText(wakeUpHint());
}

void DeviceSettingDlg::onBtnGrpSpO2SoundToggle(QAbstractButton *, bool)
{
    updateSpO2Controls();
}

void DeviceSettingDlg::onBtnGrpHRSoundToggle(QAbstractButton *, bool)
{
    updatePulseControls();
}

// buttonToggled fires for the button turned off and for the one turned on; reading isChecked makes
// both calls give the same result.
void DeviceSettingDlg::onBtnGrpHRNoValueToggle(QAbstractButton *, bool)
{
    ui->cmbNoValueHintDelayTime->setEnabled(ui->rdoNoValueHintOn->isChecked());
}
