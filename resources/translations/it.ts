<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../widgets/aboutdlg.ui" line="+7"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version found, click to download.</source>
        <translation>È disponibile una nuova versione: fare clic per scaricarla.</translation>
    </message>
    <message>
        <location filename="../../widgets/aboutdlg.cpp" line="+18"/>
        <source>Nocturnix V</source>
        <translation>Nocturnix V</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>Impossibile aprire &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../../app/appshell.cpp" line="+106"/>
        <source>Data directory not available</source>
        <translation>Cartella dei dati non disponibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</source>
        <translation>La cartella dei dati %1 è un file, non una cartella.

Spostare il file e riprovare, oppure scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</source>
        <translation>Impossibile trovare la cartella dei dati %1. Forse si trova su un&apos;unità non collegata, oppure è stata rimossa.

Collegare l&apos;unità e riprovare, scegliere un&apos;altra cartella oppure creare al suo posto una nuova cartella dei dati vuota.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Empty Folder</source>
        <translation>Crea cartella vuota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the data directory</source>
        <translation>Scegli la cartella dei dati</translation>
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
        <translation>è già in esecuzione...</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Permission denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Riavviare il programma con privilegi di amministratore.</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic backup</source>
        <translation>Backup automatico</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/backupwidget.cpp" line="+63"/>
        <location line="+15"/>
        <source>Preparing for synchronization</source>
        <translation>Preparazione della sincronizzazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Records: %1</source>
        <translation>Registrazioni: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Devices: %1</source>
        <translation>Dispositivi: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uploading... %1</source>
        <translation>Caricamento... %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading... %1</source>
        <translation>Scaricamento... %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization is complete</source>
        <translation>Sincronizzazione completata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronization failed</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>Impossibile aprire &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ClinicActions</name>
    <message>
        <location filename="../../app/clinicactions.cpp" line="+26"/>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study of these nights…</source>
        <translation>Studio di queste notti…</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Study of these nights</source>
        <translation>Studio di queste notti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select two or more nights, a month or a recorder for a study.</source>
        <translation>Per uno studio, selezionare due o più notti, un mese o un dispositivo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Left out of the study, unreadable: %1</source>
        <translation>Escluse dallo studio perché illeggibili: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %2 to %3, %n night(s)</source>
        <translation>
            <numerusform>%1, dal %2 al %3, %n notte</numerusform>
            <numerusform>%1, dal %2 al %3, %n notti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClinicalTexts</name>
    <message>
        <location filename="../../report/clinicalpage.cpp" line="+36"/>
        <source>Oxygen level</source>
        <translation>Livello O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of valid time)</source>
        <translation>%1 (%2 del tempo valido)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 per hour (%2 events)</source>
        <translation>%1 all&apos;ora (%2 eventi)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valid time</source>
        <translation>Tempo valido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 recorded (artefacts %3)</source>
        <translation>%1 su %2 registrati (artefatti %3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mean ± SD</source>
        <translation>%1 media ± DS</translation>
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
        <translation>Tempo sotto il 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time at or below 88 %</source>
        <translation>Tempo pari o inferiore all&apos;88 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 85 %</source>
        <translation>Tempo sotto l&apos;85 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 80 %</source>
        <translation>Tempo sotto l&apos;80 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 %</source>
        <translation>Periodo più lungo pari o inferiore all&apos;88 %</translation>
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
        <translation>Carico di desaturazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%·min per hour</source>
        <translation>%·min all&apos;ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse mean</source>
        <translation>Polso medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse lowest</source>
        <translation>Polso minimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse highest</source>
        <translation>Polso massimo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flag: %1 at or below 88 % in total, 5 minutes or more.</source>
        <translation>Segnalazione: in totale %1 pari o inferiore all&apos;88 %, 5 minuti o più.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clinical summary</source>
        <translation>Riepilogo clinico</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nocturnix %1</source>
        <translation>Nocturnix %1</translation>
    </message>
    <message>
        <location filename="../../report/clinicaltexts.cpp" line="+8"/>
        <source>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</source>
        <translation>Un evento è un calo di almeno 3 (o 4) punti rispetto a un valore basale, che raggiunge il valore minimo tra 8 e 120 s dopo l&apos;inizio del calo e torna al valore basale meno di 20 s dopo; le letture al di fuori di 50–100 % sono considerate artefatti e le frequenze sono riferite a ogni ora di tempo valido.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Drops over %1%: %2 events listed; the recorder counted %3</source>
        <translation>Desaturazioni &gt;%1%: %2 eventi elencati; il dispositivo ne ha contati %3</translation>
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
        <translation>Backup online</translation>
    </message>
</context>
<context>
    <name>CommController</name>
    <message>
        <location filename="../../download/commcontroller.cpp" line="+334"/>
        <source>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</source>
        <translation>%1 è elencato dal dispositivo ma non è stato possibile scaricarlo; verrà riprovato al prossimo scaricamento.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read; it is kept and read again at the next start.</source>
        <translation>Impossibile leggere %1; il file viene conservato e verrà riletto al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not stored (%2); it is fetched again with the next download.</source>
        <translation>%1 non è stato salvato (%2); verrà scaricato di nuovo al prossimo download.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <location filename="../../widgets/contact.ui" line="+7"/>
        <source>Contact Us</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</source>
        <translation>In caso di problemi con i nostri prodotti, è possibile contattarci all&apos;indirizzo e-mail indicato di seguito: risponderemo il prima possibile.</translation>
    </message>
    <message>
        <location filename="../../widgets/contact.cpp" line="+18"/>
        <source>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>E-mail: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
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
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>The record database in %1 cannot be read, and it could not be renamed to keep it. Close Nocturnix and move the file db_o2.db out of that folder.</source>
        <translation>Impossibile leggere il database in %1, e non è stato possibile rinominarlo per conservarlo. Chiudere Nocturnix e spostare il file db_o2.db fuori da quella cartella.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database could not be opened in %1.</source>
        <translation>Impossibile aprire il database in %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</source>
        <translation>Impossibile leggere il database in %1. È stato conservato come %2 ed è stato creato un nuovo database.

Ricostruire l&apos;elenco delle notti dai file di registrazione in questa cartella?</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n night(s) were found and listed again.</source>
        <translation>
            <numerusform>%n notte è stata trovata ed elencata di nuovo.</numerusform>
            <numerusform>%n notti sono state trovate ed elencate di nuovo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceSettingDlg</name>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.ui" line="+6"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+26"/>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminder Switch</source>
        <translation>Attivazione avviso</translation>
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
        <translation>Vibrazione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Very weak</source>
        <translation>Molto debole</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+421"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Very strong</source>
        <translation>Molto forte</translation>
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
        <translation>Attivazione vibrazione</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+94"/>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pulse Rate</source>
        <translation>Frequenza del polso</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Upper Threshold</source>
        <translation>Soglia superiore</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lower Threshold</source>
        <translation>Soglia inferiore</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No Value Reminder</source>
        <translation>Avviso assenza valori</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Value Reminder Switch</source>
        <translation>Attivazione avviso</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminder Delay Time</source>
        <translation>Ritardo avviso</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set how long the invalid value lasts before the Base Station starts to alarm.</source>
        <translation>Per quanto tempo la lettura può restare non valida prima che la stazione base emetta un allarme.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moving Reminder</source>
        <translation>Avviso movimento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moving Reminder Switch</source>
        <translation>Attivazione avviso</translation>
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
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Screen Mode</source>
        <translation>Modalità schermo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Always On</source>
        <translation>Sempre acceso</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-36"/>
        <source>Synchronize the clock</source>
        <translation>Sincronizza orologio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s</source>
        <translation>Sincronizza l&apos;orologio del dispositivo con quello del computer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Screen Brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>Intervallo di memorizzazione</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-147"/>
        <source>t_calc_avg_time_hint</source>
        <translation>Frequenza con cui il dispositivo memorizza una lettura: un intervallo più breve conserva più dettagli, uno più lungo lascia spazio a più notti.</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-194"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>SN:</source>
        <translation>N/S:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: V</source>
        <translation>Versione software: V</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Press the key briefly to wake up the screen in standard mode when the device is at rest</source>
        <translation>In modalità standard, premere brevemente il tasto per riattivare lo schermo quando il dispositivo è a riposo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can wake up screen by touching the key on the device top when it&apos;s off.</source>
        <translation>Quando lo schermo è spento, è possibile riattivarlo toccando il tasto sulla parte superiore del dispositivo.</translation>
    </message>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+2"/>
        <source>Volume Switch</source>
        <translation>Attivazione suono</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+23"/>
        <location line="+20"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+69"/>
        <source>warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+20"/>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save successed.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>busy</source>
        <translation>Operazione in corso, attendere.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s?</source>
        <translation>Sincronizzare l&apos;orologio del dispositivo con quello del computer?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize the clock successed.</source>
        <translation>Sincronizzazione dell&apos;orologio riuscita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize the clock failed.</source>
        <translation>Sincronizzazione dell&apos;orologio non riuscita.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The device holds %n night(s) not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</source>
        <translation>
            <numerusform>Il dispositivo contiene %n notte non ancora salvata su questo computer. Il ripristino di fabbrica ripristina le impostazioni predefinite e la cancella.

Scaricarla prima?</numerusform>
            <numerusform>Il dispositivo contiene %n notti non ancora salvate su questo computer. Il ripristino di fabbrica ripristina le impostazioni predefinite e le cancella.

Scaricarle prima?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download first</source>
        <translation>Scarica prima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset anyway</source>
        <translation>Ripristina comunque</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>Verranno RIPRISTINATE le impostazioni predefinite e CANCELLATI tutti i dati presenti sul dispositivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Factory Reset failed.</source>
        <translation>Ripristino di fabbrica non riuscito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Factory Reset successed.</source>
        <translation>Ripristino di fabbrica riuscito.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The reminder is only for notification purpose, never use it for any medical condition</source>
        <translation>Un basso livello di ossigeno nel sangue può avere effetti negativi sulla salute. L&apos;avviso ha solo scopo informativo e non deve mai essere utilizzato per finalità mediche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The vibration is only for notification purpose, never use it for any medical condition</source>
        <translation>Un basso livello di ossigeno nel sangue può avere effetti negativi sulla salute. La vibrazione ha solo scopo informativo e non deve mai essere utilizzata per finalità mediche.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This mode will consume power much more quickly.</source>
        <translation>Questa modalità consuma la batteria molto più rapidamente.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../../patient/ui/editdialog.ui" line="+14"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Physician:</source>
        <translation>Medico:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+12"/>
        <location line="+17"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The patient details could not be saved.</source>
        <translation>Impossibile salvare i dati del paziente.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace With Mine</source>
        <translation>Sostituisci con i miei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Theirs</source>
        <translation>Mostra i loro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</source>
        <translation>Un&apos;altra postazione ha modificato i dati del paziente di questa notte dopo che sono stati aperti qui (ora il paziente è &quot;%1&quot;).

Sostituirli con quelli inseriti qui?</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+122"/>
        <source>Please enter the correct birthday</source>
        <translation>Inserire una data di nascita valida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Inserire un peso valido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Inserire un&apos;altezza valida.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../clinic/ui/exportdialog.cpp" line="+22"/>
        <source>PDF report</source>
        <translation>Report PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samples (CSV)</source>
        <translation>Campioni (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events (CSV)</source>
        <translation>Eventi (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+ for sleep-study viewers</source>
        <translation>EDF+ per visualizzatori di studi del sonno</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <location line="+7"/>
        <location line="+64"/>
        <source>Export nights</source>
        <translation>Esporta notti</translation>
    </message>
    <message numerus="yes">
        <location line="-127"/>
        <source>%n night(s) selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</source>
        <translation>
            <numerusform>%n notte selezionata. Viene scritta in ogni formato scelto; manifest.json elenca ogni file con il suo SHA-256.</numerusform>
            <numerusform>%n notti selezionate. Ciascuna viene scritta in ogni formato scelto; manifest.json elenca ogni file con il suo SHA-256.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export to</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose at least one format and a folder.</source>
        <translation>Scegliere almeno un formato e una cartella.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) of this export are already in the folder, for example %1. Replace them?</source>
        <translation>
            <numerusform>%n file di questa esportazione è già nella cartella: %1. Sostituirlo?</numerusform>
            <numerusform>%n file di questa esportazione sono già nella cartella, per esempio %1. Sostituirli?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exporting %1…</source>
        <translation>Esportazione di %1…</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n file(s) exported.</source>
        <translation>
            <numerusform>%n file esportato.</numerusform>
            <numerusform>%n file esportati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Export cancelled; %n finished file(s) kept.</source>
        <translation>
            <numerusform>Esportazione annullata; %n file completato è stato conservato.</numerusform>
            <numerusform>Esportazione annullata; %n file completati sono stati conservati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export stopped: %1</source>
        <translation>Esportazione interrotta: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not exported: %1</source>
        <translation>Non esportate: %1</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <location filename="../../cloud/ui/loginwidget.ui" line="+26"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>- Online Backup function is available for both Quillet app and Nocturnix client.</source>
        <translation>- La funzione Backup online è disponibile sia nell&apos;app Quillet sia nel client Nocturnix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Using Online Backup function can back up your mobile phone or computer&apos;s local measurement data to our cloud server to better ensure the security of your data.</source>
        <translation>- Con la funzione Backup online è possibile eseguire il backup dei dati di misurazione locali del telefono o del computer sul nostro server cloud, per una maggiore sicurezza dei dati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- To use this function, please register and purchase services through Quillet app first.</source>
        <translation>- Per utilizzare questa funzione, occorre prima registrarsi e abbonarsi nell&apos;app Quillet.</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/loginwidget.cpp" line="+50"/>
        <location line="+95"/>
        <source>Login failed.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Wrong account or password</source>
        <translation>Account o password errati</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+22"/>
        <location line="+20"/>
        <source>error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+40"/>
        <source>Please enter your email address</source>
        <translation>Inserire l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+49"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Successful</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please check your email</source>
        <translation>Controllare la propria casella e-mail.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server did not send the link.</source>
        <translation>Il server non ha inviato il link.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server did not answer in time. Please try again later.</source>
        <translation>Il server non ha risposto in tempo. Riprovare più tardi.</translation>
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
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Online Backup</source>
        <translation>Backup online</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Options</source>
        <translation>Opzioni</translation>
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
        <translation>Contatti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tip_text</source>
        <translation>Collegare il dispositivo a questo computer con il relativo cavo USB.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Night chart</source>
        <translation>Grafico notte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Save as PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Export as CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="-4"/>
        <source>Explore the night: zoomable chart and every desaturation event</source>
        <translation>Esplora la notte: grafico ingrandibile e ogni evento di desaturazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+101"/>
        <source>No Device connected now. To Download and Configure, you need to connect to the device first.</source>
        <translation>Nessun dispositivo connesso. Per scaricare o configurare, collegare prima il dispositivo.</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>No device connected</source>
        <translation>Nessun dispositivo connesso</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is connected</source>
        <translation> è connesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To connect to your device using Quillet app on your phone, click the disconnect button!</source>
        <translation>Per connettersi al dispositivo con l&apos;app Quillet sul telefono, fare clic sul pulsante di disconnessione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recorder found, but access is denied: install the udev rule %1 and plug it in again</source>
        <translation>Dispositivo rilevato, ma l&apos;accesso è negato: installare la regola udev %1 e ricollegare il dispositivo</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../../download/commcontroller.cpp" line="-309"/>
        <source>Can not connect to device.</source>
        <translation>Impossibile connettersi al dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>Impossibile leggere le impostazioni del dispositivo.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The file is corrupt.</source>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>Rimozione completata</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>Ancora nessuna registrazione.
Collegare un dispositivo e premere Scarica per importarne le notti.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit width</source>
        <translation>Adatta larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Adatta pagina</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search name, serial number, date, remark</source>
        <translation>Cerca nome, numero di serie, data, annotazione</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Night %1 of %2 (%3)</source>
        <translation>Notte %1 di %2 (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download running</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</source>
        <translation>È ancora in corso un download. Interromperlo e chiudere Nocturnix?
Le notti non ancora scaricate restano sul dispositivo e verranno scaricate al prossimo download.</translation>
    </message>
    <message>
        <location filename="../../download/commcontroller.cpp" line="-1"/>
        <source>All file downloaded.</source>
        <translation>Tutti i file sono stati scaricati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not get device information.</source>
        <translation>Impossibile ottenere le informazioni sul dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create file failed.</source>
        <translation>Creazione del file non riuscita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get file information.</source>
        <translation>Impossibile ottenere le informazioni sul file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data.</source>
        <translation>Nessun dato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download failed.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get the device&apos;s record list.</source>
        <translation>Impossibile leggere l&apos;elenco delle registrazioni del dispositivo.</translation>
    </message>
    <message>
        <location filename="../../report/ui/reportoutput.cpp" line="+86"/>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print completed</source>
        <translation>Stampa completata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pdf File(*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <source>create file failed</source>
        <translation>Creazione del file non riuscita</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+4"/>
        <source>warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save as PDF failed: there is not enough space on the disk.</source>
        <translation>Salvataggio in PDF non riuscito: spazio su disco insufficiente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as PDF failed</source>
        <translation>Salvataggio PDF non riuscito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save pdf completed</source>
        <translation>Salvataggio PDF completato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>save csv completed</source>
        <translation>Salvataggio CSV completato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not enough space on the disk, nothing was saved</source>
        <translation>spazio su disco insufficiente, non è stato salvato nulla</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+33"/>
        <source>Mark</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Remove items</source>
        <translation>Rimuovi elementi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to remove selected items ?

A removed night is never downloaded again from the recorder.</source>
        <translation>Rimuovere gli elementi selezionati?

Una notte rimossa non verrà mai più scaricata dal dispositivo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mark:</source>
        <translation>Annotazione:</translation>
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
        <translation>Artefatto</translation>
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
        <translation>Movimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse</source>
        <translation>Polso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SpO2 reminder</source>
        <translation>Avviso SpO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder</source>
        <translation>Avviso polso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pulse (bpm)</source>
        <translation>Polso (bpm)</translation>
    </message>
</context>
<context>
    <name>NightEventsModel</name>
    <message>
        <location filename="../../night/nighteventsmodel.cpp" line="+66"/>
        <source>Drop</source>
        <translation>Calo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest at</source>
        <translation>Minimo alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baseline (%)</source>
        <translation>Basale (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nadir (%)</source>
        <translation>Nadir (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall (s)</source>
        <translation>Discesa (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery (s)</source>
        <translation>Recupero (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (s)</source>
        <translation>Durata (s)</translation>
    </message>
</context>
<context>
    <name>NightLegend</name>
    <message>
        <location filename="../../night/nightlegend.cpp" line="+19"/>
        <source>Pulse</source>
        <translation>Polso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion</source>
        <translation>Movimento</translation>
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
        <translation>Artefatto (nessuna lettura valida)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2 reminder on</source>
        <translation>Avviso SpO2 attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder on</source>
        <translation>Avviso polso attivo</translation>
    </message>
</context>
<context>
    <name>NightView</name>
    <message>
        <location filename="../../app/recordviews.cpp" line="+31"/>
        <source>Night of %1</source>
        <translation>Notte del %1</translation>
    </message>
    <message>
        <location filename="../../night/nightview.cpp" line="+30"/>
        <source>Oxygen level</source>
        <translation>Livello O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> events</source>
        <translation> eventi</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Whole night</source>
        <translation>Notte intera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the whole night again</source>
        <translation>Mostra di nuovo la notte intera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wheel: zoom · drag: zoom to a span · right-drag: move</source>
        <translation>Rotellina: zoom · trascina: zoom su un intervallo · trascina col tasto destro: sposta</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export events as CSV</source>
        <translation>Esporta eventi in CSV</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</source>
        <translation>Tempo valido %1 su %2 registrati · %3 eventi del 3 % (ODI %4/h) · %5 eventi del 4 % (ODI %6/h)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1   SpO2 %2 %   Pulse %3 bpm</source>
        <translation>%1   SpO2 %2 %   Polso %3 bpm</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Export events</source>
        <translation>Esporta eventi</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The events could not be saved: %1</source>
        <translation>Impossibile salvare gli eventi: %1</translation>
    </message>
</context>
<context>
    <name>PatientInfo</name>
    <message>
        <location filename="../../storage/patientinfo.cpp" line="+76"/>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
</context>
<context>
    <name>RecordingStore</name>
    <message>
        <location filename="../../storage/recordingstore.cpp" line="+327"/>
        <source>stored</source>
        <translation>salvato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored night&apos;s missing file was put back</source>
        <translation>il file mancante della notte salvata è stato ripristinato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already stored</source>
        <translation>già salvato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted before, it stays deleted</source>
        <translation>eliminato in precedenza, resta eliminato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the serial number cannot name a directory</source>
        <translation>il numero di serie non è utilizzabile come nome di cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file name is not a start time (yyyyMMddhhmmss)</source>
        <translation>il nome del file non è un orario di inizio (yyyyMMddhhmmss)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the branch code is empty or not the stored recorder&apos;s</source>
        <translation>il codice modello è vuoto o non corrisponde a quello del dispositivo salvato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a readable recording</source>
        <translation>non è una registrazione leggibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be written into the data directory</source>
        <translation>il file non può essere scritto nella cartella dei dati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database did not take the record</source>
        <translation>il database non ha accettato la registrazione</translation>
    </message>
</context>
<context>
    <name>ReminderLegend</name>
    <message>
        <location filename="../../report/ui/reminderlegend.cpp" line="+28"/>
        <source>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</source>
        <translation>Avviso: in quel momento era attivo l&apos;avviso SpO2 o frequenza del polso del dispositivo. Non è una desaturazione.</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/chartpainter.cpp" line="+174"/>
        <source>Oxygen Level(%)</source>
        <comment>venrik</comment>
        <translation>Livello di ossigeno (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2(%)</source>
        <translation>SpO2(%)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Pulse Rate(/min)</source>
        <translation>Frequenza del polso (/min)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Ratio(%)</source>
        <translation>Percentuale (%)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oxygen Level%</source>
        <comment>venrik</comment>
        <translation>Livello di ossigeno %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2%</source>
        <translation>SpO2%</translation>
    </message>
    <message>
        <location filename="../../report/reporthelper.cpp" line="+198"/>
        <source>Oxygen Level Report</source>
        <translation>Report di ossigenazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep Report</source>
        <translation>Report del sonno</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../report/textblockpainter.cpp" line="+68"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Date:</source>
        <translation>Data misurazione:</translation>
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
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drops over 3%:</source>
        <translation>Desaturazioni &gt;3%:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drops over 4%:</source>
        <translation>Desaturazioni &gt;4%:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 volte</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Drops per hour:</source>
        <translation>Desaturazioni/ora:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Time&lt;1h</source>
        <translation>Durata &lt;1h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Date:</source>
        <translation>Data inizio:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>End Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;90% time:</source>
        <translation>Tempo &lt;90%:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>O2 Score:</source>
        <translation>Punteggio O2:</translation>
    </message>
    <message>
        <location filename="../../report/textblockpainter.cpp" line="+1"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gender:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMI:</source>
        <translation>BMI:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physician:</source>
        <translation>Medico:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Highest</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oxygen Level:</source>
        <comment>venrik</comment>
        <translation>Ossigeno:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pulse Rate:</source>
        <translation>Frequenza del polso:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oxygen level</source>
        <translation>Livello O2</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>%Total</source>
        <translation>% totale</translation>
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
        <translation>Polso</translation>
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
        <translation>Copia sul server della clinica</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The clinic server could not be opened, nothing was copied: %1</source>
        <translation>Impossibile aprire il server della clinica, non è stato copiato nulla: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying this computer&apos;s nights to the clinic server...</source>
        <translation>Copia delle notti di questo computer sul server della clinica...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>its recording file on this computer is missing or cannot be read</source>
        <translation>il suo file di registrazione su questo computer manca o non è leggibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not store it (connection or rights)</source>
        <translation>il server non l&apos;ha salvata (connessione o permessi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server holds a different file for this night</source>
        <translation>il server contiene un file diverso per questa notte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This computer&apos;s store could not be read; nothing was copied.</source>
        <translation>Impossibile leggere i dati di questo computer; non è stato copiato nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy was cancelled; what was copied so far is complete on the server.</source>
        <translation>Copia annullata; quanto copiato finora è completo sul server.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n night(s) copied to the clinic server.</source>
        <translation>
            <numerusform>%n notte copiata sul server della clinica.</numerusform>
            <numerusform>%n notti copiate sul server della clinica.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) were there already.</source>
        <translation>
            <numerusform>%n notte era già presente.</numerusform>
            <numerusform>%n notti erano già presenti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) had been removed on the server and were not brought back.</source>
        <translation>
            <numerusform>%n notte era stata rimossa sul server e non è stata ripristinata.</numerusform>
            <numerusform>%n notti erano state rimosse sul server e non sono state ripristinate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n night(s) could not be copied:</source>
        <translation>
            <numerusform>Impossibile copiare %n notte:</numerusform>
            <numerusform>Impossibile copiare %n notti:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, night of %2: %3</source>
        <translation>%1, notte del %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed or deleted on this computer.</source>
        <translation>Su questo computer non è stato modificato né eliminato nulla.</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../app/setdatadirdlg.ui" line="+14"/>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select directory to save data:</source>
        <translation>Selezionare la cartella in cui salvare i dati:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../app/setdatadirdlg.cpp" line="+24"/>
        <source>Browser</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location filename="../../app/datadiraccess.cpp" line="+73"/>
        <source>Permission denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges or reselect the directory</source>
        <translation>Riavviare il programma con privilegi di amministratore oppure selezionare un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../app/setdatadirdlg.cpp" line="-9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../app/settingdlg.ui" line="+14"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default patient</source>
        <translation>Paziente predefinito</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Physician:</source>
        <translation>Medico:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SpO2 range:</source>
        <translation>Intervallo SpO2:</translation>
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
        <translation>Intervallo frequenza polso:</translation>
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
        <translation>Aggiungi al report una pagina di riepilogo clinico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</source>
        <translation>Un&apos;ultima pagina con tempo valido, statistiche SpO2, tempo sotto le soglie, ODI, carico di desaturazione e polso</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data location</source>
        <translation>Posizione dei dati</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Save in</source>
        <translation>Salva in</translation>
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
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>The language setting is successful, please restart the software to take effect</source>
        <translation>Lingua impostata. Riavviare il programma per applicare la modifica.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nocturnix keeps its nights in the new place from its next start.</source>
        <translation>Dal prossimo avvio Nocturnix conserverà le notti nella nuova posizione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</source>
        <translation>Impossibile conservare la password nel portachiavi del desktop, e non è stata conservata altrove; Nocturnix la chiederà a ogni avvio.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Inserire il nome del database sul server della clinica.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+120"/>
        <source>Can not select subdirectory.</source>
        <translation>Impossibile selezionare una sottocartella dell&apos;attuale posizione dei dati.</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>La cartella selezionata contiene già un database. Selezionare un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The database could not be opened in %1.</source>
        <translation>Impossibile aprire il database in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file(s) could not be moved and stayed in %1.</source>
        <translation>
            <numerusform>%n file non è stato spostato ed è rimasto in %1.</numerusform>
            <numerusform>%n file non sono stati spostati e sono rimasti in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already holds a different file of the same name.</source>
        <translation>%1 contiene già un file diverso con lo stesso nome.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied completely.</source>
        <translation>Impossibile copiare completamente %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</source>
        <translation>Impossibile spostare i dati in %1: %2 La cartella dei dati resta %3, dove si trovano ancora tutti i file.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back and are still in %1.</source>
        <translation>
            <numerusform>Impossibile spostare i dati in %1: %2 La cartella dei dati resta %3, ma %n file non è stato riportato indietro e si trova ancora in %1.</numerusform>
            <numerusform>Impossibile spostare i dati in %1: %2 La cartella dei dati resta %3, ma %n file non sono stati riportati indietro e si trovano ancora in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</source>
        <translation>Spazio libero insufficiente in %1: i dati richiedono %2, ma sono liberi solo %3. Non è stato spostato nulla.</translation>
    </message>
    <message>
        <location line="-236"/>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct birthday</source>
        <translation>Inserire una data di nascita valida.</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Inserire un peso valido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Inserire un&apos;altezza valida.</translation>
    </message>
</context>
<context>
    <name>StorageLocationBox</name>
    <message>
        <location filename="../../app/storagelocationbox.cpp" line="+37"/>
        <source>Where your nights are kept</source>
        <translation>Dove sono conservate le notti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A clinic server</source>
        <translation>Un server della clinica</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>server name, address or socket directory</source>
        <translation>nome del server, indirizzo o cartella del socket</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required</source>
        <translation>Obbligatoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required, server name verified</source>
        <translation>Obbligatoria, nome del server verificato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encryption (TLS):</source>
        <translation>Crittografia (TLS):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this computer&apos;s nights to the clinic server</source>
        <translation>Copia le notti di questo computer sul server della clinica</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</source>
        <translation>Questo desktop non ha un portachiavi in cui conservare la password. Nocturnix non la conserva da nessuna parte e la chiede a ogni avvio.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+23"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Inserire il nome del database sul server della clinica.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connecting to the clinic server...</source>
        <translation>Connessione al server della clinica...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The connection works: Nocturnix can keep its nights on this server.</source>
        <translation>La connessione funziona: Nocturnix può conservare le notti su questo server.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection does not work: %1</source>
        <translation>La connessione non funziona: %1</translation>
    </message>
</context>
<context>
    <name>StoreOpener</name>
    <message>
        <location filename="../../app/storeopener.cpp" line="+30"/>
        <location line="+45"/>
        <source>Clinic server not reachable</source>
        <translation>Server della clinica non raggiungibile</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</source>
        <translation>Impossibile interpretare l&apos;impostazione del server della clinica &quot;%1&quot;, quindi vengono usati i dati di questo computer. Scegliere di nuovo il server in Opzioni.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</source>
        <translation>Il server della clinica %1 non è raggiungibile, quindi non è possibile mostrare le notti conservate lì.

%2

Riprovare, oppure usare i dati di questo computer fino al prossimo avvio?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use This Computer&apos;s Store</source>
        <translation>Usa i dati di questo computer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your account</source>
        <translation>il proprio account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clinic server</source>
        <translation>Server della clinica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password of %1 on the clinic server %2:</source>
        <translation>Password per %1 sul server della clinica %2:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nights kept on the clinic server %1</source>
        <translation>Notti conservate sul server della clinica %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nights kept on this computer</source>
        <translation>Notti conservate su questo computer</translation>
    </message>
</context>
<context>
    <name>StudyPdf</name>
    <message>
        <location filename="../../clinic/studypdf.cpp" line="+114"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>StudyTable</name>
    <message>
        <location filename="../../clinic/studytable.cpp" line="+17"/>
        <source>Multi-night study</source>
        <translation>Studio su più notti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration (h:mm)</source>
        <translation>Durata (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid time (h:mm)</source>
        <translation>Tempo valido (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean SpO2 (%)</source>
        <translation>SpO2 media (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 minima (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 % (% of valid time)</source>
        <translation>Tempo sotto il 90 % (% del tempo valido)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 % (min)</source>
        <translation>Periodo più lungo pari o inferiore all&apos;88 % (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 % (per hour)</source>
        <translation>ODI 3 % (all&apos;ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 % (per hour)</source>
        <translation>ODI 4 % (all&apos;ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden (%·min per hour)</source>
        <translation>Carico di desaturazione (%·min all&apos;ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean pulse rate (bpm)</source>
        <translation>Frequenza del polso media (bpm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pooled</source>
        <translation>Complessivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD between nights</source>
        <translation>DS tra le notti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</source>
        <translation>Complessivo: tutte le notti considerate come una sola, ponderate per il loro tempo valido; dispersione: la deviazione standard tra le notti e la notte più bassa e quella più alta.</translation>
    </message>
</context>
<context>
    <name>StudyView</name>
    <message>
        <location filename="../../clinic/ui/studyview.cpp" line="+34"/>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV…</source>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>The study could not be saved: %1</source>
        <translation>Impossibile salvare lo studio: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>pdf File(*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>SyncHelper</name>
    <message>
        <location filename="../../cloud/cloudaccount.cpp" line="+17"/>
        <source>Unknown err</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <location filename="../../cloud/cloudwire.cpp" line="+91"/>
        <source>Host not found</source>
        <translation>Host non trovato</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>O2 Score</source>
        <translation>Punteggio O2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drops over 4%</source>
        <translation>Desat. &gt;4%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lowest SpO2</source>
        <translation>SpO2 minima</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.SpO2</source>
        <translation>Media SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.PR</source>
        <translation>Media PR</translation>
    </message>
    <message>
        <location filename="../../trend/trendwidget.cpp" line="+92"/>
        <source>Avg.O2</source>
        <translation>Media O2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>Media PR</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O2 Score (0-10)</source>
        <translation>Punteggio O2 (0-10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drops over 4% (per night)</source>
        <translation>Desaturazioni &gt;4% (per notte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 minima (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average oxygen level (%)</source>
        <translation>Livello medio di ossigeno (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average SpO2 (%)</source>
        <translation>SpO2 media (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average pulse rate (/min)</source>
        <translation>Frequenza del polso media (/min)</translation>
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
        <translation>Avviso ossigeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Reminder Switch</source>
        <translation>Attivazione avviso ossigeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Threshold</source>
        <translation>Soglia ossigeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder</source>
        <translation>Avviso PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder Switch</source>
        <translation>Attivazione avviso PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low PR Threshold</source>
        <translation>Soglia inferiore PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High PR Threshold</source>
        <translation>Soglia superiore PR</translation>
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
        <translation>Annotazione</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mark:</source>
        <translation>Annotazione:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>venrik</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="-37"/>
        <source>Oxgen Reminder</source>
        <translation>Avviso ossigeno</translation>
    </message>
</context>
<context>
    <name>volome</name>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="-15"/>
        <source>Lowest</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Basso</translation>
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
        <translation>Massimo</translation>
    </message>
</context>
</TS>
