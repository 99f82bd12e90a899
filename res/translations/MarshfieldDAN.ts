<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield kan ikke gemme sine indstillinger i %1. Ændringer, du foretager nu, går tabt, når du lukker programmet.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield kan ikke læse sine indstillinger i %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Websted:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Supportforum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Videovejledninger:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licens</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Proxyserveren %1 beder om et brugernavn og en adgangskode.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Serveren %1 beder om et brugernavn og en adgangskode.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Brugernavn:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Adgangskode:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Indtast tekst</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Skriv et navn, eller tryk på Annuller.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert tilføjer, F2 omdøber og Delete sletter den valgte post.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Forkyndere ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Start&amp;måned:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Antal måneder:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Forkyndere at &amp;besøge hver måned:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Første for&amp;kynder:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;År:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Tilføj de ældste og de forkyndere, de besøger.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Æl&amp;dste ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Ældste</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Tilføj ældste</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Rediger ældste</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Slet ældste</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Forkyndere</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Tilf&amp;øj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Redi&amp;ger</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Sl&amp;et</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Tilføj forkynder</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Rediger forkynder</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Slet forkynder</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Rapport&amp;opsætning ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 er allerede på listen. Vil du også tilføje %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Slet %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Tjenestegruppe</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Gruppeoplysninger ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Er &amp;menighedstjener</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Tilsynsmand:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>Me&amp;dhjælper:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familier ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Ti&amp;lføj</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Hyrdebesøg ved:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familier</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert tilføjer, F2 omdøber, og Delete sletter den markerede familie.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Tilføj familie</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Slet familie</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Rediger familie</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Hyrdebesøg ved</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Slet familien %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Anslået resterende tid:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Overførselshastighed:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Serveren beder om et klientcertifikat: vælg PEM-filen med certifikatet og dets nøgle</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certifikater (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Filen er større end den tilladte størrelse (%1); hentningen blev stoppet, og filen blev ikke gemt.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Ældre &amp;&amp; svagelige</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Hyrdebesøg</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>Sikkerheds&amp;kopiér indstillinger</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Gendan indstillinger</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Om Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Tjek for opdateringer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield kan ikke oprette en rapportfil i %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Planen kan ikke laves, fordi besøgslisterne ikke kunne læses.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield kunne ikke starte igen af sig selv. Start programmet igen for at arbejde med de gendannede indstillinger.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Hjælpesiderne er ikke installeret: %1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Der blev ikke fundet noget program til at vise websider. Hjælpen findes i mappen %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>I&amp;mportér navne…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Eksportér navne…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Menighedens &amp;navn…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Forhåndsvisningen af rapporten kan ikke startes. Hvis du installerer Marshfield igen, lægges det, den skal bruge, tilbage på plads.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Flyt familie</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Flyt til tjeneste&amp;gruppe:</translation>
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
        <translation>Tjenestegruppe, der skal flyttes til</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Indstillingsfilen slutter for tidligt.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Indstillingsfilen indeholder en tekst i en form, den ikke kan have.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Indstillingsfilen indeholder en værdi af typen %1, som ingen sikkerhedskopi har.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Indstillingsfilen fortsætter efter sin sidste værdi.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Indstillingsfilen %1 er større end nogen sikkerhedskopi.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Indstillingsfilen %1 kan ikke læses. Kontrollér, at den findes, og at du har læseadgang til den.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Forhåndsvisning af rapport</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Udskriftsvisning</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Gem som PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Rapporten %1 kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapportskabelonen lavede ikke planen om til en side.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>PDF-filen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF-filen blev gemt som %1.

Der blev ikke fundet noget program til at vise PDF-filer; åbn den med et program efter eget valg.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Gem &amp;hvert ark som PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Send via &amp;e-mail…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Gem hvert ark som PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-fil blev gemt i %1, én for hvert ark i planen.</numerusform>
            <numerusform>%n PDF-filer blev gemt i %1, én for hvert ark i planen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Mappen %1 kan ikke oprettes, så planen kan ikke gemmes til afsendelse via e-mail.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Planen blev gemt som %1.

Der kunne ikke åbnes noget e-mailprogram; vedhæft filen til en besked i det program, du bruger til e-mail.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Tilføj gruppe</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Rediger gruppe</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Slet gruppe</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Flyt familie</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Skal &amp;besøges</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Flyt &amp;øverst</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Flyt o&amp;p</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Flyt &amp;ned</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Rapport&amp;opsætning ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Start&amp;måned:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;Antal familier pr. måned:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Tjeneste&amp;grupper ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Tjenestegrupper</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Mellemrum markerer eller fjerner markeringen af en familie; Enter redigerer gruppen.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Tilføj en tjenestegruppe med Tilføj gruppe, og tilføj derefter dens familier.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Slet gruppen %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Browseren, der viser rapporten, stoppede (afslutningskode %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapporten kunne ikke sættes op til udskrivning.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markér &amp;alt</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Linje %1: et felt begynder med et anførselstegn, der aldrig afsluttes.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Linje %1: et felt har mere tekst efter sit afsluttende anførselstegn. Sæt hele feltet inden for anførselstegnene.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Linje %1 er ikke UTF-8-tekst. Gem filen fra regnearket som CSV i UTF-8, og prøv igen.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Der er ingen forkyndere at fordele mellem de ældste.

Tilføj de forkyndere, der skal besøges, og lav derefter planen igen.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importér navne</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Intet blev importeret.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Eksportér navne</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Navnene blev gemt i %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Er navnene, der skal importeres, forkyndere eller ældste?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Hvilke navne vil du eksportere?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Forkyndere</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Ældste</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Ældste, der tilføjes: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Forkyndere, der tilføjes: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Allerede på listen, springes over: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nye tjenestegrupper: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familier, der tilføjes: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Allerede i deres gruppe, springes over: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-filer (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Tilsynsmand</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Medhjælper</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Linje %1 har intet navn i første kolonne.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Listen ville indeholde mere end %1 navne.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Linje %1 angiver ingen tjenestegruppe.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Linje %1 angiver ingen familie.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Linje %1 ville give mere end %2 tjenestegrupper.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Linje %1 ville give gruppen %2 mere end %3 familier.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 er for stor til at være en navneliste.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 er en mappe, en pipe eller en enhed, ikke en fil med navne.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>%1 kan ikke læses. Kontrollér, at filen findes, og at du har læseadgang til den.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb blev ikke færdig</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>dens kontrolfil angiver ingen Debian-version</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb kan ikke køres</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>det er ikke en Debian-pakke</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Rapportskabelonen tog længere tid end %1 sekunder og blev stoppet.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Rapportskabelonen skulle bruge mere end %1 MB hukommelse og blev stoppet.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Rapporten blev lukket, før browseren var færdig.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Rapporten kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapportskabelonen lavede ikke planen om til en side.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Rapporten kan ikke vises</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Vælg en anden stil på siden, eller importér skabelonen igen, og åbn derefter forhåndsvisningen igen.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Rapportens PDF-fil kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Rapporten %1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Rapporten kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapporten kunne ikke sættes op til udskrivning.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Intet blev gemt i mappen %1, fordi der ikke kan skrives i den. Vælg en anden mappe.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield kan ikke starte, fordi disken, som %1 ligger på, er fuld. Frigør plads på den (tøm papirkurven, fjern filer, du ikke længere har brug for), og start derefter Marshfield igen.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield kan ikke starte, fordi rapportskabelonen %1, som følger med programmet, mangler. Installer Marshfield igen, og start det derefter.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield kan ikke starte, fordi det ikke kan lægge sine rapportskabeloner på plads (%1). Kontrollér, at du har skriveadgang dér, og start derefter Marshfield igen.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Filen %1 kunne ikke skrives. Kontrollér, at der er plads på disken, og at du har skriveadgang dér.</translation>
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
        <translation>Besøg hos ældre &amp; svagelige</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Hyrdebesøg</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Udsendt %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Gruppetilsynsmand</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Gruppetjener</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>fra gruppen %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Indstillingerne kunne ikke læses til sikkerhedskopien.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arkivet indeholder flere filer, end et indstillingsarkiv kan have.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arkivet indeholder en fil, der er større, end et indstillingsarkiv kan have (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Indstillingerne i arkivet kunne ikke gendannes.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Udpakket fylder arkivet mere, end et indstillingsarkiv kan indeholde.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arkivet indeholder ingen indstillinger.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Der er ikke nok ledig plads i %1 til at pakke arkivet ud.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arkivet er beskadiget: %1 har ikke den størrelse, der er angivet.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Den beskadigede indstillingsfil kunne ikke flyttes til side.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Den beskadigede indstillingsfil blev gemt som %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Intet blev gendannet, fordi de nuværende indstillinger ikke kunne gemmes først.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Der er endnu ingen indstillinger at sikkerhedskopiere: intet er indtastet eller valgt i Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Disse skabeloner blev udeladt, fordi de er links til andre filer eller har andre navne andre steder: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Vil du erstatte de besøgslister og skabeloner, du har nu, med dem i arkivet?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Indstillingerne er gendannet, men ikke alle skabeloner kunne lægges på plads:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Indstillingerne fra %1 er gendannet. Et Marshfield, der kører, skal genstartes for at bruge dem.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 blev udeladt: den er et link til en anden fil eller har andre navne andre steder.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Indstillingerne er gendannet, men ikke alle skabeloner kunne lægges på plads:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Der findes allerede en gruppe med navnet »%1«. Vælg et andet navn.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Gruppen »%1« findes ikke længere.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>filen kan kun læses her</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Uge 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Uge 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Uge 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Uge 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Uge 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Er du sikker på, at du vil slette den valgte gruppe?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Er du sikker på, at du vil slette den valgte familie?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Er du sikker på, at du vil flytte denne familie øverst på listen?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Gruppe: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Gruppetjener: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Gruppetilsynsmand: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Medhjælper: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familier: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Tjenestegrupper</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Indstillingerne er gemt i ZIP-filen.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Angiv ZIP-arkiv:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-arkiv (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Der opstod et problem under eksport af indstillingerne!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Vælg ZIP-arkiv:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Den valgte fil er ikke et ZIP-arkiv med en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Der opstod et problem under import af indstillingerne!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 fra %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Forbundet til %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Slår navn op: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Navnet blev slået op til %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Opretter forbindelse til %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Omdirigerer til %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Henter filoplysninger</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Der opstod en fejl under forsøget på at hente filen. Fejl: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Der opstod en fejl under forbindelsen til serveren. Fejl: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Der kom ikke et gyldigt svar fra serveren. Fejl: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Der kom ikke et gyldigt HTTP-svar fra serveren. Svarkode: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Der opstod en fejl under hentningen af filen. Fejl: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% af %2 fuldført</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Henter filen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 min. %2 sek.</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 byte</translation>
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
        <translation>%1 (%2 kopieret)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 byte/s</translation>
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
        <translation>Filen »%1« findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Der opstod en fejl under åbningen af den fil, der skal hentes. Fejl: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Afbryder overførslen</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Der opstod en fejl under søgningen til slutningen af den fil, der skal hentes. Fejl: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Den nyeste version (%0.2f) er endnu ikke tilgængelig på dette sprog.
Prøv igen om et par dage.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Opdateringen er hentet. Programmet lukkes nu, og installationsprogrammet startes.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Der er en nyere version (%s), som kan hentes.
Vil du hente den nye version nu?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Du har allerede den nyeste version (%s) installeret.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Der er ingen opdateringer tilgængelige i øjeblikket, prøv igen senere. Vil du se fejlloggen?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-filer (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Programmet lukkes nu og genstartes, så ændringerne træder i kraft.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ældste:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Forkynder eller familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Er du sikker på, at du vil slette den valgte post?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Menighedens navn:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>Sti&amp;l:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importér rapportskabeloner</translation>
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
        <translation>Rapporten %1 kan ikke findes.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Rapporten angiver ingen rapportskabelon.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Rapportskabelonen %1 kan ikke findes.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Rapportskabelonen %1 kan ikke læses. Kontrollér, at du har læseadgang til den, eller vælg en anden stil.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Rapportskabelonen %1 kan ikke læses: den har en fejl i linje %2, kolonne %3. Ret skabelonen, eller vælg en anden stil.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Opdateringen blev hentet, men ikke installeret: %1. Kun en opdatering med producentens signatur bliver installeret, så den er blevet slettet.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Opdateringer hentes kun via HTTPS, og webstedet med opdateringer har ikke en https://-adresse.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 i indstillingerne for hele computeren er ikke en offentlig Ed25519-nøgle (32 byte i base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 i indstillingerne for hele computeren er ikke et antal byte.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>dens version kan ikke læses: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>pakken er version %1, ikke den %2, der blev tilbudt</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>pakken er version %1, som ikke er nyere end den kørende %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Versionsfilen er større end %1 KiB, så den blev ikke læst.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Opdateringen blev hentet, men ikke installeret: %1. Kun den version, der blev tilbudt, bliver installeret, og kun hvis den er nyere end den version, der kører, så den er blevet slettet.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>dens signatur kunne ikke hentes</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>dens signatur stemmer ikke</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>den kunne ikke lægges på plads</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Opdateringen er hentet og kontrolleret, men intet program her kan åbne Debian-pakker. Den ligger i %1.

Åbn en terminal, og skriv følgende for at installere den:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Opdateringen kunne ikke hentes fra %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Der er ingen opdateringer tilgængelige i øjeblikket, prøv igen senere.</translation>
    </message>
</context>
</TS>
