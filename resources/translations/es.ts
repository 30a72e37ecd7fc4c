<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../widgets/aboutdlg.ui" line="+7"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version found, click to download.</source>
        <translation>Hay una nueva versión disponible. Haga clic para descargarla.</translation>
    </message>
    <message>
        <location filename="../../widgets/aboutdlg.cpp" line="+18"/>
        <source>Nocturnix V</source>
        <translation>Nocturnix V</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../../app/appshell.cpp" line="+106"/>
        <source>Data directory not available</source>
        <translation>Carpeta de datos no disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</source>
        <translation>La carpeta de datos %1 es un archivo, no una carpeta.

Mueva el archivo y vuelva a intentarlo, o elija otra carpeta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</source>
        <translation>No se encuentra la carpeta de datos %1. Puede estar en una unidad que no está conectada, o se eliminó.

Conecte la unidad y vuelva a intentarlo, elija otra carpeta o cree en su lugar una carpeta de datos nueva y vacía.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Empty Folder</source>
        <translation>Crear carpeta vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the data directory</source>
        <translation>Elija la carpeta de datos</translation>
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
        <translation>ya se está ejecutando...</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Vuelva a iniciar el programa con privilegios de administrador.</translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <location filename="../../cloud/ui/backupwidget.ui" line="+19"/>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic backup</source>
        <translation>Copia automática</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/backupwidget.cpp" line="+63"/>
        <location line="+15"/>
        <source>Preparing for synchronization</source>
        <translation>Preparando la sincronización</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Records: %1</source>
        <translation>Registros: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Devices: %1</source>
        <translation>Dispositivos: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uploading... %1</source>
        <translation>Subiendo... %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading... %1</source>
        <translation>Descargando... %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization is complete</source>
        <translation>Sincronización completada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronization failed</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
</context>
<context>
    <name>ClinicActions</name>
    <message>
        <location filename="../../app/clinicactions.cpp" line="+26"/>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study of these nights…</source>
        <translation>Estudio de estas noches…</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Study of these nights</source>
        <translation>Estudio de estas noches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select two or more nights, a month or a recorder for a study.</source>
        <translation>Para un estudio, seleccione dos o más noches, un mes o un dispositivo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Left out of the study, unreadable: %1</source>
        <translation>Excluidas del estudio por ilegibles: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %2 to %3, %n night(s)</source>
        <translation>
            <numerusform>%1, del %2 al %3, %n noche</numerusform>
            <numerusform>%1, del %2 al %3, %n noches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClinicalTexts</name>
    <message>
        <location filename="../../report/clinicalpage.cpp" line="+36"/>
        <source>Oxygen level</source>
        <translation>Nivel de O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of valid time)</source>
        <translation>%1 (%2 del tiempo válido)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 per hour (%2 events)</source>
        <translation>%1 por hora (%2 eventos)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valid time</source>
        <translation>Tiempo válido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 recorded (artefacts %3)</source>
        <translation>%1 de %2 registrados (artefactos %3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mean ± SD</source>
        <translation>%1 media ± DE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 median</source>
        <translation>%1 mediana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nadir</source>
        <translation>%1 nadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 %</source>
        <translation>Tiempo por debajo del 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time at or below 88 %</source>
        <translation>Tiempo igual o inferior al 88 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 85 %</source>
        <translation>Tiempo por debajo del 85 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 80 %</source>
        <translation>Tiempo por debajo del 80 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 %</source>
        <translation>Periodo más largo igual o inferior al 88 %</translation>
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
        <translation>Carga de desaturación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%·min per hour</source>
        <translation>%·min por hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse mean</source>
        <translation>Pulso medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse lowest</source>
        <translation>Pulso mínimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse highest</source>
        <translation>Pulso máximo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flag: %1 at or below 88 % in total, 5 minutes or more.</source>
        <translation>Atención: en total %1 igual o inferior al 88 %, 5 minutos o más.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clinical summary</source>
        <translation>Resumen clínico</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nocturnix %1</source>
        <translation>Nocturnix %1</translation>
    </message>
    <message>
        <location filename="../../report/clinicaltexts.cpp" line="+8"/>
        <source>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</source>
        <translation>Un evento es una caída de al menos 3 (o 4) puntos respecto a un valor basal, que alcanza su valor mínimo entre 8 y 120 s después del inicio de la caída y recupera el valor basal menos de 20 s después; las lecturas fuera del 50–100 % se cuentan como artefactos, y las tasas son por hora de tiempo válido.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Drops over %1%: %2 events listed; the recorder counted %3</source>
        <translation>Caídas &gt;%1%: %2 eventos listados; el dispositivo contó %3</translation>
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
        <translation>Copia en línea</translation>
    </message>
</context>
<context>
    <name>CommController</name>
    <message>
        <location filename="../../download/commcontroller.cpp" line="+334"/>
        <source>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</source>
        <translation>%1 figura en el dispositivo pero no se pudo descargar; se volverá a intentar en la próxima descarga.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read; it is kept and read again at the next start.</source>
        <translation>No se pudo leer %1; se conserva y se volverá a leer en el próximo inicio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not stored (%2); it is fetched again with the next download.</source>
        <translation>%1 no se guardó (%2); se volverá a obtener en la próxima descarga.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <location filename="../../widgets/contact.ui" line="+7"/>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</source>
        <translation>Si tiene algún problema con nuestros productos, póngase en contacto con nosotros a través del siguiente correo electrónico y le responderemos lo antes posible.</translation>
    </message>
    <message>
        <location filename="../../widgets/contact.cpp" line="+18"/>
        <source>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Correo electrónico: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>The record database in %1 cannot be read, and it could not be renamed to keep it. Close Nocturnix and move the file db_o2.db out of that folder.</source>
        <translation>No se puede leer la base de datos en %1, y no se pudo cambiar su nombre para conservarla. Cierre Nocturnix y mueva el archivo db_o2.db fuera de esa carpeta.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database could not be opened in %1.</source>
        <translation>No se pudo abrir la base de datos en %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</source>
        <translation>No se pudo leer la base de datos en %1. Se conservó como %2 y se creó una nueva.

¿Reconstruir la lista de noches a partir de los archivos de registro de esta carpeta?</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n night(s) were found and listed again.</source>
        <translation>
            <numerusform>Se encontró y volvió a listar %n noche.</numerusform>
            <numerusform>Se encontraron y volvieron a listar %n noches.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceSettingDlg</name>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.ui" line="+6"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+26"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminder Switch</source>
        <translation>Activar aviso</translation>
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
        <translation>Sí</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>Vibration</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Intensity</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Very weak</source>
        <translation>Muy débil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+421"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Very strong</source>
        <translation>Muy fuerte</translation>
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
        <translation>Activar vibración</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+94"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pulse Rate</source>
        <translation>Frecuencia de pulso</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Upper Threshold</source>
        <translation>Umbral superior</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lower Threshold</source>
        <translation>Umbral inferior</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No Value Reminder</source>
        <translation>Aviso sin lectura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Value Reminder Switch</source>
        <translation>Activar aviso sin lectura</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminder Delay Time</source>
        <translation>Retardo del aviso</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set how long the invalid value lasts before the Base Station starts to alarm.</source>
        <translation>Establezca cuánto tiempo debe durar un valor no válido antes de que la estación base active la alarma.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moving Reminder</source>
        <translation>Aviso de movimiento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moving Reminder Switch</source>
        <translation>Activar aviso de movimiento</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+370"/>
        <location line="+12"/>
        <source>Factory Reset</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Screen Mode</source>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Always On</source>
        <translation>Siempre encendida</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-36"/>
        <source>Synchronize the clock</source>
        <translation>Sincronizar el reloj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s</source>
        <translation>Sincronizar el reloj del dispositivo con el del equipo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Screen Brightness</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../protocol/settingslayout.cpp" line="+74"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Storage Interval</source>
        <translation>Intervalo de guardado</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-147"/>
        <source>t_calc_avg_time_hint</source>
        <translation>Frecuencia con la que el dispositivo guarda una lectura: un intervalo más corto conserva más detalle; uno más largo permite guardar más noches en el dispositivo.</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-194"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>SN:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: V</source>
        <translation>Versión de software: V</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Press the key briefly to wake up the screen in standard mode when the device is at rest</source>
        <translation>En modo estándar, pulse brevemente el botón para activar la pantalla cuando el dispositivo esté en reposo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can wake up screen by touching the key on the device top when it&apos;s off.</source>
        <translation>Cuando la pantalla esté apagada, puede activarla tocando el botón de la parte superior del dispositivo.</translation>
    </message>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+2"/>
        <source>Volume Switch</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+23"/>
        <location line="+20"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+69"/>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+20"/>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save successed.</source>
        <translation>Se guardó correctamente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>busy</source>
        <translation>El dispositivo está ocupado.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s?</source>
        <translation>¿Desea sincronizar el reloj del dispositivo con el del equipo?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize the clock successed.</source>
        <translation>El reloj se sincronizó correctamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize the clock failed.</source>
        <translation>No se pudo sincronizar el reloj.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The device holds %n night(s) not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</source>
        <translation>
            <numerusform>El dispositivo contiene %n noche que aún no se ha guardado en este equipo. El restablecimiento de fábrica restaura la configuración predeterminada y la borra.

¿Descargarla primero?</numerusform>
            <numerusform>El dispositivo contiene %n noches que aún no se han guardado en este equipo. El restablecimiento de fábrica restaura la configuración predeterminada y las borra.

¿Descargarlas primero?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download first</source>
        <translation>Descargar antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset anyway</source>
        <translation>Restablecer igualmente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>Se RESTABLECERÁ la configuración predeterminada y se BORRARÁN todos los datos del dispositivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Factory Reset failed.</source>
        <translation>No se pudieron restablecer los valores de fábrica.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Factory Reset successed.</source>
        <translation>Los valores de fábrica se restablecieron correctamente.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The reminder is only for notification purpose, never use it for any medical condition</source>
        <translation>Un nivel bajo de oxígeno en sangre puede perjudicar su salud. El aviso solo tiene fines informativos; no lo utilice nunca con fines médicos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The vibration is only for notification purpose, never use it for any medical condition</source>
        <translation>Un nivel bajo de oxígeno en sangre puede perjudicar su salud. La vibración solo tiene fines informativos; no la utilice nunca con fines médicos.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This mode will consume power much more quickly.</source>
        <translation>Este modo consume la batería mucho más rápido.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../../patient/ui/editdialog.ui" line="+14"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <location filename="../../patient/ui/editdialog.cpp" line="+50"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+12"/>
        <location line="+17"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The patient details could not be saved.</source>
        <translation>No se pudieron guardar los datos del paciente.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace With Mine</source>
        <translation>Reemplazar por los míos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Theirs</source>
        <translation>Ver los del otro puesto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</source>
        <translation>Otro puesto de trabajo cambió los datos del paciente de esta noche después de que usted los abriera (ahora el paciente es «%1»).

¿Reemplazarlos por los suyos?</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+122"/>
        <source>Please enter the correct birthday</source>
        <translation>Introduzca una fecha de nacimiento correcta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Introduzca un peso correcto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Introduzca una altura correcta.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../clinic/ui/exportdialog.cpp" line="+22"/>
        <source>PDF report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samples (CSV)</source>
        <translation>Muestras (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events (CSV)</source>
        <translation>Eventos (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+ for sleep-study viewers</source>
        <translation>EDF+ para visores de estudios del sueño</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <location line="+7"/>
        <location line="+64"/>
        <source>Export nights</source>
        <translation>Exportar noches</translation>
    </message>
    <message numerus="yes">
        <location line="-127"/>
        <source>%n night(s) selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</source>
        <translation>
            <numerusform>%n noche seleccionada. Se escribe en cada formato elegido; manifest.json lista cada archivo con su SHA-256.</numerusform>
            <numerusform>%n noches seleccionadas. Cada una se escribe en cada formato elegido; manifest.json lista cada archivo con su SHA-256.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose at least one format and a folder.</source>
        <translation>Elija al menos un formato y una carpeta.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) of this export are already in the folder, for example %1. Replace them?</source>
        <translation>
            <numerusform>%n archivo de esta exportación ya está en la carpeta: %1. ¿Reemplazarlo?</numerusform>
            <numerusform>%n archivos de esta exportación ya están en la carpeta, por ejemplo %1. ¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exporting %1…</source>
        <translation>Exportando %1…</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n file(s) exported.</source>
        <translation>
            <numerusform>%n archivo exportado.</numerusform>
            <numerusform>%n archivos exportados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Export cancelled; %n finished file(s) kept.</source>
        <translation>
            <numerusform>Exportación cancelada; se conserva %n archivo terminado.</numerusform>
            <numerusform>Exportación cancelada; se conservan %n archivos terminados.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export stopped: %1</source>
        <translation>Exportación detenida: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not exported: %1</source>
        <translation>No exportadas: %1</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <location filename="../../cloud/ui/loginwidget.ui" line="+26"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>- Online Backup function is available for both Quillet app and Nocturnix client.</source>
        <translation>- La función Copia en línea está disponible tanto en la aplicación Quillet como en el programa Nocturnix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Using Online Backup function can back up your mobile phone or computer&apos;s local measurement data to our cloud server to better ensure the security of your data.</source>
        <translation>- La función Copia en línea guarda una copia de las mediciones de su teléfono móvil o de su equipo en nuestro servidor en la nube, para que sus datos estén seguros.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- To use this function, please register and purchase services through Quillet app first.</source>
        <translation>- Para usar esta función, primero regístrese y contrate el servicio en la aplicación Quillet.</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/loginwidget.cpp" line="+50"/>
        <location line="+95"/>
        <source>Login failed.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Wrong account or password</source>
        <translation>Cuenta o contraseña incorrectas.</translation>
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
        <translation>Introduzca su dirección de correo electrónico.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+49"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please check your email</source>
        <translation>Revise su correo electrónico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server did not send the link.</source>
        <translation>El servidor no envió el enlace.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server did not answer in time. Please try again later.</source>
        <translation>El servidor no respondió a tiempo. Inténtelo de nuevo más tarde.</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Online Backup</source>
        <translation>Copia en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tip_text</source>
        <translation>Conecte el dispositivo a este equipo con su cable USB.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Night chart</source>
        <translation>Gráfico nocturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Export as CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="-4"/>
        <source>Explore the night: zoomable chart and every desaturation event</source>
        <translation>Explorar la noche: gráfico ampliable y cada evento de desaturación</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+101"/>
        <source>No Device connected now. To Download and Configure, you need to connect to the device first.</source>
        <translation>No hay ningún dispositivo conectado. Para descargar o configurar, conecte primero el dispositivo.</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>No device connected</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is connected</source>
        <translation> está conectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To connect to your device using Quillet app on your phone, click the disconnect button!</source>
        <translation>Para conectar el dispositivo a la aplicación Quillet de su teléfono, haga clic en el botón de desconexión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recorder found, but access is denied: install the udev rule %1 and plug it in again</source>
        <translation>Se encontró el dispositivo, pero se denegó el acceso: instale la regla udev %1 y vuelva a conectarlo</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../../download/commcontroller.cpp" line="-309"/>
        <source>Can not connect to device.</source>
        <translation>No se puede conectar con el dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>No se puede leer la configuración del dispositivo.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The file is corrupt.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>Eliminación completada</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>Aún no hay registros.
Conecte un dispositivo y pulse Descargar para importar sus noches.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit width</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search name, serial number, date, remark</source>
        <translation>Buscar nombre, número de serie, fecha, anotación</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Night %1 of %2 (%3)</source>
        <translation>Noche %1 de %2 (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download running</source>
        <translation>Descarga en curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</source>
        <translation>Todavía hay una descarga en curso. ¿Detenerla y cerrar Nocturnix?
Las noches aún no descargadas permanecen en el dispositivo y se obtendrán en la próxima descarga.</translation>
    </message>
    <message>
        <location filename="../../download/commcontroller.cpp" line="-1"/>
        <source>All file downloaded.</source>
        <translation>Se han descargado todos los archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not get device information.</source>
        <translation>No se puede obtener la información del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create file failed.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get file information.</source>
        <translation>No se puede obtener la información del archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data.</source>
        <translation>No hay datos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download failed.</source>
        <translation>Error en la descarga.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get the device&apos;s record list.</source>
        <translation>No se puede obtener la lista de registros del dispositivo.</translation>
    </message>
    <message>
        <location filename="../../report/ui/reportoutput.cpp" line="+86"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print completed</source>
        <translation>Impresión completada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pdf File(*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <source>create file failed</source>
        <translation>No se pudo crear el archivo</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+4"/>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save as PDF failed: there is not enough space on the disk.</source>
        <translation>Error al guardar como PDF: no hay espacio suficiente en el disco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as PDF failed</source>
        <translation>No se pudo guardar como PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save pdf completed</source>
        <translation>PDF guardado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>save csv completed</source>
        <translation>CSV exportado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not enough space on the disk, nothing was saved</source>
        <translation>no hay espacio suficiente en el disco, no se guardó nada</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../widgets/messagebox.cpp" line="+55"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+33"/>
        <source>Mark</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Remove items</source>
        <translation>Eliminar elementos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to remove selected items ?

A removed night is never downloaded again from the recorder.</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?

Una noche eliminada no se vuelve a descargar nunca del dispositivo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mark:</source>
        <translation>Anotación:</translation>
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
        <translation>Artefacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 % event</source>
        <translation>Evento 3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>Evento 4 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SpO2 reminder</source>
        <translation>Aviso de SpO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder</source>
        <translation>Aviso de pulso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pulse (bpm)</source>
        <translation>Pulso (bpm)</translation>
    </message>
</context>
<context>
    <name>NightEventsModel</name>
    <message>
        <location filename="../../night/nighteventsmodel.cpp" line="+66"/>
        <source>Drop</source>
        <translation>Caída</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest at</source>
        <translation>Mínimo a las</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baseline (%)</source>
        <translation>Basal (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nadir (%)</source>
        <translation>Nadir (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall (s)</source>
        <translation>Descenso (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery (s)</source>
        <translation>Recuperación (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (s)</source>
        <translation>Duración (s)</translation>
    </message>
</context>
<context>
    <name>NightLegend</name>
    <message>
        <location filename="../../night/nightlegend.cpp" line="+19"/>
        <source>Pulse</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 % event</source>
        <translation>Evento 3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>Evento 4 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Artefact (no valid reading)</source>
        <translation>Artefacto (sin lectura válida)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2 reminder on</source>
        <translation>Aviso de SpO2 activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder on</source>
        <translation>Aviso de pulso activo</translation>
    </message>
</context>
<context>
    <name>NightView</name>
    <message>
        <location filename="../../app/recordviews.cpp" line="+31"/>
        <source>Night of %1</source>
        <translation>Noche del %1</translation>
    </message>
    <message>
        <location filename="../../night/nightview.cpp" line="+30"/>
        <source>Oxygen level</source>
        <translation>Nivel de O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> events</source>
        <translation> eventos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Whole night</source>
        <translation>Noche entera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the whole night again</source>
        <translation>Volver a mostrar la noche entera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wheel: zoom · drag: zoom to a span · right-drag: move</source>
        <translation>Rueda: zoom · arrastrar: ampliar un intervalo · arrastrar con el botón derecho: mover</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export events as CSV</source>
        <translation>Exportar eventos a CSV</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</source>
        <translation>Tiempo válido %1 de %2 registrados · %3 eventos del 3 % (ODI %4/h) · %5 eventos del 4 % (ODI %6/h)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1   SpO2 %2 %   Pulse %3 bpm</source>
        <translation>%1   SpO2 %2 %   Pulso %3 bpm</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Export events</source>
        <translation>Exportar eventos</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The events could not be saved: %1</source>
        <translation>No se pudieron guardar los eventos: %1</translation>
    </message>
</context>
<context>
    <name>PatientInfo</name>
    <message>
        <location filename="../../storage/patientinfo.cpp" line="+76"/>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
</context>
<context>
    <name>RecordingStore</name>
    <message>
        <location filename="../../storage/recordingstore.cpp" line="+327"/>
        <source>stored</source>
        <translation>guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored night&apos;s missing file was put back</source>
        <translation>se restauró el archivo que faltaba de la noche guardada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already stored</source>
        <translation>ya estaba guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted before, it stays deleted</source>
        <translation>se eliminó anteriormente y sigue eliminado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the serial number cannot name a directory</source>
        <translation>el número de serie no sirve como nombre de carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file name is not a start time (yyyyMMddhhmmss)</source>
        <translation>el nombre del archivo no es una hora de inicio (yyyyMMddhhmmss)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the branch code is empty or not the stored recorder&apos;s</source>
        <translation>el código de modelo está vacío o no coincide con el del dispositivo guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a readable recording</source>
        <translation>no es un registro legible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be written into the data directory</source>
        <translation>no se puede escribir el archivo en la carpeta de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database did not take the record</source>
        <translation>la base de datos no aceptó el registro</translation>
    </message>
</context>
<context>
    <name>ReminderLegend</name>
    <message>
        <location filename="../../report/ui/reminderlegend.cpp" line="+28"/>
        <source>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</source>
        <translation>Aviso: en ese momento estaba activo el aviso de SpO2 o de frecuencia de pulso del dispositivo. No es una desaturación.</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/chartpainter.cpp" line="+174"/>
        <source>Oxygen Level(%)</source>
        <comment>venrik</comment>
        <translation>Nivel de oxígeno (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2(%)</source>
        <translation>SpO2 (%)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Pulse Rate(/min)</source>
        <translation>Frecuencia de pulso (/min)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Ratio(%)</source>
        <translation>Proporción (%)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oxygen Level%</source>
        <comment>venrik</comment>
        <translation>Nivel de oxígeno (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2%</source>
        <translation>SpO2 (%)</translation>
    </message>
    <message>
        <location filename="../../report/reporthelper.cpp" line="+198"/>
        <source>Oxygen Level Report</source>
        <translation>Informe de oxígeno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep Report</source>
        <translation>Informe de sueño</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../report/textblockpainter.cpp" line="+68"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Date:</source>
        <translation>Fecha de medición:</translation>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drops over 3%:</source>
        <translation>Caídas &gt;3%:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drops over 4%:</source>
        <translation>Caídas &gt;4%:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Drops per hour:</source>
        <translation>Caídas por hora:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Time&lt;1h</source>
        <translation>Duración &lt;1h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;90% time:</source>
        <translation>Tiempo &lt;90%:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>O2 Score:</source>
        <translation>Puntuación O2:</translation>
    </message>
    <message>
        <location filename="../../report/textblockpainter.cpp" line="+1"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nac.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMI:</source>
        <translation>IMC:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oxygen Level:</source>
        <comment>venrik</comment>
        <translation>Oxígeno:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pulse Rate:</source>
        <translation>Frecuencia de pulso:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oxygen level</source>
        <translation>Nivel de O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>%Total</source>
        <translation>% total</translation>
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
        <translation>Pulso</translation>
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
        <translation>Copiar al servidor de la clínica</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The clinic server could not be opened, nothing was copied: %1</source>
        <translation>No se pudo abrir el servidor de la clínica, no se copió nada: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying this computer&apos;s nights to the clinic server...</source>
        <translation>Copiando las noches de este equipo al servidor de la clínica...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>its recording file on this computer is missing or cannot be read</source>
        <translation>su archivo de registro en este equipo falta o no se puede leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not store it (connection or rights)</source>
        <translation>el servidor no la guardó (conexión o permisos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server holds a different file for this night</source>
        <translation>el servidor tiene un archivo distinto para esta noche</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This computer&apos;s store could not be read; nothing was copied.</source>
        <translation>No se pudieron leer los datos de este equipo; no se copió nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy was cancelled; what was copied so far is complete on the server.</source>
        <translation>Copia cancelada; lo copiado hasta ahora está completo en el servidor.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n night(s) copied to the clinic server.</source>
        <translation>
            <numerusform>%n noche copiada al servidor de la clínica.</numerusform>
            <numerusform>%n noches copiadas al servidor de la clínica.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) were there already.</source>
        <translation>
            <numerusform>%n noche ya estaba allí.</numerusform>
            <numerusform>%n noches ya estaban allí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) had been removed on the server and were not brought back.</source>
        <translation>
            <numerusform>%n noche se había eliminado en el servidor y no se restauró.</numerusform>
            <numerusform>%n noches se habían eliminado en el servidor y no se restauraron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n night(s) could not be copied:</source>
        <translation>
            <numerusform>No se pudo copiar %n noche:</numerusform>
            <numerusform>No se pudieron copiar %n noches:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, night of %2: %3</source>
        <translation>%1, noche del %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed or deleted on this computer.</source>
        <translation>No se modificó ni se eliminó nada en este equipo.</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../app/setdatadirdlg.ui" line="+14"/>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select directory to save data:</source>
        <translation>Seleccione la carpeta donde guardar los datos:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../app/setdatadirdlg.cpp" line="+24"/>
        <source>Browser</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location filename="../../app/datadiraccess.cpp" line="+73"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges or reselect the directory</source>
        <translation>Vuelva a iniciar el programa con privilegios de administrador o seleccione otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../app/setdatadirdlg.cpp" line="-9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../app/settingdlg.ui" line="+14"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default patient</source>
        <translation>Paciente predeterminado</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SpO2 range:</source>
        <translation>Rango de SpO2:</translation>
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
        <translation>Rango de pulso:</translation>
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
        <translation>Añadir al informe una página de resumen clínico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</source>
        <translation>Una última página con tiempo válido, estadísticas de SpO2, tiempo por debajo de los umbrales, ODI, carga de desaturación y pulso</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data location</source>
        <translation>Ubicación de los datos</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+58"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Save in</source>
        <translation>Guardar en</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>The language setting is successful, please restart the software to take effect</source>
        <translation>El idioma se ha cambiado. Reinicie el programa para aplicar el cambio.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nocturnix keeps its nights in the new place from its next start.</source>
        <translation>A partir del próximo inicio, Nocturnix guardará sus noches en el nuevo lugar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</source>
        <translation>No se pudo guardar la contraseña en el llavero del escritorio y no se guardó en ningún otro sitio; Nocturnix la pedirá en cada inicio.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Introduzca el nombre de la base de datos en el servidor de la clínica.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+120"/>
        <source>Can not select subdirectory.</source>
        <translation>No se puede seleccionar una subcarpeta de la carpeta de datos actual.</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>La carpeta seleccionada ya contiene una base de datos. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The database could not be opened in %1.</source>
        <translation>No se pudo abrir la base de datos en %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file(s) could not be moved and stayed in %1.</source>
        <translation>
            <numerusform>No se pudo mover %n archivo, que permanece en %1.</numerusform>
            <numerusform>No se pudieron mover %n archivos, que permanecen en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already holds a different file of the same name.</source>
        <translation>%1 ya contiene otro archivo con el mismo nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied completely.</source>
        <translation>No se pudo copiar %1 por completo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</source>
        <translation>No se pudieron mover los datos a %1: %2 La carpeta de datos sigue siendo %3, donde siguen todos los archivos.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back and are still in %1.</source>
        <translation>
            <numerusform>No se pudieron mover los datos a %1: %2 La carpeta de datos sigue siendo %3, pero %n archivo no se pudo devolver y sigue en %1.</numerusform>
            <numerusform>No se pudieron mover los datos a %1: %2 La carpeta de datos sigue siendo %3, pero %n archivos no se pudieron devolver y siguen en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</source>
        <translation>No hay suficiente espacio libre en %1: los datos necesitan %2, pero solo hay %3 libres. No se movió nada.</translation>
    </message>
    <message>
        <location line="-236"/>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct birthday</source>
        <translation>Introduzca una fecha de nacimiento correcta.</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Introduzca un peso correcto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Introduzca una altura correcta.</translation>
    </message>
</context>
<context>
    <name>StorageLocationBox</name>
    <message>
        <location filename="../../app/storagelocationbox.cpp" line="+37"/>
        <source>Where your nights are kept</source>
        <translation>Dónde se guardan sus noches</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A clinic server</source>
        <translation>Un servidor de la clínica</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>server name, address or socket directory</source>
        <translation>nombre del servidor, dirección o carpeta del socket</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required, server name verified</source>
        <translation>Obligatorio, nombre del servidor verificado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encryption (TLS):</source>
        <translation>Cifrado (TLS):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this computer&apos;s nights to the clinic server</source>
        <translation>Copiar las noches de este equipo al servidor de la clínica</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</source>
        <translation>Este escritorio no tiene un llavero donde guardar la contraseña. Nocturnix no la guarda en ningún sitio y la pide en cada inicio.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+23"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Introduzca el nombre de la base de datos en el servidor de la clínica.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connecting to the clinic server...</source>
        <translation>Conectando con el servidor de la clínica...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The connection works: Nocturnix can keep its nights on this server.</source>
        <translation>La conexión funciona: Nocturnix puede guardar sus noches en este servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection does not work: %1</source>
        <translation>La conexión no funciona: %1</translation>
    </message>
</context>
<context>
    <name>StoreOpener</name>
    <message>
        <location filename="../../app/storeopener.cpp" line="+30"/>
        <location line="+45"/>
        <source>Clinic server not reachable</source>
        <translation>No se puede acceder al servidor de la clínica</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</source>
        <translation>No se puede interpretar la configuración del servidor de la clínica «%1», por lo que se usan los datos de este equipo. Vuelva a elegir el servidor en Opciones.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</source>
        <translation>No se puede acceder al servidor de la clínica %1, por lo que no se pueden mostrar las noches guardadas en él.

%2

¿Volver a intentarlo o usar los datos de este equipo hasta el próximo inicio?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use This Computer&apos;s Store</source>
        <translation>Usar los datos de este equipo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your account</source>
        <translation>su cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clinic server</source>
        <translation>Servidor de la clínica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password of %1 on the clinic server %2:</source>
        <translation>Contraseña de %1 en el servidor de la clínica %2:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nights kept on the clinic server %1</source>
        <translation>Noches guardadas en el servidor de la clínica %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nights kept on this computer</source>
        <translation>Noches guardadas en este equipo</translation>
    </message>
</context>
<context>
    <name>StudyPdf</name>
    <message>
        <location filename="../../clinic/studypdf.cpp" line="+114"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>StudyTable</name>
    <message>
        <location filename="../../clinic/studytable.cpp" line="+17"/>
        <source>Multi-night study</source>
        <translation>Estudio de varias noches</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration (h:mm)</source>
        <translation>Duración (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid time (h:mm)</source>
        <translation>Tiempo válido (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean SpO2 (%)</source>
        <translation>SpO2 media (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 mínima (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 % (% of valid time)</source>
        <translation>Tiempo por debajo del 90 % (% del tiempo válido)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 % (min)</source>
        <translation>Periodo más largo igual o inferior al 88 % (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 % (per hour)</source>
        <translation>ODI 3 % (por hora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 % (per hour)</source>
        <translation>ODI 4 % (por hora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden (%·min per hour)</source>
        <translation>Carga de desaturación (%·min por hora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean pulse rate (bpm)</source>
        <translation>Frecuencia de pulso media (bpm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pooled</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD between nights</source>
        <translation>DE entre noches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</source>
        <translation>Conjunto: todas las noches tomadas como una sola, ponderadas por su tiempo válido; dispersión: la desviación estándar entre noches y la noche más baja y la más alta.</translation>
    </message>
</context>
<context>
    <name>StudyView</name>
    <message>
        <location filename="../../clinic/ui/studyview.cpp" line="+34"/>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>The study could not be saved: %1</source>
        <translation>No se pudo guardar el estudio: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>pdf File(*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>SyncHelper</name>
    <message>
        <location filename="../../cloud/cloudaccount.cpp" line="+17"/>
        <source>Unknown err</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../../cloud/cloudwire.cpp" line="+91"/>
        <source>Host not found</source>
        <translation>No se encontró el servidor</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>O2 Score</source>
        <translation>Puntuación O2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drops over 4%</source>
        <translation>Caídas &gt;4%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lowest SpO2</source>
        <translation>Mín. SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.SpO2</source>
        <translation>Prom. SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.PR</source>
        <translation>Prom. PR</translation>
    </message>
    <message>
        <location filename="../../trend/trendwidget.cpp" line="+92"/>
        <source>Avg.O2</source>
        <translation>Prom. O2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>Prom. PR</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O2 Score (0-10)</source>
        <translation>Puntuación O2 (0-10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drops over 4% (per night)</source>
        <translation>Caídas &gt;4% (por noche)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 mínima (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average oxygen level (%)</source>
        <translation>Nivel medio de oxígeno (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average SpO2 (%)</source>
        <translation>SpO2 media (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average pulse rate (/min)</source>
        <translation>Frecuencia de pulso media (/min)</translation>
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
        <translation>Aviso de oxígeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Reminder Switch</source>
        <translation>Activar aviso de oxígeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Threshold</source>
        <translation>Umbral de oxígeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder</source>
        <translation>Aviso de PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder Switch</source>
        <translation>Activar aviso de PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low PR Threshold</source>
        <translation>Umbral inferior de PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High PR Threshold</source>
        <translation>Umbral superior de PR</translation>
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
        <translation>Anotación</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mark:</source>
        <translation>Anotación:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>venrik</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="-37"/>
        <source>Oxgen Reminder</source>
        <translation>Aviso de oxígeno</translation>
    </message>
</context>
<context>
    <name>volome</name>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="-15"/>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
</context>
</TS>
