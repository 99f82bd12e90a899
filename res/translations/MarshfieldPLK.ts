<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield nie może zapisać ustawień w %1. Zmiany wprowadzone teraz zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield nie może odczytać ustawień z %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Strona internetowa:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Forum pomocy:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Samouczki wideo:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Serwer proxy %1 wymaga podania nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Serwer %1 wymaga podania nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Wprowadź tekst</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Wpisz imię i nazwisko lub naciśnij Anuluj.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert dodaje, F2 zmienia nazwę, a Delete usuwa zaznaczony wpis.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Głosiciele ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Miesiąc początkowy:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Liczba miesięcy:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Liczba głosicieli do od&amp;wiedzenia w miesiącu:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>&amp;Pierwszy głosiciel:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Ro&amp;k:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Dodaj starszych i głosicieli, których odwiedzają.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Sta&amp;rsi ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Starsi</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Dodaj starszego</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Edytuj starszego</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Usuń starszego</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Głosiciele</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Edy&amp;tuj</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Dodaj głosiciela</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Edytuj głosiciela</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Usuń głosiciela</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Ustaw&amp;ienia raportu ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 jest już na liście. Dodać również %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Usunąć %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Grupa służby</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Dane grupy ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Jest &amp;sługą pomocniczym</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Nadzorca:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Pomocnik:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Rodziny ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Rodzinę &amp;odwiedza:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodziny</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert dodaje, F2 zmienia nazwę, a Delete usuwa zaznaczoną rodzinę.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Dodaj rodzinę</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Usuń rodzinę</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Edytuj rodzinę</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Rodzinę odwiedza</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Usunąć rodzinę %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Pobieranie pliku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Szacowany pozostały czas:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Szybkość transferu:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Serwer wymaga certyfikatu klienta: wybierz plik PEM zawierający certyfikat i jego klucz</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certyfikaty (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Plik jest większy niż dozwolony rozmiar (%1); pobieranie zostało przerwane, a pliku nie zachowano.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Osoby starsze i chore</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Odwiedziny pasterskie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Kopia zapasowa ustawień</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Przywróć ustawienia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>O p&amp;rogramie Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield nie może utworzyć pliku raportu w %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Nie można utworzyć harmonogramu, ponieważ nie udało się odczytać list odwiedzin.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield nie mógł sam uruchomić się ponownie. Uruchom go ponownie, aby pracować z przywróconymi ustawieniami.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Strony pomocy nie są zainstalowane: nie znaleziono %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nie znaleziono programu do wyświetlania stron internetowych. Pomoc znajduje się w folderze %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importuj nazwiska…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Eksportuj nazwiska…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Nazwa zboru…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Nie można uruchomić podglądu raportu. Ponowna instalacja programu Marshfield przywróci to, czego podgląd potrzebuje.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Przenieś rodzinę</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Przenieś do &amp;grupy służby:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Rodzina:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Grupa służby, do której przenieść</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Plik ustawień urywa się przedwcześnie.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Plik ustawień zawiera tekst w postaci, której nie może mieć.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Plik ustawień zawiera wartość typu %1, która nie występuje w żadnej kopii zapasowej.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Plik ustawień zawiera dane po swojej ostatniej wartości.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Plik ustawień %1 jest większy niż jakakolwiek kopia zapasowa.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Nie można odczytać pliku ustawień %1. Sprawdź, czy istnieje i czy masz uprawnienia do jego odczytu.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Podgląd raportu</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Nie można wczytać raportu %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Szablon raportu nie utworzył strony z harmonogramu.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Nie można zapisać pliku PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Plik PDF został zapisany jako %1.

Nie znaleziono programu do wyświetlania plików PDF; otwórz go w wybranym przez siebie programie.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Zapisz &amp;każdy arkusz jako PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Wyślij &amp;e-mailem…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Zapisz każdy arkusz jako PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>Zapisano %n plik PDF w folderze %1, po jednym dla każdego arkusza harmonogramu.</numerusform>
            <numerusform>Zapisano %n pliki PDF w folderze %1, po jednym dla każdego arkusza harmonogramu.</numerusform>
            <numerusform>Zapisano %n plików PDF w folderze %1, po jednym dla każdego arkusza harmonogramu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Nie można utworzyć folderu %1, więc nie można zapisać harmonogramu do wysłania e-mailem.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Harmonogram został zapisany jako %1.

Nie udało się otworzyć programu pocztowego; dołącz plik do wiadomości w programie, którego używasz do poczty e-mail.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Dodaj grupę</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Edytuj grupę</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Usuń grupę</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Przenieś rodzinę</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Wymaga odwiedzin</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Przesuń na począ&amp;tek</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przesuń w dó&amp;ł</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Ustawienia &amp;raportu ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Miesiąc początkowy:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Rodzin &amp;na miesiąc:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Grupy &amp;służby ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Grupy służby</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Spacja zaznacza lub odznacza rodzinę; Enter otwiera edycję grupy.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Dodaj grupę służby przyciskiem Dodaj grupę, a potem dodaj jej rodziny.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Usunąć grupę %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Przeglądarka wyświetlająca raport zakończyła działanie (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Nie można przygotować układu raportu do wydruku.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Wiersz %1: pole zaczyna się cudzysłowem, który nigdzie nie został zamknięty.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Wiersz %1: pole zawiera dalszy tekst po zamykającym cudzysłowie. Umieść całe pole w cudzysłowie.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Wiersz %1 nie jest tekstem UTF-8. Zapisz plik w arkuszu kalkulacyjnym jako CSV w kodowaniu UTF-8 i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Brak głosicieli do przydzielenia starszym.

Dodaj głosicieli, których należy odwiedzić, a następnie ponownie utwórz harmonogram.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importuj nazwiska</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Eksportuj nazwiska</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Nazwiska zapisano w pliku %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Czy importowane nazwiska to głosiciele, czy starsi?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Które nazwiska chcesz wyeksportować?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Głosiciele</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Starsi</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Starsi do dodania: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Głosiciele do dodania: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Już na liście, pominięto: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nowe grupy służby: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Rodziny do dodania: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Już w swojej grupie, pominięto: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Pliki CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Nadzorca</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Pomocnik</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>W wierszu %1 brak nazwiska w pierwszej kolumnie.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Lista zawierałaby ponad %1 nazwisk.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>W wierszu %1 nie podano grupy służby.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>W wierszu %1 nie podano rodziny.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Przez wiersz %1 byłoby ponad %2 grup służby.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Przez wiersz %1 grupa %2 miałaby ponad %3 rodzin.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Plik %1 jest za duży, aby mógł być listą nazwisk.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 jest folderem, potokiem lub urządzeniem, a nie plikiem z nazwiskami.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Nie można odczytać %1. Sprawdź, czy plik istnieje i czy masz uprawnienia do jego odczytu.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb nie zakończył działania</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>plik control pakietu nie podaje wersji Debiana</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>nie można uruchomić dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>nie jest pakietem Debiana</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Szablon raportu przekroczył limit czasu (%1 s) i został zatrzymany.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Szablon raportu potrzebował ponad %1 MB pamięci i został zatrzymany.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Raport został zamknięty, zanim przeglądarka skończyła pracę.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Nie można wczytać raportu.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Szablon raportu nie utworzył strony z harmonogramu.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Nie można wyświetlić raportu</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Wybierz na stronie inny styl lub ponownie zaimportuj szablon, a następnie jeszcze raz wyświetl podgląd.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Nie można utworzyć pliku PDF raportu.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Nie można odczytać raportu %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Nie można utworzyć raportu.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Nie można przygotować układu raportu do wydruku.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>W folderze %1 nic nie zapisano, ponieważ nie można w nim zapisywać. Wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Nie można uruchomić programu Marshfield, ponieważ dysk, na którym znajduje się %1, jest pełny. Zwolnij na nim miejsce (opróżnij kosz, usuń niepotrzebne pliki), a następnie uruchom Marshfield ponownie.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Nie można uruchomić programu Marshfield, ponieważ brakuje dostarczanego z nim szablonu raportu %1. Zainstaluj Marshfield ponownie, a następnie go uruchom.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Nie można uruchomić programu Marshfield, ponieważ nie może on umieścić swoich szablonów raportów na miejscu (%1). Sprawdź, czy masz uprawnienia do zapisu w tym miejscu, a następnie uruchom Marshfield ponownie.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Nie można zapisać pliku %1. Sprawdź, czy na dysku jest miejsce i czy masz uprawnienia do zapisu w tym miejscu.</translation>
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
        <translation>Odwiedziny osób starszych i chorych</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Odwiedziny pasterskie</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Data wydania: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Nadzorca</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Sługa pomocniczy</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>z grupy %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Nie udało się odczytać ustawień do kopii zapasowej.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Archiwum zawiera więcej plików, niż może mieć archiwum ustawień.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Archiwum zawiera plik większy, niż dopuszcza archiwum ustawień (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Nie udało się przywrócić ustawień z archiwum.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Po rozpakowaniu archiwum zajmuje więcej, niż może pomieścić archiwum ustawień.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Archiwum nie zawiera ustawień.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>W %1 nie ma wystarczająco dużo wolnego miejsca, aby rozpakować archiwum.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Archiwum jest uszkodzone: %1 nie ma deklarowanego rozmiaru.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Nie udało się odłożyć na bok uszkodzonego pliku ustawień.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Uszkodzony plik ustawień zachowano jako %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Niczego nie przywrócono, ponieważ nie udało się najpierw zapisać bieżących ustawień.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Nie ma jeszcze ustawień, z których można by utworzyć kopię zapasową: w programie Marshfield niczego nie wprowadzono ani nie wybrano.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Pominięto te szablony, ponieważ są dowiązaniami do innych plików lub mają inne nazwy w innych miejscach: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Czy zastąpić obecne listy odwiedzin i szablony tymi z archiwum?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Ustawienia zostały przywrócone, ale nie wszystkie szablony udało się umieścić na miejscu:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Przywrócono ustawienia z %1. Działający program Marshfield trzeba uruchomić ponownie, aby korzystał z tych ustawień.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Pominięto %1: jest dowiązaniem do innego pliku lub ma inne nazwy w innych miejscach.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Ustawienia zostały przywrócone, ale nie wszystkie szablony udało się umieścić na miejscu:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Grupa o nazwie „%1” już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Grupa „%1” już nie istnieje.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>plik można tu tylko odczytywać</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Tydzień 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Tydzień 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Tydzień 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Tydzień 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Tydzień 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Czy na pewno usunąć zaznaczoną grupę?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Rodzina:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Czy na pewno usunąć zaznaczoną rodzinę?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Czy na pewno przenieść tę rodzinę na początek listy?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupa: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Sługa pomocniczy: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Nadzorca: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Pomocnik: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Rodziny: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Grupy służby</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Ustawienia zapisano w pliku ZIP.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Wskaż archiwum ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Archiwum ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Błąd podczas eksportu ustawień.</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Wybierz archiwum ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Wybrany plik nie jest archiwum ZIP z kopią zapasową.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Błąd podczas importu ustawień.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Połączono z %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Rozpoznawanie nazwy: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nazwa rozpoznana jako %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Łączenie z %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Przekierowanie do %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Pobieranie informacji o pliku</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Wystąpił błąd podczas próby pobrania pliku, błąd: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Wystąpił błąd podczas łączenia z serwerem, błąd: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Nie otrzymano prawidłowej odpowiedzi z serwera, błąd: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Nie otrzymano prawidłowej odpowiedzi HTTP z serwera, kod odpowiedzi: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Wystąpił błąd podczas pobierania pliku, błąd: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Ukończono %1% z %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Pobieranie pliku</translation>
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
        <translation>%1 (skopiowano %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 B/s</translation>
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
        <translation>Plik „%1” już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Wystąpił błąd podczas otwierania pobieranego pliku, błąd: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Przerywanie transferu</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Wystąpił błąd podczas przechodzenia na koniec pobieranego pliku, błąd: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Najnowsza wersja (%0.2f) nie jest jeszcze dostępna w tym języku.
Sprawdź ponownie za kilka dni.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Aktualizacja została pobrana. Program zostanie teraz zamknięty i uruchomi instalator.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Dostępna jest nowsza wersja (%s).
Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Masz już zainstalowaną najnowszą wersję (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Aktualizacje są obecnie niedostępne, sprawdź ponownie później. Wyświetlić dziennik błędów?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Pliki PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Program zostanie teraz zamknięty i ponownie uruchomiony, aby zastosować zmiany.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Starszy:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Głosiciel lub rodzina:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Czy na pewno usunąć zaznaczony wpis?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Nazwa zboru:</translation>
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
        <translation>Importuj szablony raportów</translation>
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
        <translation>Nie można znaleźć raportu %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Raport nie wskazuje żadnego szablonu.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Nie można znaleźć szablonu raportu %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Nie można odczytać szablonu raportu %1. Sprawdź, czy masz uprawnienia do jego odczytu, lub wybierz inny styl.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Nie można odczytać szablonu raportu %1: zawiera błąd w wierszu %2, kolumnie %3. Popraw szablon lub wybierz inny styl.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Aktualizacja została pobrana, ale nie została zainstalowana: %1. Instalowana jest tylko aktualizacja opatrzona podpisem producenta, dlatego została usunięta.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Aktualizacje są pobierane tylko przez HTTPS, a adres witryny z aktualizacjami nie jest adresem https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>Wpis %1 w ustawieniach dla całego komputera nie jest kluczem publicznym Ed25519 (32 bajty w base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>Wpis %1 w ustawieniach dla całego komputera nie jest liczbą bajtów.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>nie można odczytać jej wersji: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>pakiet ma wersję %1, a nie oferowaną %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>pakiet ma wersję %1, która nie jest nowsza od działającej wersji %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Plik wersji jest większy niż %1 KiB, więc nie został odczytany.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Aktualizacja została pobrana, ale nie została zainstalowana: %1. Instalowana jest tylko oferowana wersja i tylko wtedy, gdy jest nowsza od działającej wersji, dlatego aktualizacja została usunięta.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>nie udało się pobrać jej podpisu</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>jej podpis się nie zgadza</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>nie udało się umieścić jej na miejscu</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Aktualizacja została pobrana i sprawdzona, ale żaden program na tym komputerze nie otwiera pakietów Debiana. Znajduje się ona w %1.

Aby ją zainstalować, otwórz terminal i wpisz:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Nie udało się pobrać aktualizacji z %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Aktualizacje są obecnie niedostępne, sprawdź ponownie później.</translation>
    </message>
</context>
</TS>
