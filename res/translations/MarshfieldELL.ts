<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Το Marshfield δεν μπορεί να αποθηκεύσει τις ρυθμίσεις του στο %1. Οι αλλαγές που κάνετε τώρα θα χαθούν όταν κλείσετε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Το Marshfield δεν μπορεί να διαβάσει τις ρυθμίσεις του από το %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Ηλ. ταχυδρομείο:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Ιστότοπος:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Φόρουμ υποστήριξης:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Εκπαιδευτικά βίντεο:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Άδεια χρήσης</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Ο διακομιστής μεσολάβησης %1 ζητά όνομα χρήστη και κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Ο διακομιστής %1 ζητά όνομα χρήστη και κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Κωδικός πρόσβασης:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Εισαγωγή κειμένου</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Πληκτρολογήστε ένα όνομα ή πατήστε Άκυρο.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Το Insert προσθέτει, το F2 μετονομάζει και το Delete διαγράφει την επιλεγμένη καταχώριση.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Επε&amp;ξεργασία</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>Ευαγγε&amp;λιζόμενοι ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Μήνας έναρξης:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Αριθμός μηνών:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Ευαγγελιζόμενοι για επίσκεψη &amp;κάθε μήνα:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Ευαγγελιζόμενος έ&amp;ναρξης:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Έ&amp;τος:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Προσθέστε τους πρεσβυτέρους και τους ευαγγελιζομένους που επισκέπτονται.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Π&amp;ρεσβύτεροι ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Πρεσβύτεροι</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Προσθήκη πρεσβυτέρου</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Επεξεργασία πρεσβυτέρου</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Διαγραφή πρεσβυτέρου</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Ευαγγελιζόμενοι</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Προσ&amp;θήκη</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Επεξερ&amp;γασία</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Δ&amp;ιαγραφή</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Προσθήκη ευαγγελιζομένου</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Επεξεργασία ευαγγελιζομένου</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Διαγραφή ευαγγελιζομένου</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Ρυθμίσεις ανα&amp;φοράς ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>Το όνομα %1 υπάρχει ήδη στη λίστα. Να προστεθεί και το %2;</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Να διαγραφεί το όνομα %1;</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Όμιλος Υπηρεσίας Αγρού</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Στοιχεία ομίλου ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Διακονικός υπηρέτης</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>Ό&amp;μιλος:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Επίσκοπος:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Βοηθός:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Οικογένειες ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Π&amp;ροσθήκη</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Διαγρα&amp;φή</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Επε&amp;ξεργασία</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;Ποιμαίνεται από:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Οικογένειες</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Το Insert προσθέτει, το F2 μετονομάζει και το Delete διαγράφει την επιλεγμένη οικογένεια.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Προσθήκη οικογένειας</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Διαγραφή οικογένειας</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Επεξεργασία οικογένειας</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Ποιμαίνεται από</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Να διαγραφεί η οικογένεια %1;</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Λήψη αρχείου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Εκτιμώμενος χρόνος που απομένει:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Ρυθμός μεταφοράς:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Ο διακομιστής ζητά πιστοποιητικό πελάτη: επιλέξτε το αρχείο PEM με το πιστοποιητικό και το κλειδί του</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Πιστοποιητικά (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Το αρχείο είναι μεγαλύτερο από τα %1 που επιτρέπονται. Η λήψη διακόπηκε και το αρχείο δεν κρατήθηκε.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Ηλικιωμένοι και ασθενείς</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Ποιμαντικές επισκέψεις</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Επιλογές</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Αντίγραφο ασφαλείας ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Ε&amp;παναφορά ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Σχετικά με το Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Έλεγ&amp;χος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Το Marshfield δεν μπορεί να δημιουργήσει αρχείο αναφοράς στο %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του προγράμματος, επειδή δεν ήταν δυνατή η ανάγνωση των λιστών επισκέψεων.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Το Marshfield δεν μπόρεσε να ξεκινήσει ξανά από μόνο του. Ξεκινήστε το ξανά για να εργαστείτε με τις ρυθμίσεις που επαναφέρθηκαν.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Οι σελίδες βοήθειας δεν είναι εγκατεστημένες: το αρχείο %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Δεν βρέθηκε πρόγραμμα για την εμφάνιση ιστοσελίδων. Η βοήθεια βρίσκεται στον φάκελο %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Ε&amp;ισαγωγή ονομάτων…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>Ε&amp;ξαγωγή ονομάτων…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Όνομα ε&amp;κκλησίας…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Δεν είναι δυνατή η έναρξη της προεπισκόπησης αναφοράς. Αν εγκαταστήσετε ξανά το Marshfield, θα επανέλθουν όσα χρειάζεται.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Μετακίνηση οικογένειας</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>&amp;Νέος όμιλος υπηρεσίας αγρού:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Οικογένεια:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Οικογένεια</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Νέος όμιλος υπηρεσίας αγρού</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Το αρχείο ρυθμίσεων τελειώνει πρόωρα.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Το αρχείο ρυθμίσεων περιέχει κείμενο σε μορφή που δεν μπορεί να έχει.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Το αρχείο ρυθμίσεων περιέχει τιμή τύπου %1, που δεν υπάρχει σε κανένα αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Το αρχείο ρυθμίσεων συνεχίζεται μετά την τελευταία του τιμή.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Το αρχείο ρυθμίσεων %1 είναι μεγαλύτερο από οποιοδήποτε αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεων %1. Ελέγξτε ότι υπάρχει και ότι επιτρέπεται να το διαβάσετε.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Προεπισκόπηση αναφοράς</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της αναφοράς %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Το πρότυπο αναφοράς δεν μετέτρεψε το πρόγραμμα σε σελίδα.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Το αρχείο PDF αποθηκεύτηκε ως %1.

Δεν βρέθηκε πρόγραμμα για την εμφάνιση αρχείων PDF. Ανοίξτε το με ένα πρόγραμμα της επιλογής σας.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Αποθήκευση κάθε &amp;φύλλου ως PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Αποστολή με &amp;ηλεκτρονικό ταχυδρομείο…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Αποθήκευση κάθε φύλλου ως PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>Αποθηκεύτηκε %n αρχείο PDF στον φάκελο %1, ένα για κάθε φύλλο του προγράμματος.</numerusform>
            <numerusform>Αποθηκεύτηκαν %n αρχεία PDF στον φάκελο %1, ένα για κάθε φύλλο του προγράμματος.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1, επομένως το πρόγραμμα δεν μπορεί να αποθηκευτεί για αποστολή με ηλεκτρονικό ταχυδρομείο.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Το πρόγραμμα αποθηκεύτηκε ως %1.

Δεν ήταν δυνατό να ανοίξει πρόγραμμα ηλεκτρονικού ταχυδρομείου. Επισυνάψτε το αρχείο σε ένα μήνυμα στο πρόγραμμα που χρησιμοποιείτε για το ηλεκτρονικό ταχυδρομείο.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Νέος όμιλος</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Επε&amp;ξεργασία ομίλου</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Διαγραφή ομίλου</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Μετακίνηση &amp;οικογένειας</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Χρειάζεται επίσκεψη</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Μετακίνηση στην &amp;αρχή</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Μετακίνηση &amp;πάνω</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Μετακίνηση &amp;κάτω</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Ρυ&amp;θμίσεις αναφοράς ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Μήνας έναρξης:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Οικο&amp;γένειες ανά μήνα:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Όμ&amp;ιλοι Υπηρεσίας Αγρού ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Όμιλοι Υπηρεσίας Αγρού</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Το πλήκτρο διαστήματος επιλέγει ή αποεπιλέγει μια οικογένεια· το Enter επεξεργάζεται τον όμιλο.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Προσθέστε έναν όμιλο υπηρεσίας αγρού με το «Νέος όμιλος» και έπειτα προσθέστε τις οικογένειές του.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Να διαγραφεί ο όμιλος %1;</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Το πρόγραμμα περιήγησης που εμφανίζει την αναφορά σταμάτησε (κωδικός εξόδου %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Δεν ήταν δυνατή η διάταξη της αναφοράς για εκτύπωση.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Γραμμή %1: ένα πεδίο αρχίζει με εισαγωγικό που δεν κλείνει πουθενά.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Γραμμή %1: ένα πεδίο έχει κι άλλο κείμενο μετά το εισαγωγικό που το κλείνει. Βάλτε ολόκληρο το πεδίο μέσα σε εισαγωγικά.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Η γραμμή %1 δεν είναι κείμενο UTF-8. Αποθηκεύστε το αρχείο από το υπολογιστικό φύλλο ως CSV σε UTF-8 και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Δεν υπάρχουν ευαγγελιζόμενοι για να μοιραστούν στους πρεσβυτέρους.

Προσθέστε τους ευαγγελιζομένους που θα δεχτούν επίσκεψη και έπειτα δημιουργήστε ξανά το πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Εισαγωγή ονομάτων</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Εξαγωγή ονομάτων</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Τα ονόματα αποθηκεύτηκαν στο %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Τα ονόματα προς εισαγωγή είναι ευαγγελιζόμενοι ή πρεσβύτεροι;</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Ποια ονόματα θέλετε να εξαγάγετε;</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Ευαγγελιζόμενοι</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Πρεσβύτεροι</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Πρεσβύτεροι προς προσθήκη: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Ευαγγελιζόμενοι προς προσθήκη: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Ήδη στη λίστα, παραλείφθηκαν: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Νέοι όμιλοι υπηρεσίας αγρού: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Οικογένειες προς προσθήκη: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Ήδη στον όμιλό τους, παραλείφθηκαν: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Αρχεία CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Όμιλος</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Οικογένεια</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Επίσκοπος</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Η γραμμή %1 δεν έχει όνομα στην πρώτη στήλη.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Η λίστα θα περιείχε περισσότερα από %1 ονόματα.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Η γραμμή %1 δεν αναφέρει όμιλο υπηρεσίας αγρού.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Η γραμμή %1 δεν αναφέρει οικογένεια.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Με τη γραμμή %1 θα υπήρχαν περισσότεροι από %2 όμιλοι υπηρεσίας αγρού.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Με τη γραμμή %1 ο όμιλος «%2» θα είχε περισσότερες από %3 οικογένειες.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Το αρχείο %1 είναι πολύ μεγάλο για να είναι λίστα ονομάτων.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>Το %1 είναι φάκελος, διοχέτευση ή συσκευή, όχι αρχείο ονομάτων.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1. Ελέγξτε ότι το αρχείο υπάρχει και ότι επιτρέπεται να το διαβάσετε.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>το dpkg-deb δεν ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>το αρχείο ελέγχου του πακέτου δεν αναφέρει έκδοση Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>δεν είναι δυνατή η εκτέλεση του dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>δεν είναι πακέτο Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Το πρότυπο αναφοράς χρειάστηκε περισσότερα από %1 δευτερόλεπτα και διακόπηκε.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Το πρότυπο αναφοράς χρειάστηκε περισσότερα από %1 MB μνήμης και διακόπηκε.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Η αναφορά έκλεισε πριν ολοκληρώσει το πρόγραμμα περιήγησης.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της αναφοράς.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Το πρότυπο αναφοράς δεν μετέτρεψε το πρόγραμμα σε σελίδα.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Δεν είναι δυνατή η εμφάνιση της αναφοράς</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Επιλέξτε άλλο στυλ στη σελίδα ή εισαγάγετε ξανά το πρότυπο και, στη συνέχεια, κάντε ξανά προεπισκόπηση.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του PDF της αναφοράς.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της αναφοράς %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της αναφοράς.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Δεν ήταν δυνατή η διάταξη της αναφοράς για εκτύπωση.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Δεν αποθηκεύτηκε τίποτα στον φάκελο %1, επειδή δεν είναι δυνατή η εγγραφή σε αυτόν. Επιλέξτε άλλο φάκελο.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Το Marshfield δεν μπορεί να ξεκινήσει, επειδή ο δίσκος όπου βρίσκεται το %1 είναι γεμάτος. Ελευθερώστε χώρο σε αυτόν (αδειάστε τον κάδο απορριμμάτων, αφαιρέστε αρχεία που δεν χρειάζεστε πια) και έπειτα ξεκινήστε ξανά το Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Το Marshfield δεν μπορεί να ξεκινήσει, επειδή λείπει το πρότυπο αναφοράς %1 που το συνοδεύει. Εγκαταστήστε ξανά το Marshfield και έπειτα ξεκινήστε το.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Το Marshfield δεν μπορεί να ξεκινήσει, επειδή δεν μπορεί να τοποθετήσει τα πρότυπα αναφοράς του στη θέση τους (%1). Ελέγξτε ότι επιτρέπεται να γράψετε εκεί και έπειτα ξεκινήστε ξανά το Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1. Ελέγξτε ότι υπάρχει χώρος στον δίσκο και ότι επιτρέπεται να γράψετε εκεί.</translation>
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
        <translation>Επισκέψεις σε ηλικιωμένους και ασθενείς</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Ποιμαντικές επισκέψεις</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Ημερομηνία έκδοσης: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Επίσκοπος</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Υπηρέτης ομίλου</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>από τον όμιλο %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων για το αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Το αρχείο ZIP περιέχει περισσότερα αρχεία από όσα μπορεί να έχει ένα αρχείο ZIP ρυθμίσεων.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Το αρχείο ZIP περιέχει ένα αρχείο μεγαλύτερο από όσο επιτρέπεται σε ένα αρχείο ZIP ρυθμίσεων (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Δεν ήταν δυνατή η επαναφορά των ρυθμίσεων από το αρχείο ZIP.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Μετά την αποσυμπίεση, το αρχείο ZIP πιάνει περισσότερο χώρο από όσο επιτρέπεται σε ένα αρχείο ZIP ρυθμίσεων.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Το αρχείο ZIP δεν περιέχει ρυθμίσεις.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στο %1 για την αποσυμπίεση του αρχείου ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Το αρχείο ZIP είναι κατεστραμμένο: το %1 δεν έχει το μέγεθος που δηλώνεται.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Δεν ήταν δυνατό να παραμεριστεί το κατεστραμμένο αρχείο ρυθμίσεων.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Το κατεστραμμένο αρχείο ρυθμίσεων φυλάχτηκε ως %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Δεν έγινε καμία επαναφορά, επειδή δεν ήταν δυνατό να αποθηκευτούν πρώτα οι τρέχουσες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Δεν υπάρχουν ακόμη ρυθμίσεις για αντίγραφο ασφαλείας: δεν έχει καταχωριστεί ή επιλεγεί τίποτα στο Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Αυτά τα πρότυπα παραλείφθηκαν, επειδή είναι σύνδεσμοι προς άλλα αρχεία ή έχουν και άλλα ονόματα αλλού: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Να αντικατασταθούν οι τρέχουσες λίστες επισκέψεων και τα πρότυπα με εκείνα του αρχείου ZIP;</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Οι ρυθμίσεις επαναφέρθηκαν, αλλά δεν ήταν δυνατό να τοποθετηθούν όλα τα πρότυπα στη θέση τους:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Οι ρυθμίσεις από το %1 επαναφέρθηκαν. Ένα Marshfield που εκτελείται πρέπει να επανεκκινηθεί για να τις χρησιμοποιήσει.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Το %1 παραλείφθηκε: είναι σύνδεσμος προς άλλο αρχείο ή έχει και άλλα ονόματα αλλού.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Οι ρυθμίσεις επαναφέρθηκαν, αλλά δεν ήταν δυνατό να τοποθετηθούν όλα τα πρότυπα στη θέση τους:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Υπάρχει ήδη όμιλος με το όνομα «%1». Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Ο όμιλος «%1» δεν υπάρχει πλέον.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>το αρχείο μπορεί μόνο να διαβαστεί εδώ</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Μήνας</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Σημειώσεις</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Εβδομάδα 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Εβδομάδα 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Εβδομάδα 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Εβδομάδα 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Εβδομάδα 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο όμιλο;</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Οικογένεια:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη οικογένεια;</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Θέλετε σίγουρα να μετακινήσετε αυτή την οικογένεια στην αρχή της λίστας;</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Όμιλος: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Υπηρέτης ομίλου: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Επίσκοπος: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Βοηθός: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Οικογένειες: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Όμιλοι Υπηρεσίας Αγρού</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Οι ρυθμίσεις αποθηκεύτηκαν σε αρχείο ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Καθορίστε αρχείο ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Αρχείο ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Πρόβλημα κατά την εξαγωγή των ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Επιλέξτε αρχείο ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Το επιλεγμένο αρχείο δεν είναι αρχείο ZIP αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Πρόβλημα κατά την εισαγωγή των ρυθμίσεων!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Συνδέθηκε με %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Επίλυση ονόματος: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Το όνομα επιλύθηκε σε %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Σύνδεση με %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Ανακατεύθυνση σε %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Λήψη πληροφοριών αρχείου</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Παρουσιάστηκε σφάλμα κατά την προσπάθεια λήψης του αρχείου. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Παρουσιάστηκε σφάλμα κατά τη σύνδεση με τον διακομιστή. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Δεν λήφθηκε έγκυρη απόκριση από τον διακομιστή. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Δεν λήφθηκε έγκυρη απόκριση HTTP από τον διακομιστή. Κωδικός απόκρισης: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Παρουσιάστηκε σφάλμα κατά τη λήψη του αρχείου. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Ολοκληρώθηκε το %1% του %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Λήψη του αρχείου</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 λεπ.</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 λεπ. %2 δευτ.</translation>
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
        <translation>%1 (αντιγράφηκαν %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 byte/δευτ.</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 KB/δευτ.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Το αρχείο «%1» υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Παρουσιάστηκε σφάλμα κατά το άνοιγμα του αρχείου προς λήψη. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Ακύρωση μεταφοράς</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Παρουσιάστηκε σφάλμα κατά τη μετάβαση στο τέλος του αρχείου προς λήψη. Σφάλμα: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Η πιο πρόσφατη έκδοση (%0.2f) δεν είναι ακόμη διαθέσιμη σε αυτή τη γλώσσα.
Δοκιμάστε να ελέγξετε ξανά σε λίγες ημέρες.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Η ενημέρωση λήφθηκε. Το πρόγραμμα θα κλείσει τώρα και θα εκτελέσει το πρόγραμμα εγκατάστασης.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Υπάρχει νεότερη έκδοση (%s) διαθέσιμη για λήψη.
Θέλετε να κάνετε λήψη της νέας έκδοσης τώρα;</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Έχετε ήδη εγκατεστημένη την πιο πρόσφατη έκδοση (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Οι ενημερώσεις δεν είναι διαθέσιμες αυτή τη στιγμή. Δοκιμάστε ξανά αργότερα. Προβολή αρχείου καταγραφής σφαλμάτων;</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Αρχεία PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Το πρόγραμμα θα κλείσει τώρα και θα επανεκκινηθεί για να ισχύσουν οι αλλαγές.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Πρεσβύτερος:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Ευαγγελιζόμενος ή οικογένεια:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη καταχώριση;</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Όνομα εκκλησίας:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>&amp;Στυλ:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Εισαγωγή προτύπων αναφοράς</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Στυλ</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Η αναφορά %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Η αναφορά δεν ορίζει πρότυπο αναφοράς.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Το πρότυπο αναφοράς %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του προτύπου αναφοράς %1. Ελέγξτε ότι επιτρέπεται να το διαβάσετε ή επιλέξτε άλλο στυλ.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του προτύπου αναφοράς %1: έχει σφάλμα στη γραμμή %2, στήλη %3. Διορθώστε το πρότυπο ή επιλέξτε άλλο στυλ.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Η ενημέρωση λήφθηκε αλλά δεν εγκαταστάθηκε: %1. Εγκαθίσταται μόνο ενημέρωση που φέρει την υπογραφή του δημιουργού, γι’ αυτό διαγράφηκε.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Οι ενημερώσεις λαμβάνονται μόνο μέσω HTTPS, και ο ιστότοπος ενημερώσεων δεν έχει διεύθυνση https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>Το %1 στις ρυθμίσεις όλου του συστήματος δεν είναι δημόσιο κλειδί Ed25519 (32 byte σε base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>Το %1 στις ρυθμίσεις όλου του συστήματος δεν είναι αριθμός byte.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>δεν είναι δυνατή η ανάγνωση της έκδοσής της: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>το πακέτο έχει την έκδοση %1, όχι την %2 που προσφέρθηκε</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>το πακέτο έχει την έκδοση %1, που δεν είναι νεότερη από την έκδοση %2 που εκτελείται</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Το αρχείο έκδοσης είναι μεγαλύτερο από %1 KiB, γι’ αυτό δεν διαβάστηκε.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Η ενημέρωση λήφθηκε αλλά δεν εγκαταστάθηκε: %1. Εγκαθίσταται μόνο η έκδοση που προσφέρθηκε, και μόνο αν είναι νεότερη από την έκδοση που εκτελείται, γι’ αυτό διαγράφηκε.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>δεν ήταν δυνατή η λήψη της υπογραφής της</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>η υπογραφή της δεν ταιριάζει</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>δεν ήταν δυνατό να τοποθετηθεί στη θέση της</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Η ενημέρωση λήφθηκε και ελέγχθηκε, αλλά κανένα πρόγραμμα εδώ δεν ανοίγει πακέτα Debian. Πρόκειται για το %1.

Για να την εγκαταστήσετε, ανοίξτε ένα τερματικό και πληκτρολογήστε:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Δεν ήταν δυνατή η λήψη της ενημέρωσης από τη διεύθυνση %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Οι ενημερώσεις δεν είναι διαθέσιμες αυτή τη στιγμή. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
</context>
</TS>
