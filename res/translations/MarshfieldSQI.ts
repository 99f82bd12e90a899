<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield nuk mund t’i ruajë cilësimet në %1. Ndryshimet që bëni tani do të humbasin kur ta mbyllni.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield nuk mund t’i lexojë cilësimet në %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Mbi %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioni %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Të gjitha të drejtat të rezervuara.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Faqja në internet:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Forumi i ndihmës:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Udhëzime me video:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ndihmë</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencë</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Hyni</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Shërbyesi ndërmjetës %1 kërkon emër përdoruesi dhe fjalëkalim.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Shërbyesi %1 kërkon emër përdoruesi dhe fjalëkalim.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Emër përdoruesi:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Fjalëkalim:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Shkruani tekstin</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Shkruani një emër ose shtypni Anulo.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert shton, F2 riemërton dhe Delete fshin zërin e përzgjedhur.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Shto</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Përpuno</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>L&amp;ajmëtarët ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Muaji i fillimit:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>Numri i m&amp;uajve:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Lajmëtarë për t’u &amp;vizituar çdo muaj:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>La&amp;jmëtari i fillimit:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Vi&amp;ti:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Shtoni pleqtë dhe lajmëtarët që ata vizitojnë.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Pl&amp;eqtë ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Pleqtë</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Fshi</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Shto plak</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Përpuno plakun</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Fshi plakun</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Lajmëtarët</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>S&amp;hto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Pë&amp;rpuno</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Fsh&amp;i</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Shto lajmëtar</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Përpuno lajmëtarin</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Fshi lajmëtarin</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>&amp;Cilësimet e raportit ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 është tashmë në listë. Të shtohet edhe %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Të fshihet %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Grupi i shërbimit në fushë</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Të dhënat e grupit ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Është &amp;shërbëtor ndihmës</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupi:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Mbikëqyrësi:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Ndihmësi:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>Fami&amp;ljet ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Sh&amp;to</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Fshi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Përpuno</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Familjen e &amp;viziton:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familjet</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert shton, F2 riemërton dhe Delete fshin familjen e përzgjedhur.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Shto familje</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Fshi familjen</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Përpuno familjen</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Familjen e viziton</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Të fshihet familja %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Shkarkim skedari</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Koha e mbetur e parashikuar:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Shpejtësia e transferimit:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Shërbyesi kërkon një dëshmi klienti: zgjidhni skedarin PEM me dëshminë dhe kyçin e saj</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Dëshmi (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Skedari është më i madh se %1 që lejohen; shkarkimi u ndal dhe skedari nuk u mbajt.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Të moshuarit dhe të sëmurët</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Vizitat baritore</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsione</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Kopje rezervë e cilësimeve</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Rikthe cilësimet</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Gjuha</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ndihmë</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Mbi Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Kontrollo për &amp;përditësime</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield nuk mund të krijojë skedar raporti në %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Orari nuk mund të bëhet, sepse listat e vizitave nuk u lexuan dot.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield nuk u rinis dot vetë. Niseni përsëri që të punoni me cilësimet e rikthyera.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Faqet e ndihmës nuk janë instaluar: skedari %1 nuk u gjet.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nuk u gjet asnjë program për të shfaqur faqe interneti. Ndihma ndodhet në dosjen %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importo emra…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Eksporto emra…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Emri i kongrega&amp;cionit…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Parapamja e raportit nuk mund të niset. Po ta instaloni sërish Marshfield, rikthehet ajo që i nevojitet.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Zhvendos familjen</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Zhvendose te &amp;grupi i shërbimit:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familja:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familja</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Zhvendose te grupi i shërbimit</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Skedari i cilësimeve është i cunguar.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Skedari i cilësimeve përmban një tekst në një formë që nuk mund ta ketë.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Skedari i cilësimeve përmban një vlerë të llojit %1, që nuk e ka asnjë kopje rezervë.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Skedari i cilësimeve vazhdon pas vlerës së tij të fundit.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Skedari i cilësimeve %1 është më i madh se çdo kopje rezervë.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Skedari i cilësimeve %1 nuk mund të lexohet. Kontrolloni nëse ekziston dhe nëse keni leje ta lexoni.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Parapamja e raportit</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Parapamje shtypi</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Ruaje si PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Raporti %1 nuk u ngarkua dot.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Shablloni i raportit nuk e ktheu orarin në faqe.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Skedari PDF %1 nuk u shkrua dot.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Skedari PDF u ruajt si %1.

Nuk u gjet asnjë program për të shfaqur skedarë PDF; hapeni me një program që zgjidhni vetë.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Ruaj &amp;secilën fletë si PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Dërgoje me &amp;email…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Orari</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Ruaj secilën fletë si PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n skedar PDF u ruajt në %1, një për secilën fletë të orarit.</numerusform>
            <numerusform>%n skedarë PDF u ruajtën në %1, një për secilën fletë të orarit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Dosja %1 nuk mund të krijohet, prandaj orari nuk mund të ruhet për emailin.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Orari u ruajt si %1.

Nuk u hap dot asnjë program emaili; bashkëngjiteni skedarin në një mesazh te programi që përdorni për email.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Shto grup</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Përpuno grupin</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Fshi grupin</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Zhvendos familjen</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Ka nevojë për &amp;vizitë</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Çoje në &amp;krye</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>L&amp;art</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Posh&amp;të</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Cilësimet e &amp;raportit ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Muaji i fillimit:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Familje për m&amp;uaj:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Grupet e shërbimit në fushë ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Grupet e shërbimit në fushë</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Hapësira shënon ose heq shenjën e një familjeje; Enter përpunon grupin.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Shtoni një grup të shërbimit në fushë me Shto grup, pastaj shtoni familjet e tij.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Të fshihet grupi %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Shfletuesi që shfaq raportin u ndal (kodi i daljes %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raporti nuk u faqos dot për shtyp.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Përzgjidhi të &amp;gjitha</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Rreshti %1: një fushë fillon me një thonjëz që nuk mbyllet kurrë.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Rreshti %1: një fushë ka tekst tjetër pas thonjëzës mbyllëse. Vendoseni të gjithë fushën brenda thonjëzave.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Rreshti %1 nuk është tekst UTF-8. Ruajeni skedarin nga fleta llogaritëse si CSV në UTF-8 dhe provoni përsëri.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Nuk ka lajmëtarë për t’u ndarë mes pleqve.

Shtoni lajmëtarët që duhen vizituar, pastaj bëjeni sërish orarin.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importo emra</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Nuk u importua asgjë.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Eksporto emra</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Emrat u ruajtën në %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Emrat që do të importohen janë lajmëtarë apo pleq?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Cilët emra doni të eksportoni?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Lajmëtarët</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Pleqtë</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Pleq për t’u shtuar: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Lajmëtarë për t’u shtuar: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Tashmë në listë, u kapërcyen: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Grupe të reja të shërbimit në fushë: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familje për t’u shtuar: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Tashmë në grupin e tyre, u kapërcyen: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Skedarë CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupi</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familja</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Mbikëqyrësi</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Ndihmësi</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Rreshti %1 nuk ka emër në kolonën e parë.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Lista do të kishte më shumë se %1 emra.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Rreshti %1 nuk përmend asnjë grup të shërbimit në fushë.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Rreshti %1 nuk përmend asnjë familje.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Me rreshtin %1 do të kishte më shumë se %2 grupe të shërbimit në fushë.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Me rreshtin %1 grupi “%2” do të kishte më shumë se %3 familje.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Skedari %1 është shumë i madh për të qenë listë emrash.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 është dosje, kanal ose pajisje, jo skedar emrash.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Skedari %1 nuk mund të lexohet. Kontrolloni nëse ekziston dhe nëse keni leje ta lexoni.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb nuk përfundoi</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>skedari i tij i kontrollit nuk jep version Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb nuk mund të niset</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>nuk është paketë Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Shtyp</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Shablloni i raportit zgjati më shumë se %1 sekonda dhe u ndal.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Shablloni i raportit kërkoi më shumë se %1 MB memorie dhe u ndal.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Raporti u mbyll para se shfletuesi të përfundonte.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Raporti nuk u ngarkua dot.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Shablloni i raportit nuk e ktheu orarin në faqe.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Raporti nuk mund të shfaqet</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Zgjidhni një stil tjetër në faqe ose importojeni sërish shabllonin, pastaj shihni përsëri parapamjen.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>PDF-ja e raportit nuk u krijua dot.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Raporti %1 nuk u lexua dot.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Raporti nuk u krijua dot.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raporti nuk u faqos dot për shtyp.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Në dosjen %1 nuk u ruajt asgjë, sepse nuk mund të shkruhet në të. Zgjidhni një dosje tjetër.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield nuk mund të niset, sepse disku ku ndodhet %1 është plot. Lironi vend në të (zbrazni koshin, hiqni skedarët që nuk ju duhen më), pastaj nisni sërish Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield nuk mund të niset, sepse mungon shablloni i raportit %1 që vjen me të. Instalojeni sërish Marshfield, pastaj niseni.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield nuk mund të niset, sepse nuk mund t’i vendosë shabllonet e raporteve në vendin e tyre (%1). Kontrolloni nëse keni leje të shkruani atje, pastaj nisni sërish Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Skedari %1 nuk u shkrua dot. Kontrolloni nëse disku ka vend dhe nëse keni leje të shkruani atje.</translation>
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
        <translation>Vizitat te të moshuarit dhe të sëmurët</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Vizitat baritore</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Data e lëshimit: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Mbikëqyrësi</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Shërbëtori ndihmës</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>nga grupi %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Cilësimet nuk u lexuan dot për kopjen rezervë.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arkivi përmban më shumë skedarë nga ç’mund të ketë një arkiv cilësimesh.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arkivi përmban një skedar më të madh nga ç’mund të ketë një arkiv cilësimesh (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Cilësimet në arkiv nuk u rikthyen dot.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>I shpaketuar, arkivi zë më shumë nga ç’mund të mbajë një arkiv cilësimesh.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arkivi nuk përmban cilësime.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Në %1 nuk ka hapësirë të lirë të mjaftueshme për të shpaketuar arkivin.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arkivi është i dëmtuar: %1 nuk ka madhësinë që deklarohet.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Skedari i dëmtuar i cilësimeve nuk u vu dot mënjanë.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Skedari i dëmtuar i cilësimeve u mbajt si %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Nuk u rikthye asgjë, sepse cilësimet e tanishme nuk u ruajtën dot më parë.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Ende s’ka cilësime për kopje rezervë: në Marshfield s’është futur apo zgjedhur ende asgjë.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Këta shabllone u lanë jashtë, sepse janë lidhje me skedarë të tjerë ose kanë emra të tjerë diku tjetër: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Të zëvendësohen listat e vizitave dhe shabllonet që keni tani me ato në arkiv?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Cilësimet u rikthyen, por jo çdo shabllon u vendos dot në vendin e vet:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Cilësimet nga %1 u rikthyen. Një Marshfield që po punon duhet rinisur, që t’i përdorë.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Skedari %1 u la jashtë: është lidhje me një skedar tjetër ose ka emra të tjerë diku tjetër.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Cilësimet u rikthyen, por jo çdo shabllon u vendos dot në vendin e vet:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Ka tashmë një grup me emrin “%1”. Ju lutemi, zgjidhni një emër tjetër.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Grupi “%1” nuk ekziston më.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>skedari këtu mund vetëm të lexohet</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Muaji</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Shënime</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Java 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Java 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Java 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Java 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Java 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Jeni i sigurt që doni të fshini grupin e përzgjedhur?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familja:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Jeni i sigurt që doni të fshini familjen e përzgjedhur?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Jeni i sigurt që doni ta zhvendosni këtë familje në krye të listës?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupi: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Shërbëtor ndihmës: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Mbikëqyrësi: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Ndihmësi: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familje: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Grupet e shërbimit në fushë</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Cilësimet u ruajtën në skedar ZIP.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Përcaktoni arkivin ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Arkiv ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problem gjatë eksportimit të cilësimeve.</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Përzgjidhni arkivin ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Skedari i përzgjedhur nuk është arkiv ZIP kopjeje rezervë.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problem gjatë importimit të cilësimeve.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 nga %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>U lidh me %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Po përcaktohet emri: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Emri u përcaktua si %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Po lidhet me %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Po ridrejtohet te %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Po merren të dhënat e skedarit</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Ndodhi një gabim gjatë përpjekjes për të shkarkuar skedarin, gabimi: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Ndodhi një gabim gjatë lidhjes me shërbyesin, gabimi: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Nuk u mor përgjigje e vlefshme nga shërbyesi, gabimi: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Nuk u mor përgjigje e vlefshme HTTP nga shërbyesi, kodi i përgjigjes: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Ndodhi një gabim gjatë shkarkimit të skedarit, gabimi: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>U plotësua %1% nga %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Po merret skedari</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 nga %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 sek</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 min %2 sek</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 bajte</translation>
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
        <translation>%1 (u kopjuan %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 bajte/sek</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 KB/sek</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Skedari “%1” ekziston tashmë.
Doni ta zëvendësoni?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Ndodhi një gabim gjatë hapjes së skedarit që po shkarkohet, gabimi: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Po ndërpritet transferimi</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Ndodhi një gabim gjatë kalimit në fund të skedarit që po shkarkohet, gabimi: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Versioni më i ri (%0.2f) nuk është ende i disponueshëm në këtë gjuhë.
Provoni të kontrolloni sërish pas disa ditësh.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Përditësimi u shkarkua. Programi tani do të mbyllet dhe do të nisë programin e instalimit.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Ka një version më të ri (%s) për shkarkim.
Doni ta shkarkoni tani?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Keni tashmë të instaluar versionin më të ri (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Përditësimet nuk janë të disponueshme tani, kontrolloni sërish më vonë. Të shfaqet regjistri i gabimeve?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Ruaje si PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Skedarë PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Programi tani do të mbyllet dhe do të riniset, që ndryshimet të hyjnë në fuqi.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Plak:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Lajmëtar ose familje:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Jeni i sigurt që doni të fshini zërin e përzgjedhur?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Parapamje</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Emri i kongregacionit:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>Sti&amp;li:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importo shabllone raportesh</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stili</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Raporti %1 nuk gjendet.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Raporti nuk përmend asnjë shabllon.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Shablloni i raportit %1 nuk gjendet.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Shablloni i raportit %1 nuk mund të lexohet. Kontrolloni nëse keni leje ta lexoni, ose zgjidhni një stil tjetër.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Shablloni i raportit %1 nuk mund të lexohet: ka një gabim në rreshtin %2, kolonën %3. Korrigjoni shabllonin ose zgjidhni një stil tjetër.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Përditësimi u shkarkua, por nuk u instalua: %1. Instalohet vetëm një përditësim që mban nënshkrimin e krijuesit, ndaj u fshi.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Përditësimet merren vetëm përmes HTTPS, dhe faqja e përditësimeve nuk ka adresë https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 në cilësimet e gjithë sistemit nuk është kyç publik Ed25519 (32 bajte në base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 në cilësimet e gjithë sistemit nuk është numër bajtesh.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>versioni i tij nuk mund të lexohet: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>paketa ka versionin %1, jo versionin %2 që u ofrua</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>paketa ka versionin %1, që nuk është më i ri se versioni %2 që po punon</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Skedari i versionit është më i madh se %1 KiB, ndaj nuk u lexua.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Përditësimi u shkarkua, por nuk u instalua: %1. Instalohet vetëm versioni që u ofrua, dhe vetëm nëse është më i ri se versioni që po punon, ndaj u fshi.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>nënshkrimi i tij nuk u shkarkua dot</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>nënshkrimi i tij nuk përputhet</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>nuk u vendos dot në vendin e vet</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Përditësimi u shkarkua dhe u kontrollua, por asnjë program këtu nuk hap paketa Debian. Ai është %1.

Për ta instaluar, hapni një terminal dhe shkruani:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Përditësimi nuk u shkarkua dot nga %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Përditësimet nuk janë të disponueshme tani, kontrolloni sërish më vonë.</translation>
    </message>
</context>
</TS>
