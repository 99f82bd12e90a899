<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield ei voi tallentaa asetuksiaan kohteeseen %1. Tekemäsi muutokset menetetään, kun suljet ohjelman.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield ei voi lukea asetuksiaan kohteesta %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Sähköposti:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Verkkosivusto:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Tukifoorumi:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Opetusvideot:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisenssi</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Välityspalvelin %1 pyytää käyttäjätunnusta ja salasanaa.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Palvelin %1 pyytää käyttäjätunnusta ja salasanaa.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Salasana:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Kirjoita teksti</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Kirjoita nimi tai valitse Peruuta.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert lisää, F2 nimeää uudelleen ja Delete poistaa valitun kohteen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Julistajat ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Ensimmäinen kuukausi:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Kuukausien määrä:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Julistajakä&amp;yntejä kuukaudessa:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Ensimmäi&amp;nen julistaja:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Vuo&amp;si:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Lisää vanhimmat ja julistajat, joiden luona he käyvät.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Vanhimmat ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Vanhimmat</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Lisää vanhin</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Muokkaa vanhinta</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Poista vanhin</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Julistajat</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Lis&amp;ää</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>M&amp;uokkaa</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Po&amp;ista</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Lisää julistaja</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Muokkaa julistajaa</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Poista julistaja</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>&amp;Raportin asetukset ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 on jo luettelossa. Lisätäänkö myös %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Poistetaanko %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Kenttäpalvelusryhmä</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Ryhmän tiedot ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Avustava palvelija</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Ryhmä:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Valvoja:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>Av&amp;ustaja:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Perheet ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Poi&amp;sta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Paimenkäynnit &amp;tekee:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Perheet</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert lisää, F2 nimeää uudelleen ja Delete poistaa valitun perheen.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Lisää perhe</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Poista perhe</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Muokkaa perhettä</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Paimenkäynnit tekee</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Poistetaanko perhe %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Tiedoston lataus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Arvioitu jäljellä oleva aika:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Siirtonopeus:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Palvelin pyytää asiakasvarmennetta: valitse PEM-tiedosto, jossa on varmenne ja sen avain</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Varmenteet (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Tiedosto on suurempi kuin sallittu enimmäiskoko (%1); lataus keskeytettiin, eikä tiedostoa säilytetty.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Iäkkäät ja sairaat</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Paimenkäynnit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Varmuuskopioi asetukset</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Palauta asetukset</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Kieli</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Tietoja Marshfieldistä ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Etsi päivityksiä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield ei voi luoda raporttitiedostoa kansioon %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Aikataulua ei voi laatia, koska käyntilistoja ei voitu lukea.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield ei voinut käynnistyä uudelleen itsestään. Käynnistä se uudelleen, jotta voit käyttää palautettuja asetuksia.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Ohjesivuja ei ole asennettu: tiedostoa %1 ei löytynyt.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Verkkosivuja näyttävää ohjelmaa ei löytynyt. Ohje on kansiossa %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>T&amp;uo nimet…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>V&amp;ie nimet…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Seurakunnan nimi…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Raportin esikatselua ei voi käynnistää. Marshfieldin asentaminen uudelleen palauttaa sen, mitä esikatselu tarvitsee.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Siirrä perhe</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>&amp;Kenttäpalvelusryhmä, johon siirretään:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Perhe:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Perhe</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Kenttäpalvelusryhmä, johon siirretään</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Asetustiedosto päättyy kesken.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Asetustiedostossa on teksti muodossa, jota siinä ei voi olla.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Asetustiedostossa on tyypin %1 arvo, jota ei ole missään varmuuskopiossa.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Asetustiedosto jatkuu viimeisen arvonsa jälkeen.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Asetustiedosto %1 on suurempi kuin yksikään varmuuskopio.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Asetustiedostoa %1 ei voi lukea. Tarkista, että se on olemassa ja että sinulla on lukuoikeus siihen.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Raportin esikatselu</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Tulostuksen esikatselu</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Tallenna &amp;PDF-tiedostona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Raporttia %1 ei voitu ladata.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Raporttimalli ei tuottanut aikataulusta sivua.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>PDF-tiedostoa %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF-tiedosto tallennettiin nimellä %1.

PDF-tiedostojen näyttämiseen sopivaa ohjelmaa ei löytynyt; avaa tiedosto haluamallasi ohjelmalla.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Tallenna jokainen &amp;arkki PDF-tiedostona…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Lähetä &amp;sähköpostilla…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Aikataulu</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Tallenna jokainen arkki PDF-tiedostona</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n PDF-tiedosto tallennettiin kansioon %1, yksi aikataulun kutakin arkkia kohden.</numerusform>
            <numerusform>%n PDF-tiedostoa tallennettiin kansioon %1, yksi aikataulun kutakin arkkia kohden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Kansiota %1 ei voi luoda, joten aikataulua ei voi tallentaa sähköpostilla lähetettäväksi.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Aikataulu tallennettiin nimellä %1.

Sähköpostiohjelmaa ei voitu avata; liitä tiedosto viestiin siinä ohjelmassa, jota käytät sähköpostiin.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Uusi ryhmä</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Muokkaa ryhmää</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Poista ryhmä</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Siirrä perhe</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Vaatii käynnin</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Siirrä &amp;kärkeen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Siirrä &amp;ylös</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Siirrä a&amp;las</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>&amp;Raportin asetukset ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Ensimmäinen kuukausi:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Per&amp;heitä kuukaudessa:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Ke&amp;nttäpalvelusryhmät ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Kenttäpalvelusryhmät</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Välilyönti valitsee perheen tai poistaa valinnan; Enter muokkaa ryhmää.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Lisää kenttäpalvelusryhmä valinnalla Uusi ryhmä ja lisää sitten sen perheet.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Poistetaanko ryhmä %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Raporttia näyttävä selain pysähtyi (paluukoodi %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raporttia ei voitu asetella tulostusta varten.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Rivi %1: kenttä alkaa lainausmerkillä, jota ei suljeta missään.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Rivi %1: kentässä on tekstiä sulkevan lainausmerkin jälkeen. Kirjoita koko kenttä lainausmerkkien sisään.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Rivi %1 ei ole UTF-8-tekstiä. Tallenna tiedosto taulukkolaskentaohjelmasta CSV-muodossa UTF-8-merkistöllä ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Vanhimmille ei ole jaettavia julistajia.

Lisää julistajat, joiden luona käydään, ja laadi sitten aikataulu uudelleen.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Tuo nimet</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Vie nimet</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Nimet tallennettiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Ovatko tuotavat nimet julistajia vai vanhimpia?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Mitkä nimet haluat viedä?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Julistajat</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Vanhimmat</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Lisättäviä vanhimpia: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Lisättäviä julistajia: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Jo luettelossa, ohitetaan: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Uusia kenttäpalvelusryhmiä: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Lisättäviä perheitä: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Jo ryhmässään, ohitetaan: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-tiedostot (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Perhe</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Valvoja</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Avustaja</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Rivin %1 ensimmäisessä sarakkeessa ei ole nimeä.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Luettelossa olisi yli %1 nimeä.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Rivillä %1 ei ole kenttäpalvelusryhmää.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Rivillä %1 ei ole perhettä.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Rivin %1 myötä kenttäpalvelusryhmiä olisi yli %2.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Rivin %1 myötä ryhmällä %2 olisi yli %3 perhettä.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 on liian suuri nimiluetteloksi.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 on kansio, putki tai laite eikä nimitiedosto.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Tiedostoa %1 ei voi lukea. Tarkista, että se on olemassa ja että sinulla on lukuoikeus siihen.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb ei päättynyt</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>sen control-tiedostossa ei ole Debian-versiota</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb-ohjelmaa ei voi suorittaa</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>se ei ole Debian-paketti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Raporttimalli kesti yli %1 sekuntia, ja se pysäytettiin.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Raporttimalli tarvitsi yli %1 Mt muistia, ja se pysäytettiin.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Raportti suljettiin ennen kuin selain oli valmis.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Raporttia ei voitu ladata.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Raporttimalli ei tuottanut aikataulusta sivua.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Raporttia ei voi näyttää</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Valitse sivulta toinen tyyli tai tuo malli uudelleen ja esikatsele sitten uudestaan.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Raportin PDF-tiedostoa ei voitu luoda.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Raporttia %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Raporttia ei voitu luoda.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Raporttia ei voitu asetella tulostusta varten.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Kansioon %1 ei tallennettu mitään, koska siihen ei voi kirjoittaa. Valitse toinen kansio.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield ei voi käynnistyä, koska levy, jolla %1 on, on täynnä. Vapauta levyltä tilaa (tyhjennä roskakori, poista tiedostot, joita et enää tarvitse) ja käynnistä Marshfield sitten uudelleen.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield ei voi käynnistyä, koska sen mukana tuleva raporttimalli %1 puuttuu. Asenna Marshfield uudelleen ja käynnistä se sitten.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield ei voi käynnistyä, koska se ei pysty sijoittamaan raporttimallejaan paikoilleen (%1). Tarkista, että sinulla on kirjoitusoikeus sinne, ja käynnistä Marshfield sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Tiedostoa %1 ei voitu kirjoittaa. Tarkista, että levyllä on tilaa ja että sinulla on kirjoitusoikeus sinne.</translation>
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
        <translation>Käynnit iäkkäiden ja sairaiden luona</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Paimenkäynnit</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Julkaistu: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Valvoja</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Palvelija</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>ryhmästä %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Asetuksia ei voitu lukea varmuuskopiota varten.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arkistossa on enemmän tiedostoja kuin asetusarkistossa voi olla.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arkistossa on tiedosto, joka on suurempi kuin asetusarkistossa voi olla (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Arkiston asetuksia ei voitu palauttaa.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Purettuna arkisto on suurempi kuin asetusarkistossa voi olla.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arkistossa ei ole asetuksia.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Kohteessa %1 ei ole tarpeeksi vapaata tilaa arkiston purkamiseen.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arkisto on vioittunut: %1 ei ole ilmoitetun kokoinen.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Vioittunutta asetustiedostoa ei voitu siirtää syrjään.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Vioittunut asetustiedosto säilytettiin nimellä %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Mitään ei palautettu, koska nykyisiä asetuksia ei voitu ensin tallentaa.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Varmuuskopioitavia asetuksia ei vielä ole: Marshfieldiin ei ole syötetty tai valittu mitään.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Nämä raporttimallit jätettiin pois, koska ne ovat linkkejä muihin tiedostoihin tai niillä on muita nimiä muualla: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Korvataanko nykyiset käyntilistat ja raporttimallit arkiston sisältämillä?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Asetukset on palautettu, mutta kaikkia raporttimalleja ei voitu siirtää paikalleen:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Asetukset on palautettu kohteesta %1. Käynnissä oleva Marshfield on käynnistettävä uudelleen, jotta se käyttäisi niitä.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 jätettiin pois: se on linkki toiseen tiedostoon tai sillä on muita nimiä muualla.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Asetukset on palautettu, mutta kaikkia raporttimalleja ei voitu siirtää paikalleen:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Ryhmä nimeltä ”%1” on jo olemassa. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Ryhmää ”%1” ei ole enää olemassa.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>tiedostoa voi täällä vain lukea</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Huomautuksia</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Viikko 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Viikko 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Viikko 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Viikko 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Viikko 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Haluatko varmasti poistaa valitun ryhmän?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Perhe:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Haluatko varmasti poistaa valitun perheen?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Haluatko varmasti siirtää tämän perheen luettelon alkuun?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Ryhmä: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Palvelija: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Valvoja: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Avustaja: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Perheitä: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Kenttäpalvelusryhmät</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Asetukset tallennettiin ZIP-tiedostoon!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Määritä ZIP-arkisto:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-arkisto (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Asetusten vienti epäonnistui!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Valitse ZIP-arkisto:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Valittu tiedosto ei ole varmuuskopion ZIP-arkisto.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Asetusten tuonti epäonnistui!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 osoitteesta %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Yhdistetty: %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Selvitetään nimeä: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nimi selvitetty: %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Yhdistetään: %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Uudelleenohjataan: %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Haetaan tiedoston tietoja</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Tiedoston latausyrityksessä tapahtui virhe. Virhe: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Palvelimeen yhdistettäessä tapahtui virhe. Virhe: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Palvelimelta ei saatu kelvollista vastausta. Virhe: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Palvelimelta ei saatu kelvollista HTTP-vastausta. Vastauskoodi: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Tiedostoa ladattaessa tapahtui virhe. Virhe: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1 % tiedostosta %2 valmiina</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Haetaan tiedostoa</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 / %2</translation>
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
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (%2 kopioitu)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 tavua/s</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 kt/s</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Tiedosto ”%1” on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Ladattavaa tiedostoa avattaessa tapahtui virhe. Virhe: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Siirto keskeytetään</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Ladattavan tiedoston loppuun siirryttäessä tapahtui virhe. Virhe: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Uusin versio (%0.2f) ei ole vielä saatavilla tällä kielellä.
Tarkista uudelleen muutaman päivän kuluttua.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Päivitys on ladattu. Ohjelma sulkeutuu nyt ja käynnistää asennusohjelman.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Uudempi versio (%s) on ladattavissa.
Haluatko ladata uuden version nyt?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Sinulla on jo uusin versio (%s) asennettuna.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Päivityksiä ei ole nyt saatavilla, tarkista myöhemmin uudelleen. Näytetäänkö virheloki?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Tallenna PDF-tiedostona</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF-tiedostot (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Ohjelma sulkeutuu nyt ja käynnistyy uudelleen, jotta muutokset tulevat voimaan.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Vanhin:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Julistaja tai perhe:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Haluatko varmasti poistaa valitun kohteen?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Seurakunnan nimi:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>&amp;Tyyli:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Tuo raporttimalleja</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Tyyli</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Raporttia %1 ei löydy.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Raportissa ei ole nimetty raporttimallia.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Raporttimallia %1 ei löydy.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Raporttimallia %1 ei voi lukea. Tarkista, että sinulla on lukuoikeus siihen, tai valitse toinen tyyli.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Raporttimallia %1 ei voi lukea: sen rivillä %2, sarakkeessa %3 on virhe. Korjaa malli tai valitse toinen tyyli.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Päivitys ladattiin, mutta sitä ei asennettu: %1. Vain päivitys, jossa on tekijän allekirjoitus, asennetaan, joten se poistettiin.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Päivitykset haetaan vain HTTPS-yhteydellä, eikä päivityssivuston osoite ole https://-osoite.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>Koko tietokoneen yhteisten asetusten kohta %1 ei ole julkinen Ed25519-avain (32 tavua base64-muodossa).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>Koko tietokoneen yhteisten asetusten kohta %1 ei ole tavumäärä.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>sen versiota ei voi lukea: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>paketti on versio %1 eikä tarjottu %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>paketti on versio %1, joka ei ole uudempi kuin käynnissä oleva %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Versiotiedosto on suurempi kuin %1 KiB, joten sitä ei luettu.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Päivitys ladattiin, mutta sitä ei asennettu: %1. Vain tarjottu versio asennetaan, ja vain jos se on uudempi kuin käynnissä oleva versio, joten se poistettiin.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>sen allekirjoitusta ei voitu ladata</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>sen allekirjoitus ei täsmää</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>sitä ei voitu siirtää paikalleen</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Päivitys on ladattu ja tarkistettu, mutta mikään täällä oleva ohjelma ei avaa Debian-paketteja. Se on sijainnissa %1.

Asenna se avaamalla pääte ja kirjoittamalla:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Päivitystä ei voitu ladata osoitteesta %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Päivityksiä ei ole nyt saatavilla, tarkista myöhemmin uudelleen.</translation>
    </message>
</context>
</TS>
