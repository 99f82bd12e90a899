<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield kan nie sy instellings in %1 stoor nie. Veranderinge wat u nou maak, sal verlore gaan wanneer u die program toemaak.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield kan nie sy instellings in %1 lees nie.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Oor %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Weergawe %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Kopiereg © %1 BrambleWare. Alle regte voorbehou.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-pos:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Webwerf:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Ondersteuningsforum:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Video-tutoriale:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisensie</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Meld aan</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Die instaanbediener %1 vra &apos;n gebruikersnaam en &apos;n wagwoord.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Die bediener %1 vra &apos;n gebruikersnaam en &apos;n wagwoord.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wagwoord:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Voer teks in</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Tik &apos;n naam, of druk Kanselleer.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert voeg by, F2 hernoem en Delete skrap die gekose inskrywing.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Voeg by</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Wysig</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>Ver&amp;kondigers ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Eerste maand:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Aantal maande:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Verkondigers om elke &amp;maand te besoek:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Eerste verkondi&amp;ger:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Jaar:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Voeg die ouer manne by en die verkondigers wat hulle besoek.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>O&amp;uer manne ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Ouer manne</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Skrap</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Voeg ouer man by</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Wysig ouer man</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Skrap ouer man</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Verkondigers</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Voeg &amp;by</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>W&amp;ysig</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Sk&amp;rap</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Voeg verkondiger by</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Wysig verkondiger</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Skrap verkondiger</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Verslag&amp;instellings ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 is reeds in die lys. Voeg %2 ook by?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Skrap %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Velddiensgroep</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Groepbesonderhede ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Is &amp;bedieningskneg</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groep:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Opsiener:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Assistent:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>Ge&amp;sinne ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Voeg by</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>S&amp;krap</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wysig</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Herdersbesoek deur:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Gesinne</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert voeg by, F2 hernoem en Delete skrap die gekose gesin.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Voeg gesin by</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Skrap gesin</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Wysig gesin</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Herdersbesoek deur</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Skrap die gesin %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Lêeraflaai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Geskatte oorblywende tyd:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Oordragtempo:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Die bediener vra &apos;n kliëntsertifikaat: kies die PEM-lêer met die sertifikaat en sy sleutel</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Sertifikate (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Die lêer is groter as die toegelate %1; die aflaai is gestaak en die lêer is nie behou nie.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Bejaardes &amp;&amp; siekes</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Herdersbesoeke</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsies</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Rugsteun instellings</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Her&amp;stel instellings</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>Oor &amp;Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Soek &amp;bywerkings</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield kan nie &apos;n verslaglêer in %1 skep nie.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Die skedule kan nie gemaak word nie, omdat die besoeklyste nie gelees kon word nie.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield kon nie self herbegin nie. Begin die program weer om met die herstelde instellings te werk.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Die hulpbladsye is nie geïnstalleer nie: %1 is nie gevind nie.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Geen program om webblaaie te wys is gevind nie. Die hulp is in die lêergids %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Voer name in…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>Voer name &amp;uit…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Gemeentenaam…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Die verslagvoorskou kan nie begin word nie. As u Marshfield weer installeer, word alles wat dit nodig het, teruggesit.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Skuif gesin</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Skuif na velddiens&amp;groep:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Gesin:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Gesin</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Skuif na velddiensgroep</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Die instellingslêer eindig te vroeg.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Die instellingslêer bevat &apos;n teks in &apos;n vorm wat dit nie kan hê nie.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Die instellingslêer bevat &apos;n waarde van tipe %1, wat in geen rugsteun voorkom nie.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Die instellingslêer gaan voort ná sy laaste waarde.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Die instellingslêer %1 is groter as enige rugsteun.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Die instellingslêer %1 kan nie gelees word nie. Kyk of dit daar is en of u dit mag lees.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Verslagvoorskou</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Drukvoorskou</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Stoor as PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Die verslag %1 kon nie gelaai word nie.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Die verslagsjabloon het nie van die skedule &apos;n bladsy gemaak nie.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Die PDF-lêer %1 kon nie geskryf word nie.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Die PDF-lêer is gestoor as %1.

Geen program om PDF-lêers te wys is gevind nie; maak dit oop met &apos;n program van u keuse.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Stoor &amp;elke blad as PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Stuur per e-&amp;pos…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Skedule</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Stoor elke blad as PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-lêer is in %1 gestoor, een vir elke blad van die skedule.</numerusform>
            <numerusform>%n PDF-lêers is in %1 gestoor, een vir elke blad van die skedule.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Die lêergids %1 kan nie geskep word nie, dus kan die skedule nie vir die e-pos gestoor word nie.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Die skedule is gestoor as %1.

Geen e-posprogram kon oopgemaak word nie; heg die lêer aan &apos;n boodskap in die program wat u vir e-pos gebruik.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Voeg groep by</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Wysig groep</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Skrap groep</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Skuif &amp;gesin</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Besoek &amp;nodig</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Skuif &amp;boaan</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Skuif o&amp;p</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Skuif &amp;af</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Verslag&amp;instellings ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Eerste maand:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Gesinne per &amp;maand:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Veld&amp;diensgroepe ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Velddiensgroepe</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Spasie merk of ontmerk &apos;n gesin; Enter wysig die groep.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Voeg &apos;n velddiensgroep by met Voeg groep by, en voeg dan sy gesinne by.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Skrap die groep %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Die blaaier wat die verslag wys, het gestop (uittreekode %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Die verslag kon nie vir drukwerk uitgelê word nie.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Kies &amp;alles</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Reël %1: &apos;n veld begin met &apos;n aanhalingsteken wat nooit gesluit word nie.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Reël %1: &apos;n veld het nog teks ná sy sluitende aanhalingsteken. Plaas die hele veld binne die aanhalingstekens.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Reël %1 is nie UTF-8-teks nie. Stoor die lêer uit die sigblad as CSV in UTF-8 en probeer weer.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Daar is geen verkondigers om onder die ouer manne te verdeel nie.

Voeg die verkondigers by wat besoek moet word, en maak dan die skedule weer.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Voer name in</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Niks is ingevoer nie.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Voer name uit</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Die name is in %1 gestoor.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Is die name wat ingevoer word verkondigers of ouer manne?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Watter name wil u uitvoer?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Verkondigers</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Ouer manne</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Ouer manne om by te voeg: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Verkondigers om by te voeg: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Reeds in die lys, oorgeslaan: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nuwe velddiensgroepe: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Gesinne om by te voeg: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Reeds in hul groep, oorgeslaan: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-lêers (*.csv *.CSV)</translation>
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
        <translation>Gesin</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Opsiener</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Reël %1 het geen naam in sy eerste kolom nie.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Die lys sou meer as %1 name bevat.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Reël %1 noem geen velddiensgroep nie.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Reël %1 noem geen gesin nie.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Met reël %1 sou daar meer as %2 velddiensgroepe wees.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Met reël %1 sou die groep “%2” meer as %3 gesinne hê.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 is te groot om &apos;n naamlys te wees.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 is &apos;n lêergids, &apos;n pyp of &apos;n toestel, nie &apos;n lêer met name nie.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>%1 kan nie gelees word nie. Kyk of die lêer daar is en of u dit mag lees.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb het nie klaargemaak nie</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>sy beheerlêer gee geen Debian-weergawe nie</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb kan nie uitgevoer word nie</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>dit is nie &apos;n Debian-pakket nie</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Die verslagsjabloon het langer as %1 sekondes geneem en is gestop.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Die verslagsjabloon het meer as %1 MB geheue nodig gehad en is gestop.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Die verslag is toegemaak voordat die blaaier klaar was.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Die verslag kon nie gelaai word nie.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Die verslagsjabloon het nie van die skedule &apos;n bladsy gemaak nie.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Die verslag kan nie gewys word nie</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Kies &apos;n ander styl op die bladsy, of voer die sjabloon weer in, en bekyk dan weer die voorskou.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Die PDF van die verslag kon nie gemaak word nie.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Die verslag %1 kon nie gelees word nie.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Die verslag kon nie gemaak word nie.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Die verslag kon nie vir drukwerk uitgelê word nie.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Niks is in die lêergids %1 gestoor nie, want daar kan nie daarin geskryf word nie. Kies &apos;n ander lêergids.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield kan nie begin nie, want die skyf waarop %1 is, is vol. Maak plek daarop (maak die asblik leeg, verwyder lêers wat u nie meer nodig het nie) en begin Marshfield dan weer.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield kan nie begin nie, want die verslagsjabloon %1 wat daarby hoort, ontbreek. Installeer Marshfield weer en begin dit dan.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield kan nie begin nie, want dit kan nie sy verslagsjablone in plek sit nie (%1). Kyk of u daar mag skryf en begin Marshfield dan weer.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Die lêer %1 kon nie geskryf word nie. Kyk of daar plek op die skyf is en of u daar mag skryf.</translation>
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
        <translation>Besoeke aan bejaardes &amp; siekes</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Herdersbesoeke</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Uitgereik op %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Groepopsiener</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Groepkneg</translation>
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
        <translation>Die instellings kon nie vir die rugsteun gelees word nie.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Die argief bevat meer lêers as wat &apos;n instellingsargief kan hê.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Die argief bevat &apos;n lêer wat te groot is vir &apos;n instellingsargief (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Die instellings in die argief kon nie herstel word nie.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Uitgepak is die argief groter as wat &apos;n instellingsargief kan bevat.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Die argief bevat geen instellings nie.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Daar is nie genoeg vrye spasie in %1 om die argief uit te pak nie.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Die argief is beskadig: %1 is nie die grootte wat daarvoor aangegee word nie.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Die beskadigde instellingslêer kon nie opsy gesit word nie.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Die beskadigde instellingslêer is as %1 bewaar.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Niks is herstel nie, omdat die huidige instellings nie eers gestoor kon word nie.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Daar is nog geen instellings om te rugsteun nie: niks is nog in Marshfield ingevoer of gekies nie.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Hierdie sjablone is uitgelaat, omdat hulle skakels na ander lêers is of elders ander name het: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Vervang die besoeklyste en sjablone wat u nou het met dié in die argief?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Die instellings is herstel, maar nie elke sjabloon kon op sy plek gesit word nie:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Die instellings uit %1 is herstel. &apos;n Marshfield wat loop, moet herbegin word om hulle te gebruik.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 is uitgelaat: dit is &apos;n skakel na &apos;n ander lêer of het elders ander name.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Die instellings is herstel, maar nie elke sjabloon kon op sy plek gesit word nie:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Daar is reeds &apos;n groep met die naam “%1”. Kies asseblief &apos;n ander naam.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Die groep “%1” bestaan nie meer nie.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>die lêer kan hier slegs gelees word</translation>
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
        <translation>Notas</translation>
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
        <translation>Is u seker u wil die gekose groep skrap?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Gesin:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Is u seker u wil die gekose gesin skrap?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Is u seker u wil hierdie gesin boaan die lys plaas?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Groep: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Groepkneg: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Groepopsiener: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Assistent: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Gesinne: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Velddiensgroepe</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Instellings is in die ZIP-lêer gestoor.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Spesifiseer ZIP-argief:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-argief (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Probleem met die uitvoer van instellings!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Kies ZIP-argief:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Die gekose lêer is nie &apos;n ZIP-argief met &apos;n rugsteun nie.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Probleem met die invoer van instellings!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Gekoppel aan %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Naam word opgelos: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Naam opgelos na %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Koppel tans aan %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Herlei na %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Kry lêerinligting</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>&apos;n Fout het voorgekom met die poging om die lêer af te laai. Fout: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>&apos;n Fout het voorgekom met die koppeling aan die bediener. Fout: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Geen geldige antwoord van die bediener ontvang nie. Fout: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Geen geldige HTTP-antwoord van die bediener ontvang nie. Antwoordkode: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>&apos;n Fout het voorgekom terwyl die lêer afgelaai is. Fout: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% van %2 voltooi</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Haal die lêer af</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 van %2</translation>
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
        <translation>%1 grepe</translation>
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
        <translation>%1 (%2 gekopieer)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 grepe/s</translation>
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
        <translation>Die lêer “%1” bestaan reeds.
Wil u dit vervang?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>&apos;n Fout het voorgekom met die oopmaak van die lêer wat afgelaai moet word. Fout: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Oordrag word gestaak</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>&apos;n Fout het voorgekom met die soek na die einde van die lêer wat afgelaai moet word. Fout: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Die nuutste weergawe (%0.2f) is nog nie in hierdie taal beskikbaar nie.
Probeer weer oor &apos;n paar dae.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Die bywerking is afgelaai. Die program sal nou toemaak en die installeerprogram laat loop.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>&apos;n Nuwer weergawe (%s) is beskikbaar om af te laai.
Wil u die nuwe weergawe nou aflaai?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>U het reeds die nuutste weergawe (%s) geïnstalleer.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Bywerkings is tans nie beskikbaar nie, probeer later weer. Bekyk foutlogboek?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Stoor as PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-lêers (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Die program sal nou toemaak en herbegin sodat die veranderinge in werking tree.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ouer man:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Verkondiger of gesin:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Is u seker u wil die gekose inskrywing skrap?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Voorskou</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Gemeentenaam:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;tyl:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Voer verslagsjablone in</translation>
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
        <translation>Die verslag %1 kan nie gevind word nie.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Die verslag noem geen verslagsjabloon nie.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Die verslagsjabloon %1 kan nie gevind word nie.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Die verslagsjabloon %1 kan nie gelees word nie. Kyk of u dit mag lees, of kies &apos;n ander styl.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Die verslagsjabloon %1 kan nie gelees word nie: dit het &apos;n fout in reël %2, kolom %3. Verbeter die sjabloon, of kies &apos;n ander styl.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Die bywerking is afgelaai, maar nie geïnstalleer nie: %1. Slegs &apos;n bywerking wat die ontwikkelaar se handtekening dra, word geïnstalleer, daarom is dit geskrap.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Bywerkings word slegs oor HTTPS gehaal, en die bywerkingswebwerf is nie &apos;n https://-adres nie.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 in die stelselwye instellings is nie &apos;n openbare Ed25519-sleutel nie (32 grepe in base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 in die stelselwye instellings is nie &apos;n aantal grepe nie.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>sy weergawe kan nie gelees word nie: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>die pakket is weergawe %1, nie die %2 wat aangebied is nie</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>die pakket is weergawe %1, wat nie nuwer is as die lopende %2 nie</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Die weergawelêer is groter as %1 KiB en is dus nie gelees nie.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Die bywerking is afgelaai, maar nie geïnstalleer nie: %1. Slegs die weergawe wat aangebied is, en slegs een wat nuwer is as die lopende weergawe, word geïnstalleer, daarom is dit geskrap.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>sy handtekening kon nie afgelaai word nie</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>sy handtekening stem nie ooreen nie</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>dit kon nie op sy plek gesit word nie</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Die bywerking is afgelaai en nagegaan, maar geen program hier maak Debian-pakkette oop nie. Dit is %1.

Om dit te installeer, maak &apos;n terminaal oop en tik:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Die bywerking kon nie van %1 afgelaai word nie: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Bywerkings is tans nie beskikbaar nie, probeer later weer.</translation>
    </message>
</context>
</TS>
