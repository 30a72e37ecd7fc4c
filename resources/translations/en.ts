<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../widgets/aboutdlg.ui" line="+7"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version found, click to download.</source>
        <translation>New version found, click to download.</translation>
    </message>
    <message>
        <location filename="../../widgets/aboutdlg.cpp" line="+18"/>
        <source>Nocturnix V</source>
        <translation>Nocturnix V</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>Failed to open &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../../app/appshell.cpp" line="+106"/>
        <source>Data directory not available</source>
        <translation>Data directory not available</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</source>
        <translation>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</source>
        <translation>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Folder...</source>
        <translation>Choose Folder...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Empty Folder</source>
        <translation>Create Empty Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the data directory</source>
        <translation>Choose the data directory</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+1"/>
        <source>Nocturnix</source>
        <translation>Nocturnix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>is already running...</source>
        <translation>is already running...</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Please start the program with administrator privileges.</translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <location filename="../../cloud/ui/backupwidget.ui" line="+19"/>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic backup</source>
        <translation>Automatic backup</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/backupwidget.cpp" line="+63"/>
        <location line="+15"/>
        <source>Preparing for synchronization</source>
        <translation>Preparing for synchronization</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Records: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Devices: %1</source>
        <translation>Devices: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uploading... %1</source>
        <translation>Uploading... %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading... %1</source>
        <translation>Downloading... %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization is complete</source>
        <translation>Synchronization is complete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronization failed</source>
        <translation>Synchronization failed</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>Failed to open &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ClinicActions</name>
    <message>
        <location filename="../../app/clinicactions.cpp" line="+26"/>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study of these nights…</source>
        <translation>Study of these nights…</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Study of these nights</source>
        <translation>Study of these nights</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select two or more nights, a month or a recorder for a study.</source>
        <translation>Select two or more nights, a month or a recorder for a study.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Left out of the study, unreadable: %1</source>
        <translation>Left out of the study, unreadable: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %2 to %3, %n night(s)</source>
        <translation>
            <numerusform>%1, %2 to %3, %n night</numerusform>
            <numerusform>%1, %2 to %3, %n nights</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClinicalTexts</name>
    <message>
        <location filename="../../report/clinicalpage.cpp" line="+36"/>
        <source>Oxygen level</source>
        <translation>Oxygen level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of valid time)</source>
        <translation>%1 (%2 of valid time)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 per hour (%2 events)</source>
        <translation>%1 per hour (%2 events)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valid time</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 recorded (artefacts %3)</source>
        <translation>%1 of %2 recorded (artefacts %3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mean ± SD</source>
        <translation>%1 mean ± SD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 median</source>
        <translation>%1 median</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nadir</source>
        <translation>%1 nadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 %</source>
        <translation>Time below 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time at or below 88 %</source>
        <translation>Time at or below 88 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 85 %</source>
        <translation>Time below 85 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 80 %</source>
        <translation>Time below 80 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 %</source>
        <translation>Longest run at or below 88 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 %</source>
        <translation>ODI 3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 %</source>
        <translation>ODI 4 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden</source>
        <translation>Desaturation burden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%·min per hour</source>
        <translation>%·min per hour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse mean</source>
        <translation>Pulse mean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse lowest</source>
        <translation>Pulse lowest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse highest</source>
        <translation>Pulse highest</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flag: %1 at or below 88 % in total, 5 minutes or more.</source>
        <translation>Flag: %1 at or below 88 % in total, 5 minutes or more.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clinical summary</source>
        <translation>Clinical summary</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nocturnix %1</source>
        <translation>Nocturnix %1</translation>
    </message>
    <message>
        <location filename="../../report/clinicaltexts.cpp" line="+8"/>
        <source>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</source>
        <translation>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Drops over %1%: %2 events listed; the recorder counted %3</source>
        <translation>Drops over %1%: %2 events listed; the recorder counted %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>CloudDialog</name>
    <message>
        <location filename="../../cloud/ui/clouddialog.ui" line="+9"/>
        <location filename="../../cloud/ui/clouddialog.cpp" line="+18"/>
        <source>Online Backup</source>
        <translation>Online Backup</translation>
    </message>
</context>
<context>
    <name>CommController</name>
    <message>
        <location filename="../../download/commcontroller.cpp" line="+334"/>
        <source>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</source>
        <translation>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read; it is kept and read again at the next start.</source>
        <translation>%1 could not be read; it is kept and read again at the next start.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not stored (%2); it is fetched again with the next download.</source>
        <translation>%1 was not stored (%2); it is fetched again with the next download.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <location filename="../../widgets/contact.ui" line="+7"/>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</source>
        <translation>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</translation>
    </message>
    <message>
        <location filename="../../widgets/contact.cpp" line="+18"/>
        <source>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DamagedDatabase</name>
    <message>
        <location filename="../../app/damageddatabase.cpp" line="+16"/>
        <location line="+10"/>
        <location line="+5"/>
        <location line="+8"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>The record database in %1 cannot be read, and it could not be renamed to keep it. Close Nocturnix and move the file db_o2.db out of that folder.</source>
        <translation>The record database in %1 cannot be read, and it could not be renamed to keep it. Close Nocturnix and move the file db_o2.db out of that folder.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database could not be opened in %1.</source>
        <translation>The database could not be opened in %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</source>
        <translation>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n night(s) were found and listed again.</source>
        <translation>
            <numerusform>%n night was found and listed again.</numerusform>
            <numerusform>%n nights were found and listed again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceSettingDlg</name>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.ui" line="+6"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+26"/>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Reminder</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminder Switch</source>
        <translation>Reminder Switch</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+87"/>
        <location line="+27"/>
        <location line="+67"/>
        <location line="+27"/>
        <location line="+70"/>
        <location line="+63"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="-334"/>
        <location line="+87"/>
        <location line="+27"/>
        <location line="+67"/>
        <location line="+27"/>
        <location line="+70"/>
        <location line="+63"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Very weak</source>
        <translation>Very weak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+421"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Very strong</source>
        <translation>Very strong</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+94"/>
        <source>Vibration Switch</source>
        <translation>Vibration Switch</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+94"/>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pulse Rate</source>
        <translation>Pulse Rate</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Upper Threshold</source>
        <translation>Upper Threshold</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lower Threshold</source>
        <translation>Lower Threshold</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No Value Reminder</source>
        <translation>No Value Reminder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Value Reminder Switch</source>
        <translation>No Value Reminder Switch</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminder Delay Time</source>
        <translation>Reminder Delay Time</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set how long the invalid value lasts before the Base Station starts to alarm.</source>
        <translation>How long the reading may stay invalid before the base station raises an alarm.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moving Reminder</source>
        <translation>Moving Reminder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moving Reminder Switch</source>
        <translation>Moving Reminder Switch</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+370"/>
        <location line="+12"/>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Screen Mode</source>
        <translation>Screen Mode</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Always On</source>
        <translation>Always On</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-36"/>
        <source>Synchronize the clock</source>
        <translation>Synchronize the clock</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s</source>
        <translation>Synchronize your device&apos;s clock with your computer&apos;s</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Screen Brightness</source>
        <translation>Screen Brightness</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../protocol/settingslayout.cpp" line="+74"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Storage Interval</source>
        <translation>Storage Interval</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-147"/>
        <source>t_calc_avg_time_hint</source>
        <translation>How often the recorder stores a reading: a shorter interval keeps more detail, a longer one leaves room for more nights.</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-194"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>SN:</source>
        <translation>SN:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: V</source>
        <translation>Software Version: V</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Press the key briefly to wake up the screen in standard mode when the device is at rest</source>
        <translation>In standard mode, press the key briefly to wake the screen while the recorder is at rest.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can wake up screen by touching the key on the device top when it&apos;s off.</source>
        <translation>When the screen is off, touch the key on top of the recorder to wake it.</translation>
    </message>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+2"/>
        <source>Volume Switch</source>
        <translation>Volume Switch</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+23"/>
        <location line="+20"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+69"/>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+20"/>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save successed.</source>
        <translation>Settings saved.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s?</source>
        <translation>Synchronize your device&apos;s clock with your computer&apos;s?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize the clock successed.</source>
        <translation>The clock is synchronized.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize the clock failed.</source>
        <translation>The clock could not be synchronized.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The device holds %n night(s) not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</source>
        <translation>
            <numerusform>The device holds %n night not yet stored on this computer. A factory reset restores the default settings and erases it.

Download it first?</numerusform>
            <numerusform>The device holds %n nights not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download first</source>
        <translation>Download first</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset anyway</source>
        <translation>Reset anyway</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>It will RESTORE default settings and ERASE all the data on your device.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Factory Reset failed.</source>
        <translation>Factory reset failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Factory Reset successed.</source>
        <translation>Factory reset completed.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The reminder is only for notification purpose, never use it for any medical condition</source>
        <translation>Low blood oxygen may harm your health. The reminder is for notification only; never rely on it for any medical condition.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The vibration is only for notification purpose, never use it for any medical condition</source>
        <translation>Low blood oxygen may harm your health. The vibration is for notification only; never rely on it for any medical condition.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This mode will consume power much more quickly.</source>
        <translation>This mode will consume power much more quickly.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../../patient/ui/editdialog.ui" line="+14"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID#:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Birthday:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location filename="../../patient/ui/editdialog.cpp" line="+50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+12"/>
        <location line="+17"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The patient details could not be saved.</source>
        <translation>The patient details could not be saved.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace With Mine</source>
        <translation>Replace With Mine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Theirs</source>
        <translation>Show Theirs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</source>
        <translation>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+122"/>
        <source>Please enter the correct birthday</source>
        <translation>Please enter the correct birthday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Please enter the correct weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Please enter the correct height</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../clinic/ui/exportdialog.cpp" line="+22"/>
        <source>PDF report</source>
        <translation>PDF report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samples (CSV)</source>
        <translation>Samples (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events (CSV)</source>
        <translation>Events (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+ for sleep-study viewers</source>
        <translation>EDF+ for sleep-study viewers</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <location line="+7"/>
        <location line="+64"/>
        <source>Export nights</source>
        <translation>Export nights</translation>
    </message>
    <message numerus="yes">
        <location line="-127"/>
        <source>%n night(s) selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</source>
        <translation>
            <numerusform>%n night selected. It is written in every format chosen; manifest.json lists every file with its SHA-256.</numerusform>
            <numerusform>%n nights selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export to</source>
        <translation>Export to</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose at least one format and a folder.</source>
        <translation>Choose at least one format and a folder.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) of this export are already in the folder, for example %1. Replace them?</source>
        <translation>
            <numerusform>%n file of this export is already in the folder: %1. Replace it?</numerusform>
            <numerusform>%n files of this export are already in the folder, for example %1. Replace them?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exporting %1…</source>
        <translation>Exporting %1…</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n file(s) exported.</source>
        <translation>
            <numerusform>%n file exported.</numerusform>
            <numerusform>%n files exported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Export cancelled; %n finished file(s) kept.</source>
        <translation>
            <numerusform>Export cancelled; %n finished file kept.</numerusform>
            <numerusform>Export cancelled; %n finished files kept.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export stopped: %1</source>
        <translation>Export stopped: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not exported: %1</source>
        <translation>Not exported: %1</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <location filename="../../cloud/ui/loginwidget.ui" line="+26"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>- Online Backup function is available for both Quillet app and Nocturnix client.</source>
        <translation>- Online Backup is available in both the Quillet app and Nocturnix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Using Online Backup function can back up your mobile phone or computer&apos;s local measurement data to our cloud server to better ensure the security of your data.</source>
        <translation>- Online Backup copies the measurements stored on your phone or computer to our cloud server, so your data stays safe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- To use this function, please register and purchase services through Quillet app first.</source>
        <translation>- To use it, first register and subscribe in the Quillet app.</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/loginwidget.cpp" line="+50"/>
        <location line="+95"/>
        <source>Login failed.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Wrong account or password</source>
        <translation>Wrong account or password</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+22"/>
        <location line="+20"/>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+40"/>
        <source>Please enter your email address</source>
        <translation>Please enter your email address</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+49"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Successful</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please check your email</source>
        <translation>Please check your email</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server did not send the link.</source>
        <translation>The server did not send the link.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server did not answer in time. Please try again later.</source>
        <translation>The server did not answer in time. Please try again later.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.ui" line="+9"/>
        <location filename="../../app/mainwindow.cpp" line="+175"/>
        <source>Nocturnix</source>
        <translation>Nocturnix</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../app/mainwindow.cpp" line="+17"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Online Backup</source>
        <translation>Online Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tip_text</source>
        <translation>Connect the recorder to this computer with its USB cable.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Night chart</source>
        <translation>Night chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Export as CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="-4"/>
        <source>Explore the night: zoomable chart and every desaturation event</source>
        <translation>Explore the night: zoomable chart and every desaturation event</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+101"/>
        <source>No Device connected now. To Download and Configure, you need to connect to the device first.</source>
        <translation>No recorder is connected. To download or configure, connect the recorder first.</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>No device connected</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is connected</source>
        <translation> is connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To connect to your device using Quillet app on your phone, click the disconnect button!</source>
        <translation>To connect your recorder to the Quillet app on your phone, disconnect it here first.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recorder found, but access is denied: install the udev rule %1 and plug it in again</source>
        <translation>Recorder found, but access is denied: install the udev rule %1 and plug it in again</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../../download/commcontroller.cpp" line="-309"/>
        <source>Can not connect to device.</source>
        <translation>Cannot connect to the recorder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>Cannot read the recorder settings.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The file is corrupt.</source>
        <translation>The file is corrupt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>Remove completed</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>No recordings yet.
Connect a recorder and press Download to bring its nights in.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search name, serial number, date, remark</source>
        <translation>Search name, serial number, date, remark</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Night %1 of %2 (%3)</source>
        <translation>Night %1 of %2 (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download running</source>
        <translation>Download running</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</source>
        <translation>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</translation>
    </message>
    <message>
        <location filename="../../download/commcontroller.cpp" line="-1"/>
        <source>All file downloaded.</source>
        <translation>All files downloaded.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not get device information.</source>
        <translation>Cannot get the recorder information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create file failed.</source>
        <translation>Creating a file failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get file information.</source>
        <translation>Cannot get the file information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data.</source>
        <translation>No data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download failed.</source>
        <translation>Download failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get the device&apos;s record list.</source>
        <translation>Can not get the device&apos;s record list.</translation>
    </message>
    <message>
        <location filename="../../report/ui/reportoutput.cpp" line="+86"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print completed</source>
        <translation>Printing completed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pdf File(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <source>create file failed</source>
        <translation>Creating the file failed</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+4"/>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save as PDF failed: there is not enough space on the disk.</source>
        <translation>Save as PDF failed: there is not enough space on the disk.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as PDF failed</source>
        <translation>Save as PDF failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save pdf completed</source>
        <translation>PDF saved</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>save csv completed</source>
        <translation>CSV saved</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not enough space on the disk, nothing was saved</source>
        <translation>not enough space on the disk, nothing was saved</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../widgets/messagebox.cpp" line="+55"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MyTreeView</name>
    <message>
        <location filename="../../app/mytreeview.cpp" line="+28"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+33"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Remove items</source>
        <translation>Remove items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to remove selected items ?

A removed night is never downloaded again from the recorder.</source>
        <translation>Remove the selected items?

A removed night is never downloaded again from the recorder.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mark:</source>
        <translation>Mark:</translation>
    </message>
</context>
<context>
    <name>MyTreeViewModel</name>
    <message>
        <location filename="../../app/mytreeviewmodel.cpp" line="+121"/>
        <source>MMM-yyyy</source>
        <translation>MMM-yyyy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hh:mm-dd-MMM</source>
        <translation>hh:mm-dd-MMM</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <location filename="../../night/nightchart.cpp" line="+111"/>
        <source>Artefact</source>
        <translation>Artefact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 % event</source>
        <translation>3 % event</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>4 % event</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SpO2 reminder</source>
        <translation>SpO2 reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder</source>
        <translation>Pulse reminder</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pulse (bpm)</source>
        <translation>Pulse (bpm)</translation>
    </message>
</context>
<context>
    <name>NightEventsModel</name>
    <message>
        <location filename="../../night/nighteventsmodel.cpp" line="+66"/>
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest at</source>
        <translation>Lowest at</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baseline (%)</source>
        <translation>Baseline (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nadir (%)</source>
        <translation>Nadir (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall (s)</source>
        <translation>Fall (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery (s)</source>
        <translation>Recovery (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (s)</source>
        <translation>Duration (s)</translation>
    </message>
</context>
<context>
    <name>NightLegend</name>
    <message>
        <location filename="../../night/nightlegend.cpp" line="+19"/>
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 % event</source>
        <translation>3 % event</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>4 % event</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Artefact (no valid reading)</source>
        <translation>Artefact (no valid reading)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2 reminder on</source>
        <translation>SpO2 reminder on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder on</source>
        <translation>Pulse reminder on</translation>
    </message>
</context>
<context>
    <name>NightView</name>
    <message>
        <location filename="../../app/recordviews.cpp" line="+31"/>
        <source>Night of %1</source>
        <translation>Night of %1</translation>
    </message>
    <message>
        <location filename="../../night/nightview.cpp" line="+30"/>
        <source>Oxygen level</source>
        <translation>Oxygen level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> events</source>
        <translation> events</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Whole night</source>
        <translation>Whole night</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the whole night again</source>
        <translation>Show the whole night again</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wheel: zoom · drag: zoom to a span · right-drag: move</source>
        <translation>Wheel: zoom · drag: zoom to a span · right-drag: move</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export events as CSV</source>
        <translation>Export events as CSV</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</source>
        <translation>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1   SpO2 %2 %   Pulse %3 bpm</source>
        <translation>%1   SpO2 %2 %   Pulse %3 bpm</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Export events</source>
        <translation>Export events</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The events could not be saved: %1</source>
        <translation>The events could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>PatientInfo</name>
    <message>
        <location filename="../../storage/patientinfo.cpp" line="+76"/>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>RecordingStore</name>
    <message>
        <location filename="../../storage/recordingstore.cpp" line="+327"/>
        <source>stored</source>
        <translation>stored</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored night&apos;s missing file was put back</source>
        <translation>the stored night&apos;s missing file was put back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already stored</source>
        <translation>already stored</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted before, it stays deleted</source>
        <translation>deleted before, it stays deleted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the serial number cannot name a directory</source>
        <translation>the serial number cannot name a directory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file name is not a start time (yyyyMMddhhmmss)</source>
        <translation>the file name is not a start time (yyyyMMddhhmmss)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the branch code is empty or not the stored recorder&apos;s</source>
        <translation>the branch code is empty or not the stored recorder&apos;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a readable recording</source>
        <translation>not a readable recording</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be written into the data directory</source>
        <translation>the file cannot be written into the data directory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database did not take the record</source>
        <translation>the database did not take the record</translation>
    </message>
</context>
<context>
    <name>ReminderLegend</name>
    <message>
        <location filename="../../report/ui/reminderlegend.cpp" line="+28"/>
        <source>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</source>
        <translation>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/chartpainter.cpp" line="+174"/>
        <source>Oxygen Level(%)</source>
        <comment>venrik</comment>
        <translation>Oxygen Level(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2(%)</source>
        <translation>SpO2(%)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Pulse Rate(/min)</source>
        <translation>Pulse Rate(/min)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Ratio(%)</source>
        <translation>Ratio(%)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oxygen Level%</source>
        <comment>venrik</comment>
        <translation>Oxygen Level%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2%</source>
        <translation>SpO2%</translation>
    </message>
    <message>
        <location filename="../../report/reporthelper.cpp" line="+198"/>
        <source>Oxygen Level Report</source>
        <translation>Oxygen Level Report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep Report</source>
        <translation>Sleep Report</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../report/textblockpainter.cpp" line="+68"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Date:</source>
        <translation>Measurement Date:</translation>
    </message>
    <message>
        <location filename="../../report/reporttexts.cpp" line="+16"/>
        <source>%1h%2m%3s</source>
        <translation>%1h%2m%3s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1m%2s</source>
        <translation>%1m%2s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drops over 3%:</source>
        <translation>Drops over 3%:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drops over 4%:</source>
        <translation>Drops over 4%:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Drops per hour:</source>
        <translation>Drops per hour:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Time&lt;1h</source>
        <translation>Time&lt;1h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Date:</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;90% time:</source>
        <translation>&lt;90% time:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>O2 Score:</source>
        <translation>O2 Score:</translation>
    </message>
    <message>
        <location filename="../../report/textblockpainter.cpp" line="+1"/>
        <source>ID#:</source>
        <translation>ID#:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMI:</source>
        <translation>BMI:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oxygen Level:</source>
        <comment>venrik</comment>
        <translation>Oxygen Level:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pulse Rate:</source>
        <translation>Pulse Rate:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oxygen level</source>
        <translation>Oxygen Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>%Total</source>
        <translation>%Total</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>95%-100%</source>
        <translation>95%-100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90%-94%</source>
        <translation>90%-94%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;90%</source>
        <translation>&lt;90%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse Rate</source>
        <translation>Pulse Rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;120 /min</source>
        <translation>&gt;120 /min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>50-120 /min</source>
        <translation>50-120 /min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;50 /min</source>
        <translation>&lt;50 /min</translation>
    </message>
</context>
<context>
    <name>ServerCopyRun</name>
    <message>
        <location filename="../../app/servercopyrun.cpp" line="+34"/>
        <location line="+9"/>
        <location line="+17"/>
        <source>Copy to the clinic server</source>
        <translation>Copy to the clinic server</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The clinic server could not be opened, nothing was copied: %1</source>
        <translation>The clinic server could not be opened, nothing was copied: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying this computer&apos;s nights to the clinic server...</source>
        <translation>Copying this computer&apos;s nights to the clinic server...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>its recording file on this computer is missing or cannot be read</source>
        <translation>its recording file on this computer is missing or cannot be read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not store it (connection or rights)</source>
        <translation>the server did not store it (connection or rights)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server holds a different file for this night</source>
        <translation>the server holds a different file for this night</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This computer&apos;s store could not be read; nothing was copied.</source>
        <translation>This computer&apos;s store could not be read; nothing was copied.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy was cancelled; what was copied so far is complete on the server.</source>
        <translation>The copy was cancelled; what was copied so far is complete on the server.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n night(s) copied to the clinic server.</source>
        <translation>
            <numerusform>%n night copied to the clinic server.</numerusform>
            <numerusform>%n nights copied to the clinic server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) were there already.</source>
        <translation>
            <numerusform>%n night was there already.</numerusform>
            <numerusform>%n nights were there already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) had been removed on the server and were not brought back.</source>
        <translation>
            <numerusform>%n night had been removed on the server and was not brought back.</numerusform>
            <numerusform>%n nights had been removed on the server and were not brought back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n night(s) could not be copied:</source>
        <translation>
            <numerusform>%n night could not be copied:</numerusform>
            <numerusform>%n nights could not be copied:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, night of %2: %3</source>
        <translation>%1, night of %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed or deleted on this computer.</source>
        <translation>Nothing was changed or deleted on this computer.</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../app/setdatadirdlg.ui" line="+14"/>
        <source>Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select directory to save data:</source>
        <translation>Select directory to save data:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../app/setdatadirdlg.cpp" line="+24"/>
        <source>Browser</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../../app/datadiraccess.cpp" line="+73"/>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges or reselect the directory</source>
        <translation>Please start the program with administrator privileges or choose another directory.</translation>
    </message>
    <message>
        <location filename="../../app/setdatadirdlg.cpp" line="-9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../app/settingdlg.ui" line="+14"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default patient</source>
        <translation>Default patient</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID#:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Birthday:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SpO2 range:</source>
        <translation>SpO2 range:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>35-100</source>
        <translation>35-100</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>50-100</source>
        <translation>50-100</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>70-100</source>
        <translation>70-100</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pulse rate range:</source>
        <translation>Pulse rate range:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>25-150</source>
        <translation>25-150</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>25-250</source>
        <translation>25-250</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a clinical summary page to the report</source>
        <translation>Add a clinical summary page to the report</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</source>
        <translation>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data location</source>
        <translation>Data location</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Save in</source>
        <translation>Save in</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+31"/>
        <location line="+29"/>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+69"/>
        <location line="+9"/>
        <location line="+24"/>
        <location line="+3"/>
        <location line="+21"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>The language setting is successful, please restart the software to take effect</source>
        <translation>The language is set. Please restart the program to use it.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nocturnix keeps its nights in the new place from its next start.</source>
        <translation>Nocturnix keeps its nights in the new place from its next start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</source>
        <translation>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Please enter the name of the database on the clinic server.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+120"/>
        <source>Can not select subdirectory.</source>
        <translation>A subdirectory of the current data location cannot be selected.</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>The selected directory already holds a database. Please select another directory.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The database could not be opened in %1.</source>
        <translation>The database could not be opened in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file(s) could not be moved and stayed in %1.</source>
        <translation>
            <numerusform>%n file could not be moved and stayed in %1.</numerusform>
            <numerusform>%n files could not be moved and stayed in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already holds a different file of the same name.</source>
        <translation>%1 already holds a different file of the same name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied completely.</source>
        <translation>%1 could not be copied completely.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</source>
        <translation>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back and are still in %1.</source>
        <translation>
            <numerusform>The data could not be moved to %1: %2 The data directory stays %3, but %n file could not be put back and is still in %1.</numerusform>
            <numerusform>The data could not be moved to %1: %2 The data directory stays %3, but %n files could not be put back and are still in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</source>
        <translation>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</translation>
    </message>
    <message>
        <location line="-236"/>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct birthday</source>
        <translation>Please enter the correct birthday</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Please enter the correct weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Please enter the correct height</translation>
    </message>
</context>
<context>
    <name>StorageLocationBox</name>
    <message>
        <location filename="../../app/storagelocationbox.cpp" line="+37"/>
        <source>Where your nights are kept</source>
        <translation>Where your nights are kept</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A clinic server</source>
        <translation>A clinic server</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>server name, address or socket directory</source>
        <translation>server name, address or socket directory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required, server name verified</source>
        <translation>Required, server name verified</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encryption (TLS):</source>
        <translation>Encryption (TLS):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this computer&apos;s nights to the clinic server</source>
        <translation>Copy this computer&apos;s nights to the clinic server</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</source>
        <translation>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+23"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Please enter the name of the database on the clinic server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connecting to the clinic server...</source>
        <translation>Connecting to the clinic server...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The connection works: Nocturnix can keep its nights on this server.</source>
        <translation>The connection works: Nocturnix can keep its nights on this server.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection does not work: %1</source>
        <translation>The connection does not work: %1</translation>
    </message>
</context>
<context>
    <name>StoreOpener</name>
    <message>
        <location filename="../../app/storeopener.cpp" line="+30"/>
        <location line="+45"/>
        <source>Clinic server not reachable</source>
        <translation>Clinic server not reachable</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</source>
        <translation>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</source>
        <translation>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use This Computer&apos;s Store</source>
        <translation>Use This Computer&apos;s Store</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your account</source>
        <translation>your account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clinic server</source>
        <translation>Clinic server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password of %1 on the clinic server %2:</source>
        <translation>Password of %1 on the clinic server %2:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nights kept on the clinic server %1</source>
        <translation>Nights kept on the clinic server %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nights kept on this computer</source>
        <translation>Nights kept on this computer</translation>
    </message>
</context>
<context>
    <name>StudyPdf</name>
    <message>
        <location filename="../../clinic/studypdf.cpp" line="+114"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>StudyTable</name>
    <message>
        <location filename="../../clinic/studytable.cpp" line="+17"/>
        <source>Multi-night study</source>
        <translation>Multi-night study</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration (h:mm)</source>
        <translation>Duration (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid time (h:mm)</source>
        <translation>Valid time (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean SpO2 (%)</source>
        <translation>Mean SpO2 (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest SpO2 (%)</source>
        <translation>Lowest SpO2 (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 % (% of valid time)</source>
        <translation>Time below 90 % (% of valid time)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 % (min)</source>
        <translation>Longest run at or below 88 % (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 % (per hour)</source>
        <translation>ODI 3 % (per hour)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 % (per hour)</source>
        <translation>ODI 4 % (per hour)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden (%·min per hour)</source>
        <translation>Desaturation burden (%·min per hour)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean pulse rate (bpm)</source>
        <translation>Mean pulse rate (bpm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pooled</source>
        <translation>Pooled</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD between nights</source>
        <translation>SD between nights</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</source>
        <translation>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</translation>
    </message>
</context>
<context>
    <name>StudyView</name>
    <message>
        <location filename="../../clinic/ui/studyview.cpp" line="+34"/>
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>The study could not be saved: %1</source>
        <translation>The study could not be saved: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>pdf File(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>SyncHelper</name>
    <message>
        <location filename="../../cloud/cloudaccount.cpp" line="+17"/>
        <source>Unknown err</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../../cloud/cloudwire.cpp" line="+91"/>
        <source>Host not found</source>
        <translation>Host not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.%2.%3</source>
        <translation>%1.%2.%3</translation>
    </message>
</context>
<context>
    <name>TrendWidget</name>
    <message>
        <location filename="../../trend/trendwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>O2 Score</source>
        <translation>O2 Score</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drops over 4%</source>
        <translation>Drops over 4%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lowest SpO2</source>
        <translation>Lowest SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.SpO2</source>
        <translation>Avg.SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.PR</source>
        <translation>Avg.PR</translation>
    </message>
    <message>
        <location filename="../../trend/trendwidget.cpp" line="+92"/>
        <source>Avg.O2</source>
        <translation>Avg.O2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>Avg.PR</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O2 Score (0-10)</source>
        <translation>O2 Score (0-10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drops over 4% (per night)</source>
        <translation>Drops over 4% (per night)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest SpO2 (%)</source>
        <translation>Lowest SpO2 (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average oxygen level (%)</source>
        <translation>Average oxygen level (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average SpO2 (%)</source>
        <translation>Average SpO2 (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average pulse rate (/min)</source>
        <translation>Average pulse rate (/min)</translation>
    </message>
</context>
<context>
    <name>UnitEntry</name>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="-58"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>lbs</source>
        <translation>lbs</translation>
    </message>
</context>
<context>
    <name>bebrins2</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+38"/>
        <source>Oxgen Reminder</source>
        <translation>Oxygen Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Reminder Switch</source>
        <translation>Oxygen Reminder Switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Threshold</source>
        <translation>Oxygen Threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder</source>
        <translation>PR Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder Switch</source>
        <translation>PR Reminder Switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low PR Threshold</source>
        <translation>Low PR Threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High PR Threshold</source>
        <translation>High PR Threshold</translation>
    </message>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="+23"/>
        <source>30 s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 min</source>
        <translation>3 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 min</source>
        <translation>4 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
</context>
<context>
    <name>remarksInputDialog</name>
    <message>
        <location filename="../../patient/ui/remarksinputdialog.ui" line="+14"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mark:</source>
        <translation>Mark:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>venrik</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="-37"/>
        <source>Oxgen Reminder</source>
        <translation>Oxygen Reminder</translation>
    </message>
</context>
<context>
    <name>volome</name>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="-15"/>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
</context>
</TS>
