<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kyk in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ouervouer</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skep nuwe vouer</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lysaansig</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailaansig</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Lêer&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Lêertipe:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoem</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;krap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Wys versteekte lêers</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Nuwe &amp;vouer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuwe vouer</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Wys </translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewysig</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rekenaar</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My rekenaar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kn&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Bladsygrootte:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasgemaak</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Duim (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punte (pt)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntasie</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landskap</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Kantlyne</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>boonste kantlyn</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>linkerkantlyn</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>regterkantlyn</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>onderste kantlyn</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Bladsyuitleg</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Bladsyvolgorde:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Bladsye per blad:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom</source>
        <translation>Pasgemaak</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 duim)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 duim)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 duim)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Kettingpapier VSA (14,875 x 11 duim)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Kettingpapier Duits (8,5 x 12 duim)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Kettingpapier Duits Legal (8,5 x 13 duim)</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 klein</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter klein</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K groot</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Poskaart</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dubbele poskaart</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Koevert C5</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Koevert US 10</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Koevert DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Koevert B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Koevert B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Koevert B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Koevert C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Koevert C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Koevert C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Koevert C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Koevert C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Koevert C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Koevert C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Koevert C7</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Koevert US 9</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Koevert US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Koevert US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Koevert US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Koevert Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Koevert Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Koevert Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Koevert Chou 4</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Koevert Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Koevert Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Koevert PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Koevert PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Koevert PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Koevert PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Koevert PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Koevert PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Koevert PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Koevert PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Koevert PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Koevert PRC 10</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Uitnodigingskoevert</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Italiaanse koevert</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Druk na lêer (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Plaaslike lêer</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Skryf PDF-lêer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opsies &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opsies &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle bladsye</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Onewe bladsye</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ewe bladsye</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Links na regs, bo na onder</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Links na regs, onder na bo</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Regs na links, onder na bo</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Regs na links, bo na onder</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Onder na bo, links na regs</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Onder na bo, regs na links</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Bo na onder, links na regs</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Bo na onder, regs na links</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Drukvoorskou</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Pas by breedte</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Pas by bladsy</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoem uit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoem in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landskap</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Eerste bladsy</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige bladsy</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende bladsy</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Laaste bladsy</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Wys enkel bladsy</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Wys teenoorstaande bladsye</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Wys oorsig van alle bladsye</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Bladsyopstelling</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Bladsyopstelling</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Print range</source>
        <translation>Drukreeks</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Druk alles</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Bladsye van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Bladsye</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Spesifiseer bladsye of reekse, geskei deur kommas. 'n Reeks word aangedui deur twee getalle, geskei deur 'n koppelteken. Bv.: 3,5-7,9 druk bladsye 3, 5, 6, 7 en 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Bladsystel:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Afvoerinstellings</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopieë:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sorteer</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerde volgorde</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopieë</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsies</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grysskaal</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dubbelsydige drukwerk</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Af</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Binding aan lang kant</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Binding aan kort kant</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drukker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eienskappe</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ligging:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipe:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Afvoer&amp;lêer:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kn&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Vouer</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Skyf</translation>
    </message>
</context>
</TS>
