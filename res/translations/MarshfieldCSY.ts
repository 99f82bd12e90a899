<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield nemůže uložit nastavení do %1. Změny, které nyní provedete, budou po zavření programu ztraceny.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield nemůže načíst nastavení z %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Webové stránky:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Fórum podpory:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Videonávody:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Proxy server %1 požaduje uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Server %1 požaduje uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Uživatelské jméno:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Zadejte text</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Zadejte jméno, nebo klikněte na Zrušit.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert přidá, F2 přejmenuje a Delete odstraní vybranou položku.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Přid&amp;at</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Zvěstovatelé ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Počáteční měsíc:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>Počet měsí&amp;ců:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>&amp;Kolik zvěstovatelů navštívit za měsíc:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Počáteční z&amp;věstovatel:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Rok:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Přidejte starší a zvěstovatele, které navštěvují.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Starší ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Starší</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Přidat staršího</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Upravit staršího</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Odstranit staršího</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Zvěstovatelé</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Při&amp;dat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Uprav&amp;it</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Ods&amp;tranit</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Přidat zvěstovatele</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Upravit zvěstovatele</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Odstranit zvěstovatele</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Nastavení s&amp;estavy ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 už v seznamu je. Přidat i %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Odstranit %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Skupina pro kazatelskou službu</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Údaje o skupině ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Je služební &amp;pomocník</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Skupina:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Dozorce:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>Po&amp;mocník:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Rodiny ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Přid&amp;at</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Rodinu &amp;navštěvuje:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodiny</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert přidá, F2 přejmenuje a Delete odstraní vybranou rodinu.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Přidat rodinu</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Odstranit rodinu</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Upravit rodinu</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Rodinu navštěvuje</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Odstranit rodinu %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Stahování souboru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Odhadovaný zbývající čas:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Přenosová rychlost:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Server požaduje klientský certifikát: zvolte soubor PEM s certifikátem a jeho klíčem</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certifikáty (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Soubor je větší než povolených %1; stahování bylo zastaveno a soubor nebyl ponechán.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Staří a nemocní</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Pastýřské návštěvy</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Zálohovat nastavení</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Obnovit nastavení</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>O &amp;programu Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield nemůže vytvořit soubor sestavy v %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Rozpis nelze vytvořit, protože se nepodařilo načíst seznamy návštěv.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield se nemohl sám znovu spustit. Spusťte jej znovu, abyste mohli pracovat s obnoveným nastavením.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Stránky nápovědy nejsou nainstalovány: soubor %1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nebyl nalezen žádný program pro zobrazení webových stránek. Nápověda je ve složce %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importovat jména…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exportovat jména…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Název &amp;sboru…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Náhled sestavy nelze spustit. Když Marshfield nainstalujete znovu, vrátí se vše, co náhled potřebuje.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Přesunout rodinu</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Přesunout do &amp;skupiny:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Rodina:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Přesunout do skupiny</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Soubor nastavení je předčasně ukončen.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Soubor nastavení obsahuje text v podobě, jakou mít nemůže.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Soubor nastavení obsahuje hodnotu typu %1, která se v žádné záloze nevyskytuje.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Soubor nastavení pokračuje i za svou poslední hodnotou.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Soubor nastavení %1 je větší než jakákoli záloha.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Soubor nastavení %1 nelze načíst. Zkontrolujte, zda existuje a zda ho smíte číst.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Náhled sestavy</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Náhled tisku</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Uložit jako PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Sestavu %1 nelze načíst.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Šablona sestavy nevytvořila z rozpisu stránku.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Soubor PDF %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Soubor PDF byl uložen jako %1.

Nebyl nalezen žádný program pro zobrazení souborů PDF; otevřete jej programem podle svého výběru.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Uložit &amp;každý list jako PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Odeslat &amp;e-mailem…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Rozpis</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Uložit každý list jako PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>Do složky %1 byl uložen %n soubor PDF, jeden pro každý list rozpisu.</numerusform>
            <numerusform>Do složky %1 byly uloženy %n soubory PDF, jeden pro každý list rozpisu.</numerusform>
            <numerusform>Do složky %1 bylo uloženo %n souborů PDF, jeden pro každý list rozpisu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Složku %1 nelze vytvořit, a proto nelze rozpis uložit pro e-mail.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Rozpis byl uložen jako %1.

Nepodařilo se otevřít žádný e-mailový program; připojte soubor ke zprávě v programu, který používáte pro e-mail.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>Přid&amp;at skupinu</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Upravit skupinu</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Odstranit skupinu</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Přesunout &amp;rodinu</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Vyžaduje návštěvu</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Přesunout na začá&amp;tek</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Posunout na&amp;horu</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Posunout &amp;dolů</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Nastavení s&amp;estavy ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Počáteční měsíc:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Počet rodin &amp;za měsíc:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Skupiny pro kazatelskou službu ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Skupiny pro kazatelskou službu</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Mezerník zaškrtne nebo odškrtne rodinu; Enter upraví skupinu.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Skupinu pro kazatelskou službu přidejte tlačítkem Přidat skupinu, potom přidejte její rodiny.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Odstranit skupinu %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Prohlížeč, který zobrazuje sestavu, se ukončil (návratový kód %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Sestavu nelze připravit k tisku.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Řádek %1: pole začíná uvozovkou, která není nikde uzavřena.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Řádek %1: v poli je za uzavírací uvozovkou další text. Uzavřete celé pole do uvozovek.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Řádek %1 není text v kódování UTF-8. Uložte soubor z tabulkového procesoru jako CSV v kódování UTF-8 a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Nejsou žádní zvěstovatelé, které by bylo možné rozdělit mezi starší.

Přidejte zvěstovatele, kteří mají být navštíveni, a pak vytvořte rozpis znovu.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importovat jména</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportovat jména</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Jména byla uložena do souboru %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Jsou importovaná jména zvěstovatelé, nebo starší?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Která jména chcete exportovat?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Zvěstovatelé</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Starší</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Starší k přidání: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Zvěstovatelé k přidání: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Již v seznamu, přeskočeno: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nové skupiny pro kazatelskou službu: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Rodiny k přidání: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Již ve své skupině, přeskočeno: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Soubory CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Dozorce</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Řádek %1 nemá v prvním sloupci jméno.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Seznam by obsahoval více než %1 jmen.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Řádek %1 neuvádí žádnou skupinu pro kazatelskou službu.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Řádek %1 neuvádí žádnou rodinu.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Řádkem %1 by vzniklo více než %2 skupin pro kazatelskou službu.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Řádkem %1 by skupina „%2“ měla více než %3 rodin.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Soubor %1 je příliš velký na to, aby to byl seznam jmen.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 je složka, roura nebo zařízení, nikoli soubor se jmény.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Soubor %1 nelze načíst. Zkontrolujte, zda existuje a zda ho smíte číst.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb nedoběhl do konce</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>jeho řídicí soubor neuvádí žádnou verzi Debianu</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb nelze spustit</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>není to balíček Debianu</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Šablona sestavy překročila časový limit (%1 s) a byla zastavena.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Šablona sestavy potřebovala více než %1 MB paměti a byla zastavena.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Sestava byla zavřena dříve, než prohlížeč dokončil práci.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Sestavu nelze načíst.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Šablona sestavy nevytvořila z rozpisu stránku.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Sestavu nelze zobrazit</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Zvolte na stránce jiný styl nebo šablonu znovu importujte a pak znovu zobrazte náhled.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>PDF sestavy nelze vytvořit.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Sestavu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Sestavu nelze vytvořit.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Sestavu nelze připravit k tisku.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Do složky %1 nebylo nic uloženo, protože do ní nelze zapisovat. Zvolte jinou složku.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield nelze spustit, protože disk, na kterém je %1, je plný. Uvolněte na něm místo (vysypte koš, odstraňte soubory, které už nepotřebujete) a pak Marshfield spusťte znovu.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield nelze spustit, protože chybí šablona sestavy %1, která je jeho součástí. Nainstalujte Marshfield znovu a pak ho spusťte.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield nelze spustit, protože nemůže umístit své šablony sestav na místo (%1). Zkontrolujte, zda tam smíte zapisovat, a pak Marshfield spusťte znovu.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Soubor %1 nelze zapsat. Zkontrolujte, zda je na disku místo a zda tam smíte zapisovat.</translation>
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
        <translation>Návštěvy starých a nemocných</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Pastýřské návštěvy</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Datum vydání: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Dozorce</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Služební pomocník</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>ze skupiny %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Nastavení se pro zálohu nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Archiv obsahuje více souborů, než může mít archiv nastavení.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Archiv obsahuje soubor větší, než může mít archiv nastavení (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Nastavení z archivu se nepodařilo obnovit.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Po rozbalení by archiv zabral více, než může archiv nastavení obsahovat.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Archiv neobsahuje žádné nastavení.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>V %1 není dost volného místa pro rozbalení archivu.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Archiv je poškozen: %1 nemá velikost, kterou archiv udává.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Poškozený soubor nastavení se nepodařilo odložit stranou.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Poškozený soubor nastavení byl ponechán jako %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Nic nebylo obnoveno, protože se nejprve nepodařilo uložit současné nastavení.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Zatím není co zálohovat: v Marshfieldu ještě nebylo nic zadáno ani zvoleno.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Tyto šablony byly vynechány, protože jsou to odkazy na jiné soubory nebo mají jinde jiné názvy: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Nahradit současné seznamy návštěv a šablony těmi z archivu?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Nastavení bylo obnoveno, ale ne všechny šablony se podařilo umístit na své místo:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Nastavení z %1 bylo obnoveno. Spuštěný Marshfield je třeba spustit znovu, aby je začal používat.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Soubor %1 byl vynechán: je to odkaz na jiný soubor nebo má jinde jiné názvy.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Nastavení bylo obnoveno, ale ne všechny šablony se podařilo umístit na své místo:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Skupina s názvem „%1“ již existuje. Zvolte jiný název.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Skupina „%1“ již neexistuje.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>soubor lze zde pouze číst</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Týden 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Týden 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Týden 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Týden 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Týden 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Opravdu chcete odstranit vybranou skupinu?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Rodina:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Opravdu chcete odstranit vybranou rodinu?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Opravdu chcete přesunout tuto rodinu na začátek seznamu?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Skupina: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Služební pomocník: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Dozorce: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Pomocník: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Rodiny: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Skupiny pro kazatelskou službu</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Nastavení bylo uloženo do souboru ZIP.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Zadejte archiv ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Archiv ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Při exportu nastavení došlo k chybě.</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Vyberte archiv ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Vybraný soubor není archiv ZIP se zálohou.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Při importu nastavení došlo k chybě.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Připojeno k %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Překlad názvu: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Název přeložen na %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Připojování k %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Přesměrování na %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Zjišťování informací o souboru</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Při pokusu o stažení souboru došlo k chybě, chyba: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Při připojování k serveru došlo k chybě, chyba: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Ze serveru nepřišla platná odpověď, chyba: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Ze serveru nepřišla platná odpověď HTTP, kód odpovědi: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Při stahování souboru došlo k chybě, chyba: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Dokončeno %1% z %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Stahování souboru</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 z %2</translation>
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
        <translation>%1 B</translation>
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
        <translation>%1 (zkopírováno %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 B/s</translation>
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
        <translation>Soubor „%1“ již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Při otevírání stahovaného souboru došlo k chybě, chyba: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Přerušování přenosu</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Při přesunu na konec stahovaného souboru došlo k chybě, chyba: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Nejnovější verze (%0.2f) zatím není v tomto jazyce k dispozici.
Zkuste to znovu za několik dní.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Aktualizace byla stažena. Program se nyní ukončí a spustí instalační program.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>K dispozici je novější verze (%s).
Chcete ji nyní stáhnout?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Již máte nainstalovanou nejnovější verzi (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Aktualizace nyní nejsou k dispozici, zkuste to později. Zobrazit protokol chyb?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Soubory PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Program se nyní ukončí a znovu spustí, aby se změny projevily.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Starší:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Zvěstovatel nebo rodina:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Opravdu chcete odstranit vybranou položku?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Název sboru:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;yl:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importovat šablony sestav</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Sestavu %1 nelze najít.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Sestava neuvádí žádnou šablonu.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Šablonu sestavy %1 nelze najít.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Šablonu sestavy %1 nelze načíst. Zkontrolujte, zda ji smíte číst, nebo zvolte jiný styl.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Šablonu sestavy %1 nelze načíst: na řádku %2, ve sloupci %3 je chyba. Opravte šablonu, nebo zvolte jiný styl.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Aktualizace byla stažena, ale nebyla nainstalována: %1. Instaluje se pouze aktualizace s podpisem výrobce, proto byla odstraněna.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Aktualizace se stahují pouze přes HTTPS a web s aktualizacemi nemá adresu https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 v celosystémovém nastavení není veřejný klíč Ed25519 (32 bajtů v base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 v celosystémovém nastavení není počet bajtů.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>její verzi nelze přečíst: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>balíček má verzi %1, nikoli nabízenou verzi %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>balíček má verzi %1, která není novější než spuštěná verze %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Soubor s verzí je větší než %1 KiB, proto nebyl načten.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Aktualizace byla stažena, ale nebyla nainstalována: %1. Instaluje se pouze nabízená verze, a to jen tehdy, je-li novější než spuštěná verze, proto byla odstraněna.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>její podpis se nepodařilo stáhnout</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>její podpis nesouhlasí</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>nepodařilo se ji umístit na své místo</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Aktualizace byla stažena a ověřena, ale žádný program zde neotevírá balíčky Debianu. Jde o %1.

Chcete-li ji nainstalovat, otevřete terminál a zadejte:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Aktualizaci se nepodařilo stáhnout z %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Aktualizace nyní nejsou k dispozici, zkuste to později.</translation>
    </message>
</context>
</TS>
