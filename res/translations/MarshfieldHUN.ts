<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>A Marshfield nem tudja menteni a beállításait ide: %1. A most végzett módosítások elvesznek, amikor bezárja a programot.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>A Marshfield nem tudja beolvasni a beállításait innen: %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Névjegy: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Weboldal:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Támogatási fórum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Oktatóvideók:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenc</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>A(z) %1 proxykiszolgáló felhasználónevet és jelszót kér.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>A(z) %1 kiszolgáló felhasználónevet és jelszót kér.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Felhasználónév:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Jelszó:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Szöveg megadása</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Írjon be egy nevet, vagy kattintson a Mégse gombra.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Az Insert hozzáad, az F2 átnevez, a Delete törli a kijelölt elemet.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Sz&amp;erkesztés</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>Hí&amp;rnökök ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Kezdő hónap:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Időtartam (hónap):</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Havonta &amp;meglátogatandó hírnökök:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Kezdő hír&amp;nök:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Év:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Adja hozzá a véneket és a hírnököket, akiket meglátogatnak.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Vének ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Vének</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Vén hozzáadása</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Vén szerkesztése</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Vén törlése</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Hírnökök</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hozzá&amp;adás</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Tör&amp;lés</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Hírnök hozzáadása</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Hírnök szerkesztése</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Hírnök törlése</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>&amp;Jelentés beállításai ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 már szerepel a listán. %2 is legyen hozzáadva?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Törli ezt: %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Prédikálószolgálati csoport</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>A csoport adatai ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Kisegítőszolga</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Csoport:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Felvigyázó:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Segítő:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>Csa&amp;ládok ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Sz&amp;erkesztés</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>A családot &amp;pásztorolja:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Családok</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Az Insert hozzáad, az F2 átnevez, a Delete törli a kijelölt családot.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Család hozzáadása</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Család törlése</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Család szerkesztése</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>A családot pásztorolja</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Törli ezt a családot: %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Fájlletöltés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Becsült hátralévő idő:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>A kiszolgáló ügyféltanúsítványt kér: válassza ki a tanúsítványt és a kulcsát tartalmazó PEM-fájlt</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Tanúsítványok (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>A fájl nagyobb a megengedett %1 méretnél; a letöltés leállt, és a fájl nem maradt meg.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Idősek és betegek</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Pásztorolás</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>Beállítások &amp;mentése</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Beállítások &amp;visszaállítása</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;A Marshfield névjegye ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Frissítés keresése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>A Marshfield nem tud jelentésfájlt létrehozni itt: %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>A beosztás nem készíthető el, mert nem sikerült beolvasni a látogatási listákat.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>A Marshfield nem tudott magától újraindulni. Indítsa el újra, hogy a visszaállított beállításokkal dolgozhasson.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>A súgóoldalak nincsenek telepítve, mert ez a fájl nem található: %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nem található program a weboldalak megjelenítéséhez. A súgó ebben a mappában található: %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Nevek &amp;importálása…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>Nevek &amp;exportálása…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Gyülekezet neve…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>A jelentés előnézete nem indítható el. A Marshfield újratelepítése visszaállítja, amire szüksége van.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Család áthelyezése</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Áthelyezés ebbe a prédikálószolgálati &amp;csoportba:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Család:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Család</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Áthelyezés ebbe a prédikálószolgálati csoportba</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>A beállításfájl idő előtt véget ér.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>A beállításfájl olyan formájú szöveget tartalmaz, amilyen nem lehet benne.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>A beállításfájl %1 típusú értéket tartalmaz, amilyen egyetlen biztonsági mentésben sincs.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>A beállításfájl az utolsó értéke után is folytatódik.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>A beállításfájl (%1) nagyobb bármely biztonsági mentésnél.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>A beállításfájl nem olvasható (%1). Ellenőrizze, hogy megvan-e, és hogy van-e olvasási joga hozzá.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Jelentés előnézete</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Nyomtatási előnézet</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Mentés &amp;PDF-ként</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Nem sikerült betölteni a jelentést: %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>A jelentéssablon nem készített oldalt a beosztásból.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Nem sikerült írni a PDF-fájlt: %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>A PDF-fájl mentése kész: %1.

Nem található PDF-fájlok megjelenítésére alkalmas program; nyissa meg egy tetszőleges programmal.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Mentés &amp;egyenként PDF-ként…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Küldés e-&amp;mailben…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Beosztás</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Mentés egyenként PDF-ként</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-fájl mentése kész ebbe a mappába: %1. A beosztás minden lapjához egy fájl készült.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Nem hozható létre ez a mappa: %1, ezért a beosztást nem lehet az e-mailhez menteni.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>A beosztás mentése kész: %1.

Egyetlen levelezőprogramot sem sikerült megnyitni; csatolja a fájlt egy üzenethez abban a programban, amelyet e-mailezéshez használ.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>Csoport &amp;hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Csoport &amp;módosítása</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Csoport &amp;törlése</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Család áthelyezése</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Látogatást &amp;igényel</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>A lista &amp;elejére</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Feljebb</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Lejjebb</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>&amp;Jelentés beállításai ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Kezdő hónap:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Családok ha&amp;vonta:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Prédikálószolgálati csoportok ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Prédikálószolgálati csoportok</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>A szóköz bejelöl egy családot, vagy törli a jelölését; az Enter szerkeszti a csoportot.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>A Csoport hozzáadása gombbal vegyen fel egy prédikálószolgálati csoportot, majd adja hozzá a családjait.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Törli ezt a csoportot: %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>A jelentést megjelenítő böngésző leállt (kilépési kód: %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>A jelentést nem sikerült nyomtatáshoz tördelni.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Összes &amp;kijelölése</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>%1. sor: egy mező idézőjellel kezdődik, amely sehol sincs lezárva.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>%1. sor: egy mezőben a záró idézőjel után további szöveg áll. Tegye az egész mezőt idézőjelek közé.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>%1. sor: a szöveg nem UTF-8 kódolású. Mentse a fájlt a táblázatkezelőből UTF-8 kódolású CSV-ként, majd próbálja újra.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Nincsenek hírnökök, akiket el lehetne osztani a vének között.

Vegye fel a meglátogatandó hírnököket, majd készítse el újra a beosztást.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Nevek importálása</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Nem történt importálás.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Nevek exportálása</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>A nevek mentése kész: %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Az importálandó nevek hírnökök vagy vének?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Mely neveket szeretné exportálni?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>Hí&amp;rnökök</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Vének</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Hozzáadandó vének: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Hozzáadandó hírnökök: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Már szerepel a listában, kihagyva: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Új prédikálószolgálati csoportok: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Hozzáadandó családok: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Már a csoportjában van, kihagyva: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-fájlok (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Család</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Felvigyázó</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Segítő</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>%1. sor: az első oszlopban nincs név.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>A lista több mint %1 nevet tartalmazna.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>%1. sor: nincs megadva prédikálószolgálati csoport.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>%1. sor: nincs megadva család.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>%1. sor: így több mint %2 prédikálószolgálati csoport lenne.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>%1. sor: így a(z) „%2” csoportnak több mint %3 családja lenne.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>A fájl (%1) túl nagy ahhoz, hogy névlista legyen.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>Ez nem nevekből álló fájl, hanem mappa, cső vagy eszköz: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>A fájl nem olvasható (%1). Ellenőrizze, hogy megvan-e a fájl, és hogy van-e olvasási joga hozzá.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>a dpkg-deb nem fejezte be a futását</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>a vezérlőfájlja nem ad meg Debian-verziót</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>a dpkg-deb nem indítható el</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>nem Debian-csomag</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>A jelentéssablon futása %1 másodpercnél tovább tartott, ezért a program leállította.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>A jelentéssablonnak %1 MB-nál több memóriára volt szüksége, ezért a program leállította.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>A jelentés bezárult, mielőtt a böngésző végzett volna.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>A jelentést nem sikerült betölteni.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>A jelentéssablon nem készített oldalt a beosztásból.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>A jelentés nem jeleníthető meg</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Válasszon másik stílust az oldalon, vagy importálja újra a sablont, majd nézze meg ismét az előnézetet.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>A jelentés PDF-változata nem készíthető el.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Nem sikerült beolvasni a jelentést: %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>A jelentést nem sikerült elkészíteni.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>A jelentést nem sikerült nyomtatáshoz tördelni.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Semmi sem lett mentve ebbe a mappába, mert nem írható: %1. Válasszon másik mappát.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>A Marshfield nem tud elindulni, mert megtelt a lemez, amelyen %1 található. Szabadítson fel rajta helyet (ürítse ki a Lomtárat, törölje a már nem szükséges fájlokat), majd indítsa el újra a Marshfieldet.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>A Marshfield nem tud elindulni, mert hiányzik a vele szállított %1 jelentéssablon. Telepítse újra a Marshfieldet, majd indítsa el.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>A Marshfield nem tud elindulni, mert nem tudja a helyükre tenni a jelentéssablonjait (%1). Ellenőrizze, hogy van-e írási joga oda, majd indítsa el újra a Marshfieldet.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Nem sikerült írni a fájlt (%1). Ellenőrizze, hogy van-e hely a lemezen, és hogy van-e írási joga oda.</translation>
    </message>
</context>
<context>
    <name>ScheduleHeading</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as in &quot;December 2026&quot;</comment>
        <translation>%2. %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>the first and the last month of a schedule</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Elderly &amp; Infirm Visits</source>
        <translation>Idősek és betegek látogatása</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Pásztorlátogatások</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Kiadva: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Felvigyázó</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Csoportszolga</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>%1 csoportból</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>A beállításokat nem sikerült beolvasni a biztonsági mentéshez.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Az archívum több fájlt tartalmaz, mint amennyi egy beállításarchívumban lehet.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Az archívum egy beállításarchívumhoz túl nagy fájlt tartalmaz (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Az archívumban lévő beállításokat nem sikerült visszaállítani.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Az archívum kicsomagolva több adatot adna, mint amennyi egy beállításarchívumban lehet.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Az archívum nem tartalmaz beállításokat.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Nincs elég szabad hely az archívum kicsomagolásához itt: %1.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Az archívum sérült: egy fájl mérete nem annyi, amennyit az archívum megad (%1).</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>A sérült beállításfájlt nem sikerült félretenni.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>A sérült beállításfájl megmaradt ezen a néven: %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Semmi sem lett visszaállítva, mert a jelenlegi beállításokat nem sikerült előbb elmenteni.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Még nincsenek menthető beállítások: a Marshfieldben még semmit sem adtak meg és semmit sem választottak ki.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Ezek a sablonok kimaradtak, mert más fájlokra mutató hivatkozások, vagy máshol más nevük is van: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Lecseréli a jelenlegi látogatási listákat és sablonokat az archívumban lévőkre?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>A beállítások visszaállítása megtörtént, de nem minden sablont sikerült a helyére tenni:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>A beállítások visszaállítása megtörtént innen: %1. Egy futó Marshfieldet újra kell indítani, hogy használja őket.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Kimaradt (%1): más fájlra mutató hivatkozás, vagy máshol más neve is van.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>A beállítások visszaállítása megtörtént, de nem minden sablont sikerült a helyére tenni:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Már van „%1” nevű csoport. Válasszon másik nevet.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>A(z) „%1” csoport már nem létezik.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>a fájl itt csak olvasható</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Név</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>1. hét</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>2. hét</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>3. hét</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>4. hét</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>5. hét</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Biztosan törli a kijelölt csoportot?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Család:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Biztosan törli a kijelölt családot?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Biztosan a lista elejére helyezi ezt a családot?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Csoport: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Csoportszolga: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Felvigyázó: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Segítő: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Családok: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Prédikálószolgálati csoportok</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>A beállítások mentése a ZIP-fájlba megtörtént!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>ZIP-archívum megadása:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-archívum (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Hiba a beállítások exportálásakor!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>ZIP-archívum kiválasztása:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>A kiválasztott fájl nem biztonsági mentést tartalmazó ZIP-archívum.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Hiba a beállítások importálásakor!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1, forrás: %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Kapcsolódva: %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Név feloldása: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Név feloldva: %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Kapcsolódás: %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Átirányítás: %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Fájlinformációk lekérése</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Hiba történt a fájl letöltésének megkísérlésekor. Hiba: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Hiba történt a kiszolgálóhoz való kapcsolódáskor. Hiba: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Nem érkezett érvényes válasz a kiszolgálótól. Hiba: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Nem érkezett érvényes HTTP-válasz a kiszolgálótól. Válaszkód: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Hiba történt a fájl letöltése közben. Hiba: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%2: %1% kész</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>A fájl letöltése</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 mp</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 perc</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 perc %2 mp</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 bájt</translation>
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
        <translation>%1 (%2 másolva)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 bájt/s</translation>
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
        <translation>A(z) „%1” fájl már létezik.
Le szeretné cserélni?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Hiba történt a letöltendő fájl megnyitásakor. Hiba: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Átvitel megszakítása</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Hiba történt a letöltendő fájl végére ugráskor. Hiba: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>A legújabb verzió (%0.2f) ezen a nyelven még nem érhető el.
Néhány nap múlva próbálja újra.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>A frissítés letöltődött. A program most bezárul, és elindítja a telepítőt.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Újabb verzió (%s) tölthető le.
Szeretné most letölteni az új verziót?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Már a legújabb verzió (%s) van telepítve.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Frissítések jelenleg nem érhetők el, próbálja újra később. Megtekinti a hibanaplót?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-fájlok (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>A program most bezárul és újraindul, hogy a módosítások érvénybe lépjenek.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Vén:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Hírnök vagy család:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Biztosan törli a kijelölt elemet?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Gyülekezet neve:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>Stíl&amp;us:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Jelentéssablonok importálása</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stílus</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>A jelentés nem található: %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>A jelentés nem nevez meg jelentéssablont.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>A jelentéssablon nem található: %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>A jelentéssablon nem olvasható (%1). Ellenőrizze, hogy van-e olvasási joga hozzá, vagy válasszon másik stílust.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>A jelentéssablon nem olvasható (%1), mert hibás: %2. sor, %3. oszlop. Javítsa ki a sablont, vagy válasszon másik stílust.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>A frissítés letöltődött, de nem települt: %1. Csak olyan frissítés települ, amely a készítő aláírását viseli, ezért törlődött.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Frissítések csak HTTPS-en keresztül tölthetők le, a frissítési weboldal címe azonban nem https:// cím.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>A gépszintű beállításokban szereplő %1 nem Ed25519 nyilvános kulcs (32 bájt base64 kódolásban).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>A gépszintű beállításokban szereplő %1 nem bájtszám.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>a verziója nem olvasható ki: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>a csomag verziója %1, nem pedig a felkínált %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>a csomag verziója %1, ami nem újabb a futó %2 verziónál</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>A verziófájl nagyobb %1 KiB-nál, ezért a program nem olvasta be.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>A frissítés letöltődött, de nem települt: %1. Csak a felkínált verzió települ, és csak akkor, ha újabb a futó verziónál, ezért törlődött.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>nem sikerült letölteni az aláírását</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>az aláírása nem egyezik</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>nem sikerült a helyére tenni</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>A frissítés letöltődött és ellenőrizve lett, de itt egyetlen program sem nyitja meg a Debian-csomagokat. A fájl: %1.

A telepítéshez nyisson meg egy terminált, és írja be:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>A frissítést nem sikerült letölteni (%1): %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Frissítések jelenleg nem érhetők el, próbálja újra később.</translation>
    </message>
</context>
</TS>
