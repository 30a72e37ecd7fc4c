<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../widgets/aboutdlg.ui" line="+7"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version found, click to download.</source>
        <translation>发现新版本，点击下载。</translation>
    </message>
    <message>
        <location filename="../../widgets/aboutdlg.cpp" line="+18"/>
        <source>Nocturnix V</source>
        <translation>Nocturnix V</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>无法打开“%1”。</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../../app/appshell.cpp" line="+106"/>
        <source>Data directory not available</source>
        <translation>数据目录不可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</source>
        <translation>数据目录 %1 是一个文件，不是文件夹。

请移走该文件后重试，或选择其他文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</source>
        <translation>找不到数据目录 %1。它可能位于未连接的驱动器上，或已被删除。

请连接驱动器后重试、选择其他文件夹，或在原位置新建一个空的数据目录。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Empty Folder</source>
        <translation>新建空文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the data directory</source>
        <translation>选择数据目录</translation>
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
        <translation>已在运行。</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>请以管理员权限重新启动本软件。</translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <location filename="../../cloud/ui/backupwidget.ui" line="+19"/>
        <source>Account:</source>
        <translation>账号：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic backup</source>
        <translation>自动备份</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/backupwidget.cpp" line="+63"/>
        <location line="+15"/>
        <source>Preparing for synchronization</source>
        <translation>正在准备同步</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Records: %1</source>
        <translation>记录：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Devices: %1</source>
        <translation>设备：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uploading... %1</source>
        <translation>正在上传... %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading... %1</source>
        <translation>正在下载... %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization is complete</source>
        <translation>同步完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronization failed</source>
        <translation>同步失败</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>无法打开“%1”。</translation>
    </message>
</context>
<context>
    <name>ClinicActions</name>
    <message>
        <location filename="../../app/clinicactions.cpp" line="+26"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study of these nights…</source>
        <translation>多夜分析…</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Study of these nights</source>
        <translation>多夜分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select two or more nights, a month or a recorder for a study.</source>
        <translation>请选择两个或更多夜间记录、一个月份或一台设备进行分析。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Left out of the study, unreadable: %1</source>
        <translation>无法读取，未纳入分析：%1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %2 to %3, %n night(s)</source>
        <translation>
            <numerusform>%1，%2 至 %3，%n 个夜间记录</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClinicalTexts</name>
    <message>
        <location filename="../../report/clinicalpage.cpp" line="+36"/>
        <source>Oxygen level</source>
        <translation>血氧水平</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 at %2</source>
        <translation>%1（于 %2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of valid time)</source>
        <translation>%1（占有效时间的 %2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 per hour (%2 events)</source>
        <translation>每小时 %1 次（%2 个事件）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valid time</source>
        <translation>有效时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 recorded (artefacts %3)</source>
        <translation>记录时长 %2 中的 %1（伪差 %3）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mean ± SD</source>
        <translation>%1 平均值 ± 标准差</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 median</source>
        <translation>%1 中位数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nadir</source>
        <translation>%1 最低值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 %</source>
        <translation>低于90%的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time at or below 88 %</source>
        <translation>88%及以下的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 85 %</source>
        <translation>低于85%的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 80 %</source>
        <translation>低于80%的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 %</source>
        <translation>88%及以下的最长连续时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 %</source>
        <translation>ODI 3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 %</source>
        <translation>ODI 4%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden</source>
        <translation>血氧下降负荷</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%·min per hour</source>
        <translation>%·min 每小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse mean</source>
        <translation>平均脉率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse lowest</source>
        <translation>最低脉率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse highest</source>
        <translation>最高脉率</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flag: %1 at or below 88 % in total, 5 minutes or more.</source>
        <translation>注意：处于88%及以下的时间共 %1，达到或超过5分钟。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clinical summary</source>
        <translation>临床摘要</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nocturnix %1</source>
        <translation>Nocturnix %1</translation>
    </message>
    <message>
        <location filename="../../report/clinicaltexts.cpp" line="+8"/>
        <source>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</source>
        <translation>事件指血氧从基线下降至少3（或4）个百分点，在下降开始后8至120秒内达到最低值，并在此后不到20秒内恢复至基线；50–100%以外的读数计为伪差，发生率按每小时有效时间计算。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Drops over %1%: %2 events listed; the recorder counted %3</source>
        <translation>氧减超过%1%：列出 %2 个事件；设备计数为 %3</translation>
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
        <translation>在线备份</translation>
    </message>
</context>
<context>
    <name>CommController</name>
    <message>
        <location filename="../../download/commcontroller.cpp" line="+334"/>
        <source>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</source>
        <translation>%1 在设备的列表中，但无法下载；下次下载时将重试。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read; it is kept and read again at the next start.</source>
        <translation>无法读取 %1；该文件已保留，将在下次启动时重新读取。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not stored (%2); it is fetched again with the next download.</source>
        <translation>%1 未能保存（%2）；将在下次下载时重新获取。</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <location filename="../../widgets/contact.ui" line="+7"/>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</source>
        <translation>如果您在使用我们的产品时遇到任何问题，请通过以下电子邮箱与我们联系，我们会尽快回复您。</translation>
    </message>
    <message>
        <location filename="../../widgets/contact.cpp" line="+18"/>
        <source>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>电子邮箱：&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>The record database in %1 cannot be read, and it could not be renamed to keep it. Close Nocturnix and move the file db_o2.db out of that folder.</source>
        <translation>无法读取 %1 中的数据库，也无法将其重命名保留。请关闭 Nocturnix，并将文件 db_o2.db 移出该文件夹。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database could not be opened in %1.</source>
        <translation>无法在 %1 中打开数据库。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</source>
        <translation>无法读取 %1 中的数据库。它已保留为 %2，并已新建一个数据库。

是否根据此文件夹中的记录文件重新建立夜间记录列表？</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n night(s) were found and listed again.</source>
        <translation>
            <numerusform>已找到并重新列出 %n 个夜间记录。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceSettingDlg</name>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.ui" line="+6"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+26"/>
        <source>Configure</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminder Switch</source>
        <translation>提醒开关</translation>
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
        <translation>开启</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>Vibration</source>
        <translation>振动</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Very weak</source>
        <translation>很弱</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+421"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Very strong</source>
        <translation>很强</translation>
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
        <translation>振动开关</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+94"/>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pulse Rate</source>
        <translation>脉率</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Upper Threshold</source>
        <translation>上限阈值</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lower Threshold</source>
        <translation>下限阈值</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No Value Reminder</source>
        <translation>无读数提醒</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Value Reminder Switch</source>
        <translation>无读数提醒开关</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminder Delay Time</source>
        <translation>提醒延迟时间</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set how long the invalid value lasts before the Base Station starts to alarm.</source>
        <translation>设置无效读数持续多长时间后基站开始报警。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moving Reminder</source>
        <translation>体动提醒</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moving Reminder Switch</source>
        <translation>体动提醒开关</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+370"/>
        <location line="+12"/>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Screen Mode</source>
        <translation>屏幕模式</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-36"/>
        <source>Synchronize the clock</source>
        <translation>同步时钟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s</source>
        <translation>将设备时钟与电脑时钟同步</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Screen Brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../protocol/settingslayout.cpp" line="+74"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Storage Interval</source>
        <translation>存储间隔</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-147"/>
        <source>t_calc_avg_time_hint</source>
        <translation>设备存储读数的频率：间隔越短，保留的细节越多；间隔越长，可存储的夜间记录越多。</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-194"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>SN:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: V</source>
        <translation>软件版本：V</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Press the key briefly to wake up the screen in standard mode when the device is at rest</source>
        <translation>设备静止时，在标准模式下短按按键即可唤醒屏幕。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can wake up screen by touching the key on the device top when it&apos;s off.</source>
        <translation>屏幕熄灭时，触摸设备顶部的按键即可唤醒屏幕。</translation>
    </message>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+2"/>
        <source>Volume Switch</source>
        <translation>声音开关</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+23"/>
        <location line="+20"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+69"/>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+20"/>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>message</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save successed.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>busy</source>
        <translation>设备正忙，请稍候。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s?</source>
        <translation>是否将设备时钟与电脑时钟同步？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize the clock successed.</source>
        <translation>时钟同步成功。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize the clock failed.</source>
        <translation>时钟同步失败。</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The device holds %n night(s) not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</source>
        <translation>
            <numerusform>设备中有 %n 个夜间记录尚未保存到这台电脑。恢复出厂设置将恢复默认设置并清除这些记录。

是否先下载？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download first</source>
        <translation>先下载</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset anyway</source>
        <translation>仍然重置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>此操作将恢复默认设置，并清除设备上的所有数据。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Factory Reset failed.</source>
        <translation>恢复出厂设置失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Factory Reset successed.</source>
        <translation>恢复出厂设置成功。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The reminder is only for notification purpose, never use it for any medical condition</source>
        <translation>低血氧可能对您的健康造成不良影响。该提醒仅作提示之用，切勿用于任何医疗用途。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The vibration is only for notification purpose, never use it for any medical condition</source>
        <translation>低血氧可能对您的健康造成不良影响。该振动仅作提示之用，切勿用于任何医疗用途。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This mode will consume power much more quickly.</source>
        <translation>此模式耗电会快得多。</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../../patient/ui/editdialog.ui" line="+14"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID号：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Physician:</source>
        <translation>医生：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Height:</source>
        <translation>身高：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>体重：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Note:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <location filename="../../patient/ui/editdialog.cpp" line="+50"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+12"/>
        <location line="+17"/>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The patient details could not be saved.</source>
        <translation>无法保存患者信息。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>（无姓名）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace With Mine</source>
        <translation>用我的替换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Theirs</source>
        <translation>查看对方的</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</source>
        <translation>在您打开此夜间记录的患者信息后，另一工作站修改了这些信息（患者现为“%1”）。

是否用您的信息替换？</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+122"/>
        <source>Please enter the correct birthday</source>
        <translation>请输入正确的出生日期。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>请输入正确的体重。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>请输入正确的身高。</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../clinic/ui/exportdialog.cpp" line="+22"/>
        <source>PDF report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samples (CSV)</source>
        <translation>采样数据 (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events (CSV)</source>
        <translation>事件 (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+ for sleep-study viewers</source>
        <translation>EDF+（用于睡眠研究查看软件）</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <location line="+7"/>
        <location line="+64"/>
        <source>Export nights</source>
        <translation>导出夜间记录</translation>
    </message>
    <message numerus="yes">
        <location line="-127"/>
        <source>%n night(s) selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</source>
        <translation>
            <numerusform>已选择 %n 个夜间记录。每个记录都将以所选的每种格式写出；manifest.json 列出每个文件及其 SHA-256。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose at least one format and a folder.</source>
        <translation>请至少选择一种格式和一个文件夹。</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) of this export are already in the folder, for example %1. Replace them?</source>
        <translation>
            <numerusform>此次导出的 %n 个文件已在该文件夹中，例如 %1。是否替换？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exporting %1…</source>
        <translation>正在导出 %1…</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n file(s) exported.</source>
        <translation>
            <numerusform>已导出 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Export cancelled; %n finished file(s) kept.</source>
        <translation>
            <numerusform>导出已取消；已保留 %n 个已完成的文件。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export stopped: %1</source>
        <translation>导出已停止：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not exported: %1</source>
        <translation>未导出：%1</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <location filename="../../cloud/ui/loginwidget.ui" line="+26"/>
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>- Online Backup function is available for both Quillet app and Nocturnix client.</source>
        <translation>- Quillet 应用和 Nocturnix 客户端均支持在线备份功能。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Using Online Backup function can back up your mobile phone or computer&apos;s local measurement data to our cloud server to better ensure the security of your data.</source>
        <translation>- 使用在线备份功能，可将手机或电脑上的本地测量数据备份到我们的云服务器，更好地保障数据安全。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- To use this function, please register and purchase services through Quillet app first.</source>
        <translation>- 如需使用此功能，请先通过 Quillet 应用注册并购买服务。</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/loginwidget.cpp" line="+50"/>
        <location line="+95"/>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Wrong account or password</source>
        <translation>账号或密码错误。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+22"/>
        <location line="+20"/>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+40"/>
        <source>Please enter your email address</source>
        <translation>请输入您的电子邮箱地址。</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+49"/>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please check your email</source>
        <translation>请查收您的电子邮件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server did not send the link.</source>
        <translation>服务器未发送链接。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server did not answer in time. Please try again later.</source>
        <translation>服务器未及时响应，请稍后重试。</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Configure</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Online Backup</source>
        <translation>在线备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tip_text</source>
        <translation>请使用 USB 线将设备连接到这台电脑。</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Night chart</source>
        <translation>夜间图表</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Save as PDF</source>
        <translation>另存为PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Export as CSV</source>
        <translation>导出为CSV</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="-4"/>
        <source>Explore the night: zoomable chart and every desaturation event</source>
        <translation>查看整晚：可缩放的图表及每个血氧下降事件</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+101"/>
        <source>No Device connected now. To Download and Configure, you need to connect to the device first.</source>
        <translation>当前未连接设备。如需下载或进行设备设置，请先连接设备。</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>No device connected</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is connected</source>
        <translation> 已连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To connect to your device using Quillet app on your phone, click the disconnect button!</source>
        <translation>如需通过手机上的 Quillet 应用连接设备，请先在此断开连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recorder found, but access is denied: install the udev rule %1 and plug it in again</source>
        <translation>已找到设备，但无权访问：请安装 udev 规则 %1，然后重新插入设备</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../../download/commcontroller.cpp" line="-309"/>
        <source>Can not connect to device.</source>
        <translation>无法连接设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>无法读取设备设置。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The file is corrupt.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>删除完成</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>暂无记录。
请连接设备并点击“下载”，导入设备中的夜间记录。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search name, serial number, date, remark</source>
        <translation>搜索姓名、序列号、日期、标注</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Night %1 of %2 (%3)</source>
        <translation>夜间记录 %1/%2（%3）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download running</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</source>
        <translation>下载仍在进行中。是否停止下载并关闭 Nocturnix？
尚未下载的夜间记录将保留在设备上，并在下次下载时获取。</translation>
    </message>
    <message>
        <location filename="../../download/commcontroller.cpp" line="-1"/>
        <source>All file downloaded.</source>
        <translation>所有文件已下载。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not get device information.</source>
        <translation>无法获取设备信息。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create file failed.</source>
        <translation>创建文件失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get file information.</source>
        <translation>无法获取文件信息。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data.</source>
        <translation>无数据。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get the device&apos;s record list.</source>
        <translation>无法获取设备的记录列表。</translation>
    </message>
    <message>
        <location filename="../../report/ui/reportoutput.cpp" line="+86"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print completed</source>
        <translation>打印完成</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pdf File(*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <source>create file failed</source>
        <translation>创建文件失败</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+4"/>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save as PDF failed: there is not enough space on the disk.</source>
        <translation>另存为 PDF 失败：磁盘空间不足。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as PDF failed</source>
        <translation>另存为PDF失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save pdf completed</source>
        <translation>PDF保存完成</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>save csv completed</source>
        <translation>CSV保存完成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not enough space on the disk, nothing was saved</source>
        <translation>磁盘空间不足，未保存任何内容</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../widgets/messagebox.cpp" line="+55"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>MyTreeView</name>
    <message>
        <location filename="../../app/mytreeview.cpp" line="+28"/>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+33"/>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Remove items</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to remove selected items ?

A removed night is never downloaded again from the recorder.</source>
        <translation>确定要删除所选记录吗？

已删除的夜间记录不会再从设备下载。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mark:</source>
        <translation>标注：</translation>
    </message>
</context>
<context>
    <name>MyTreeViewModel</name>
    <message>
        <location filename="../../app/mytreeviewmodel.cpp" line="+121"/>
        <source>MMM-yyyy</source>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hh:mm-dd-MMM</source>
        <translation>M月d日 hh:mm</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <location filename="../../night/nightchart.cpp" line="+111"/>
        <source>Artefact</source>
        <translation>伪差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 % event</source>
        <translation>3%事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>4%事件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motion</source>
        <translation>体动</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse</source>
        <translation>脉率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SpO2 reminder</source>
        <translation>SpO2提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder</source>
        <translation>脉率提醒</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pulse (bpm)</source>
        <translation>脉率 (bpm)</translation>
    </message>
</context>
<context>
    <name>NightEventsModel</name>
    <message>
        <location filename="../../night/nighteventsmodel.cpp" line="+66"/>
        <source>Drop</source>
        <translation>降幅</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest at</source>
        <translation>最低值时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baseline (%)</source>
        <translation>基线 (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nadir (%)</source>
        <translation>最低值 (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall (s)</source>
        <translation>下降时间 (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery (s)</source>
        <translation>恢复时间 (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (s)</source>
        <translation>持续时间 (s)</translation>
    </message>
</context>
<context>
    <name>NightLegend</name>
    <message>
        <location filename="../../night/nightlegend.cpp" line="+19"/>
        <source>Pulse</source>
        <translation>脉率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion</source>
        <translation>体动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 % event</source>
        <translation>3%事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>4%事件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Artefact (no valid reading)</source>
        <translation>伪差（无有效读数）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2 reminder on</source>
        <translation>SpO2提醒开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder on</source>
        <translation>脉率提醒开启</translation>
    </message>
</context>
<context>
    <name>NightView</name>
    <message>
        <location filename="../../app/recordviews.cpp" line="+31"/>
        <source>Night of %1</source>
        <translation>%1 的夜间记录</translation>
    </message>
    <message>
        <location filename="../../night/nightview.cpp" line="+30"/>
        <source>Oxygen level</source>
        <translation>血氧水平</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> events</source>
        <translation> 事件</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Whole night</source>
        <translation>整晚</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the whole night again</source>
        <translation>重新显示整晚</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wheel: zoom · drag: zoom to a span · right-drag: move</source>
        <translation>滚轮：缩放 · 拖动：缩放到所选区间 · 右键拖动：移动</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export events as CSV</source>
        <translation>导出事件为CSV</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</source>
        <translation>有效时间 %1 / 记录 %2 · 3%事件 %3 个（ODI %4/h） · 4%事件 %5 个（ODI %6/h）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1   SpO2 %2 %   Pulse %3 bpm</source>
        <translation>%1   SpO2 %2 %   脉率 %3 bpm</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Export events</source>
        <translation>导出事件</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The events could not be saved: %1</source>
        <translation>无法保存事件：%1</translation>
    </message>
</context>
<context>
    <name>PatientInfo</name>
    <message>
        <location filename="../../storage/patientinfo.cpp" line="+76"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>RecordingStore</name>
    <message>
        <location filename="../../storage/recordingstore.cpp" line="+327"/>
        <source>stored</source>
        <translation>已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored night&apos;s missing file was put back</source>
        <translation>已补回该夜间记录缺失的文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already stored</source>
        <translation>此前已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted before, it stays deleted</source>
        <translation>此前已删除，保持删除状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the serial number cannot name a directory</source>
        <translation>序列号无法用作目录名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file name is not a start time (yyyyMMddhhmmss)</source>
        <translation>文件名不是开始时间（yyyyMMddhhmmss）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the branch code is empty or not the stored recorder&apos;s</source>
        <translation>型号代码为空，或与已保存设备的型号代码不符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a readable recording</source>
        <translation>不是可读取的记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be written into the data directory</source>
        <translation>无法将文件写入数据目录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database did not take the record</source>
        <translation>数据库未能写入该记录</translation>
    </message>
</context>
<context>
    <name>ReminderLegend</name>
    <message>
        <location filename="../../report/ui/reminderlegend.cpp" line="+28"/>
        <source>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</source>
        <translation>提醒：此时设备的 SpO2 或脉率提醒处于开启状态。这不是血氧下降事件。</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/chartpainter.cpp" line="+174"/>
        <source>Oxygen Level(%)</source>
        <comment>venrik</comment>
        <translation>血氧水平(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2(%)</source>
        <translation>SpO2(%)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Pulse Rate(/min)</source>
        <translation>脉率(/min)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Motion</source>
        <translation>体动</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Ratio(%)</source>
        <translation>比例(%)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oxygen Level%</source>
        <comment>venrik</comment>
        <translation>血氧水平%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2%</source>
        <translation>SpO2%</translation>
    </message>
    <message>
        <location filename="../../report/reporthelper.cpp" line="+198"/>
        <source>Oxygen Level Report</source>
        <translation>血氧水平报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep Report</source>
        <translation>睡眠报告</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../report/textblockpainter.cpp" line="+68"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Date:</source>
        <translation>测量日期：</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drops over 3%:</source>
        <translation>氧减超过3%：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drops over 4%:</source>
        <translation>氧减超过4%：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Drops per hour:</source>
        <translation>每小时氧减：</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Time&lt;1h</source>
        <translation>不足1小时</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;90% time:</source>
        <translation>&lt;90%时间：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>O2 Score:</source>
        <translation>O2评分：</translation>
    </message>
    <message>
        <location filename="../../report/textblockpainter.cpp" line="+1"/>
        <source>ID#:</source>
        <translation>ID号：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gender:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>身高：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>体重：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMI:</source>
        <translation>BMI：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physician:</source>
        <translation>医生：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oxygen Level:</source>
        <comment>venrik</comment>
        <translation>血氧水平：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2:</source>
        <translation>SpO2：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pulse Rate:</source>
        <translation>脉率：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oxygen level</source>
        <translation>血氧水平</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>%Total</source>
        <translation>占比</translation>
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
        <translation>脉率</translation>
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
        <translation>复制到诊所服务器</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The clinic server could not be opened, nothing was copied: %1</source>
        <translation>无法打开诊所服务器，未复制任何内容：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying this computer&apos;s nights to the clinic server...</source>
        <translation>正在将这台电脑上的夜间记录复制到诊所服务器...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>its recording file on this computer is missing or cannot be read</source>
        <translation>这台电脑上的记录文件缺失或无法读取</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not store it (connection or rights)</source>
        <translation>服务器未保存该记录（连接或权限问题）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server holds a different file for this night</source>
        <translation>服务器上该夜间记录的文件与此不同</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This computer&apos;s store could not be read; nothing was copied.</source>
        <translation>无法读取这台电脑上的数据；未复制任何内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy was cancelled; what was copied so far is complete on the server.</source>
        <translation>复制已取消；已复制的内容在服务器上完整无缺。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n night(s) copied to the clinic server.</source>
        <translation>
            <numerusform>已将 %n 个夜间记录复制到诊所服务器。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) were there already.</source>
        <translation>
            <numerusform>%n 个夜间记录已在服务器上。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) had been removed on the server and were not brought back.</source>
        <translation>
            <numerusform>%n 个夜间记录已在服务器上被删除，未予恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n night(s) could not be copied:</source>
        <translation>
            <numerusform>%n 个夜间记录无法复制：</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, night of %2: %3</source>
        <translation>%1，%2 的夜间记录：%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed or deleted on this computer.</source>
        <translation>这台电脑上的内容均未被更改或删除。</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../app/setdatadirdlg.ui" line="+14"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select directory to save data:</source>
        <translation>选择数据保存目录：</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../app/setdatadirdlg.cpp" line="+24"/>
        <source>Browser</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location filename="../../app/datadiraccess.cpp" line="+73"/>
        <source>Permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges or reselect the directory</source>
        <translation>请以管理员权限重新启动本软件，或重新选择目录。</translation>
    </message>
    <message>
        <location filename="../../app/setdatadirdlg.cpp" line="-9"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../app/settingdlg.ui" line="+14"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default patient</source>
        <translation>默认患者</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID号：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Height:</source>
        <translation>身高：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>体重：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Physician:</source>
        <translation>医生：</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SpO2 range:</source>
        <translation>SpO2范围：</translation>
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
        <translation>脉率范围：</translation>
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
        <translation>在报告中添加临床摘要页</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</source>
        <translation>最后一页，包含有效时间、SpO2 统计、低于各阈值的时间、ODI、血氧下降负荷和脉率</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data location</source>
        <translation>数据位置</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+58"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Save in</source>
        <translation>保存位置</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>The language setting is successful, please restart the software to take effect</source>
        <translation>语言设置成功，请重新启动软件以使其生效。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nocturnix keeps its nights in the new place from its next start.</source>
        <translation>Nocturnix 将从下次启动起把夜间记录保存在新位置。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</source>
        <translation>无法将密码保存在桌面的密钥环中，也未保存在其他任何位置；Nocturnix 将在每次启动时询问密码。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>请输入诊所服务器上的数据库名称。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+120"/>
        <source>Can not select subdirectory.</source>
        <translation>不能选择当前数据目录的子目录。</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>所选目录中已有数据库，请选择其他目录。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The database could not be opened in %1.</source>
        <translation>无法在 %1 中打开数据库。</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file(s) could not be moved and stayed in %1.</source>
        <translation>
            <numerusform>有 %n 个文件未能移动，仍保留在 %1 中。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already holds a different file of the same name.</source>
        <translation>%1 中已有一个同名的不同文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied completely.</source>
        <translation>无法完整复制 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</source>
        <translation>无法将数据移动到 %1：%2 数据目录仍为 %3，所有文件都还在那里。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back and are still in %1.</source>
        <translation>
            <numerusform>无法将数据移动到 %1：%2 数据目录仍为 %3，但有 %n 个文件无法放回，仍在 %1 中。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</source>
        <translation>%1 中的可用空间不足：数据需要 %2，但只有 %3 可用。未移动任何内容。</translation>
    </message>
    <message>
        <location line="-236"/>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct birthday</source>
        <translation>请输入正确的出生日期。</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>请输入正确的体重。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>请输入正确的身高。</translation>
    </message>
</context>
<context>
    <name>StorageLocationBox</name>
    <message>
        <location filename="../../app/storagelocationbox.cpp" line="+37"/>
        <source>Where your nights are kept</source>
        <translation>夜间记录的保存位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A clinic server</source>
        <translation>诊所服务器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>server name, address or socket directory</source>
        <translation>服务器名称、地址或套接字目录</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required, server name verified</source>
        <translation>必需，并验证服务器名称</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encryption (TLS):</source>
        <translation>加密（TLS）：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this computer&apos;s nights to the clinic server</source>
        <translation>将这台电脑上的夜间记录复制到诊所服务器</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</source>
        <translation>此桌面没有可保存密码的密钥环。Nocturnix 不会在任何地方保存密码，每次启动时都会询问。</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+23"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>请输入诊所服务器上的数据库名称。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connecting to the clinic server...</source>
        <translation>正在连接诊所服务器...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The connection works: Nocturnix can keep its nights on this server.</source>
        <translation>连接正常：Nocturnix 可以将夜间记录保存在此服务器上。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection does not work: %1</source>
        <translation>连接失败：%1</translation>
    </message>
</context>
<context>
    <name>StoreOpener</name>
    <message>
        <location filename="../../app/storeopener.cpp" line="+30"/>
        <location line="+45"/>
        <source>Clinic server not reachable</source>
        <translation>无法连接诊所服务器</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</source>
        <translation>无法识别诊所服务器设置“%1”，因此使用这台电脑上的数据。请在“选项”中重新选择服务器。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</source>
        <translation>无法连接诊所服务器 %1，因此无法显示保存在该服务器上的夜间记录。

%2

是否重试，或在下次启动前使用这台电脑上的数据？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use This Computer&apos;s Store</source>
        <translation>使用这台电脑上的数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your account</source>
        <translation>您的账号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clinic server</source>
        <translation>诊所服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password of %1 on the clinic server %2:</source>
        <translation>%1 在诊所服务器 %2 上的密码：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nights kept on the clinic server %1</source>
        <translation>保存在诊所服务器 %1 上的夜间记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nights kept on this computer</source>
        <translation>保存在这台电脑上的夜间记录</translation>
    </message>
</context>
<context>
    <name>StudyPdf</name>
    <message>
        <location filename="../../clinic/studypdf.cpp" line="+114"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>StudyTable</name>
    <message>
        <location filename="../../clinic/studytable.cpp" line="+17"/>
        <source>Multi-night study</source>
        <translation>多夜分析</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration (h:mm)</source>
        <translation>时长 (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid time (h:mm)</source>
        <translation>有效时间 (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean SpO2 (%)</source>
        <translation>平均SpO2 (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest SpO2 (%)</source>
        <translation>最低SpO2 (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 % (% of valid time)</source>
        <translation>低于90%的时间（占有效时间的%）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 % (min)</source>
        <translation>88%及以下的最长连续时间 (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 % (per hour)</source>
        <translation>ODI 3% (每小时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 % (per hour)</source>
        <translation>ODI 4% (每小时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden (%·min per hour)</source>
        <translation>血氧下降负荷 (%·min 每小时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean pulse rate (bpm)</source>
        <translation>平均脉率 (bpm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pooled</source>
        <translation>合并</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD between nights</source>
        <translation>各夜间标准差</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</source>
        <translation>合并：将所有夜晚视为一个整体，按各自的有效时间加权；离散度：各夜之间的标准差，以及最低和最高的一晚。</translation>
    </message>
</context>
<context>
    <name>StudyView</name>
    <message>
        <location filename="../../clinic/ui/studyview.cpp" line="+34"/>
        <source>Save as PDF…</source>
        <translation>另存为PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV…</source>
        <translation>另存为CSV…</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>The study could not be saved: %1</source>
        <translation>无法保存分析：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>pdf File(*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>SyncHelper</name>
    <message>
        <location filename="../../cloud/cloudaccount.cpp" line="+17"/>
        <source>Unknown err</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location filename="../../cloud/cloudwire.cpp" line="+91"/>
        <source>Host not found</source>
        <translation>找不到主机</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>O2 Score</source>
        <translation>O2评分</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drops over 4%</source>
        <translation>氧减超过4%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lowest SpO2</source>
        <translation>最低SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.SpO2</source>
        <translation>平均SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.PR</source>
        <translation>平均脉率</translation>
    </message>
    <message>
        <location filename="../../trend/trendwidget.cpp" line="+92"/>
        <source>Avg.O2</source>
        <translation>平均血氧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>平均脉率</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O2 Score (0-10)</source>
        <translation>O2评分 (0-10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drops over 4% (per night)</source>
        <translation>氧减超过4%（每晚）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest SpO2 (%)</source>
        <translation>最低SpO2 (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average oxygen level (%)</source>
        <translation>平均血氧水平 (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average SpO2 (%)</source>
        <translation>平均SpO2 (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average pulse rate (/min)</source>
        <translation>平均脉率 (/min)</translation>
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
        <translation>血氧提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Reminder Switch</source>
        <translation>血氧提醒开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Threshold</source>
        <translation>血氧阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder</source>
        <translation>脉率提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder Switch</source>
        <translation>脉率提醒开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low PR Threshold</source>
        <translation>脉率下限阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High PR Threshold</source>
        <translation>脉率上限阈值</translation>
    </message>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="+23"/>
        <source>30 s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 min</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 min</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 min</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 min</source>
        <translation>4分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 min</source>
        <translation>5分钟</translation>
    </message>
</context>
<context>
    <name>remarksInputDialog</name>
    <message>
        <location filename="../../patient/ui/remarksinputdialog.ui" line="+14"/>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mark:</source>
        <translation>标注：</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>venrik</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="-37"/>
        <source>Oxgen Reminder</source>
        <translation>血氧提醒</translation>
    </message>
</context>
<context>
    <name>volome</name>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="-15"/>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
</context>
</TS>
