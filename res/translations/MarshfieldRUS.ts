<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield не может сохранить настройки в %1. Изменения, внесённые сейчас, будут потеряны после закрытия программы.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield не может прочитать настройки из %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Все права защищены.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Форум поддержки:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Видеоуроки:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лицензия</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Прокси-сервер %1 запрашивает имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Сервер %1 запрашивает имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Введите имя или нажмите «Отмена».</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert — добавить, F2 — переименовать, Delete — удалить выбранную запись.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>До&amp;бавить</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Возвещатели ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Начать с &amp;месяца:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Число месяцев:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Сколько возвещателей посещать &amp;ежемесячно:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>&amp;Начать с возвещателя:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>&amp;Год:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Добавьте старейшин и возвещателей, которых они посещают.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>Ста&amp;рейшины ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Старейшины</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Добавить старейшину</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Изменить старейшину</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Удалить старейшину</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Возвещатели</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Доб&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Измени&amp;ть</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>У&amp;далить</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Добавить возвещателя</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Изменить возвещателя</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Удалить возвещателя</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Настройки &amp;отчёта ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 уже есть в списке. Всё равно добавить %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Удалить %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Группа проповеднического служения</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Сведения о группе ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Служебный помощник</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Надзиратель:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Помощник:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>Се&amp;мьи ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Семью п&amp;осещает:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Семьи</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert — добавить, F2 — переименовать, Delete — удалить выбранную семью.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Добавить семью</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Удалить семью</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Изменить семью</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Семью посещает</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Удалить семью %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Примерное оставшееся время:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Скорость передачи:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Сервер запрашивает сертификат клиента: выберите файл PEM с сертификатом и его ключом</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Сертификаты (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Файл больше допустимых %1; загрузка прервана, и файл не сохранён.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Пожилые и немощные</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Пастырские посещения</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Резервная копия настроек</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Восстановить настройки</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;О программе Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield не может создать файл отчёта в %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Не удаётся составить расписание, так как не удалось прочитать списки посещений.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield не удалось самостоятельно перезапуститься. Запустите его снова, чтобы работать с восстановленными настройками.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Страницы справки не установлены: файл %1 не найден.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Не найдена программа для просмотра веб-страниц. Справка находится в папке %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Импорт имён…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Экспорт имён…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Название собрания…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Не удаётся открыть просмотр отчёта. Повторная установка Marshfield вернёт на место всё, что для него нужно.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Перевести семью</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Перевести в &amp;группу:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Семья:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семья</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Перевести в группу</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Файл настроек преждевременно обрывается.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Файл настроек содержит текст в форме, которой у него быть не может.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Файл настроек содержит значение типа %1, которого нет ни в одной резервной копии.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Файл настроек продолжается после своего последнего значения.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Файл настроек %1 больше любой резервной копии.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Не удалось прочитать файл настроек %1. Проверьте, есть ли он на месте и разрешено ли вам его читать.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Просмотр отчёта</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Предварительный просмотр</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Сохранить как PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Не удалось загрузить отчёт %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Шаблон отчёта не сформировал страницу из расписания.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Не удалось записать PDF-файл %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF-файл сохранён как %1.

Программа для просмотра PDF-файлов не найдена; откройте его в программе по своему выбору.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Сохранить &amp;каждый лист как PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>&amp;Отправить по электронной почте…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Сохранить каждый лист как PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>В папке %1 сохранён %n PDF-файл — по одному на каждый лист расписания.</numerusform>
            <numerusform>В папке %1 сохранено %n PDF-файла — по одному на каждый лист расписания.</numerusform>
            <numerusform>В папке %1 сохранено %n PDF-файлов — по одному на каждый лист расписания.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Не удаётся создать папку %1, поэтому расписание нельзя сохранить для отправки по электронной почте.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Расписание сохранено как %1.

Не удалось открыть почтовую программу; вложите этот файл в письмо в программе, которой вы пользуетесь для электронной почты.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Добавить группу</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Изменить группу</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Удалить группу</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Перевести с&amp;емью</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Требуется посещение</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>В &amp;начало</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Вни&amp;з</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Настройки &amp;отчёта ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Начать с &amp;месяца:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;Число семей в месяц:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Группы проповеднического служения ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Группы проповеднического служения</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Пробел — отметить семью или снять отметку; Enter — изменить группу.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Добавьте группу проповеднического служения кнопкой «Добавить группу», затем добавьте её семьи.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Удалить группу %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Браузер, показывающий отчёт, завершил работу (код выхода %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Не удалось подготовить отчёт к печати.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Строка %1: поле начинается с кавычки, которая нигде не закрывается.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Строка %1: в поле есть текст после закрывающей кавычки. Заключите всё поле в кавычки.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Строка %1 не является текстом в кодировке UTF-8. Сохраните файл из электронной таблицы как CSV в кодировке UTF-8 и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Нет возвещателей, которых можно распределить между старейшинами.

Добавьте возвещателей, которых нужно посетить, и снова составьте расписание.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Импорт имён</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Экспорт имён</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Имена сохранены в файл %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Импортируемые имена — это возвещатели или старейшины?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Какие имена вы хотите экспортировать?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Возвещатели</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Старейшины</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Будет добавлено старейшин: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Будет добавлено возвещателей: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Уже есть в списке, пропущено: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Новых групп проповеднического служения: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Будет добавлено семей: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Уже есть в своей группе, пропущено: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Файлы CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семья</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Надзиратель</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>В первом столбце строки %1 нет имени.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>В списке было бы больше %1 имён.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>В строке %1 не указана группа проповеднического служения.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>В строке %1 не указана семья.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Из-за строки %1 групп проповеднического служения стало бы больше %2.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Из-за строки %1 в группе «%2» стало бы больше %3 семей.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Файл %1 слишком велик для списка имён.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 — это папка, канал или устройство, а не файл с именами.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Не удалось прочитать %1. Проверьте, есть ли файл на месте и разрешено ли вам его читать.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb не завершил работу</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>в его управляющем файле не указана версия Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>не удаётся запустить dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>это не пакет Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Шаблон отчёта превысил ограничение времени (%1 с) и был остановлен.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Шаблону отчёта потребовалось более %1 МБ памяти, и он был остановлен.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Отчёт был закрыт до того, как браузер закончил работу.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Не удалось загрузить отчёт.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Шаблон отчёта не сформировал страницу из расписания.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Невозможно показать отчёт</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Выберите на странице другой стиль или снова импортируйте шаблон, а затем повторите просмотр.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Не удалось создать PDF отчёта.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Не удалось прочитать отчёт %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Не удалось создать отчёт.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Не удалось подготовить отчёт к печати.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>В папке %1 ничего не сохранено, потому что в неё нельзя записывать. Выберите другую папку.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield не может запуститься, потому что диск, на котором находится %1, заполнен. Освободите на нём место (очистите корзину, удалите ненужные файлы) и снова запустите Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield не может запуститься, потому что отсутствует входящий в его состав шаблон отчёта %1. Установите Marshfield заново и запустите его.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield не может запуститься, потому что не может разместить свои шаблоны отчётов (%1). Проверьте, разрешена ли вам запись туда, и снова запустите Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Не удалось записать файл %1. Проверьте, есть ли место на диске и разрешена ли вам запись туда.</translation>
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
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Elderly &amp; Infirm Visits</source>
        <translation>Посещения пожилых и немощных</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Пастырские посещения</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Дата составления: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Надзиратель</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Служебный помощник</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>из группы %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Не удалось прочитать настройки для резервной копии.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Архив содержит больше файлов, чем может быть в архиве настроек.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Архив содержит файл, размер которого больше допустимого для архива настроек (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Не удалось восстановить настройки из архива.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>В распакованном виде архив больше, чем может вместить архив настроек.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>В архиве нет настроек.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>В %1 недостаточно свободного места, чтобы распаковать архив.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Архив повреждён: размер %1 не совпадает с указанным.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Не удалось отложить повреждённый файл настроек в сторону.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Повреждённый файл настроек сохранён как %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Ничего не восстановлено, так как не удалось предварительно сохранить текущие настройки.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Пока нечего сохранять в резервную копию: в Marshfield ещё ничего не введено и не выбрано.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Эти шаблоны пропущены, так как они являются ссылками на другие файлы или имеют другие имена в другом месте: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Заменить текущие списки посещений и шаблоны теми, что находятся в архиве?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Настройки восстановлены, но не все шаблоны удалось поместить на место:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Настройки из %1 восстановлены. Запущенный Marshfield нужно перезапустить, чтобы он их использовал.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>Файл %1 пропущен: это ссылка на другой файл, или у него есть другие имена в другом месте.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Настройки восстановлены, но не все шаблоны удалось поместить на место:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Группа с названием «%1» уже существует. Выберите другое название.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Группа «%1» больше не существует.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>здесь файл можно только читать</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Неделя 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Неделя 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Неделя 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Неделя 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Неделя 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Вы действительно хотите удалить выбранную группу?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Семья:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Вы действительно хотите удалить выбранную семью?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Вы действительно хотите переместить эту семью в начало списка?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Группа: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Служебный помощник: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Надзиратель: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Помощник: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Семей: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Группы проповеднического служения</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Настройки сохранены в ZIP-файл.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Укажите ZIP-архив:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-архив (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Ошибка при экспорте настроек.</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Выберите ZIP-архив:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Выбранный файл не является ZIP-архивом резервной копии.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Ошибка при импорте настроек.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 с %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Разрешение имени: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Имя разрешено в %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Подключение к %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Перенаправление на %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Получение сведений о файле</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Ошибка при попытке загрузить файл: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Ошибка при подключении к серверу: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Не получен корректный ответ от сервера, ошибка: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Не получен корректный HTTP-ответ от сервера, код ответа: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Ошибка при загрузке файла: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Выполнено %1% из %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Получение файла</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (скопировано %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 байт/с</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 КБ/с</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>Файл «%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Ошибка при открытии загружаемого файла: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Прерывание передачи</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Ошибка при переходе в конец загружаемого файла: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Последняя версия (%0.2f) пока недоступна на этом языке.
Попробуйте проверить снова через несколько дней.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Обновление загружено. Сейчас программа закроется и запустит программу установки.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Доступна новая версия (%s).
Загрузить её сейчас?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>У вас уже установлена последняя версия (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Обновления сейчас недоступны, проверьте позже. Показать журнал ошибок?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Файлы PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Сейчас программа закроется и перезапустится, чтобы изменения вступили в силу.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Старейшина:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Возвещатель или семья:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Вы действительно хотите удалить выбранную запись?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Название собрания:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>Сти&amp;ль:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Импортировать шаблоны отчётов</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Отчёт %1 не найден.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>В отчёте не указан шаблон.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Шаблон отчёта %1 не найден.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Не удалось прочитать шаблон отчёта %1. Проверьте, разрешено ли вам его читать, или выберите другой стиль.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Не удалось прочитать шаблон отчёта %1: в нём ошибка в строке %2, столбце %3. Исправьте шаблон или выберите другой стиль.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Обновление загружено, но не установлено: %1. Устанавливается только обновление с подписью разработчика, поэтому оно удалено.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Обновления загружаются только по HTTPS, а адрес сайта обновлений не является адресом https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>%1 в общесистемных настройках не является открытым ключом Ed25519 (32 байта в base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>%1 в общесистемных настройках не является числом байтов.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>не удаётся прочитать его версию: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>пакет имеет версию %1, а не предложенную %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>пакет имеет версию %1, которая не новее работающей версии %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Файл версии больше %1 KiB, поэтому он не был прочитан.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Обновление загружено, но не установлено: %1. Устанавливается только предложенная версия и только если она новее работающей, поэтому оно удалено.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>не удалось загрузить его подпись</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>его подпись не совпадает</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>его не удалось поместить на место</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Обновление загружено и проверено, но здесь нет программы, которая открывает пакеты Debian. Это файл %1.

Чтобы установить его, откройте терминал и введите:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Не удалось загрузить обновление с %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Обновления сейчас недоступны, проверьте позже.</translation>
    </message>
</context>
</TS>
