<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield nu își poate salva setările în %1. Modificările pe care le faceți acum se vor pierde la închiderea programului.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield nu își poate citi setările din %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site web:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Forum de asistență:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Tutoriale video:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licență</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Serverul proxy %1 cere un nume de utilizator și o parolă.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Serverul %1 cere un nume de utilizator și o parolă.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nume de utilizator:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parolă:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Introduceți textul</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Introduceți un nume sau apăsați Anulează.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert adaugă, F2 redenumește, iar Delete șterge elementul selectat.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;daugă</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Editează</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Vestitori ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Luna de început:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Număr de luni:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Vestitori de vizitat &amp;pe lună:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Pri&amp;mul vestitor:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>An&amp;ul:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Adăugați bătrânii și vestitorii pe care îi vizitează.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Bătrâni ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Bătrâni</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Adaugă bătrân</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Editează bătrân</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Șterge bătrân</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Vestitori</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Adau&amp;gă</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Editea&amp;ză</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Ște&amp;rge</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Adaugă vestitor</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Editează vestitor</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Șterge vestitor</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>&amp;Setări raport ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 este deja în listă. Adăugați și %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Ștergeți %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Grupă pentru serviciul de teren</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Detaliile grupei ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Este slujitor &amp;auxiliar</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupă:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Supraveghetor:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>As&amp;istent:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familii ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;daugă</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editează</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Familie &amp;păstorită de:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familii</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert adaugă, F2 redenumește, iar Delete șterge familia selectată.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Adaugă familie</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Șterge familie</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Editează familie</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Familie păstorită de</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Ștergeți familia %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Descărcare fișier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Timp rămas estimat:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Viteză de transfer:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Serverul cere un certificat de client: alegeți fișierul PEM care conține certificatul și cheia sa</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certificate (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Fișierul este mai mare decât limita permisă de %1; descărcarea a fost oprită, iar fișierul nu a fost păstrat.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Vârstnici și bolnavi</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Vizite pastorale</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opțiuni</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Copie de rezervă a setărilor</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Restaurează setările</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Limbă</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Despre Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Verifică actualizările</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield nu poate crea un fișier de raport în %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Programul nu poate fi întocmit, deoarece listele de vizite nu au putut fi citite.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield nu a putut reporni singur. Porniți-l din nou pentru a lucra cu setările restaurate.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Paginile de ajutor nu sunt instalate: fișierul %1 nu a fost găsit.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nu a fost găsit niciun program pentru afișarea paginilor web. Ajutorul se află în dosarul %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importă nume…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exportă nume…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Numele congregației…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Previzualizarea raportului nu poate fi pornită. Dacă instalați din nou Marshfield, se pune la loc ceea ce îi trebuie.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Mută familia</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Mută în &amp;grupa pentru serviciul de teren:</translation>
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
        <translation>Mută în grupa pentru serviciul de teren</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Fișierul de setări este trunchiat.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Fișierul de setări conține un text într-o formă pe care nu o poate avea.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Fișierul de setări conține o valoare de tipul %1, pe care nu o are nicio copie de rezervă.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Fișierul de setări continuă după ultima sa valoare.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Fișierul de setări %1 este mai mare decât orice copie de rezervă.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Fișierul de setări %1 nu poate fi citit. Verificați dacă există și dacă aveți voie să îl citiți.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Previzualizare raport</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Previzualizare imprimare</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Salvează ca PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Raportul %1 nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Șablonul raportului nu a transformat programul într-o pagină.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Fișierul PDF %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Fișierul PDF a fost salvat ca %1.

Nu a fost găsit niciun program pentru afișarea fișierelor PDF; deschideți-l cu un program ales de dumneavoastră.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Salvează &amp;fiecare foaie ca PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Trimite prin e-&amp;mail…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Salvează fiecare foaie ca PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n fișier PDF a fost salvat în %1, câte unul pentru fiecare foaie a programului.</numerusform>
            <numerusform>%n fișiere PDF au fost salvate în %1, câte unul pentru fiecare foaie a programului.</numerusform>
            <numerusform>%n de fișiere PDF au fost salvate în %1, câte unul pentru fiecare foaie a programului.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Dosarul %1 nu poate fi creat, așa că programul nu poate fi salvat pentru e-mail.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Programul a fost salvat ca %1.

Nu a putut fi deschis niciun program de e-mail; atașați fișierul la un mesaj în programul pe care îl folosiți pentru e-mail.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>A&amp;daugă grupă</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Editează grupa</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Ș&amp;terge grupa</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Mută familia</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Necesită vizită</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mută la în&amp;ceput</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mută în s&amp;us</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mută în &amp;jos</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>&amp;Setări raport ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Luna de început:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;Familii pe lună:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Grupe pentru serviciul de teren ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Grupe pentru serviciul de teren</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Spațiu bifează sau debifează o familie; Enter editează grupa.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Adăugați o grupă pentru serviciul de teren cu Adaugă grupă, apoi adăugați familiile ei.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Ștergeți grupa %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Browserul care afișează raportul s-a oprit (cod de ieșire %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raportul nu a putut fi paginat pentru imprimare.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selectează &amp;tot</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Rândul %1: un câmp începe cu ghilimele care nu se închid nicăieri.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Rândul %1: un câmp are text după ghilimelele de închidere. Puneți întregul câmp între ghilimele.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Rândul %1 nu este text UTF-8. Salvați fișierul din foaia de calcul ca CSV în UTF-8 și încercați din nou.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Nu există vestitori de repartizat bătrânilor.

Adăugați vestitorii care trebuie vizitați, apoi refaceți programul.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importă nume</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Nu a fost importat nimic.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportă nume</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Numele au fost salvate în %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Numele de importat sunt ale unor vestitori sau ale unor bătrâni?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Ce nume doriți să exportați?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Vestitori</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Bătrâni</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Bătrâni de adăugat: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Vestitori de adăugat: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Deja în listă, omise: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Grupe noi pentru serviciul de teren: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familii de adăugat: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Deja în grupa lor, omise: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Fișiere CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupă</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Supraveghetor</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Rândul %1 nu are niciun nume în prima coloană.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Lista ar conține mai mult de %1 nume.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Rândul %1 nu indică nicio grupă pentru serviciul de teren.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Rândul %1 nu indică nicio familie.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Cu rândul %1 ar fi mai mult de %2 grupe pentru serviciul de teren.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Cu rândul %1, grupa „%2” ar avea mai mult de %3 familii.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Fișierul %1 este prea mare pentru a fi o listă de nume.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 este un dosar, un canal sau un dispozitiv, nu un fișier cu nume.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Fișierul %1 nu poate fi citit. Verificați dacă există și dacă aveți voie să îl citiți.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb nu a terminat</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>fișierul său de control nu indică nicio versiune Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb nu poate fi rulat</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>nu este un pachet Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Șablonul raportului a depășit limita de timp (%1 s) și a fost oprit.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Șablonul raportului a depășit limita de memorie (%1 MB) și a fost oprit.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Raportul a fost închis înainte ca browserul să termine.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Raportul nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Șablonul raportului nu a transformat programul într-o pagină.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Raportul nu poate fi afișat</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Alegeți alt stil în pagină sau importați din nou șablonul, apoi previzualizați încă o dată.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>PDF-ul raportului nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Raportul %1 nu a putut fi citit.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Raportul nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raportul nu a putut fi paginat pentru imprimare.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Nu s-a salvat nimic în dosarul %1, deoarece nu se poate scrie în el. Alegeți alt dosar.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield nu poate porni, deoarece discul pe care se află %1 este plin. Faceți loc pe el (goliți coșul de gunoi, ștergeți fișierele de care nu mai aveți nevoie), apoi porniți din nou Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield nu poate porni, deoarece lipsește șablonul de raport %1 livrat împreună cu el. Instalați din nou Marshfield, apoi porniți-l.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield nu poate porni, deoarece nu își poate pune șabloanele de raport la locul lor (%1). Verificați dacă aveți voie să scrieți acolo, apoi porniți din nou Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Fișierul %1 nu a putut fi scris. Verificați dacă pe disc este loc și dacă aveți voie să scrieți acolo.</translation>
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
        <translation>Vizite la vârstnici și bolnavi</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Vizite pastorale</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Data emiterii: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Supraveghetor</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Slujitor de grupă</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>din grupa %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Setările nu au putut fi citite pentru copia de rezervă.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arhiva conține mai multe fișiere decât poate avea o arhivă de setări.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arhiva conține un fișier mai mare decât poate avea o arhivă de setări (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Setările din arhivă nu au putut fi restaurate.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Dezarhivată, arhiva ar ocupa mai mult decât poate conține o arhivă de setări.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arhiva nu conține setări.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Nu există suficient spațiu liber în %1 pentru dezarhivarea arhivei.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arhiva este deteriorată: %1 nu are dimensiunea declarată.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Fișierul de setări deteriorat nu a putut fi pus deoparte.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Fișierul de setări deteriorat a fost păstrat ca %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Nu s-a restaurat nimic, deoarece setările actuale nu au putut fi salvate mai întâi.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Nu există încă setări de salvat într-o copie de rezervă: în Marshfield nu s-a introdus și nu s-a ales încă nimic.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Aceste șabloane au fost omise, deoarece sunt legături către alte fișiere sau au alte nume în altă parte: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Înlocuiți listele de vizite și șabloanele pe care le aveți acum cu cele din arhivă?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Setările au fost restaurate, dar nu toate șabloanele au putut fi puse la locul lor:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Setările din %1 au fost restaurate. Un Marshfield care rulează trebuie repornit pentru a le folosi.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Fișierul %1 a fost omis: este o legătură către alt fișier sau are alte nume în altă parte.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Setările au fost restaurate, dar nu toate șabloanele au putut fi puse la locul lor:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Există deja o grupă numită „%1”. Alegeți alt nume.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Grupa „%1” nu mai există.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>aici fișierul poate fi doar citit</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Observații</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Săptămâna 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Săptămâna 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Săptămâna 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Săptămâna 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Săptămâna 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Sigur doriți să ștergeți grupa selectată?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Sigur doriți să ștergeți familia selectată?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Sigur doriți să mutați această familie la începutul listei?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupă: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Slujitor de grupă: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Supraveghetor: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Asistent: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familii: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Grupe pentru serviciul de teren</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Setările au fost salvate în fișierul ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Specificați arhiva ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Arhivă ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problemă la exportul setărilor!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Selectați arhiva ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Fișierul selectat nu este o copie de rezervă în format ZIP.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problemă la importul setărilor!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 de la %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Conectat la %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Se rezolvă numele: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Numele a fost rezolvat la %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Se conectează la %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Redirecționare către %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Se obțin informațiile despre fișier</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>A apărut o eroare la încercarea de a descărca fișierul. Eroare: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>A apărut o eroare la conectarea la server. Eroare: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Nu s-a primit un răspuns valid de la server. Eroare: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Nu s-a primit un răspuns HTTP valid de la server. Cod de răspuns: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>A apărut o eroare la descărcarea fișierului. Eroare: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Finalizat: %1% (%2 în total)</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Se preia fișierul</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 din %2</translation>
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
        <translation>%1 octeți</translation>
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
        <translation>%1 (%2 copiați)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 octeți/s</translation>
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
        <translation>Fișierul „%1” există deja.
Doriți să-l înlocuiți?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>A apărut o eroare la deschiderea fișierului de descărcat. Eroare: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Se anulează transferul</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>A apărut o eroare la poziționarea la sfârșitul fișierului de descărcat. Eroare: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Cea mai recentă versiune (%0.2f) nu este încă disponibilă în această limbă.
Verificați din nou peste câteva zile.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Actualizarea a fost descărcată. Programul se va închide acum și va rula programul de instalare.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Este disponibilă pentru descărcare o versiune mai nouă (%s).
Doriți să descărcați acum noua versiune?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Aveți deja instalată cea mai recentă versiune (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Actualizările nu sunt disponibile momentan; verificați din nou mai târziu. Vizualizați jurnalul de erori?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Fișiere PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Programul se va închide acum și va reporni pentru ca modificările să aibă efect.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Bătrân:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Vestitor sau familie:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Sigur doriți să ștergeți elementul selectat?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Numele congregației:</translation>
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
        <translation>Importă șabloane de raport</translation>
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
        <translation>Raportul %1 nu poate fi găsit.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Raportul nu indică niciun șablon.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Șablonul de raport %1 nu poate fi găsit.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Șablonul de raport %1 nu poate fi citit. Verificați dacă aveți voie să îl citiți sau alegeți alt stil.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Șablonul de raport %1 nu poate fi citit: are o eroare la rândul %2, coloana %3. Corectați șablonul sau alegeți alt stil.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Actualizarea a fost descărcată, dar nu a fost instalată: %1. Se instalează doar o actualizare care poartă semnătura producătorului, așa că a fost ștearsă.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Actualizările se preiau doar prin HTTPS, iar site-ul de actualizări nu are o adresă https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 din setările la nivelul întregului sistem nu este o cheie publică Ed25519 (32 de octeți în base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 din setările la nivelul întregului sistem nu este un număr de octeți.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>versiunea sa nu poate fi citită: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>pachetul are versiunea %1, nu versiunea %2 care a fost oferită</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>pachetul are versiunea %1, care nu este mai nouă decât versiunea %2 care rulează</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Fișierul de versiune este mai mare de %1 KiB, așa că nu a fost citit.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Actualizarea a fost descărcată, dar nu a fost instalată: %1. Se instalează doar versiunea oferită și doar dacă este mai nouă decât versiunea care rulează, așa că a fost ștearsă.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>semnătura sa nu a putut fi descărcată</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>semnătura sa nu corespunde</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>nu a putut fi pusă la locul ei</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Actualizarea a fost descărcată și verificată, dar niciun program de aici nu deschide pachete Debian. Este vorba de %1.

Pentru a o instala, deschideți un terminal și tastați:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Actualizarea nu a putut fi descărcată de la %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Actualizările nu sunt disponibile momentan; verificați din nou mai târziu.</translation>
    </message>
</context>
</TS>
