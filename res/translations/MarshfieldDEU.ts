<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield kann seine Einstellungen nicht in %1 speichern. Änderungen, die Sie jetzt vornehmen, gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield kann seine Einstellungen nicht aus %1 lesen.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Support-Forum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Video-Anleitungen:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Der Proxyserver %1 verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Der Server %1 verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Geben Sie einen Namen ein oder klicken Sie auf „Abbrechen“.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Einfg fügt hinzu, F2 benennt um und Entf löscht den ausgewählten Eintrag.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Verkündiger ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Startmonat:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Anzahl Monate:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Zu besuchende Verkündiger pro &amp;Monat:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>E&amp;rster Verkündiger:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Fügen Sie die Ältesten und die Verkündiger hinzu, die sie besuchen.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Älteste ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Älteste</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Ältesten hinzufügen</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Ältesten bearbeiten</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Ältesten löschen</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Verkündiger</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Verkündiger hinzufügen</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Verkündiger bearbeiten</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Verkündiger löschen</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Berichtseinstellun&amp;gen ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 steht bereits in der Liste. %2 trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Predigtdienstgruppe</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Angaben zur Gruppe ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Ist &amp;Dienstamtgehilfe</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Aufseher:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>G&amp;ehilfe:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familien ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Hirtenbesuche durch:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familien</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Einfg fügt hinzu, F2 benennt um und Entf löscht die ausgewählte Familie.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Familie hinzufügen</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Familie löschen</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Familie bearbeiten</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Hirtenbesuche durch</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Die Familie %1 löschen?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Dateidownload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Übertragungsrate:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Der Server verlangt ein Clientzertifikat: Wählen Sie die PEM-Datei mit dem Zertifikat und seinem Schlüssel</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Zertifikate (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Die Datei ist größer als die zulässigen %1; der Download wurde abgebrochen und die Datei verworfen.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Betagte &amp;&amp; Gebrechliche</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Hirtenbesuche</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Einstellungen sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Einstellungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Über Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield kann in %1 keine Berichtsdatei anlegen.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Der Plan kann nicht erstellt werden, weil die Besuchslisten nicht gelesen werden konnten.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield konnte nicht von selbst neu starten. Starten Sie Marshfield erneut, um mit den wiederhergestellten Einstellungen zu arbeiten.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Die Hilfeseiten sind nicht installiert: %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Es wurde kein Programm zum Anzeigen von Webseiten gefunden. Die Hilfe befindet sich im Ordner %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Namen &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>Namen e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Name der &amp;Versammlung…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Die Berichtsvorschau kann nicht gestartet werden. Wenn Sie Marshfield erneut installieren, wird wiederhergestellt, was sie benötigt.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Familie verschieben</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>In Predigtdienst&amp;gruppe verschieben:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>In Predigtdienstgruppe verschieben</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Die Einstellungsdatei bricht vorzeitig ab.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Die Einstellungsdatei enthält einen Text in einer Form, die sie nicht haben kann.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Die Einstellungsdatei enthält einen Wert vom Typ %1, den es in keiner Sicherung gibt.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Die Einstellungsdatei enthält nach ihrem letzten Wert noch weitere Daten.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Die Einstellungsdatei %1 ist größer als jede Sicherung.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden. Prüfen Sie, ob sie vorhanden ist und ob Sie sie lesen dürfen.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Als PDF &amp;speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Der Bericht %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Die Berichtsvorlage hat aus dem Plan keine Seite erstellt.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Die PDF-Datei wurde als %1 gespeichert.

Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden; öffnen Sie sie mit einem Programm Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Blätter &amp;einzeln als PDF speichern…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Per E-&amp;Mail senden…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Blätter einzeln als PDF speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-Datei wurde in %1 gespeichert, eine für jedes Blatt des Plans.</numerusform>
            <numerusform>%n PDF-Dateien wurden in %1 gespeichert, eine für jedes Blatt des Plans.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden, daher kann der Plan nicht für die E-Mail gespeichert werden.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Der Plan wurde als %1 gespeichert.

Es konnte kein E-Mail-Programm geöffnet werden; hängen Sie die Datei in dem Programm, das Sie für E-Mails verwenden, an eine Nachricht an.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>Gruppe hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Gruppe bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Gruppe &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Familie verschieben</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Besuch &amp;nötig</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>An den &amp;Anfang</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Berichts&amp;einstellungen ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Startmonat:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Familien &amp;pro Monat:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Predigtdienst&amp;gruppen ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Predigtdienstgruppen</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Die Leertaste hakt eine Familie an oder ab; die Eingabetaste bearbeitet die Gruppe.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Fügen Sie mit „Gruppe hinzufügen“ eine Predigtdienstgruppe hinzu, danach ihre Familien.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Die Gruppe %1 löschen?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Der Browser, der den Bericht anzeigt, wurde beendet (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Der Bericht konnte nicht für den Druck aufbereitet werden.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles au&amp;swählen</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Zeile %1: Ein Feld beginnt mit einem Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Zeile %1: Ein Feld enthält nach seinem schließenden Anführungszeichen noch weiteren Text. Setzen Sie das ganze Feld in Anführungszeichen.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Zeile %1 ist kein UTF-8-Text. Speichern Sie die Datei aus der Tabellenkalkulation als CSV in UTF-8 und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Es gibt keine Verkündiger, die auf die Ältesten verteilt werden können.

Fügen Sie die zu besuchenden Verkündiger hinzu und erstellen Sie den Plan dann erneut.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Namen importieren</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Die Namen wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Sind die zu importierenden Namen Verkündiger oder Älteste?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Welche Namen möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Verkündiger</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Älteste</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Hinzuzufügende Älteste: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Hinzuzufügende Verkündiger: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Bereits in der Liste, übersprungen: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Neue Predigtdienstgruppen: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Hinzuzufügende Familien: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Bereits in ihrer Gruppe, übersprungen: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-Dateien (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Aufseher</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Gehilfe</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Zeile %1 enthält in der ersten Spalte keinen Namen.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Die Liste würde mehr als %1 Namen enthalten.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Zeile %1 nennt keine Predigtdienstgruppe.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Zeile %1 nennt keine Familie.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Mit Zeile %1 gäbe es mehr als %2 Predigtdienstgruppen.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Mit Zeile %1 hätte die Gruppe „%2“ mehr als %3 Familien.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 ist zu groß für eine Namensliste.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 ist ein Ordner, eine Pipe oder ein Gerät, keine Datei mit Namen.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>%1 kann nicht gelesen werden. Prüfen Sie, ob die Datei vorhanden ist und ob Sie sie lesen dürfen.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb ist nicht fertig geworden</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>seine Steuerdatei nennt keine Debian-Version</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>es ist kein Debian-Paket</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Die Berichtsvorlage hat länger als %1 Sekunden gebraucht und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Die Berichtsvorlage hat mehr als %1 MB Arbeitsspeicher benötigt und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Der Bericht wurde geschlossen, bevor der Browser fertig war.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Der Bericht konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Die Berichtsvorlage hat aus dem Plan keine Seite erstellt.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Der Bericht kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Wählen Sie auf der Seite einen anderen Stil oder importieren Sie die Vorlage erneut und öffnen Sie dann noch einmal die Vorschau.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Das PDF des Berichts konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Der Bericht %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Der Bericht konnte nicht für den Druck aufbereitet werden.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Im Ordner %1 wurde nichts gespeichert, weil er nicht beschreibbar ist. Wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield kann nicht starten, weil der Datenträger, auf dem %1 liegt, voll ist. Schaffen Sie dort Platz (leeren Sie den Papierkorb, entfernen Sie nicht mehr benötigte Dateien) und starten Sie Marshfield dann erneut.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield kann nicht starten, weil die mitgelieferte Berichtsvorlage %1 fehlt. Installieren Sie Marshfield erneut und starten Sie es dann.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield kann nicht starten, weil es seine Berichtsvorlagen nicht ablegen kann (%1). Prüfen Sie, ob Sie dort schreiben dürfen, und starten Sie Marshfield dann erneut.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden. Prüfen Sie, ob auf dem Datenträger Platz ist und ob Sie dort schreiben dürfen.</translation>
    </message>
</context>
<context>
    <name>ScheduleHeading</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as in &quot;December 2026&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>the first and the last month of a schedule</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Elderly &amp; Infirm Visits</source>
        <translation>Besuche bei Betagten &amp; Gebrechlichen</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Hirtenbesuche</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Ausgegeben am %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Gruppenaufseher</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Gruppendiener</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>aus Gruppe %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Die Einstellungen konnten für die Sicherung nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Das Archiv enthält mehr Dateien, als ein Einstellungsarchiv enthalten kann.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Das Archiv enthält eine Datei, die für ein Einstellungsarchiv zu groß ist (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Die Einstellungen im Archiv konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Entpackt enthält das Archiv mehr Daten, als ein Einstellungsarchiv enthalten kann.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Das Archiv enthält keine Einstellungen.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>In %1 ist nicht genug freier Speicherplatz, um das Archiv zu entpacken.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Das Archiv ist beschädigt: %1 hat nicht die angegebene Größe.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Die beschädigte Einstellungsdatei konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Die beschädigte Einstellungsdatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Es wurde nichts wiederhergestellt, weil die aktuellen Einstellungen nicht zuvor gesichert werden konnten.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Es gibt noch keine Einstellungen zu sichern: In Marshfield wurde noch nichts eingegeben oder ausgewählt.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Diese Vorlagen wurden ausgelassen, weil sie Links auf andere Dateien sind oder an anderer Stelle weitere Namen haben: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Möchten Sie Ihre aktuellen Besuchslisten und Vorlagen durch die im Archiv ersetzen?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Die Einstellungen wurden wiederhergestellt, aber nicht alle Vorlagen konnten an ihren Platz gebracht werden:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Die Einstellungen aus %1 wurden wiederhergestellt. Ein laufendes Marshfield muss neu gestartet werden, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Die Datei %1 wurde ausgelassen: Sie ist ein Link auf eine andere Datei oder hat an anderer Stelle weitere Namen.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Die Einstellungen wurden wiederhergestellt, aber nicht alle Vorlagen konnten an ihren Platz gebracht werden:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Es gibt bereits eine Gruppe namens „%1“. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Die Gruppe „%1“ existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>die Datei kann hier nur gelesen werden</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Woche 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Woche 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Woche 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Woche 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Woche 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Möchten Sie die ausgewählte Gruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Möchten Sie die ausgewählte Familie wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Möchten Sie diese Familie wirklich an den Anfang der Liste verschieben?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Gruppe: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Gruppendiener: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Gruppenaufseher: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Gehilfe: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familien: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Predigtdienstgruppen</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Die Einstellungen wurden in der ZIP-Datei gespeichert.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>ZIP-Archiv angeben:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-Archiv (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Fehler beim Exportieren der Einstellungen!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>ZIP-Archiv auswählen:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Die ausgewählte Datei ist kein ZIP-Archiv mit einer Sicherung.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Fehler beim Importieren der Einstellungen!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Name wird aufgelöst: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Name aufgelöst zu %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Verbindung zu %1 wird hergestellt</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Weiterleitung zu %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Dateiinformationen werden abgerufen</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Beim Versuch, die Datei herunterzuladen, ist ein Fehler aufgetreten. Fehler: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Beim Verbinden mit dem Server ist ein Fehler aufgetreten. Fehler: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Vom Server kam keine gültige Antwort. Fehler: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Vom Server kam keine gültige HTTP-Antwort. Antwortcode: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Beim Herunterladen der Datei ist ein Fehler aufgetreten. Fehler: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% von %2 abgeschlossen</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Datei wird abgerufen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (%2 kopiert)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 Bytes/s</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Die Datei „%1“ ist bereits vorhanden.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Beim Öffnen der herunterzuladenden Datei ist ein Fehler aufgetreten. Fehler: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Übertragung wird abgebrochen</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Beim Springen an das Ende der herunterzuladenden Datei ist ein Fehler aufgetreten. Fehler: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Die neueste Version (%0.2f) ist in dieser Sprache noch nicht verfügbar.
Bitte versuchen Sie es in ein paar Tagen erneut.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Das Update wurde heruntergeladen. Das Programm wird jetzt beendet und das Installationsprogramm gestartet.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Eine neuere Version (%s) steht zum Herunterladen bereit.
Möchten Sie die neue Version jetzt herunterladen?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Sie haben bereits die neueste Version (%s) installiert.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Derzeit sind keine Updates verfügbar, bitte versuchen Sie es später erneut. Fehlerprotokoll anzeigen?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-Dateien (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Das Programm wird jetzt beendet und neu gestartet, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ältester:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Verkündiger oder Familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Name der Versammlung:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;il:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Berichtsvorlagen importieren</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Der Bericht %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Der Bericht nennt keine Berichtsvorlage.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Die Berichtsvorlage %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Die Berichtsvorlage %1 kann nicht gelesen werden. Prüfen Sie, ob Sie sie lesen dürfen, oder wählen Sie einen anderen Stil.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Die Berichtsvorlage %1 kann nicht gelesen werden: In Zeile %2, Spalte %3 ist ein Fehler. Korrigieren Sie die Vorlage oder wählen Sie einen anderen Stil.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Das Update wurde heruntergeladen, aber nicht installiert, weil %1. Nur ein Update, das die Signatur des Herstellers trägt, wird installiert; daher wurde es gelöscht.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Updates werden nur über HTTPS abgerufen, und die Update-Website ist keine https://-Adresse.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 in den systemweiten Einstellungen ist kein öffentlicher Ed25519-Schlüssel (32 Bytes in base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 in den systemweiten Einstellungen ist keine Anzahl von Bytes.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>seine Version nicht gelesen werden kann: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>das Paket die Version %1 hat und nicht die angebotene %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>das Paket die Version %1 hat, die nicht neuer ist als die laufende %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Die Versionsdatei ist größer als %1 KiB und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Das Update wurde heruntergeladen, aber nicht installiert, weil %1. Installiert wird nur die angebotene Version und nur eine, die neuer als die laufende Version ist; daher wurde es gelöscht.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>seine Signatur nicht heruntergeladen werden konnte</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>seine Signatur nicht übereinstimmt</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>es nicht an seinen Platz gebracht werden konnte</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Das Update wurde heruntergeladen und geprüft, aber kein Programm hier öffnet Debian-Pakete. Es handelt sich um %1.

Um es zu installieren, öffnen Sie ein Terminal und geben Sie ein:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Das Update konnte nicht von %1 heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Derzeit sind keine Updates verfügbar, bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
