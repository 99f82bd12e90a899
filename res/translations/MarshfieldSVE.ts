<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield kan inte spara sina inställningar i %1. Ändringar som du gör nu går förlorade när du stänger programmet.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield kan inte läsa sina inställningar i %1.</translation>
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
        <translation>Copyright © %1 BrambleWare. Med ensamrätt.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Supportforum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Videoguider:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Logga in</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Proxyservern %1 begär ett användarnamn och ett lösenord.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Servern %1 begär ett användarnamn och ett lösenord.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Användarnamn:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Ange text</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Skriv ett namn eller tryck på Avbryt.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert lägger till, F2 byter namn och Delete tar bort den markerade posten.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Förkunnare ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Start&amp;månad:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>A&amp;ntal månader:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Förkunnare att &amp;besöka varje månad:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Första för&amp;kunnare:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;År:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Lägg till de äldste och de förkunnare de besöker.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Äl&amp;dste ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Äldste</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ta b&amp;ort</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Lägg till äldste</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Redigera äldste</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Ta bort äldste</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Förkunnare</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Lägg t&amp;ill</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;edigera</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Lägg till förkunnare</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Redigera förkunnare</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Ta bort förkunnare</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Rap&amp;portinställningar ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 finns redan i listan. Vill du lägga till %2 också?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Ta bort %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Tjänstegrupp</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Gruppuppgifter ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Är &amp;biträdande tjänare</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupp:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Tillsyningsman:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Medhjälpare:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familjer ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ta b&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Herdebesök av:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familjer</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert lägger till, F2 byter namn och Delete tar bort den markerade familjen.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Lägg till familj</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Ta bort familj</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Redigera familj</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Herdebesök av</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Ta bort familjen %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Filhämtning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Beräknad återstående tid:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Överföringshastighet:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Servern begär ett klientcertifikat: välj PEM-filen med certifikatet och dess nyckel</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certifikat (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Filen är större än den tillåtna storleken (%1); hämtningen avbröts och filen sparades inte.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Äldre &amp;&amp; sjuka</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Herdebesök</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Säkerhetskopiera inställningar</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Återställ inställningar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Om Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield kan inte skapa en rapportfil i %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Schemat kan inte skapas, eftersom besökslistorna inte kunde läsas.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield kunde inte starta om av sig självt. Starta programmet igen för att arbeta med de återställda inställningarna.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Hjälpsidorna är inte installerade: %1 hittades inte.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Inget program för att visa webbsidor hittades. Hjälpen finns i mappen %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importera namn…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exportera namn…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Församlingens namn…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Förhandsgranskningen av rapporten kan inte startas. Om du installerar Marshfield igen återställs det som den behöver.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Flytta familj</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Flytta till tjänste&amp;grupp:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familj:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familj</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Tjänstegrupp att flytta till</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Inställningsfilen tar slut för tidigt.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Inställningsfilen innehåller en text i en form som den inte kan ha.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Inställningsfilen innehåller ett värde av typen %1, som ingen säkerhetskopia har.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Inställningsfilen fortsätter efter sitt sista värde.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Inställningsfilen %1 är större än någon säkerhetskopia.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Inställningsfilen %1 kan inte läsas. Kontrollera att den finns och att du har läsbehörighet till den.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Förhandsgranskning av rapport</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Förhandsgranska utskrift</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Spara som PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Rapporten %1 kunde inte läsas in.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapportmallen gjorde ingen sida av schemat.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>PDF-filen %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF-filen sparades som %1.

Inget program för att visa PDF-filer hittades; öppna den med ett program som du själv väljer.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Spara &amp;varje blad som PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Skicka via &amp;e-post…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Spara varje blad som PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-fil sparades i %1, en för varje blad i schemat.</numerusform>
            <numerusform>%n PDF-filer sparades i %1, en för varje blad i schemat.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Mappen %1 kan inte skapas, så schemat kan inte sparas för att skickas med e-post.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Schemat sparades som %1.

Inget e-postprogram kunde öppnas; bifoga filen i ett meddelande i det program som du använder för e-post.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Lägg till grupp</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Redigera grupp</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Ta bort grupp</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Flytta familj</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Behöver &amp;besök</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Flytta &amp;överst</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Flytta &amp;upp</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Flytta &amp;ned</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Rapport&amp;inställningar ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Start&amp;månad:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Familjer &amp;per månad:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Tjänste&amp;grupper ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Tjänstegrupper</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Blanksteg markerar eller avmarkerar en familj; Enter redigerar gruppen.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Lägg till en tjänstegrupp med Lägg till grupp och lägg sedan till dess familjer.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Ta bort gruppen %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Webbläsaren som visar rapporten avslutades (slutkod %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapporten kunde inte formas för utskrift.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;allt</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Rad %1: ett fält börjar med ett citattecken som aldrig avslutas.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Rad %1: ett fält har mer text efter sitt avslutande citattecken. Sätt hela fältet inom citattecknen.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Rad %1 är inte UTF-8-text. Spara filen från kalkylprogrammet som CSV i UTF-8 och försök igen.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Det finns inga förkunnare att fördela mellan de äldste.

Lägg till de förkunnare som ska besökas och skapa sedan schemat igen.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importera namn</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Ingenting importerades.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportera namn</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Namnen sparades i %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Är namnen som ska importeras förkunnare eller äldste?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Vilka namn vill du exportera?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Förkunnare</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Äldste</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Äldste att lägga till: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Förkunnare att lägga till: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Redan i listan, hoppas över: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nya tjänstegrupper: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familjer att lägga till: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Redan i sin grupp, hoppas över: %1</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familj</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Tillsyningsman</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Medhjälpare</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Rad %1 har inget namn i första kolumnen.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Listan skulle innehålla fler än %1 namn.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Rad %1 anger ingen tjänstegrupp.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Rad %1 anger ingen familj.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Rad %1 skulle ge fler än %2 tjänstegrupper.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Rad %1 skulle ge gruppen %2 fler än %3 familjer.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 är för stor för att vara en namnlista.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 är en mapp, en pipe eller en enhet, inte en fil med namn.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>%1 kan inte läsas. Kontrollera att filen finns och att du har läsbehörighet till den.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb blev inte klart</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>dess kontrollfil anger ingen Debian-version</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb kan inte köras</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>det är inte ett Debian-paket</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Rapportmallen tog längre tid än %1 sekunder och stoppades.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Rapportmallen behövde mer än %1 MB minne och stoppades.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Rapporten stängdes innan webbläsaren var klar.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Rapporten kunde inte läsas in.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapportmallen gjorde ingen sida av schemat.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Rapporten kan inte visas</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Välj en annan stil på sidan eller importera mallen igen, och förhandsgranska sedan en gång till.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Rapportens PDF-fil kunde inte skapas.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Rapporten %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Rapporten kunde inte skapas.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapporten kunde inte formas för utskrift.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Inget sparades i mappen %1, eftersom det inte går att skriva i den. Välj en annan mapp.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield kan inte starta eftersom disken där %1 finns är full. Frigör utrymme på den (töm papperskorgen, ta bort filer du inte längre behöver) och starta sedan Marshfield igen.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield kan inte starta eftersom rapportmallen %1 som följer med programmet saknas. Installera Marshfield igen och starta det sedan.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield kan inte starta eftersom det inte kan lägga sina rapportmallar på plats (%1). Kontrollera att du har skrivbehörighet där och starta sedan Marshfield igen.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Filen %1 kunde inte skrivas. Kontrollera att det finns utrymme på disken och att du har skrivbehörighet där.</translation>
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
        <translation>Besök hos äldre &amp; sjuka</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Herdebesök</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Utfärdat %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Tillsyningsman</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Grupptjänare</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>från gruppen %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Inställningarna kunde inte läsas för säkerhetskopian.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arkivet innehåller fler filer än ett inställningsarkiv kan ha.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arkivet innehåller en fil som är större än ett inställningsarkiv kan ha (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Inställningarna i arkivet kunde inte återställas.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Uppackat blir arkivet större än ett inställningsarkiv kan innehålla.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arkivet innehåller inga inställningar.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme i %1 för att packa upp arkivet.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arkivet är skadat: %1 har inte den storlek som anges.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Den skadade inställningsfilen kunde inte flyttas undan.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Den skadade inställningsfilen sparades som %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Ingenting återställdes, eftersom de nuvarande inställningarna inte kunde sparas först.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Det finns inga inställningar att säkerhetskopiera än: ingenting har angetts eller valts i Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>De här mallarna utelämnades, eftersom de är länkar till andra filer eller har andra namn på andra ställen: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Vill du ersätta de besökslistor och mallar du har nu med dem i arkivet?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Inställningarna har återställts, men inte alla mallar kunde läggas på plats:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Inställningarna från %1 har återställts. Ett Marshfield som körs måste startas om för att använda dem.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 utelämnades: den är en länk till en annan fil eller har andra namn på andra ställen.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Inställningarna har återställts, men inte alla mallar kunde läggas på plats:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Det finns redan en grupp som heter ”%1”. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Gruppen ”%1” finns inte längre.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>filen kan bara läsas här</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Vecka 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Vecka 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Vecka 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Vecka 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Vecka 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Vill du verkligen ta bort den markerade gruppen?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familj:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Vill du verkligen ta bort den markerade familjen?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Vill du verkligen flytta den här familjen överst i listan?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupp: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Grupptjänare: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Tillsyningsman: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Medhjälpare: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familjer: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Tjänstegrupper</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Inställningarna har sparats i ZIP-filen.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Ange ZIP-arkiv:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-arkiv (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problem vid export av inställningarna!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Välj ZIP-arkiv:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Den valda filen är inte ett ZIP-arkiv med en säkerhetskopia.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problem vid import av inställningarna!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 från %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Ansluten till %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Slår upp namn: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Namnet slogs upp till %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Ansluter till %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Omdirigerar till %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Hämtar filinformation</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Ett fel uppstod vid försöket att hämta filen. Fel: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Ett fel uppstod vid anslutningen till servern. Fel: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Fick inget giltigt svar från servern. Fel: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Fick inget giltigt HTTP-svar från servern. Svarskod: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Ett fel uppstod när filen hämtades. Fel: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% av %2 klart</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Hämtar filen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (%2 kopierat)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 byte/s</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Filen ”%1” finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Ett fel uppstod när filen som ska hämtas skulle öppnas. Fel: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Avbryter överföringen</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Ett fel uppstod vid sökning till slutet av filen som ska hämtas. Fel: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Den senaste versionen (%0.2f) finns ännu inte på det här språket.
Försök igen om några dagar.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Uppdateringen har hämtats. Programmet stängs nu och installationsprogrammet startas.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>En nyare version (%s) finns att hämta.
Vill du hämta den nya versionen nu?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Du har redan den senaste versionen (%s) installerad.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Inga uppdateringar är tillgängliga just nu, försök igen senare. Vill du visa felloggen?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-filer (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Programmet stängs nu och startas om för att ändringarna ska börja gälla.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Äldste:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Förkunnare eller familj:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Vill du verkligen ta bort den markerade posten?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Församlingens namn:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importera rapportmallar</translation>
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
        <translation>Rapporten %1 hittades inte.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Rapporten anger ingen rapportmall.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Rapportmallen %1 hittades inte.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Rapportmallen %1 kan inte läsas. Kontrollera att du har läsbehörighet till den, eller välj en annan stil.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Rapportmallen %1 kan inte läsas: den har ett fel på rad %2, kolumn %3. Rätta mallen, eller välj en annan stil.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Uppdateringen hämtades men installerades inte: %1. Endast en uppdatering som bär tillverkarens signatur installeras, så den har tagits bort.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Uppdateringar hämtas bara över HTTPS, och webbplatsen för uppdateringar har ingen https://-adress.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 i inställningarna för hela datorn är inte en publik Ed25519-nyckel (32 byte i base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 i inställningarna för hela datorn är inte ett antal byte.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>dess version kan inte läsas: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>paketet är version %1, inte den %2 som erbjöds</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>paketet är version %1, som inte är nyare än den %2 som körs</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Versionsfilen är större än %1 KiB, så den lästes inte.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Uppdateringen hämtades men installerades inte: %1. Endast den version som erbjöds installeras, och endast om den är nyare än den version som körs, så den har tagits bort.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>dess signatur kunde inte hämtas</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>dess signatur stämmer inte</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>den kunde inte läggas på plats</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Uppdateringen har hämtats och kontrollerats, men inget program här kan öppna Debian-paket. Den finns i %1.

Öppna en terminal och skriv följande för att installera den:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Uppdateringen kunde inte hämtas från %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Inga uppdateringar är tillgängliga just nu, försök igen senare.</translation>
    </message>
</context>
</TS>
