<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield kan de instellingen niet opslaan in %1. Wijzigingen die u nu aanbrengt, gaan verloren wanneer u het programma sluit.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield kan de instellingen niet lezen uit %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Supportforum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Video-uitleg:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>De proxyserver %1 vraagt om een gebruikersnaam en een wachtwoord.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>De server %1 vraagt om een gebruikersnaam en een wachtwoord.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Tekst invoeren</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Typ een naam of klik op Annuleren.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert voegt toe, F2 wijzigt de naam en Delete verwijdert het geselecteerde item.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Verkondigers ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Begin&amp;maand:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Aantal maanden:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Te be&amp;zoeken verkondigers per maand:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>&amp;Eerste verkondiger:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Jaar:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Voeg de ouderlingen toe en de verkondigers die zij bezoeken.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Ouder&amp;lingen ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Ouderlingen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Ouderling toevoegen</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Ouderling bewerken</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Ouderling verwijderen</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Verkondigers</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Toevoe&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bewe&amp;rken</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Verkondiger toevoegen</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Verkondiger bewerken</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Verkondiger verwijderen</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Rapport&amp;instellingen ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 staat al in de lijst. %2 ook toevoegen?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 verwijderen?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Velddienstgroep</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Groepsgegevens ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Is &amp;dienaar in de bediening</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groep:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Opziener:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Assistent:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>Ge&amp;zinnen ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Herderlijk bezoek door:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Gezinnen</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert voegt toe, F2 wijzigt de naam en Delete verwijdert het geselecteerde gezin.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Gezin toevoegen</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Gezin verwijderen</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Gezin bewerken</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Herderlijk bezoek door</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Het gezin %1 verwijderen?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Bestand downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Overdrachtssnelheid:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>De server vraagt om een clientcertificaat: kies het PEM-bestand met het certificaat en de sleutel ervan</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certificaten (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Het bestand is groter dan toegestaan (%1); het downloaden is gestopt en het bestand is niet bewaard.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Ouderen &amp;&amp; zieken</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Herderlijke bezoeken</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>Instellingen &amp;back-uppen</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Instellingen he&amp;rstellen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>O&amp;ver Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield kan in %1 geen rapportbestand maken.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Het schema kan niet worden gemaakt, omdat de bezoeklijsten niet konden worden gelezen.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield kon niet vanzelf opnieuw starten. Start het programma opnieuw om met de herstelde instellingen te werken.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>De helppagina&apos;s zijn niet geïnstalleerd: %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Er is geen programma gevonden om webpagina&apos;s te tonen. De helppagina&apos;s staan in de map %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Namen &amp;importeren…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>Namen &amp;exporteren…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Naam van de gemeente…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Het rapportvoorbeeld kan niet worden gestart. Als u Marshfield opnieuw installeert, wordt teruggezet wat het nodig heeft.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Gezin verplaatsen</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Naar velddienst&amp;groep:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Gezin:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Gezin</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Velddienstgroep waarnaar het gezin gaat</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Het instellingenbestand eindigt te vroeg.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Het instellingenbestand bevat een tekst in een vorm die het niet kan hebben.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Het instellingenbestand bevat een waarde van type %1, die in geen enkele back-up voorkomt.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Het instellingenbestand gaat door na de laatste waarde.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Het instellingenbestand %1 is groter dan welke back-up ook.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen. Controleer of het er is en of u het mag lezen.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Opslaan als &amp;PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Het rapport %1 kan niet worden geladen.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Het rapportsjabloon heeft van het schema geen pagina gemaakt.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Het PDF-bestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Het PDF-bestand is opgeslagen als %1.

Er is geen programma gevonden om PDF-bestanden te tonen; open het met een programma naar keuze.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>&amp;Elk blad opslaan als PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Per e-&amp;mail verzenden…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Elk blad opslaan als PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-bestand opgeslagen in %1, één voor elk blad van het schema.</numerusform>
            <numerusform>%n PDF-bestanden opgeslagen in %1, één voor elk blad van het schema.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>De map %1 kan niet worden gemaakt, dus het schema kan niet worden opgeslagen om per e-mail te verzenden.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Het schema is opgeslagen als %1.

Er kon geen e-mailprogramma worden geopend; voeg het bestand toe aan een bericht in het programma dat u voor e-mail gebruikt.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>Groep &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Groep be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Groep &amp;verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Gezin verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Bezoek &amp;nodig</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Bovenaan &amp;zetten</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Naar &amp;boven</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Naar b&amp;eneden</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Rapport&amp;instellingen ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Begin&amp;maand:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Gezinnen &amp;per maand:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Vel&amp;ddienstgroepen ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Velddienstgroepen</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Spatie vinkt een gezin aan of uit; Enter bewerkt de groep.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Voeg een velddienstgroep toe met Groep toevoegen en voeg daarna de gezinnen ervan toe.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>De groep %1 verwijderen?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>De browser die het rapport toont, is gestopt (afsluitcode %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Het rapport kan niet worden opgemaakt om af te drukken.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Regel %1: een veld begint met een aanhalingsteken dat nergens wordt gesloten.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Regel %1: een veld heeft nog tekst na het sluitende aanhalingsteken. Zet het hele veld tussen de aanhalingstekens.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Regel %1 is geen UTF-8-tekst. Sla het bestand vanuit het spreadsheetprogramma op als CSV in UTF-8 en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Er zijn geen verkondigers om over de ouderlingen te verdelen.

Voeg de te bezoeken verkondigers toe en maak het schema daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Namen importeren</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Namen exporteren</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>De namen zijn opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Zijn de te importeren namen verkondigers of ouderlingen?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Welke namen wilt u exporteren?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Verkondigers</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Ouderlingen</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Toe te voegen ouderlingen: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Toe te voegen verkondigers: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Al in de lijst, overgeslagen: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nieuwe velddienstgroepen: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Toe te voegen gezinnen: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Al in hun groep, overgeslagen: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-bestanden (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Gezin</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Opziener</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Regel %1 heeft geen naam in de eerste kolom.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>De lijst zou meer dan %1 namen bevatten.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Regel %1 noemt geen velddienstgroep.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Regel %1 noemt geen gezin.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Regel %1 zou meer dan %2 velddienstgroepen opleveren.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Regel %1 zou de groep %2 meer dan %3 gezinnen geven.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 is te groot om een namenlijst te zijn.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 is een map, een pipe of een apparaat, geen bestand met namen.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>%1 kan niet worden gelezen. Controleer of het bestand er is en of u het mag lezen.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb is niet voltooid</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>het control-bestand ervan geeft geen Debian-versie</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb kan niet worden uitgevoerd</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>het is geen Debian-pakket</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Het rapportsjabloon duurde langer dan %1 seconden en is gestopt.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Het rapportsjabloon had meer dan %1 MB geheugen nodig en is gestopt.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Het rapport is gesloten voordat de browser klaar was.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Het rapport kan niet worden geladen.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Het rapportsjabloon heeft van het schema geen pagina gemaakt.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Het rapport kan niet worden getoond</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Kies een andere stijl op de pagina of importeer het sjabloon opnieuw, en open daarna nog eens het voorbeeld.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>De PDF van het rapport kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Het rapport %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Het rapport kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Het rapport kan niet worden opgemaakt om af te drukken.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Er is niets opgeslagen in de map %1, omdat er niet in kan worden geschreven. Kies een andere map.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield kan niet starten, omdat de schijf waarop %1 staat vol is. Maak er ruimte vrij (leeg de prullenbak, verwijder bestanden die u niet meer nodig hebt) en start Marshfield daarna opnieuw.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield kan niet starten, omdat het rapportsjabloon %1 dat met Marshfield wordt meegeleverd ontbreekt. Installeer Marshfield opnieuw en start het daarna.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield kan niet starten, omdat het zijn rapportsjablonen niet op hun plaats kan zetten (%1). Controleer of u daar mag schrijven en start Marshfield daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Het bestand %1 kan niet worden geschreven. Controleer of er ruimte op de schijf is en of u daar mag schrijven.</translation>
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
        <translation>Bezoeken aan ouderen &amp; zieken</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Herderlijke bezoeken</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Uitgegeven op %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Groepsopziener</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Groepsdienaar</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>uit groep %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>De instellingen konden niet worden gelezen voor de back-up.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Het archief bevat meer bestanden dan een instellingenarchief kan bevatten.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Het archief bevat een bestand dat te groot is voor een instellingenarchief (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>De instellingen in het archief konden niet worden hersteld.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Uitgepakt is het archief groter dan een instellingenarchief kan bevatten.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Het archief bevat geen instellingen.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Er is niet genoeg vrije ruimte in %1 om het archief uit te pakken.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Het archief is beschadigd: %1 heeft niet de opgegeven grootte.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Het beschadigde instellingenbestand kon niet opzij worden gezet.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Het beschadigde instellingenbestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Er is niets hersteld, omdat de huidige instellingen niet eerst konden worden opgeslagen.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Er zijn nog geen instellingen om een back-up van te maken: er is nog niets ingevoerd of gekozen in Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Deze sjablonen zijn weggelaten, omdat ze koppelingen naar andere bestanden zijn of elders andere namen hebben: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Wilt u de huidige bezoeklijsten en sjablonen vervangen door die in het archief?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>De instellingen zijn hersteld, maar niet alle sjablonen konden op hun plaats worden gezet:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>De instellingen uit %1 zijn hersteld. Een Marshfield dat actief is, moet opnieuw worden gestart om ze te gebruiken.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 is weggelaten: het is een koppeling naar een ander bestand of heeft elders andere namen.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>De instellingen zijn hersteld, maar niet alle sjablonen konden op hun plaats worden gezet:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Er is al een groep met de naam “%1”. Kies een andere naam.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>De groep “%1” bestaat niet meer.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>het bestand kan hier alleen worden gelezen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Week 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Week 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Week 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Week 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Week 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Weet u zeker dat u de geselecteerde groep wilt verwijderen?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Gezin:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Weet u zeker dat u het geselecteerde gezin wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Weet u zeker dat u dit gezin bovenaan de lijst wilt zetten?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Groep: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Groepsdienaar: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Groepsopziener: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Assistent: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Gezinnen: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Velddienstgroepen</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>De instellingen zijn opgeslagen in het ZIP-bestand.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>ZIP-archief opgeven:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-archief (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Probleem bij het exporteren van de instellingen!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>ZIP-archief selecteren:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Het geselecteerde bestand is geen ZIP-archief met een back-up.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Probleem bij het importeren van de instellingen!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Verbonden met %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Naam omzetten: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Naam omgezet naar %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Omleiden naar %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Bestandsinformatie ophalen</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Er is een fout opgetreden bij een poging het bestand te downloaden. Fout: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Er is een fout opgetreden bij het verbinden met de server. Fout: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Geen geldig antwoord ontvangen van de server. Fout: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Geen geldig HTTP-antwoord ontvangen van de server. Antwoordcode: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Er is een fout opgetreden tijdens het downloaden van het bestand. Fout: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% van %2 voltooid</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Bestand ophalen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 bytes</translation>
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
        <translation>%1 (%2 gekopieerd)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 bytes/s</translation>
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
        <translation>Het bestand “%1” bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Er is een fout opgetreden bij het openen van het te downloaden bestand. Fout: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Overdracht afbreken</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Er is een fout opgetreden bij het zoeken naar het einde van het te downloaden bestand. Fout: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>De nieuwste versie (%0.2f) is nog niet beschikbaar in deze taal.
Probeer het over een paar dagen opnieuw.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>De update is gedownload. Het programma wordt nu afgesloten en het installatieprogramma wordt gestart.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Er is een nieuwere versie (%s) beschikbaar.
Wilt u de nieuwe versie nu downloaden?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>U hebt de nieuwste versie (%s) al geïnstalleerd.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Er zijn momenteel geen updates beschikbaar, probeer het later opnieuw. Foutenlogboek bekijken?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-bestanden (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Het programma wordt nu afgesloten en opnieuw gestart om de wijzigingen door te voeren.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ouderling:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Verkondiger of gezin:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Naam van de gemeente:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Rapportsjablonen importeren</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Het rapport %1 kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Het rapport noemt geen rapportsjabloon.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Het rapportsjabloon %1 kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Het rapportsjabloon %1 kan niet worden gelezen. Controleer of u het mag lezen, of kies een andere stijl.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Het rapportsjabloon %1 kan niet worden gelezen: het bevat een fout op regel %2, kolom %3. Verbeter het sjabloon, of kies een andere stijl.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>De update is gedownload maar niet geïnstalleerd: %1. Alleen een update met de handtekening van de maker wordt geïnstalleerd, dus is deze verwijderd.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Updates worden alleen via HTTPS opgehaald, en de updatesite heeft geen https://-adres.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 in de instellingen voor de hele computer is geen openbare Ed25519-sleutel (32 bytes in base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 in de instellingen voor de hele computer is geen aantal bytes.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>de versie ervan kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>het pakket is versie %1, niet de aangeboden %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>het pakket is versie %1, die niet nieuwer is dan de actieve %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Het versiebestand is groter dan %1 KiB en is daarom niet gelezen.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>De update is gedownload maar niet geïnstalleerd: %1. Alleen de aangeboden versie wordt geïnstalleerd, en alleen als die nieuwer is dan de actieve versie, dus is deze verwijderd.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>de handtekening ervan kon niet worden gedownload</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>de handtekening ervan klopt niet</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>het plaatsen ervan is mislukt</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>De update is gedownload en gecontroleerd, maar hier is geen programma dat Debian-pakketten opent. Het pakket staat in %1.

Om het te installeren, opent u een terminal en typt u:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>De update kon niet worden gedownload van %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Er zijn momenteel geen updates beschikbaar, probeer het later opnieuw.</translation>
    </message>
</context>
</TS>
