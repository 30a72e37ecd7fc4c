<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../widgets/aboutdlg.ui" line="+7"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version found, click to download.</source>
        <translation>Nouvelle version disponible, cliquez pour la télécharger.</translation>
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
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../../app/appshell.cpp" line="+106"/>
        <source>Data directory not available</source>
        <translation>Dossier de données indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 is a file, not a folder.

Move the file away and retry, or choose another folder.</source>
        <translation>Le dossier de données %1 est un fichier, pas un dossier.

Déplacez le fichier puis réessayez, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The data directory %1 cannot be found. It may be on a drive that is not connected, or it was removed.

Connect the drive and retry, choose another folder, or create a new, empty data directory in its place.</source>
        <translation>Le dossier de données %1 est introuvable. Il se trouve peut-être sur un lecteur non connecté, ou il a été supprimé.

Connectez le lecteur puis réessayez, choisissez un autre dossier, ou créez à sa place un nouveau dossier de données vide.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Empty Folder</source>
        <translation>Créer un dossier vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the data directory</source>
        <translation>Choisir le dossier de données</translation>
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
        <translation>est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Permission denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Veuillez relancer le logiciel avec les droits d&apos;administrateur.</translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <location filename="../../cloud/ui/backupwidget.ui" line="+19"/>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Terms of Use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/backupwidget.cpp" line="+63"/>
        <location line="+15"/>
        <source>Preparing for synchronization</source>
        <translation>Préparation de la synchronisation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Records: %1</source>
        <translation>Enregistrements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Devices: %1</source>
        <translation>Appareils&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uploading... %1</source>
        <translation>Envoi en cours... %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading... %1</source>
        <translation>Téléchargement en cours... %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization is complete</source>
        <translation>Synchronisation terminée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronization failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to open &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ClinicActions</name>
    <message>
        <location filename="../../app/clinicactions.cpp" line="+26"/>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study of these nights…</source>
        <translation>Étude de ces nuits…</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Study of these nights</source>
        <translation>Étude de ces nuits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select two or more nights, a month or a recorder for a study.</source>
        <translation>Pour une étude, sélectionnez au moins deux nuits, un mois ou un appareil.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Left out of the study, unreadable: %1</source>
        <translation>Exclues de l&apos;étude car illisibles&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %2 to %3, %n night(s)</source>
        <translation>
            <numerusform>%1, du %2 au %3, %n nuit</numerusform>
            <numerusform>%1, du %2 au %3, %n nuits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClinicalTexts</name>
    <message>
        <location filename="../../report/clinicalpage.cpp" line="+36"/>
        <source>Oxygen level</source>
        <translation>Niveau d&apos;oxygène</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of valid time)</source>
        <translation>%1 (%2 du temps valide)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 per hour (%2 events)</source>
        <translation>%1 par heure (%2 événements)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valid time</source>
        <translation>Temps valide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 recorded (artefacts %3)</source>
        <translation>%1 sur %2 enregistrés (artefacts %3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mean ± SD</source>
        <translation>%1 moyenne ± ET</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 median</source>
        <translation>%1 médiane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nadir</source>
        <translation>%1 nadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 %</source>
        <translation>Temps sous 90&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time at or below 88 %</source>
        <translation>Temps à 88&#xa0;% ou moins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 85 %</source>
        <translation>Temps sous 85&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 80 %</source>
        <translation>Temps sous 80&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 %</source>
        <translation>Plus longue période à 88&#xa0;% ou moins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 %</source>
        <translation>ODI 3&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 %</source>
        <translation>ODI 4&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden</source>
        <translation>Charge de désaturation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%·min per hour</source>
        <translation>%·min par heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse mean</source>
        <translation>Pouls moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse lowest</source>
        <translation>Pouls minimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse highest</source>
        <translation>Pouls maximal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flag: %1 at or below 88 % in total, 5 minutes or more.</source>
        <translation>À noter&#xa0;: au total %1 à 88&#xa0;% ou moins, soit 5 minutes ou plus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clinical summary</source>
        <translation>Synthèse clinique</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nocturnix %1</source>
        <translation>Nocturnix %1</translation>
    </message>
    <message>
        <location filename="../../report/clinicaltexts.cpp" line="+8"/>
        <source>An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s after the fall began and regaining the baseline less than 20 s after that; readings outside 50–100 % count as artefacts, and rates are per hour of valid time.</source>
        <translation>Un événement est une baisse d&apos;au moins 3 (ou 4) points par rapport à une valeur de base, qui atteint son minimum 8 à 120&#xa0;s après le début de la baisse et revient à la valeur de base moins de 20&#xa0;s plus tard&#xa0;; les mesures hors de 50–100&#xa0;% comptent comme artefacts, et les taux sont rapportés à une heure de temps valide.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Drops over %1%: %2 events listed; the recorder counted %3</source>
        <translation>Désaturations &gt; %1&#xa0;%&#xa0;: %2 événements listés&#xa0;; l&apos;appareil en a compté %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>CloudDialog</name>
    <message>
        <location filename="../../cloud/ui/clouddialog.ui" line="+9"/>
        <location filename="../../cloud/ui/clouddialog.cpp" line="+18"/>
        <source>Online Backup</source>
        <translation>Sauvegarde en ligne</translation>
    </message>
</context>
<context>
    <name>CommController</name>
    <message>
        <location filename="../../download/commcontroller.cpp" line="+334"/>
        <source>%1 is listed by the device but could not be downloaded; it is tried again with the next download.</source>
        <translation>%1 figure sur l&apos;appareil mais n&apos;a pas pu être téléchargé ; il sera réessayé au prochain téléchargement.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read; it is kept and read again at the next start.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;; il est conservé et sera relu au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not stored (%2); it is fetched again with the next download.</source>
        <translation>Le fichier %1 n&apos;a pas été enregistré (%2)&#xa0;; il sera de nouveau récupéré au prochain téléchargement.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <location filename="../../widgets/contact.ui" line="+7"/>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have any problems with our products, please contact us through the following email, and we will reply to you as soon as possible.</source>
        <translation>Si vous rencontrez un problème avec nos produits, contactez-nous à l&apos;adresse e-mail ci-dessous&#xa0;; nous vous répondrons dans les meilleurs délais.</translation>
    </message>
    <message>
        <location filename="../../widgets/contact.cpp" line="+18"/>
        <source>Email: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>E-mail&#xa0;: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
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
        <translation>La base de données de %1 est illisible, et elle n&apos;a pas pu être renommée pour être conservée. Fermez Nocturnix et déplacez le fichier db_o2.db hors de ce dossier.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database could not be opened in %1.</source>
        <translation>Impossible d&apos;ouvrir la base de données dans %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record database in %1 could not be read. It was kept as %2 and a new one was started.

Build the list of nights again from the recording files in this folder?</source>
        <translation>La base de données de %1 n&apos;a pas pu être lue. Elle a été conservée sous %2 et une nouvelle a été créée.

Reconstituer la liste des nuits à partir des fichiers d&apos;enregistrement de ce dossier ?</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n night(s) were found and listed again.</source>
        <translation>
            <numerusform>%n nuit a été retrouvée et de nouveau listée.</numerusform>
            <numerusform>%n nuits ont été retrouvées et de nouveau listées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceSettingDlg</name>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.ui" line="+6"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+26"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Reminder</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminder Switch</source>
        <translation>Alerte</translation>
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
        <translation>Activé</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Very weak</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+421"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Very strong</source>
        <translation>Très forte</translation>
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
        <translation>Vibration</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+94"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pulse Rate</source>
        <translation>Pouls</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Upper Threshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lower Threshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No Value Reminder</source>
        <translation>Alerte d&apos;absence de valeur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Value Reminder Switch</source>
        <translation>Alerte d&apos;absence de valeur</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminder Delay Time</source>
        <translation>Délai avant alerte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set how long the invalid value lasts before the Base Station starts to alarm.</source>
        <translation>Définissez pendant combien de temps la valeur doit rester invalide avant que la station de base ne déclenche l&apos;alerte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moving Reminder</source>
        <translation>Alerte de mouvement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moving Reminder Switch</source>
        <translation>Alerte de mouvement</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+370"/>
        <location line="+12"/>
        <source>Factory Reset</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Screen Mode</source>
        <translation>Mode d&apos;écran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Always On</source>
        <translation>Toujours allumé</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-36"/>
        <source>Synchronize the clock</source>
        <translation>Synchroniser l&apos;horloge</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s</source>
        <translation>Synchroniser l&apos;horloge de l&apos;appareil avec celle de l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Screen Brightness</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High</source>
        <translation>Élevée</translation>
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
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-147"/>
        <source>t_calc_avg_time_hint</source>
        <translation>Fréquence à laquelle l&apos;appareil enregistre une mesure&#xa0;: un intervalle court conserve plus de détails, un intervalle long permet à l&apos;appareil de stocker plus de nuits.</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="-194"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>SN:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: V</source>
        <translation>Version du logiciel&#xa0;: V</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Press the key briefly to wake up the screen in standard mode when the device is at rest</source>
        <translation>En mode standard, appuyez brièvement sur la touche pour réveiller l&apos;écran lorsque l&apos;appareil est au repos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can wake up screen by touching the key on the device top when it&apos;s off.</source>
        <translation>Lorsque l&apos;écran est éteint, touchez la touche située sur le dessus de l&apos;appareil pour le rallumer.</translation>
    </message>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="+2"/>
        <source>Volume Switch</source>
        <translation>Son</translation>
    </message>
    <message>
        <location filename="../../protocol/ui/devicesettingdlg.cpp" line="+23"/>
        <location line="+20"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+69"/>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+20"/>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save successed.</source>
        <translation>Réglages enregistrés.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>busy</source>
        <translation>L&apos;appareil est occupé.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Synchronize your device&apos;s clock with your computer&apos;s?</source>
        <translation>Synchroniser l&apos;horloge de l&apos;appareil avec celle de l&apos;ordinateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Synchronize the clock successed.</source>
        <translation>Horloge synchronisée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize the clock failed.</source>
        <translation>Échec de la synchronisation de l&apos;horloge.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The device holds %n night(s) not yet stored on this computer. A factory reset restores the default settings and erases them.

Download them first?</source>
        <translation>
            <numerusform>L&apos;appareil contient %n nuit pas encore enregistrée sur cet ordinateur. Une réinitialisation d&apos;usine rétablit les réglages par défaut et l&apos;efface.

La télécharger d&apos;abord&#xa0;?</numerusform>
            <numerusform>L&apos;appareil contient %n nuits pas encore enregistrées sur cet ordinateur. Une réinitialisation d&apos;usine rétablit les réglages par défaut et les efface.

Les télécharger d&apos;abord&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download first</source>
        <translation>Télécharger d&apos;abord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset anyway</source>
        <translation>Réinitialiser quand même</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It will RESTORE default settings and ERASE all the data on your device.</source>
        <translation>Cette opération RÉTABLIT les réglages par défaut et EFFACE toutes les données de votre appareil.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Factory Reset failed.</source>
        <translation>Échec de la réinitialisation d&apos;usine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Factory Reset successed.</source>
        <translation>Réinitialisation d&apos;usine réussie.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The reminder is only for notification purpose, never use it for any medical condition</source>
        <translation>Un faible taux d&apos;oxygène dans le sang peut nuire à votre santé. L&apos;alerte sert uniquement à vous prévenir&#xa0;; ne l&apos;utilisez jamais à des fins médicales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low blood oxygen condition may have adverse effect on your health. The vibration is only for notification purpose, never use it for any medical condition</source>
        <translation>Un faible taux d&apos;oxygène dans le sang peut nuire à votre santé. La vibration sert uniquement à vous prévenir&#xa0;; ne l&apos;utilisez jamais à des fins médicales.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This mode will consume power much more quickly.</source>
        <translation>Ce mode décharge la batterie beaucoup plus rapidement.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../../patient/ui/editdialog.ui" line="+14"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Impériales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Métriques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Physician:</source>
        <translation>Médecin&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Height:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Poids&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Note:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../patient/ui/editdialog.cpp" line="+50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Les informations du patient n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace With Mine</source>
        <translation>Remplacer par les miennes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Theirs</source>
        <translation>Afficher les leurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another workstation changed this night&apos;s patient details after you opened them (the patient is now &quot;%1&quot;).

Replace them with yours?</source>
        <translation>Un autre poste de travail a modifié les informations du patient de cette nuit après que vous les avez ouvertes (le patient est maintenant «&#xa0;%1&#xa0;»).

Les remplacer par les vôtres&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+122"/>
        <source>Please enter the correct birthday</source>
        <translation>Veuillez saisir une date de naissance valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Veuillez saisir un poids valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Veuillez saisir une taille valide.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../clinic/ui/exportdialog.cpp" line="+22"/>
        <source>PDF report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samples (CSV)</source>
        <translation>Échantillons (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events (CSV)</source>
        <translation>Événements (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+ for sleep-study viewers</source>
        <translation>EDF+ pour visionneuses d&apos;études du sommeil</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <location line="+7"/>
        <location line="+64"/>
        <source>Export nights</source>
        <translation>Exporter des nuits</translation>
    </message>
    <message numerus="yes">
        <location line="-127"/>
        <source>%n night(s) selected. Each is written in every format chosen; manifest.json lists every file with its SHA-256.</source>
        <translation>
            <numerusform>%n nuit sélectionnée. Elle est écrite dans chaque format choisi&#xa0;; manifest.json liste chaque fichier avec son SHA-256.</numerusform>
            <numerusform>%n nuits sélectionnées. Chacune est écrite dans chaque format choisi&#xa0;; manifest.json liste chaque fichier avec son SHA-256.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose at least one format and a folder.</source>
        <translation>Choisissez au moins un format et un dossier.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) of this export are already in the folder, for example %1. Replace them?</source>
        <translation>
            <numerusform>%n fichier de cet export se trouve déjà dans le dossier&#xa0;: %1. Le remplacer&#xa0;?</numerusform>
            <numerusform>%n fichiers de cet export se trouvent déjà dans le dossier, par exemple %1. Les remplacer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Export en cours…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exporting %1…</source>
        <translation>Export de %1 en cours…</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n file(s) exported.</source>
        <translation>
            <numerusform>%n fichier exporté.</numerusform>
            <numerusform>%n fichiers exportés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Export cancelled; %n finished file(s) kept.</source>
        <translation>
            <numerusform>Export annulé&#xa0;; %n fichier terminé est conservé.</numerusform>
            <numerusform>Export annulé&#xa0;; %n fichiers terminés sont conservés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export stopped: %1</source>
        <translation>Export interrompu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not exported: %1</source>
        <translation>Non exportées&#xa0;: %1</translation>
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
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>- Online Backup function is available for both Quillet app and Nocturnix client.</source>
        <translation>- La fonction Sauvegarde en ligne est disponible dans l&apos;application Quillet et dans le logiciel Nocturnix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Using Online Backup function can back up your mobile phone or computer&apos;s local measurement data to our cloud server to better ensure the security of your data.</source>
        <translation>- La fonction Sauvegarde en ligne permet de sauvegarder sur notre serveur cloud les mesures stockées sur votre téléphone ou votre ordinateur, pour mieux protéger vos données.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- To use this function, please register and purchase services through Quillet app first.</source>
        <translation>- Pour utiliser cette fonction, inscrivez-vous et souscrivez d&apos;abord au service dans l&apos;application Quillet.</translation>
    </message>
    <message>
        <location filename="../../cloud/ui/loginwidget.cpp" line="+50"/>
        <location line="+95"/>
        <source>Login failed.</source>
        <translation>Échec de la connexion au compte.</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Wrong account or password</source>
        <translation>Compte ou mot de passe incorrect</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+22"/>
        <location line="+20"/>
        <source>error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+40"/>
        <source>Please enter your email address</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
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
        <translation>Opération réussie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please check your email</source>
        <translation>Veuillez consulter votre messagerie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server did not send the link.</source>
        <translation>Le serveur n&apos;a pas envoyé le lien.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server did not answer in time. Please try again later.</source>
        <translation>Le serveur n&apos;a pas répondu à temps. Veuillez réessayer plus tard.</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Online Backup</source>
        <translation>Sauvegarde en ligne</translation>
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
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tip_text</source>
        <translation>Connectez l&apos;appareil à cet ordinateur avec son câble USB.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Night chart</source>
        <translation>Graphique nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow.cpp" line="+1"/>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="-4"/>
        <source>Explore the night: zoomable chart and every desaturation event</source>
        <translation>Explorer la nuit&#xa0;: graphique zoomable et chaque événement de désaturation</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+101"/>
        <source>No Device connected now. To Download and Configure, you need to connect to the device first.</source>
        <translation>Aucun appareil connecté. Pour télécharger et configurer, connectez d&apos;abord l&apos;appareil.</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is connected</source>
        <translation> est connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To connect to your device using Quillet app on your phone, click the disconnect button!</source>
        <translation>Pour connecter votre appareil à l&apos;application Quillet de votre téléphone, déconnectez-le d&apos;abord de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recorder found, but access is denied: install the udev rule %1 and plug it in again</source>
        <translation>Appareil détecté, mais l&apos;accès est refusé&#xa0;: installez la règle udev %1, puis rebranchez l&apos;appareil</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../../download/commcontroller.cpp" line="-309"/>
        <source>Can not connect to device.</source>
        <translation>Impossible de se connecter à l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not read device setting.</source>
        <translation>Impossible de lire les réglages de l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The file is corrupt.</source>
        <translation>Le fichier est corrompu.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove completed</source>
        <translation>Suppression terminée</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No recordings yet.
Connect a recorder and press Download to bring its nights in.</source>
        <translation>Aucun enregistrement pour l&apos;instant.
Connectez un appareil et cliquez sur Télécharger pour importer ses nuits.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search name, serial number, date, remark</source>
        <translation>Rechercher nom, numéro de série, date, remarque</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Night %1 of %2 (%3)</source>
        <translation>Nuit %1 sur %2 (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download running</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is still running. Stop it and close Nocturnix?
Nights not yet downloaded stay on the recorder and are fetched with the next download.</source>
        <translation>Un téléchargement est encore en cours. L&apos;arrêter et fermer Nocturnix&#xa0;?
Les nuits pas encore téléchargées restent sur l&apos;appareil et seront récupérées au prochain téléchargement.</translation>
    </message>
    <message>
        <location filename="../../download/commcontroller.cpp" line="-1"/>
        <source>All file downloaded.</source>
        <translation>Tous les fichiers ont été téléchargés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not get device information.</source>
        <translation>Impossible d&apos;obtenir les informations de l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create file failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get file information.</source>
        <translation>Impossible d&apos;obtenir les informations du fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data.</source>
        <translation>Aucune donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not get the device&apos;s record list.</source>
        <translation>Impossible d&apos;obtenir la liste des enregistrements de l&apos;appareil.</translation>
    </message>
    <message>
        <location filename="../../report/ui/reportoutput.cpp" line="+86"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print completed</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pdf File(*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <source>create file failed</source>
        <translation>Échec de la création du fichier</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+4"/>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save as PDF failed: there is not enough space on the disk.</source>
        <translation>Échec de l&apos;enregistrement en PDF : espace disque insuffisant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as PDF failed</source>
        <translation>Échec de l&apos;enregistrement en PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save pdf completed</source>
        <translation>PDF enregistré</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>save csv completed</source>
        <translation>Export CSV terminé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not enough space on the disk, nothing was saved</source>
        <translation>espace disque insuffisant, rien n&apos;a été enregistré</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MyTreeView</name>
    <message>
        <location filename="../../app/mytreeview.cpp" line="+28"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+33"/>
        <source>Mark</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Remove items</source>
        <translation>Supprimer les éléments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to remove selected items ?

A removed night is never downloaded again from the recorder.</source>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés&#xa0;?

Une nuit supprimée n&apos;est plus jamais retéléchargée depuis l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mark:</source>
        <translation>Remarque&#xa0;:</translation>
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
        <translation>Événement 3&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>Événement 4&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse</source>
        <translation>Pouls</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SpO2 reminder</source>
        <translation>Alerte SpO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder</source>
        <translation>Alerte pouls</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pulse (bpm)</source>
        <translation>Pouls (bpm)</translation>
    </message>
</context>
<context>
    <name>NightEventsModel</name>
    <message>
        <location filename="../../night/nighteventsmodel.cpp" line="+66"/>
        <source>Drop</source>
        <translation>Baisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest at</source>
        <translation>Minimum à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baseline (%)</source>
        <translation>Valeur de base (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nadir (%)</source>
        <translation>Nadir (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall (s)</source>
        <translation>Descente (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recovery (s)</source>
        <translation>Récupération (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration (s)</source>
        <translation>Durée (s)</translation>
    </message>
</context>
<context>
    <name>NightLegend</name>
    <message>
        <location filename="../../night/nightlegend.cpp" line="+19"/>
        <source>Pulse</source>
        <translation>Pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 % event</source>
        <translation>Événement 3&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 % event</source>
        <translation>Événement 4&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Artefact (no valid reading)</source>
        <translation>Artefact (aucune mesure valide)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2 reminder on</source>
        <translation>Alerte SpO2 active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse reminder on</source>
        <translation>Alerte pouls active</translation>
    </message>
</context>
<context>
    <name>NightView</name>
    <message>
        <location filename="../../app/recordviews.cpp" line="+31"/>
        <source>Night of %1</source>
        <translation>Nuit du %1</translation>
    </message>
    <message>
        <location filename="../../night/nightview.cpp" line="+30"/>
        <source>Oxygen level</source>
        <translation>Niveau d&apos;oxygène</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> events</source>
        <translation> événements</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Whole night</source>
        <translation>Nuit entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the whole night again</source>
        <translation>Afficher de nouveau la nuit entière</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wheel: zoom · drag: zoom to a span · right-drag: move</source>
        <translation>Molette&#xa0;: zoom · glisser&#xa0;: zoomer sur une plage · glisser avec le bouton droit&#xa0;: déplacer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export events as CSV</source>
        <translation>Exporter les événements en CSV</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)</source>
        <translation>Temps valide %1 sur %2 enregistrés · %3 événements de 3&#xa0;% (ODI %4/h) · %5 événements de 4&#xa0;% (ODI %6/h)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1   SpO2 %2 %   Pulse %3 bpm</source>
        <translation>%1   SpO2 %2 %   Pouls %3 bpm</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Export events</source>
        <translation>Exporter les événements</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The events could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les événements&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PatientInfo</name>
    <message>
        <location filename="../../storage/patientinfo.cpp" line="+76"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
</context>
<context>
    <name>RecordingStore</name>
    <message>
        <location filename="../../storage/recordingstore.cpp" line="+327"/>
        <source>stored</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored night&apos;s missing file was put back</source>
        <translation>le fichier manquant de la nuit enregistrée a été restauré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already stored</source>
        <translation>déjà enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted before, it stays deleted</source>
        <translation>supprimé auparavant, il reste supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the serial number cannot name a directory</source>
        <translation>le numéro de série ne peut pas servir de nom de dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file name is not a start time (yyyyMMddhhmmss)</source>
        <translation>le nom du fichier n&apos;est pas une heure de début (yyyyMMddhhmmss)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the branch code is empty or not the stored recorder&apos;s</source>
        <translation>le code de modèle est vide ou ne correspond pas à celui de l&apos;appareil enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a readable recording</source>
        <translation>enregistrement illisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be written into the data directory</source>
        <translation>le fichier ne peut pas être écrit dans le dossier de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database did not take the record</source>
        <translation>la base de données a refusé l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ReminderLegend</name>
    <message>
        <location filename="../../report/ui/reminderlegend.cpp" line="+28"/>
        <source>Reminder: the recorder&apos;s SpO2 or pulse rate reminder was on at that moment. It is not a drop.</source>
        <translation>Alerte&#xa0;: l&apos;alerte SpO2 ou pouls de l&apos;appareil était active à ce moment. Ce n&apos;est pas une désaturation.</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/chartpainter.cpp" line="+174"/>
        <source>Oxygen Level(%)</source>
        <comment>venrik</comment>
        <translation>Niveau d&apos;oxygène (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2(%)</source>
        <translation>SpO2 (%)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Pulse Rate(/min)</source>
        <translation>Pouls (/min)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Ratio(%)</source>
        <translation>Proportion (%)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oxygen Level%</source>
        <comment>venrik</comment>
        <translation>Niveau d&apos;oxygène %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2%</source>
        <translation>SpO2 %</translation>
    </message>
    <message>
        <location filename="../../report/reporthelper.cpp" line="+198"/>
        <source>Oxygen Level Report</source>
        <translation>Rapport d&apos;oxygénation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep Report</source>
        <translation>Rapport de sommeil</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../report/textblockpainter.cpp" line="+68"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Date:</source>
        <translation>Date de mesure&#xa0;:</translation>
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
        <translation>Inconnue</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drops over 3%:</source>
        <translation>Désat. &gt; 3&#xa0;%&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drops over 4%:</source>
        <translation>Désat. &gt; 4&#xa0;%&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Drops per hour:</source>
        <translation>Désat. par heure&#xa0;:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Time&lt;1h</source>
        <translation>Durée &lt; 1&#xa0;h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>End Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;90% time:</source>
        <translation>Durée &lt; 90&#xa0;%&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>O2 Score:</source>
        <translation>Score O2&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../report/textblockpainter.cpp" line="+1"/>
        <source>ID#:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Poids&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMI:</source>
        <translation>IMC&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physician:</source>
        <translation>Médecin&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oxygen Level:</source>
        <comment>venrik</comment>
        <translation>Oxygène&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SpO2:</source>
        <translation>SpO2&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pulse Rate:</source>
        <translation>Pouls&#xa0;:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oxygen level</source>
        <translation>Niveau d&apos;oxygène</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>%Total</source>
        <translation>%&#xa0;total</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>95%-100%</source>
        <translation>95-100&#xa0;%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90%-94%</source>
        <translation>90-94&#xa0;%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;90%</source>
        <translation>&lt; 90&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pulse Rate</source>
        <translation>Pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;120 /min</source>
        <translation>&gt; 120 /min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>50-120 /min</source>
        <translation>50-120 /min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;50 /min</source>
        <translation>&lt; 50 /min</translation>
    </message>
</context>
<context>
    <name>ServerCopyRun</name>
    <message>
        <location filename="../../app/servercopyrun.cpp" line="+34"/>
        <location line="+9"/>
        <location line="+17"/>
        <source>Copy to the clinic server</source>
        <translation>Copier vers le serveur de la clinique</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The clinic server could not be opened, nothing was copied: %1</source>
        <translation>Impossible d&apos;ouvrir le serveur de la clinique, rien n&apos;a été copié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying this computer&apos;s nights to the clinic server...</source>
        <translation>Copie des nuits de cet ordinateur vers le serveur de la clinique...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>its recording file on this computer is missing or cannot be read</source>
        <translation>son fichier d&apos;enregistrement sur cet ordinateur est manquant ou illisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not store it (connection or rights)</source>
        <translation>le serveur ne l&apos;a pas enregistrée (connexion ou droits)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server holds a different file for this night</source>
        <translation>le serveur contient un autre fichier pour cette nuit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This computer&apos;s store could not be read; nothing was copied.</source>
        <translation>Les données de cet ordinateur n&apos;ont pas pu être lues&#xa0;; rien n&apos;a été copié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy was cancelled; what was copied so far is complete on the server.</source>
        <translation>Copie annulée&#xa0;; ce qui a déjà été copié est complet sur le serveur.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n night(s) copied to the clinic server.</source>
        <translation>
            <numerusform>%n nuit copiée vers le serveur de la clinique.</numerusform>
            <numerusform>%n nuits copiées vers le serveur de la clinique.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) were there already.</source>
        <translation>
            <numerusform>%n nuit s&apos;y trouvait déjà.</numerusform>
            <numerusform>%n nuits s&apos;y trouvaient déjà.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n night(s) had been removed on the server and were not brought back.</source>
        <translation>
            <numerusform>%n nuit avait été supprimée sur le serveur et n&apos;a pas été rétablie.</numerusform>
            <numerusform>%n nuits avaient été supprimées sur le serveur et n&apos;ont pas été rétablies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n night(s) could not be copied:</source>
        <translation>
            <numerusform>%n nuit n&apos;a pas pu être copiée&#xa0;:</numerusform>
            <numerusform>%n nuits n&apos;ont pas pu être copiées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, night of %2: %3</source>
        <translation>%1, nuit du %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed or deleted on this computer.</source>
        <translation>Rien n&apos;a été modifié ni supprimé sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../app/setdatadirdlg.ui" line="+14"/>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select directory to save data:</source>
        <translation>Choisissez le dossier d&apos;enregistrement des données&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../app/setdatadirdlg.cpp" line="+24"/>
        <source>Browser</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location filename="../../app/datadiraccess.cpp" line="+73"/>
        <source>Permission denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges or reselect the directory</source>
        <translation>Veuillez relancer le logiciel avec les droits d&apos;administrateur ou choisir un autre dossier.</translation>
    </message>
    <message>
        <location filename="../../app/setdatadirdlg.cpp" line="-9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Patient par défaut</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ID#:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Birthday:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unit:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Imperial</source>
        <translation>Impériales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metric</source>
        <translation>Métriques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Height:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Weight:</source>
        <translation>Poids&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Physician:</source>
        <translation>Médecin&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SpO2 range:</source>
        <translation>Plage SpO2&#xa0;:</translation>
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
        <translation>Plage du pouls&#xa0;:</translation>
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
        <translation>Ajouter au rapport une page de synthèse clinique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A last page with valid time, SpO2 statistics, time below the thresholds, ODI, desaturation burden and pulse</source>
        <translation>Une dernière page avec le temps valide, les statistiques SpO2, le temps sous les seuils, l&apos;ODI, la charge de désaturation et le pouls</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data location</source>
        <translation>Emplacement des données</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Browser</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location filename="../../app/settingdlg.cpp" line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Save in</source>
        <translation>Enregistrer dans</translation>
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
        <translation>La langue a été modifiée. Veuillez redémarrer le logiciel pour appliquer ce changement.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nocturnix keeps its nights in the new place from its next start.</source>
        <translation>À partir du prochain démarrage, Nocturnix conservera ses nuits au nouvel emplacement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password could not be kept in the desktop&apos;s secret store and was not kept anywhere else; Nocturnix asks for it at each start.</source>
        <translation>Le mot de passe n&apos;a pas pu être conservé dans le trousseau du bureau et n&apos;a été conservé nulle part ailleurs&#xa0;; Nocturnix le demandera à chaque démarrage.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Veuillez saisir le nom de la base de données sur le serveur de la clinique.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+120"/>
        <source>Can not select subdirectory.</source>
        <translation>Impossible de sélectionner un sous-dossier du dossier de données actuel.</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>The selected directory already holds a database. Please select another directory.</source>
        <translation>Le dossier sélectionné contient déjà une base de données. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The database could not be opened in %1.</source>
        <translation>Impossible d&apos;ouvrir la base de données dans %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file(s) could not be moved and stayed in %1.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être déplacé et est resté dans %1.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être déplacés et sont restés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already holds a different file of the same name.</source>
        <translation>%1 contient déjà un autre fichier du même nom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied completely.</source>
        <translation>%1 n&apos;a pas pu être copié entièrement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, where every file still is.</source>
        <translation>Impossible de déplacer les données vers %1 : %2 Le dossier de données reste %3, où se trouvent toujours tous les fichiers.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The data could not be moved to %1: %2 The data directory stays %3, but %n file(s) could not be put back and are still in %1.</source>
        <translation>
            <numerusform>Impossible de déplacer les données vers %1 : %2 Le dossier de données reste %3, mais %n fichier n&apos;a pas pu être remis en place et se trouve encore dans %1.</numerusform>
            <numerusform>Impossible de déplacer les données vers %1 : %2 Le dossier de données reste %3, mais %n fichiers n&apos;ont pas pu être remis en place et se trouvent encore dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space in %1: the data needs %2, but only %3 are free. Nothing was moved.</source>
        <translation>Espace libre insuffisant dans %1 : les données nécessitent %2, mais seuls %3 sont libres. Rien n&apos;a été déplacé.</translation>
    </message>
    <message>
        <location line="-236"/>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct birthday</source>
        <translation>Veuillez saisir une date de naissance valide.</translation>
    </message>
    <message>
        <location filename="../../patient/ui/unitentry.cpp" line="+1"/>
        <source>Please enter the correct weight</source>
        <translation>Veuillez saisir un poids valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the correct height</source>
        <translation>Veuillez saisir une taille valide.</translation>
    </message>
</context>
<context>
    <name>StorageLocationBox</name>
    <message>
        <location filename="../../app/storagelocationbox.cpp" line="+37"/>
        <source>Where your nights are kept</source>
        <translation>Où vos nuits sont conservées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A clinic server</source>
        <translation>Un serveur de la clinique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>server name, address or socket directory</source>
        <translation>nom du serveur, adresse ou dossier du socket</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required, server name verified</source>
        <translation>Obligatoire, nom du serveur vérifié</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encryption (TLS):</source>
        <translation>Chiffrement (TLS)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this computer&apos;s nights to the clinic server</source>
        <translation>Copier les nuits de cet ordinateur vers le serveur de la clinique</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This desktop has no secret store to keep the password in. Nocturnix keeps it nowhere and asks for it at each start.</source>
        <translation>Ce bureau n&apos;a pas de trousseau où conserver le mot de passe. Nocturnix ne le conserve nulle part et le demande à chaque démarrage.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+23"/>
        <source>Please enter the name of the database on the clinic server.</source>
        <translation>Veuillez saisir le nom de la base de données sur le serveur de la clinique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connecting to the clinic server...</source>
        <translation>Connexion au serveur de la clinique...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The connection works: Nocturnix can keep its nights on this server.</source>
        <translation>La connexion fonctionne&#xa0;: Nocturnix peut conserver ses nuits sur ce serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection does not work: %1</source>
        <translation>La connexion ne fonctionne pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StoreOpener</name>
    <message>
        <location filename="../../app/storeopener.cpp" line="+30"/>
        <location line="+45"/>
        <source>Clinic server not reachable</source>
        <translation>Serveur de la clinique injoignable</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The clinic server setting &quot;%1&quot; cannot be understood, so this computer&apos;s store is used. Please choose the server again in Options.</source>
        <translation>Le réglage du serveur de la clinique «&#xa0;%1&#xa0;» ne peut pas être interprété&#xa0;; les données de cet ordinateur sont donc utilisées. Veuillez choisir à nouveau le serveur dans Options.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The clinic server %1 cannot be reached, so the nights kept there cannot be shown.

%2

Try again, or use this computer&apos;s store until the next start?</source>
        <translation>Le serveur de la clinique %1 est injoignable&#xa0;; les nuits qui y sont conservées ne peuvent donc pas être affichées.

%2

Réessayer, ou utiliser les données de cet ordinateur jusqu&apos;au prochain démarrage&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use This Computer&apos;s Store</source>
        <translation>Utiliser les données de cet ordinateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your account</source>
        <translation>votre compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clinic server</source>
        <translation>Serveur de la clinique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password of %1 on the clinic server %2:</source>
        <translation>Mot de passe de %1 sur le serveur de la clinique %2&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nights kept on the clinic server %1</source>
        <translation>Nuits conservées sur le serveur de la clinique %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nights kept on this computer</source>
        <translation>Nuits conservées sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>StudyPdf</name>
    <message>
        <location filename="../../clinic/studypdf.cpp" line="+114"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StudyTable</name>
    <message>
        <location filename="../../clinic/studytable.cpp" line="+17"/>
        <source>Multi-night study</source>
        <translation>Étude sur plusieurs nuits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration (h:mm)</source>
        <translation>Durée (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid time (h:mm)</source>
        <translation>Temps valide (h:mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean SpO2 (%)</source>
        <translation>SpO2 moyenne (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 minimale (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time below 90 % (% of valid time)</source>
        <translation>Temps sous 90&#xa0;% (% du temps valide)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest run at or below 88 % (min)</source>
        <translation>Plus longue période à 88&#xa0;% ou moins (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 3 % (per hour)</source>
        <translation>ODI 3&#xa0;% (par heure)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODI 4 % (per hour)</source>
        <translation>ODI 4&#xa0;% (par heure)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desaturation burden (%·min per hour)</source>
        <translation>Charge de désaturation (%·min par heure)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean pulse rate (bpm)</source>
        <translation>Pouls moyen (bpm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pooled</source>
        <translation>Global</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD between nights</source>
        <translation>ET entre nuits</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation between nights and the lowest and highest night.</source>
        <translation>Global&#xa0;: toutes les nuits prises comme une seule, pondérées par leur temps valide&#xa0;; dispersion&#xa0;: l&apos;écart type entre les nuits ainsi que la nuit la plus basse et la plus haute.</translation>
    </message>
</context>
<context>
    <name>StudyView</name>
    <message>
        <location filename="../../clinic/ui/studyview.cpp" line="+34"/>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>The study could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;étude&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>pdf File(*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csv File(*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>SyncHelper</name>
    <message>
        <location filename="../../cloud/cloudaccount.cpp" line="+17"/>
        <source>Unknown err</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location filename="../../cloud/cloudwire.cpp" line="+91"/>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>O2 Score</source>
        <translation>Score O2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drops over 4%</source>
        <translation>Désat. &gt; 4&#xa0;%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lowest SpO2</source>
        <translation>SpO2 min.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.SpO2</source>
        <translation>SpO2 moy.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg.PR</source>
        <translation>PR moy.</translation>
    </message>
    <message>
        <location filename="../../trend/trendwidget.cpp" line="+92"/>
        <source>Avg.O2</source>
        <translation>O2 moy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.PR</source>
        <comment>venrik</comment>
        <translation>PR moy.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O2 Score (0-10)</source>
        <translation>Score O2 (0-10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drops over 4% (per night)</source>
        <translation>Désat. &gt; 4&#xa0;% (par nuit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest SpO2 (%)</source>
        <translation>SpO2 minimale (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average oxygen level (%)</source>
        <translation>Niveau moyen d&apos;oxygène (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average SpO2 (%)</source>
        <translation>SpO2 moyenne (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average pulse rate (/min)</source>
        <translation>Pouls moyen (/min)</translation>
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
        <translation>Alerte oxygène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Reminder Switch</source>
        <translation>Alerte oxygène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxgen Threshold</source>
        <translation>Seuil d&apos;oxygène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder</source>
        <translation>Alerte PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PR Reminder Switch</source>
        <translation>Alerte PR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low PR Threshold</source>
        <translation>Seuil PR bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High PR Threshold</source>
        <translation>Seuil PR haut</translation>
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
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mark:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>venrik</name>
    <message>
        <location filename="../../protocol/settingslayout.cpp" line="-37"/>
        <source>Oxgen Reminder</source>
        <translation>Alerte oxygène</translation>
    </message>
</context>
<context>
    <name>volome</name>
    <message>
        <location filename="../../protocol/settingschoices.cpp" line="-15"/>
        <source>Lowest</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Fort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest</source>
        <translation>Très fort</translation>
    </message>
</context>
</TS>
