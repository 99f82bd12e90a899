<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield ne peut pas enregistrer ses paramètres dans %1. Les modifications que vous faites maintenant seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield ne peut pas lire ses paramètres dans %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Tous droits réservés.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Forum d&apos;assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Tutoriels vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Le serveur proxy %1 demande un nom d&apos;utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Le serveur %1 demande un nom d&apos;utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Tapez un nom ou cliquez sur Annuler.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Inser ajoute, F2 renomme et Suppr supprime l&apos;élément sélectionné.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Modi&amp;fier</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Proclamateurs ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mois de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Nombre de mois&#xa0;:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Proclamateurs à &amp;visiter par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Premier proc&amp;lamateur&#xa0;:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Année de dépar&amp;t&#xa0;:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Ajoutez les anciens et les proclamateurs qu&apos;ils visitent.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>An&amp;ciens ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Anciens</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Ajouter un ancien</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Modifier l&apos;ancien</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Supprimer l&apos;ancien</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Proclamateurs</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Ajoute&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Suppr&amp;imer</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Ajouter un proclamateur</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Modifier le proclamateur</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Supprimer le proclamateur</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Paramètr&amp;es du rapport ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 est déjà dans la liste. Ajouter aussi %2&#xa0;?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Groupe de prédication</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Détails du groupe ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Est assistant &amp;ministériel</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>A&amp;djoint&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familles ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>M&amp;odifier</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Famille suivie &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Inser ajoute, F2 renomme et Suppr supprime la famille sélectionnée.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Ajouter une famille</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Supprimer la famille</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Modifier la famille</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Famille suivie par</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Supprimer la famille %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Téléchargement de fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Vitesse de transfert&#xa0;:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Le serveur demande un certificat client&#xa0;: choisissez le fichier PEM qui contient le certificat et sa clé</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certificats (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Le fichier dépasse la taille maximale autorisée (%1)&#xa0;; le téléchargement a été arrêté et le fichier n&apos;a pas été conservé.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Personnes âgées et infirmes</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Visites pastorales</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Sauvegarder les paramètres</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Restaurer les paramètres</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>À &amp;propos de Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield ne peut pas créer de fichier de rapport dans %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Le programme ne peut pas être établi, car les listes de visites n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield n&apos;a pas pu redémarrer de lui-même. Relancez-le pour travailler avec les paramètres restaurés.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Les pages d&apos;aide ne sont pas installées&#xa0;: %1 est introuvable.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Aucun programme pour afficher des pages web n&apos;a été trouvé. L&apos;aide se trouve dans le dossier %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importer des noms…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exporter des noms…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Nom de l&apos;assemblée…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Impossible de lancer l&apos;aperçu du rapport. Réinstaller Marshfield remet en place ce dont il a besoin.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Déplacer la famille</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>&amp;Groupe de prédication de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Groupe de prédication de destination</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Le fichier de paramètres est tronqué.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Le fichier de paramètres contient un texte sous une forme qu&apos;il ne peut pas avoir.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Le fichier de paramètres contient une valeur de type %1, qu&apos;aucune sauvegarde ne contient.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Le fichier de paramètres se poursuit après sa dernière valeur.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Le fichier de paramètres %1 est plus grand que toute sauvegarde.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Impossible de lire le fichier de paramètres %1. Vérifiez qu&apos;il existe et que vous avez le droit de le lire.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Le rapport %1 n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Le modèle de rapport n&apos;a pas transformé le programme en page.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>Le fichier PDF a été enregistré sous %1.

Aucun programme permettant d&apos;afficher les fichiers PDF n&apos;a été trouvé&#xa0;; ouvrez-le avec le programme de votre choix.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Enregistrer chaque &amp;feuille en PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Envoyer par &amp;courriel…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Enregistrer chaque feuille en PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n fichier PDF enregistré dans %1, un pour chaque feuille du programme.</numerusform>
            <numerusform>%n fichiers PDF enregistrés dans %1, un pour chaque feuille du programme.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: le programme ne peut donc pas être enregistré pour l&apos;envoi par courriel.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Le programme a été enregistré sous %1.

Aucun logiciel de messagerie n&apos;a pu être ouvert&#xa0;; joignez le fichier à un message dans le logiciel que vous utilisez pour vos courriels.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>A&amp;jouter un groupe</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Modi&amp;fier le groupe</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Supprimer le groupe</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Déplacer la famille</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Visite nécessaire</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Placer en &amp;tête</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mo&amp;nter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desc&amp;endre</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Pa&amp;ramètres du rapport ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mois de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Familles &amp;par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Groupes de prédication ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Groupes de prédication</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Espace coche ou décoche une famille&#xa0;; Entrée modifie le groupe.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Ajoutez un groupe de prédication avec Ajouter un groupe, puis ajoutez ses familles.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Supprimer le groupe %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Le navigateur qui affiche le rapport s&apos;est arrêté (code de sortie %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Impossible de mettre en page le rapport pour l&apos;impression.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Ligne %1&#xa0;: un champ s&apos;ouvre par un guillemet qui n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Ligne %1&#xa0;: un champ contient encore du texte après son guillemet fermant. Placez tout le champ entre les guillemets.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>La ligne %1 n&apos;est pas du texte UTF-8. Enregistrez le fichier depuis le tableur au format CSV en UTF-8, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Il n&apos;y a aucun proclamateur à répartir entre les anciens.

Ajoutez les proclamateurs à visiter, puis refaites le programme.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importer des noms</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exporter des noms</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Les noms ont été enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Les noms à importer sont-ils ceux de proclamateurs ou d&apos;anciens&#xa0;?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Quels noms voulez-vous exporter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Proclamateurs</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Anciens</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Anciens à ajouter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Proclamateurs à ajouter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Déjà dans la liste, ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nouveaux groupes de prédication&#xa0;: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familles à ajouter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Déjà dans leur groupe, ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Fichiers CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Adjoint</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>La ligne %1 n&apos;a aucun nom dans sa première colonne.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>La liste contiendrait plus de %1 noms.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>La ligne %1 n&apos;indique aucun groupe de prédication.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>La ligne %1 n&apos;indique aucune famille.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Avec la ligne %1, il y aurait plus de %2 groupes de prédication.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Avec la ligne %1, le groupe %2 aurait plus de %3 familles.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 est trop volumineux pour être une liste de noms.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 est un dossier, un tube ou un périphérique, et non un fichier de noms.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Impossible de lire %1. Vérifiez que le fichier existe et que vous avez le droit de le lire.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb ne s&apos;est pas terminé</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>son fichier de contrôle n&apos;indique aucune version Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb ne peut pas être exécuté</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>ce n&apos;est pas un paquet Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Le modèle de rapport a pris plus de %1 secondes et a été arrêté.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Le modèle de rapport a eu besoin de plus de %1 Mo de mémoire et a été arrêté.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Le rapport a été fermé avant que le navigateur ait terminé.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Le rapport n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Le modèle de rapport n&apos;a pas transformé le programme en page.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Impossible d&apos;afficher le rapport</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Choisissez un autre style sur la page ou importez à nouveau le modèle, puis relancez l&apos;aperçu.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Le PDF du rapport n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Le rapport %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Le rapport n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Impossible de mettre en page le rapport pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Rien n&apos;a été enregistré dans le dossier %1, car il est impossible d&apos;y écrire. Choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield ne peut pas démarrer, car le disque qui contient %1 est plein. Libérez de l&apos;espace (videz la corbeille, supprimez les fichiers dont vous n&apos;avez plus besoin), puis redémarrez Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield ne peut pas démarrer, car le modèle de rapport %1 fourni avec le programme est introuvable. Réinstallez Marshfield, puis démarrez-le.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield ne peut pas démarrer, car il ne parvient pas à mettre en place ses modèles de rapport (%1). Vérifiez que vous avez le droit d&apos;écrire à cet emplacement, puis redémarrez Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit. Vérifiez qu&apos;il reste de la place sur le disque et que vous avez le droit d&apos;écrire à cet emplacement.</translation>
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
        <translation>Visites aux personnes âgées et infirmes</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Visites pastorales</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Publié le %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Serviteur de groupe</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>du groupe %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus pour la sauvegarde.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>L&apos;archive contient plus de fichiers qu&apos;une archive de paramètres ne peut en contenir.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>L&apos;archive contient un fichier trop volumineux pour une archive de paramètres (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Les paramètres de l&apos;archive n&apos;ont pas pu être restaurés.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Une fois décompressée, l&apos;archive dépasse ce qu&apos;une archive de paramètres peut contenir.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>L&apos;archive ne contient aucun paramètre.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans %1 pour décompresser l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>L&apos;archive est endommagée&#xa0;: %1 n&apos;a pas la taille annoncée.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Le fichier de paramètres endommagé n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Le fichier de paramètres endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Rien n&apos;a été restauré, car les paramètres actuels n&apos;ont pas pu être enregistrés au préalable.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Il n&apos;y a encore aucun paramètre à sauvegarder&#xa0;: rien n&apos;a été saisi ni choisi dans Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Ces modèles ont été ignorés, car ce sont des liens vers d&apos;autres fichiers ou ils portent d&apos;autres noms ailleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Voulez-vous remplacer les listes de visites et les modèles actuels par ceux de l&apos;archive&#xa0;?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Les paramètres ont été restaurés, mais tous les modèles n&apos;ont pas pu être mis en place&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Les paramètres de %1 ont été restaurés. Un Marshfield en cours d&apos;exécution doit être redémarré pour les utiliser.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Le fichier %1 a été ignoré&#xa0;: c&apos;est un lien vers un autre fichier ou il porte d&apos;autres noms ailleurs.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Les paramètres ont été restaurés, mais tous les modèles n&apos;ont pas pu être mis en place&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Il existe déjà un groupe nommé «&#xa0;%1&#xa0;». Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>le fichier ne peut être que lu ici</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Semaine 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Semaine 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Semaine 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Semaine 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Semaine 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Voulez-vous vraiment supprimer le groupe sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Voulez-vous vraiment supprimer la famille sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Voulez-vous vraiment placer cette famille en tête de liste&#xa0;?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Groupe&#xa0;: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Serviteur de groupe&#xa0;: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Responsable&#xa0;: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Adjoint&#xa0;: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familles&#xa0;: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Groupes de prédication</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Paramètres enregistrés dans le fichier ZIP&#xa0;!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Indiquez l&apos;archive ZIP&#xa0;:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Archive ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problème lors de l&apos;exportation des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Sélectionnez l&apos;archive ZIP&#xa0;:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Le fichier sélectionné n&apos;est pas une archive ZIP de sauvegarde.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problème lors de l&apos;importation des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 depuis %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Résolution du nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nom résolu en %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Redirection vers %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Obtention des informations sur le fichier</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Une erreur s&apos;est produite lors de la tentative de téléchargement du fichier. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Une erreur s&apos;est produite lors de la connexion au serveur. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Aucune réponse valide n&apos;a été reçue du serveur. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Aucune réponse HTTP valide n&apos;a été reçue du serveur. Code de réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Une erreur s&apos;est produite pendant le téléchargement du fichier. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%1% terminé (%2 au total)</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Récupération du fichier</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 sur %2</translation>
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
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (%2 copiés)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 octets/s</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 Ko/s</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture du fichier à télécharger. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Interruption du transfert</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Une erreur s&apos;est produite lors du positionnement à la fin du fichier à télécharger. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>La version la plus récente (%0.2f) n&apos;est pas encore disponible dans cette langue.
Réessayez dans quelques jours.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>La mise à jour a été téléchargée. Le programme va maintenant se fermer et lancer le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Une nouvelle version (%s) est disponible au téléchargement.
Voulez-vous télécharger la nouvelle version maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Vous avez déjà installé la version la plus récente (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Mises à jour actuellement indisponibles, veuillez réessayer plus tard. Afficher le journal des erreurs&#xa0;?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Fichiers PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Le programme va maintenant se fermer et redémarrer pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ancien&#xa0;:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Proclamateur ou famille&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Nom de l&apos;assemblée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;yle&#xa0;:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importer des modèles de rapport</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Le rapport %1 est introuvable.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Le rapport n&apos;indique aucun modèle.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Le modèle de rapport %1 est introuvable.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Impossible de lire le modèle de rapport %1. Vérifiez que vous avez le droit de le lire, ou choisissez un autre style.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Impossible de lire le modèle de rapport %1&#xa0;: il contient une erreur à la ligne %2, colonne %3. Corrigez le modèle, ou choisissez un autre style.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>La mise à jour a été téléchargée mais pas installée&#xa0;: %1. Seule une mise à jour portant la signature du développeur est installée, elle a donc été supprimée.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Les mises à jour ne sont téléchargées que par HTTPS, et l&apos;adresse du site de mises à jour ne commence pas par https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>L&apos;entrée %1 des paramètres communs à tout l&apos;ordinateur n&apos;est pas une clé publique Ed25519 (32 octets en base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>L&apos;entrée %1 des paramètres communs à tout l&apos;ordinateur n&apos;est pas un nombre d&apos;octets.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>sa version ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>le paquet est la version %1, et non la version %2 proposée</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>le paquet est la version %1, qui n&apos;est pas plus récente que la version %2 en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Le fichier de version dépasse %1 KiB, il n&apos;a donc pas été lu.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>La mise à jour a été téléchargée mais pas installée&#xa0;: %1. Seule la version proposée est installée, et uniquement si elle est plus récente que la version en cours d&apos;exécution, elle a donc été supprimée.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>sa signature n&apos;a pas pu être téléchargée</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>sa signature ne correspond pas</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>elle n&apos;a pas pu être mise en place</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>La mise à jour a été téléchargée et vérifiée, mais aucun programme ici n&apos;ouvre les paquets Debian. Elle se trouve dans %1.

Pour l&apos;installer, ouvrez un terminal et tapez&#xa0;:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>La mise à jour n&apos;a pas pu être téléchargée depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Mises à jour actuellement indisponibles, veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
