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
        <location line="+12"/>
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
        <location line="+16"/>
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
        <location line="-108"/>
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
        <location filename="../../download/commcontroller.cpp" line="+314"/>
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
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+363"/>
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
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-17"/>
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
        <location line="+49"/>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-93"/>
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
    <message>
        <location line="+8"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>It will RESTORE default settings and ERASE all the data on your device.</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The patient details could not be saved.</source>
        <translation>The patient details could not be saved.</translation>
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
        <location filename="../../app/mainwindow.cpp" line="+120"/>
        <source>Nocturnix</source>
        <translation>Nocturnix</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../app/mainwindow.cpp" line="+15"/>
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
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <location line="+96"/>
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
        <location line="+89"/>
        <location filename="../../download/commcontroller.cpp" line="-289"/>
        <source>Can not connect to device.</source>
        <translation>Cannot connect to the recorder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>Cannot read the recorder settings.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The file is corrupt.</source>
        <translation>The file is corrupt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>Remove completed</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>No recordings yet.
Connect a recorder and press Download to bring its nights in.</translation>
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
        <location filename="../../report/ui/reportoutput.cpp" line="+38"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <location filename="../../app/mytreeview.cpp" line="+71"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Remove items</source>
        <translation>Remove items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure to remove selected items ?</source>
        <translation>Remove the selected items?</translation>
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
        <location filename="../../app/mytreeviewmodel.cpp" line="+93"/>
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
        <location filename="../../storage/recordingstore.cpp" line="+279"/>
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
        <location filename="../../report/reporthelper.cpp" line="+157"/>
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
        <location line="+28"/>
        <source>Data location</source>
        <translation>Data location</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Save in</source>
        <translation>Save in</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+63"/>
        <location line="+9"/>
        <location line="+24"/>
        <location line="+3"/>
        <location line="+21"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>The language setting is successful, please restart the software to take effect</source>
        <translation>The language is set. Please restart the program to use it.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+114"/>
        <source>Can not select subdirectory.</source>
        <translation>A subdirectory of the current data location cannot be selected.</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>The selected directory already holds a database. Please select another directory.</translation>
    </message>
    <message>
        <location line="+71"/>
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
        <location line="-195"/>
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
        <location filename="../../trend/trendwidget.cpp" line="+90"/>
        <source>Avg.O2</source>
        <translation>Avg.O2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>Avg.PR</translation>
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
