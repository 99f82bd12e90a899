<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield no puede guardar su configuración en %1. Los cambios que haga ahora se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield no puede leer su configuración en %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Foro de asistencia:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Vídeos tutoriales:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>El servidor proxy %1 solicita un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>El servidor %1 solicita un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Escriba un nombre o pulse Cancelar.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert añade, F2 cambia el nombre y Supr elimina la entrada seleccionada.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Publicadores ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mes de inicio:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Número de meses:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Publicadores que &amp;visitar cada mes:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Pu&amp;blicador inicial:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>A&amp;ño:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Añada los ancianos y los publicadores que visitan.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>An&amp;cianos ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Ancianos</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Añadir anciano</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Editar anciano</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Eliminar anciano</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Publicadores</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ed&amp;itar</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Añadir publicador</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Editar publicador</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Eliminar publicador</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Confi&amp;guración del informe ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 ya está en la lista. ¿Añadir también a %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>¿Eliminar a %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Grupo de predicación</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Datos del grupo ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>Es siervo &amp;ministerial</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Superintendente:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>A&amp;uxiliar:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Familias ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Familia &amp;pastoreada por:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familias</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert añade, F2 cambia el nombre y Supr elimina la familia seleccionada.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Añadir familia</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Eliminar familia</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Editar familia</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Familia pastoreada por</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>¿Eliminar la familia %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Descarga de archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Velocidad de transferencia:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>El servidor solicita un certificado de cliente: elija el archivo PEM que lo contiene junto con su clave</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Certificados (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>El archivo supera el tamaño máximo permitido (%1); se ha detenido la descarga y no se ha conservado el archivo.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Mayores y enfermos</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Pastoreo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>Copia de &amp;seguridad de la configuración</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Restaurar la configuración</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Acerca de Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield no puede crear un archivo de informe en %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>No se puede generar el calendario porque no se han podido leer las listas de visitas.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield no ha podido reiniciarse por sí solo. Vuelva a iniciarlo para trabajar con la configuración restaurada.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Las páginas de ayuda no están instaladas: no se ha encontrado %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>No se ha encontrado ningún programa para mostrar páginas web. La ayuda está en la carpeta %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>I&amp;mportar nombres…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exportar nombres…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Nombre de la congregación…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>No se puede iniciar la vista previa del informe. Si vuelve a instalar Marshfield, se restaurará lo que necesita.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Mover familia</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>&amp;Grupo de predicación de destino:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Grupo de predicación de destino</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>El archivo de configuración está truncado.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>El archivo de configuración contiene un texto con un formato que no puede tener.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>El archivo de configuración contiene un valor de tipo %1, que no aparece en ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>El archivo de configuración continúa después de su último valor.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>El archivo de configuración %1 es más grande que cualquier copia de seguridad.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>No se puede leer el archivo de configuración %1. Compruebe que existe y que tiene permiso para leerlo.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Guardar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>No se ha podido cargar el informe %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>La plantilla del informe no ha convertido el calendario en una página.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>El archivo PDF se ha guardado como %1.

No se ha encontrado ningún programa para mostrar archivos PDF; ábralo con el que prefiera.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Guardar cada &amp;hoja como PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Enviar por correo &amp;electrónico…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Guardar cada hoja como PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>Se ha guardado %n archivo PDF en %1, uno por cada hoja del calendario.</numerusform>
            <numerusform>Se han guardado %n archivos PDF en %1, uno por cada hoja del calendario.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>No se puede crear la carpeta %1, así que no se puede guardar el calendario para enviarlo por correo electrónico.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>El calendario se ha guardado como %1.

No se ha podido abrir ningún programa de correo electrónico; adjunte el archivo a un mensaje en el programa que use para el correo electrónico.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Añadir grupo</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>E&amp;ditar grupo</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Eliminar grupo</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Mo&amp;ver familia</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Necesita visita</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover al p&amp;rincipio</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Configuración del in&amp;forme ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mes de inicio:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Familias &amp;por mes:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Grupos de predicación ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Grupos de predicación</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Espacio marca o desmarca una familia; Intro edita el grupo.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Añada un grupo de predicación con Añadir grupo y luego añada sus familias.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>¿Eliminar el grupo %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>El navegador que muestra el informe se ha detenido (código de salida %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>No se ha podido maquetar el informe para imprimirlo.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Línea %1: un campo se abre con unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Línea %1: un campo tiene más texto después de las comillas de cierre. Ponga todo el campo entre las comillas.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>La línea %1 no es texto UTF-8. Guarde el archivo desde la hoja de cálculo como CSV en UTF-8 y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>No hay publicadores que repartir entre los ancianos.

Añada los publicadores que se deben visitar y vuelva a generar el calendario.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importar nombres</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

No se ha importado nada.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Los nombres se han guardado en %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>¿Los nombres que se van a importar son de publicadores o de ancianos?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>¿Qué nombres desea exportar?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Publicadores</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Ancianos</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Ancianos que añadir: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Publicadores que añadir: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Ya en la lista, omitidos: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Nuevos grupos de predicación: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Familias que añadir: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Ya en su grupo, omitidas: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Archivos CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Superintendente</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Auxiliar</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>La línea %1 no tiene ningún nombre en la primera columna.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>La lista tendría más de %1 nombres.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>La línea %1 no indica ningún grupo de predicación.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>La línea %1 no indica ninguna familia.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Con la línea %1 habría más de %2 grupos de predicación.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Con la línea %1, el grupo %2 tendría más de %3 familias.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 es demasiado grande para ser una lista de nombres.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 es una carpeta, una canalización o un dispositivo, no un archivo de nombres.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>No se puede leer %1. Compruebe que el archivo existe y que tiene permiso para leerlo.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb no ha terminado</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>su archivo de control no indica ninguna versión de Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>no se puede ejecutar dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>no es un paquete Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>La plantilla del informe ha tardado más de %1 segundos y se ha detenido.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>La plantilla del informe ha necesitado más de %1 MB de memoria y se ha detenido.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>El informe se ha cerrado antes de que el navegador terminara.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>No se ha podido cargar el informe.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>La plantilla del informe no ha convertido el calendario en una página.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>No se puede mostrar el informe</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Elija otro estilo en la página o vuelva a importar la plantilla y, a continuación, genere de nuevo la vista previa.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>No se ha podido generar el PDF del informe.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>No se ha podido leer el informe %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>No se ha podido generar el informe.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>No se ha podido maquetar el informe para imprimirlo.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>No se ha guardado nada en la carpeta %1 porque no se puede escribir en ella. Elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield no puede iniciarse porque el disco que contiene %1 está lleno. Libere espacio en él (vacíe la papelera, elimine los archivos que ya no necesite) y vuelva a iniciar Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield no puede iniciarse porque falta la plantilla de informe %1 que se instala con él. Vuelva a instalar Marshfield y, después, inícielo.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield no puede iniciarse porque no puede colocar sus plantillas de informe (%1). Compruebe que tiene permiso para escribir allí y vuelva a iniciar Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>No se ha podido escribir el archivo %1. Compruebe que queda espacio en el disco y que tiene permiso para escribir allí.</translation>
    </message>
</context>
<context>
    <name>ScheduleHeading</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as in &quot;December 2026&quot;</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>the first and the last month of a schedule</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Elderly &amp; Infirm Visits</source>
        <translation>Visitas a mayores y enfermos</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Visitas de pastoreo</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Emitido el %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Superintendente</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Siervo de grupo</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>del grupo %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>No se ha podido leer la configuración para la copia de seguridad.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>El archivo ZIP contiene más archivos de los que puede tener un archivo ZIP de configuración.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>El archivo ZIP contiene un archivo demasiado grande para un archivo ZIP de configuración (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>No se ha podido restaurar la configuración del archivo ZIP.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Una vez descomprimido, el archivo ZIP ocupa más de lo que puede contener un archivo ZIP de configuración.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>El archivo ZIP no contiene ninguna configuración.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>No hay suficiente espacio libre en %1 para descomprimir el archivo ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>El archivo ZIP está dañado: %1 no tiene el tamaño que indica.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>No se ha podido apartar el archivo de configuración dañado.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>El archivo de configuración dañado se ha conservado como %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>No se ha restaurado nada, porque antes no se ha podido guardar la configuración actual.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Todavía no hay configuración de la que hacer una copia de seguridad: no se ha introducido ni elegido nada en Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Se han omitido estas plantillas porque son enlaces a otros archivos o tienen otros nombres en otro lugar: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>¿Desea reemplazar las listas de visitas y las plantillas actuales por las del archivo ZIP?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Se ha restaurado la configuración, pero no se han podido colocar todas las plantillas en su sitio:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Se ha restaurado la configuración de %1. Si Marshfield se está ejecutando, debe reiniciarse para usarla.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Se ha omitido %1: es un enlace a otro archivo o tiene otros nombres en otro lugar.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Se ha restaurado la configuración, pero no se han podido colocar todas las plantillas en su sitio:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Ya existe un grupo llamado «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>El grupo «%1» ya no existe.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>aquí el archivo solo se puede leer</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Semana 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Semana 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Semana 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Semana 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Semana 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>¿Seguro que desea eliminar el grupo seleccionado?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>¿Seguro que desea eliminar la familia seleccionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>¿Seguro que desea mover esta familia al principio de la lista?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupo: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Siervo de grupo: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Superintendente: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Auxiliar: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Familias: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Grupos de predicación</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>¡Configuración guardada en el archivo ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Indique el archivo ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Archivo ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>¡Error al exportar la configuración!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Seleccione el archivo ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>El archivo seleccionado no es una copia de seguridad en formato ZIP.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>¡Error al importar la configuración!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 desde %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Resolviendo el nombre: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nombre resuelto: %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Redirigiendo a %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Obteniendo información del archivo</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Se ha producido un error al intentar descargar el archivo. Error: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Se ha producido un error al conectar con el servidor. Error: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>No se ha recibido una respuesta válida del servidor. Error: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>No se ha recibido una respuesta HTTP válida del servidor. Código de respuesta: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Se ha producido un error al descargar el archivo. Error: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Completado el %1% (%2 en total)</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Descargando el archivo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 de %2</translation>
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
        <translation>%1 bytes</translation>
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
        <translation>%1 (%2 copiados)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 bytes/s</translation>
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
        <translation>El archivo «%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Se ha producido un error al abrir el archivo que se va a descargar. Error: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Cancelando la transferencia</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Se ha producido un error al ir al final del archivo que se va a descargar. Error: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>La versión más reciente (%0.2f) aún no está disponible en este idioma.
Vuelva a comprobarlo dentro de unos días.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Se ha descargado la actualización. El programa se cerrará y ejecutará el programa de instalación.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Hay una versión nueva (%s) disponible para descargar.
¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Ya tiene instalada la versión más reciente (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Las actualizaciones no están disponibles en este momento; vuelva a intentarlo más tarde. ¿Desea ver el registro de errores?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Archivos PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>El programa se cerrará y se reiniciará para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Anciano:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Publicador o familia:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>¿Seguro que desea eliminar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Nombre de la congregación:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>Es&amp;tilo:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Importar plantillas de informe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>No se encuentra el informe %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>El informe no indica ninguna plantilla.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>No se encuentra la plantilla de informe %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>No se puede leer la plantilla de informe %1. Compruebe que tiene permiso para leerla o elija otro estilo.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>No se puede leer la plantilla de informe %1: tiene un error en la línea %2, columna %3. Corrija la plantilla o elija otro estilo.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>La actualización se ha descargado, pero no se ha instalado: %1. Solo se instalan las actualizaciones que llevan la firma del desarrollador, así que se ha eliminado.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Las actualizaciones solo se descargan mediante HTTPS, y el sitio de actualizaciones no es una dirección https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>La entrada %1 de la configuración común a todo el equipo no es una clave pública Ed25519 (32 bytes en base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>La entrada %1 de la configuración común a todo el equipo no es un número de bytes.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>no se puede leer su versión: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>el paquete es la versión %1, no la %2 que se ofrecía</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>el paquete es la versión %1, que no es más reciente que la %2 en ejecución</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>El archivo de versión ocupa más de %1 KiB, así que no se ha leído.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>La actualización se ha descargado, pero no se ha instalado: %1. Solo se instala la versión que se ofrecía, y solo si es más reciente que la versión en ejecución, así que se ha eliminado.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>no se ha podido descargar su firma</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>su firma no coincide</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>no se ha podido colocar en su sitio</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>La actualización se ha descargado y comprobado, pero aquí no hay ningún programa que abra paquetes Debian. Está en %1.

Para instalarla, abra un terminal y escriba:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>No se ha podido descargar la actualización desde %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Las actualizaciones no están disponibles en este momento; vuelva a intentarlo más tarde.</translation>
    </message>
</context>
</TS>
