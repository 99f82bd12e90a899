<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kërko në:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Përpara</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosja mëmë</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Krijo dosje të re</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pamje listë</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Pamje me hollësi</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Emri i &amp;skedarit:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ruaj</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Skedarë të llojit:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Ri&amp;emërto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Fshi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Shfaq skedarët e fs&amp;hehur</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Dosje e re</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Shfaq </translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Madhësia</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data e ndryshimit</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompjuter</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kompjuteri im</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>N&amp;gjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidhi të gjitha</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Madhësia e faqes:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>E personalizuar</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Gjerësia:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Lartësia:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetra (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inç (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pikë (pt)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientimi</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Peizazh</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Kufijtë</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>kufiri i sipërm</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>kufiri i majtë</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>kufiri i djathtë</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>kufiri i poshtëm</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Faqosja</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Rendi i faqeve:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Faqe për fletë:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom</source>
        <translation>E personalizuar</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 inç)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 inç)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 inç)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Letër e vazhduar SHBA (14,875 x 11 inç)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Letër e vazhduar gjermane (8,5 x 12 inç)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Letër e vazhduar gjermane Legal (8,5 x 13 inç)</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 e vogël</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter e vogël</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K e madhe</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kartolinë</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kartolinë e dyfishtë</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Zarf C5</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Zarf US 10</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Zarf DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Zarf B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Zarf B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Zarf B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Zarf C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Zarf C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Zarf C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Zarf C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Zarf C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Zarf C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Zarf C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Zarf C7</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Zarf US 9</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Zarf US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Zarf US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Zarf US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Zarf Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Zarf Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Zarf Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Zarf Chou 4</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Zarf Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Zarf Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Zarf PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Zarf PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Zarf PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Zarf PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Zarf PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Zarf PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Zarf PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Zarf PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Zarf PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Zarf PRC 10</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Zarf ftese</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Zarf italian</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Po</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Jo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Shtypje</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Shtyp në skedar (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Skedar vendor</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Shkruaj skedar PDF</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Shtyp</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opsione &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opsione &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Të gjitha faqet</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Faqet tek</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Faqet çift</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Nga e majta në të djathtë, nga lart poshtë</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Nga e majta në të djathtë, nga poshtë lart</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Nga e djathta në të majtë, nga poshtë lart</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Nga e djathta në të majtë, nga lart poshtë</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Nga poshtë lart, nga e majta në të djathtë</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Nga poshtë lart, nga e djathta në të majtë</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Nga lart poshtë, nga e majta në të djathtë</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Nga lart poshtë, nga e djathta në të majtë</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Parapamje shtypi</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Përshtat me gjerësinë</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Përshtat me faqen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zvogëlo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zmadho</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Peizazh</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Faqja e parë</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Faqja e mëparshme</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Faqja pasuese</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Faqja e fundit</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Shfaq një faqe</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Shfaq faqet përballë</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Shfaq një pasqyrë të të gjitha faqeve</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Rregullimi i faqes</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Rregullimi i faqes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Shtyp</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Print range</source>
        <translation>Intervali i shtypjes</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Shtyp të gjitha</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Faqet nga</translation>
    </message>
    <message>
        <source>to</source>
        <translation>deri në</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Faqet</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Jepni faqe ose intervale të ndara me presje. Një interval jepet me dy numra të ndarë me vizë. P.sh.: 3,5-7,9 shtyp faqet 3, 5, 6, 7 dhe 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Grupi i faqeve:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Rregullimet e daljes</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopje:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Rendit kopjet</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rend i kundërt</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopje</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsione</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mënyra e ngjyrave</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Me ngjyra</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Shkallë gri</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Shtypje në të dy anët</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Lidhje në anën e gjatë</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Lidhje në anën e shkurtër</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printeri</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Emri:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Vetitë</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Vendndodhja:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Lloji:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>S&amp;kedari i daljes:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>N&amp;gjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidhi të gjitha</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dosje</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
</context>
</TS>
