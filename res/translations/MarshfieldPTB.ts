<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>O Marshfield não consegue salvar as configurações em %1. As alterações feitas agora serão perdidas quando você fechar o programa.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>O Marshfield não consegue ler as configurações em %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Fórum de suporte:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Tutoriais em vídeo:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>O servidor proxy %1 solicita um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>O servidor %1 solicita um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome de usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Digite o texto</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Digite um nome ou clique em Cancelar.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert adiciona, F2 renomeia e Delete exclui o item selecionado.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Publicadores ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mês inicial:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>Número de me&amp;ses:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Publicadores a &amp;visitar por mês:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Publicador &amp;inicial:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Ano inicia&amp;l:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Adicione os anciãos e os publicadores que eles visitam.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>A&amp;nciãos ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Anciãos</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Adicionar ancião</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Editar ancião</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Excluir ancião</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Publicadores</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Adi&amp;cionar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Exclui&amp;r</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Adicionar publicador</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Editar publicador</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Excluir publicador</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Confi&amp;gurações do relatório ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 já está na lista. Adicionar %2 também?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Excluir %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Grupo de campo</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Dados do grupo ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>É servo &amp;ministerial</translation>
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
        <translation>A&amp;judante:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Famílias ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Família pastoreada &amp;por:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famílias</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert adiciona, F2 renomeia e Delete exclui a família selecionada.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Adicionar família</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Excluir família</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Editar família</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Família pastoreada por</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Excluir a família %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Download de arquivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tempo restante estimado:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Taxa de transferência:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>O servidor solicita um certificado de cliente: escolha o arquivo PEM que contém o certificado e a sua chave</translation>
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
        <translation>O arquivo é maior que o tamanho máximo permitido (%1); o download foi interrompido e o arquivo não foi mantido.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Idosos e enfermos</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Pastoreio</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Backup das configurações</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Restaurar configurações</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Sobre o Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>O Marshfield não consegue criar um arquivo de relatório em %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>A programação não pode ser gerada porque não foi possível ler as listas de visitas.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>O Marshfield não conseguiu reiniciar sozinho. Inicie-o novamente para trabalhar com as configurações restauradas.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>As páginas de ajuda não estão instaladas: o arquivo %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Nenhum programa para mostrar páginas da web foi encontrado. A ajuda está na pasta %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>I&amp;mportar nomes…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Exportar nomes…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Nome da congregação…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Não é possível iniciar a visualização do relatório. Instalar o Marshfield novamente restaura aquilo de que ela precisa.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Mover família</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>&amp;Grupo de campo de destino:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Família:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Grupo de campo de destino</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>O arquivo de configurações está truncado.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>O arquivo de configurações contém um texto em um formato que ele não pode ter.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>O arquivo de configurações contém um valor do tipo %1, que não existe em nenhum backup.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>O arquivo de configurações continua depois do seu último valor.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>O arquivo de configurações %1 é maior que qualquer backup.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Não é possível ler o arquivo de configurações %1. Verifique se ele existe e se você tem permissão para lê-lo.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Visualização do relatório</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Salvar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Não foi possível carregar o relatório %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>O modelo de relatório não transformou a programação em uma página.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Não foi possível gravar o arquivo PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>O arquivo PDF foi salvo como %1.

Não foi encontrado nenhum programa para mostrar arquivos PDF; abra-o com um programa de sua escolha.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Salvar cada &amp;folha como PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Enviar por &amp;e-mail…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Salvar cada folha como PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>%n arquivo PDF salvo em %1, um para cada folha da programação.</numerusform>
            <numerusform>%n arquivos PDF salvos em %1, um para cada folha da programação.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Não é possível criar a pasta %1; por isso, a programação não pode ser salva para ser enviada por e-mail.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>A programação foi salva como %1.

Não foi possível abrir nenhum programa de e-mail; anexe o arquivo a uma mensagem no programa que você usa para e-mail.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Adicionar grupo</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Editar grupo</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>E&amp;xcluir grupo</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Mover &amp;família</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Precisa de &amp;visita</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover para o &amp;início</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Configurações do &amp;relatório ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Mês inicial:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>Famílias &amp;por mês:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Grupos de campo ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Grupos de campo</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Espaço marca ou desmarca uma família; Enter edita o grupo.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Adicione um grupo de campo com Adicionar grupo e depois adicione as famílias dele.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Excluir o grupo %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>O navegador que mostra o relatório parou (código de saída %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Não foi possível preparar o layout do relatório para impressão.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Linha %1: um campo começa com aspas que nunca são fechadas.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Linha %1: um campo tem mais texto depois das aspas de fechamento. Coloque o campo inteiro entre as aspas.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>A linha %1 não é texto UTF-8. Salve o arquivo na planilha como CSV em UTF-8 e tente novamente.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Não há publicadores para distribuir entre os anciãos.

Adicione os publicadores que devem ser visitados e gere a programação novamente.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Importar nomes</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Nada foi importado.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportar nomes</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Os nomes foram salvos em %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Os nomes a importar são de publicadores ou de anciãos?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Quais nomes deseja exportar?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Publicadores</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Anciãos</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Anciãos a adicionar: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Publicadores a adicionar: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Já na lista, ignorados: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Novos grupos de campo: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Famílias a adicionar: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Já no seu grupo, ignoradas: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Arquivos CSV (*.csv *.CSV)</translation>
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
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Superintendente</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Ajudante</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>A linha %1 não tem nenhum nome na primeira coluna.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>A lista teria mais de %1 nomes.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>A linha %1 não indica nenhum grupo de campo.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>A linha %1 não indica nenhuma família.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Com a linha %1, haveria mais de %2 grupos de campo.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Com a linha %1, o grupo %2 teria mais de %3 famílias.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>%1 é grande demais para ser uma lista de nomes.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 é uma pasta, um pipe ou um dispositivo, não um arquivo de nomes.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Não é possível ler %1. Verifique se o arquivo existe e se você tem permissão para lê-lo.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>o dpkg-deb não terminou</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>o seu arquivo de controle não indica nenhuma versão Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>não é possível executar o dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>não é um pacote Debian</translation>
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
        <translation>O modelo de relatório demorou mais de %1 segundos e foi interrompido.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>O modelo de relatório precisou de mais de %1 MB de memória e foi interrompido.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>O relatório foi fechado antes de o navegador terminar.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Não foi possível carregar o relatório.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>O modelo de relatório não transformou a programação em uma página.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Não é possível mostrar o relatório</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Escolha outro estilo na página ou importe o modelo novamente e depois visualize outra vez.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Não foi possível criar o PDF do relatório.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Não foi possível ler o relatório %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Não foi possível criar o relatório.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Não foi possível preparar o layout do relatório para impressão.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>Nada foi salvo na pasta %1, porque não é possível gravar nela. Escolha outra pasta.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>O Marshfield não pode ser iniciado porque o disco que contém %1 está cheio. Libere espaço nele (esvazie a lixeira, remova arquivos de que não precisa mais) e inicie o Marshfield novamente.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>O Marshfield não pode ser iniciado porque está faltando o modelo de relatório %1 que vem com ele. Instale o Marshfield novamente e depois inicie-o.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>O Marshfield não pode ser iniciado porque não consegue colocar seus modelos de relatório no lugar (%1). Verifique se você tem permissão para gravar ali e inicie o Marshfield novamente.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Não foi possível gravar o arquivo %1. Verifique se há espaço no disco e se você tem permissão para gravar ali.</translation>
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
        <translation>Visitas a idosos e enfermos</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Visitas de pastoreio</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Data de emissão: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Superintendente</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Servo de grupo</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>do grupo %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Não foi possível ler as configurações para o backup.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>O arquivo ZIP contém mais arquivos do que um arquivo ZIP de configurações pode ter.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>O arquivo ZIP contém um arquivo grande demais para um arquivo ZIP de configurações (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Não foi possível restaurar as configurações do arquivo ZIP.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Descompactado, o arquivo ZIP ocupa mais do que um arquivo ZIP de configurações pode conter.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>O arquivo ZIP não contém configurações.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Não há espaço livre suficiente em %1 para descompactar o arquivo ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>O arquivo ZIP está danificado: %1 não tem o tamanho que indica.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Não foi possível pôr de lado o arquivo de configurações danificado.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>O arquivo de configurações danificado foi mantido como %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Nada foi restaurado, porque antes não foi possível salvar as configurações atuais.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Ainda não há configurações para fazer backup: nada foi inserido ou escolhido no Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Estes modelos foram deixados de fora porque são links para outros arquivos ou têm outros nomes em outro lugar: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Substituir as listas de visitas e os modelos atuais pelos do arquivo ZIP?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>As configurações foram restauradas, mas nem todos os modelos puderam ser colocados no lugar:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>As configurações de %1 foram restauradas. Se o Marshfield estiver em execução, ele precisa ser reiniciado para usá-las.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 foi deixado de fora: é um link para outro arquivo ou tem outros nomes em outro lugar.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>As configurações foram restauradas, mas nem todos os modelos puderam ser colocados no lugar:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Já existe um grupo chamado “%1”. Escolha outro nome.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>O grupo “%1” não existe mais.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>aqui o arquivo só pode ser lido</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Mês</translation>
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
        <translation>Observações</translation>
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
        <translation>Tem certeza de que deseja excluir o grupo selecionado?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Família:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Tem certeza de que deseja excluir a família selecionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Tem certeza de que deseja mover esta família para o início da lista?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grupo: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Servo de grupo: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Superintendente: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Ajudante: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Famílias: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Grupos de campo</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Configurações salvas no arquivo ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Especifique o arquivo ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>Arquivo ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Problema ao exportar as configurações!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Selecione o arquivo ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>O arquivo selecionado não é um arquivo ZIP de backup.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Problema ao importar as configurações!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Resolvendo nome: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Nome resolvido para %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Conectando a %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Redirecionando para %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Obtendo informações do arquivo</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Ocorreu um erro ao tentar baixar o arquivo. Erro: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Ocorreu um erro ao conectar ao servidor. Erro: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Não foi recebida uma resposta válida do servidor. Erro: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Não foi recebida uma resposta HTTP válida do servidor. Código de resposta: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Ocorreu um erro ao baixar o arquivo. Erro: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Concluído: %1% (%2 no total)</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Baixando o arquivo</translation>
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
        <translation>O arquivo “%1” já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Ocorreu um erro ao abrir o arquivo a ser baixado. Erro: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Cancelando a transferência</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Ocorreu um erro ao posicionar no final do arquivo a ser baixado. Erro: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>A versão mais recente (%0.2f) ainda não está disponível neste idioma.
Verifique novamente daqui a alguns dias.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>A atualização foi baixada. O programa será fechado e o programa de instalação será executado.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Há uma versão mais nova (%s) disponível para download.
Deseja baixar a nova versão agora?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>Você já tem a versão mais recente (%s) instalada.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Atualizações indisponíveis no momento; verifique novamente mais tarde. Ver o registro de erros?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Arquivos PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>O programa será fechado e reiniciado para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Ancião:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Publicador ou família:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Tem certeza de que deseja excluir o item selecionado?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Nome da congregação:</translation>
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
        <translation>Importar modelos de relatório</translation>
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
        <translation>O relatório %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>O relatório não indica nenhum modelo.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>O modelo de relatório %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Não é possível ler o modelo de relatório %1. Verifique se você tem permissão para lê-lo ou escolha outro estilo.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Não é possível ler o modelo de relatório %1: ele tem um erro na linha %2, coluna %3. Corrija o modelo ou escolha outro estilo.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>A atualização foi baixada, mas não instalada: %1. Só é instalada uma atualização que tenha a assinatura do desenvolvedor; por isso, ela foi excluída.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>As atualizações só são baixadas por HTTPS, e o site de atualizações não é um endereço https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>A entrada %1 das configurações gerais do computador não é uma chave pública Ed25519 (32 bytes em base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>A entrada %1 das configurações gerais do computador não é um número de bytes.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>não é possível ler a sua versão: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>o pacote é a versão %1, e não a %2 que foi oferecida</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>o pacote é a versão %1, que não é mais recente que a %2 em execução</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>O arquivo de versão tem mais de %1 KiB; por isso, não foi lido.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>A atualização foi baixada, mas não instalada: %1. Só é instalada a versão que foi oferecida, e só se for mais recente que a versão em execução; por isso, ela foi excluída.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>não foi possível baixar a sua assinatura</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>a sua assinatura não corresponde</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>não foi possível colocá-la no lugar</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>A atualização foi baixada e verificada, mas nenhum programa aqui abre pacotes Debian. Ela está em %1.

Para instalá-la, abra um terminal e digite:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Não foi possível baixar a atualização de %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Atualizações indisponíveis no momento; verifique novamente mais tarde.</translation>
    </message>
</context>
</TS>
