<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield non riesce a salvare le impostazioni in %1. Le modifiche apportate ora andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield non riesce a leggere le impostazioni in %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Forum di assistenza:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Video tutorial:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Il server proxy %1 richiede un nome utente e una password.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Il server %1 richiede un nome utente e una password.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Digita un nome o premi Annulla.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Ins aggiunge, F2 rinomina e Canc elimina la voce selezionata.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Proclamatori ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Primo &amp;mese:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>N&amp;umero di mesi:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Proclamatori da &amp;visitare ogni mese:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Primo pro&amp;clamatore:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Anno di ini&amp;zio:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Aggiungi gli anziani e i proclamatori che visitano.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Anzia&amp;ni ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Anziani</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Aggiungi anziano</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Modifica anziano</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Elimina anziano</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Proclamatori</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Ag&amp;giungi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Modi&amp;fica</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Aggiungi proclamatore</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Modifica proclamatore</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Elimina proclamatore</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Impostazioni &amp;report ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 è già nell&apos;elenco. Aggiungere anche %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Gruppo per il servizio di campo</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Dati del gruppo ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>È servitore di &amp;ministero</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Sorvegliante:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>Ass&amp;istente:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Famiglie ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Visita &amp;pastorale a cura di:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Ins aggiunge, F2 rinomina e Canc elimina la famiglia selezionata.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Aggiungi famiglia</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Elimina famiglia</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Modifica famiglia</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Visita pastorale a cura di</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Eliminare la famiglia %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Download del file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tempo residuo stimato:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Velocità di trasferimento:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Il server richiede un certificato client: scegli il file PEM che lo contiene insieme alla sua chiave</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certificati (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Il file supera la dimensione massima consentita (%1); lo scaricamento è stato interrotto e il file non è stato conservato.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Persone anziane e inferme</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Visite pastorali</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Backup delle impostazioni</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Ripristina impostazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>I&amp;nformazioni su Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield non riesce a creare un file di report in %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Il programma non può essere generato perché non è stato possibile leggere gli elenchi delle visite.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield non è riuscito a riavviarsi da solo. Avvialo di nuovo per lavorare con le impostazioni ripristinate.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Le pagine di aiuto non sono installate: impossibile trovare %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Impossibile trovare un programma per visualizzare le pagine web. Le pagine di aiuto si trovano nella cartella %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>I&amp;mporta nomi…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Esporta nomi…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Nome della &amp;congregazione…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Impossibile avviare l&apos;anteprima del report. Installando di nuovo Marshfield viene ripristinato ciò che le serve.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Sposta famiglia</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Sposta nel &amp;gruppo per il servizio di campo:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famiglia:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Gruppo per il servizio di campo di destinazione</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Il file delle impostazioni è troncato.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Il file delle impostazioni contiene un testo in una forma che non può avere.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Il file delle impostazioni contiene un valore di tipo %1, che non compare in nessun backup.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Il file delle impostazioni prosegue dopo il suo ultimo valore.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Il file delle impostazioni %1 è più grande di qualsiasi backup.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Impossibile leggere il file delle impostazioni %1. Verifica che esista e di avere i permessi di lettura.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Anteprima del report</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Anteprima di stampa</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Salva come PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Impossibile caricare il report %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Il modello del report non ha trasformato il programma in una pagina.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Impossibile scrivere il file PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Il file PDF è stato salvato come %1.

Non è stato trovato alcun programma per visualizzare i file PDF; aprilo con un programma a tua scelta.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Salva ogni &amp;foglio come PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Invia per &amp;e-mail…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Salva ogni foglio come PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n file PDF salvato in %1, uno per ogni foglio del programma.</numerusform>
            <numerusform>%n file PDF salvati in %1, uno per ogni foglio del programma.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Impossibile creare la cartella %1: non è quindi possibile salvare il programma da inviare per e-mail.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Il programma è stato salvato come %1.

Non è stato possibile aprire un programma di posta elettronica; allega il file a un messaggio nel programma che usi per la posta elettronica.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Aggiungi gruppo</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Mo&amp;difica gruppo</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Elimina gruppo</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Sposta &amp;famiglia</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Richiede visita</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Sposta in &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Impo&amp;stazioni report ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Primo &amp;mese:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Famiglie &amp;per mese:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Gruppi per il ser&amp;vizio di campo ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Gruppi per il servizio di campo</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>La barra spaziatrice seleziona o deseleziona una famiglia; Invio modifica il gruppo.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Aggiungi un gruppo per il servizio di campo con Aggiungi gruppo, poi aggiungi le sue famiglie.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Eliminare il gruppo %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Il browser che mostra il report si è arrestato (codice di uscita %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Impossibile impaginare il report per la stampa.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Riga %1: un campo si apre con delle virgolette che non vengono mai chiuse.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Riga %1: un campo contiene altro testo dopo le virgolette di chiusura. Racchiudi l&apos;intero campo tra le virgolette.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>La riga %1 non è testo UTF-8. Salva il file dal foglio di calcolo come CSV in UTF-8 e riprova.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Non ci sono proclamatori da distribuire tra gli anziani.

Aggiungi i proclamatori da visitare, poi genera di nuovo il programma.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importa nomi</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Esporta nomi</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>I nomi sono stati salvati in %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>I nomi da importare sono di proclamatori o di anziani?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Quali nomi vuoi esportare?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Proclamatori</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Anziani</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Anziani da aggiungere: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Proclamatori da aggiungere: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Già nell&apos;elenco, ignorati: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nuovi gruppi per il servizio di campo: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Famiglie da aggiungere: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Già nel loro gruppo, ignorate: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>File CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Sorvegliante</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>La riga %1 non ha alcun nome nella prima colonna.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>L&apos;elenco conterrebbe più di %1 nomi.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>La riga %1 non indica alcun gruppo per il servizio di campo.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>La riga %1 non indica alcuna famiglia.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Con la riga %1 ci sarebbero più di %2 gruppi per il servizio di campo.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Con la riga %1 il gruppo %2 avrebbe più di %3 famiglie.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 è troppo grande per essere un elenco di nomi.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 è una cartella, una pipe o un dispositivo, non un file di nomi.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Impossibile leggere %1. Verifica che il file esista e di avere i permessi di lettura.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb non ha terminato</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>il suo file di controllo non indica alcuna versione Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>impossibile eseguire dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>non è un pacchetto Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Il modello del report ha impiegato più di %1 secondi ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Il modello del report ha richiesto più di %1 MB di memoria ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Il report è stato chiuso prima che il browser avesse finito.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Impossibile caricare il report.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Il modello del report non ha trasformato il programma in una pagina.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Impossibile mostrare il report</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Scegli un altro stile nella pagina oppure importa di nuovo il modello, poi ripeti l&apos;anteprima.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Impossibile creare il PDF del report.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Impossibile leggere il report %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Impossibile creare il report.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Impossibile impaginare il report per la stampa.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Non è stato salvato nulla nella cartella %1, perché non è possibile scrivervi. Scegli un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield non può avviarsi perché il disco che contiene %1 è pieno. Libera spazio (svuota il cestino, rimuovi i file che non ti servono più), poi avvia di nuovo Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield non può avviarsi perché manca il modello di report %1 fornito con il programma. Installa di nuovo Marshfield, poi avvialo.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield non può avviarsi perché non riesce a collocare i suoi modelli di report (%1). Verifica di avere i permessi di scrittura in quella posizione, poi avvia di nuovo Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Impossibile scrivere il file %1. Verifica che sul disco ci sia spazio e di avere i permessi di scrittura in quella posizione.</translation>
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
        <translation>Visite a persone anziane e inferme</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Visite pastorali</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Data di emissione: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Sorvegliante</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Servitore di gruppo</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>dal gruppo %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Impossibile leggere le impostazioni per il backup.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>L&apos;archivio contiene più file di quanti ne possa contenere un archivio delle impostazioni.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>L&apos;archivio contiene un file troppo grande per un archivio delle impostazioni (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Impossibile ripristinare le impostazioni dell&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Una volta estratto, l&apos;archivio occupa più di quanto possa contenere un archivio delle impostazioni.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>L&apos;archivio non contiene impostazioni.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Non c&apos;è abbastanza spazio libero in %1 per estrarre l&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>L&apos;archivio è danneggiato: %1 non ha la dimensione dichiarata.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Impossibile mettere da parte il file delle impostazioni danneggiato.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Il file delle impostazioni danneggiato è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Non è stato ripristinato nulla, perché prima non è stato possibile salvare le impostazioni attuali.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Non ci sono ancora impostazioni di cui fare il backup: in Marshfield non è stato inserito né scelto nulla.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Questi modelli sono stati esclusi perché sono collegamenti ad altri file o hanno altri nomi altrove: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Sostituire gli elenchi delle visite e i modelli attuali con quelli dell&apos;archivio?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Le impostazioni sono state ripristinate, ma non è stato possibile mettere al loro posto tutti i modelli:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Le impostazioni sono state ripristinate da %1. Un Marshfield in esecuzione deve essere riavviato per usarle.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 è stato escluso: è un collegamento a un altro file o ha altri nomi altrove.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Le impostazioni sono state ripristinate, ma non è stato possibile mettere al loro posto tutti i modelli:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Esiste già un gruppo chiamato «%1». Scegli un altro nome.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Il gruppo «%1» non esiste più.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>qui il file può essere solo letto</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Settimana 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Settimana 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Settimana 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Settimana 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Settimana 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Vuoi davvero eliminare il gruppo selezionato?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Famiglia:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Vuoi davvero eliminare la famiglia selezionata?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Vuoi davvero spostare questa famiglia in cima all&apos;elenco?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Gruppo: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Servitore di gruppo: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Sorvegliante: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Assistente: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Famiglie: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Gruppi per il servizio di campo</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Impostazioni salvate nel file ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Specifica l&apos;archivio ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Archivio ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problema durante l&apos;esportazione delle impostazioni!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Seleziona l&apos;archivio ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Il file selezionato non è un archivio ZIP di backup.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problema durante l&apos;importazione delle impostazioni!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Risoluzione del nome: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nome risolto in %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Connessione a %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Reindirizzamento a %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Recupero delle informazioni sul file</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Si è verificato un errore durante il tentativo di scaricare il file. Errore: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Si è verificato un errore durante la connessione al server. Errore: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Nessuna risposta valida ricevuta dal server. Errore: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Nessuna risposta HTTP valida ricevuta dal server. Codice di risposta: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Si è verificato un errore durante lo scaricamento del file. Errore: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Completato il %1% (%2 in totale)</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Recupero del file</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 di %2</translation>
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
        <translation>%1 (%2 copiati)</translation>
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
        <translation>Il file «%1» esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Si è verificato un errore durante l&apos;apertura del file da scaricare. Errore: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Interruzione del trasferimento</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Si è verificato un errore durante lo spostamento alla fine del file da scaricare. Errore: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>La versione più recente (%0.2f) non è ancora disponibile in questa lingua.
Riprova tra qualche giorno.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>L&apos;aggiornamento è stato scaricato. Il programma verrà chiuso e sarà avviato il programma di installazione.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>È disponibile una nuova versione (%s) da scaricare.
Vuoi scaricare la nuova versione adesso?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Hai già installato la versione più recente (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Aggiornamenti non disponibili al momento, riprova più tardi. Visualizzare il registro degli errori?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>File PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Il programma verrà chiuso e riavviato per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Anziano:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Proclamatore o famiglia:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Vuoi davvero eliminare la voce selezionata?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Nome della congregazione:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;tile:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importa modelli di report</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Impossibile trovare il report %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Il report non indica alcun modello.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Impossibile trovare il modello di report %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Impossibile leggere il modello di report %1. Verifica di avere i permessi di lettura, oppure scegli un altro stile.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Impossibile leggere il modello di report %1: contiene un errore alla riga %2, colonna %3. Correggi il modello oppure scegli un altro stile.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>L&apos;aggiornamento è stato scaricato ma non installato: %1. Viene installato solo un aggiornamento che porta la firma dello sviluppatore, quindi è stato eliminato.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Gli aggiornamenti vengono scaricati solo tramite HTTPS e il sito degli aggiornamenti non è un indirizzo https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>La voce %1 delle impostazioni comuni a tutto il computer non è una chiave pubblica Ed25519 (32 byte in base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>La voce %1 delle impostazioni comuni a tutto il computer non è un numero di byte.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>impossibile leggerne la versione: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>il pacchetto è la versione %1, non la %2 offerta</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>il pacchetto è la versione %1, che non è più recente della %2 in esecuzione</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Il file della versione supera %1 KiB, quindi non è stato letto.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>L&apos;aggiornamento è stato scaricato ma non installato: %1. Viene installata solo la versione offerta, e solo se è più recente di quella in esecuzione, quindi è stato eliminato.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>impossibile scaricarne la firma</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>la sua firma non corrisponde</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>impossibile metterlo al suo posto</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato, ma qui nessun programma apre i pacchetti Debian. Si trova in %1.

Per installarlo, apri un terminale e digita:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Impossibile scaricare l&apos;aggiornamento da %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Aggiornamenti non disponibili al momento, riprova più tardi.</translation>
    </message>
</context>
</TS>
