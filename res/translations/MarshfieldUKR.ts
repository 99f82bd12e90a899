<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield не може зберегти налаштування в %1. Зміни, які ви зараз внесете, буде втрачено після закриття програми.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield не може прочитати налаштування з %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Про програму %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Copyright © %1 BrambleWare. Усі права захищено.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Вебсайт:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Форум підтримки:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Відеоуроки:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Ліцензія</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>Проксі-сервер %1 запитує ім’я користувача і пароль.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>Сервер %1 запитує ім’я користувача і пароль.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Ім’я користувача:</translation>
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
        <translation>Введіть текст</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Введіть ім’я або натисніть «Скасувати».</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert — додати, F2 — перейменувати, Delete — вилучити вибраний запис.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Дод&amp;ати</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Редагувати</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>В&amp;існики ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Почати з &amp;місяця:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Кількість місяців:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Скільки вісників відвідувати &amp;щомісяця:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>Почати з &amp;вісника:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Рік п&amp;очатку:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>Додайте старійшин і вісників, яких вони відвідують.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>&amp;Старійшини ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>Старійшини</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>Додати старійшину</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>Редагувати старійшину</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>Вилучити старійшину</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Вісники</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Дода&amp;ти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Р&amp;едагувати</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Вилу&amp;чити</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Додати вісника</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Редагувати вісника</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Вилучити вісника</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Налаштування &amp;звіту ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 вже є у списку. Додати також %2?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Вилучити %1?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Група проповідницького служіння</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Дані групи ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Служитель-помічник</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Група:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>&amp;Наглядач:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Помічник:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>С&amp;ім’ї ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Дод&amp;ати</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагувати</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Сім’ю &amp;відвідує:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Сім’ї</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert додає, F2 перейменовує, а Delete вилучає вибрану сім’ю.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Додати сім’ю</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Вилучити сім’ю</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Редагувати сім’ю</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Сім’ю відвідує</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>Вилучити сім’ю %1?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Завантаження файлу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Орієнтовний час, що залишився:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Швидкість передачі:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Сервер запитує сертифікат клієнта: виберіть файл PEM із сертифікатом і його ключем</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Сертифікати (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Файл більший за допустимий розмір (%1); завантаження зупинено, а файл не збережено.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Літні та немічні</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Пастирські відвідини</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Резервна копія налаштувань</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>&amp;Відновити налаштування</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>Пр&amp;о програму Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Перевірити о&amp;новлення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield не може створити файл звіту в %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Не вдається скласти розклад, бо не вдалося прочитати списки відвідин.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield не вдалося самостійно перезапуститися. Запустіть його знову, щоб працювати з відновленими налаштуваннями.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Сторінки довідки не встановлено: файл %1 не знайдено.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Не знайдено програми для перегляду вебсторінок. Довідка міститься в папці %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Імпортувати імена…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>&amp;Експортувати імена…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>Назва &amp;збору…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Не вдається відкрити перегляд звіту. Повторне встановлення Marshfield поверне на місце все, що для нього потрібно.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Перевести сім’ю</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Перевести до &amp;групи:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Сім’я:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Сім’я</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Група проповідницького служіння, до якої перевести</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Файл налаштувань передчасно обривається.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Файл налаштувань містить текст у формі, якої він не може мати.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Файл налаштувань містить значення типу %1, якого немає в жодній резервній копії.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Файл налаштувань продовжується після свого останнього значення.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Файл налаштувань %1 більший за будь-яку резервну копію.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Не вдалося прочитати файл налаштувань %1. Перевірте, чи він на місці і чи маєте ви право його читати.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Перегляд звіту</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Попередній перегляд</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Зберегти як PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Не вдалося завантажити звіт %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Шаблон звіту не сформував сторінку з розкладу.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Не вдалося записати PDF-файл %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF-файл збережено як %1.

Не знайдено програми для перегляду PDF-файлів; відкрийте його в програмі на свій вибір.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>Зберегти &amp;кожен аркуш як PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>Надіслати &amp;електронною поштою…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Розклад</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Зберегти кожен аркуш як PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>У папці %1 збережено %n PDF-файл, по одному для кожного аркуша розкладу.</numerusform>
            <numerusform>У папці %1 збережено %n PDF-файли, по одному для кожного аркуша розкладу.</numerusform>
            <numerusform>У папці %1 збережено %n PDF-файлів, по одному для кожного аркуша розкладу.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>Не вдалося створити папку %1, тому розклад не можна зберегти для надсилання електронною поштою.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Розклад збережено як %1.

Не вдалося відкрити поштову програму; долучіть файл до листа в програмі, якою ви користуєтеся для електронної пошти.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>Дод&amp;ати групу</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>&amp;Редагувати групу</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>В&amp;илучити групу</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>Перевести &amp;сім’ю</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>Потребує &amp;відвідин</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>На по&amp;чаток</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Угору</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Налаштування &amp;звіту ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>Почати з &amp;місяця:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;Кількість сімей на місяць:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>&amp;Групи проповідницького служіння ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Групи проповідницького служіння</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Пробіл позначає сім’ю або знімає позначку; Enter відкриває редагування групи.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Додайте групу проповідницького служіння кнопкою «Додати групу», а потім додайте її сім’ї.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>Вилучити групу %1?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Браузер, що показує звіт, завершив роботу (код виходу %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Не вдалося підготувати звіт до друку.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Виділити &amp;все</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Рядок %1: поле починається з лапок, які ніде не закрито.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Рядок %1: у полі є текст після закривних лапок. Візьміть усе поле в лапки.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Рядок %1 не є текстом у кодуванні UTF-8. Збережіть файл в електронній таблиці як CSV у кодуванні UTF-8 і спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>Немає вісників, яких можна розподілити між старійшинами.

Додайте вісників, яких треба відвідати, і знову складіть розклад.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>Імпортувати імена</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Експортувати імена</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>Імена збережено у файлі %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>Імена для імпорту — це вісники чи старійшини?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Які імена експортувати?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Вісники</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>&amp;Старійшини</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Буде додано старійшин: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Буде додано вісників: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Уже в списку, пропущено: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Нових груп проповідницького служіння: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Буде додано сімей: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Уже у своїй групі, пропущено: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Файли CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Сім’я</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Наглядач</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Помічник</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>У рядку %1 немає імені в першому стовпці.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>У списку було б понад %1 імен.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>У рядку %1 не вказано групи проповідницького служіння.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>У рядку %1 не вказано сім’ї.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Через рядок %1 груп проповідницького служіння стало б понад %2.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Через рядок %1 у групі %2 стало б понад %3 сімей.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Файл %1 завеликий для списку імен.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>%1 — це папка, канал або пристрій, а не файл з іменами.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Не вдалося прочитати %1. Перевірте, чи файл на місці і чи маєте ви право його читати.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb не завершив роботу</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>його файл control не містить версії Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>не вдається запустити dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>це не пакет Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Шаблон звіту перевищив обмеження часу (%1 с), і його було зупинено.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Шаблону звіту знадобилося понад %1 МБ пам’яті, і його було зупинено.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Звіт закрито раніше, ніж браузер завершив роботу.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Не вдалося завантажити звіт.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Шаблон звіту не сформував сторінку з розкладу.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Неможливо показати звіт</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Виберіть на сторінці інший стиль або знову імпортуйте шаблон, а потім повторіть перегляд.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Не вдалося створити PDF-файл звіту.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Не вдалося прочитати звіт %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Не вдалося створити звіт.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Не вдалося підготувати звіт до друку.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>У папці %1 нічого не збережено, бо до неї неможливо записувати. Виберіть іншу папку.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield не може запуститися, бо диск, на якому розташовано %1, заповнений. Звільніть на ньому місце (очистіть смітник, вилучіть непотрібні файли), а потім знову запустіть Marshfield.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield не може запуститися, бо бракує шаблону звіту %1, який постачається разом із програмою. Встановіть Marshfield знову, а потім запустіть його.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield не може запуститися, бо не може розмістити свої шаблони звітів (%1). Перевірте, чи маєте ви право запису туди, а потім знову запустіть Marshfield.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Не вдалося записати файл %1. Перевірте, чи є місце на диску і чи маєте ви право запису туди.</translation>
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
        <translation>Відвідини літніх та немічних</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Пастирські відвідини</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Дата видачі: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Наглядач</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Служитель-помічник</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>з групи %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Не вдалося прочитати налаштування для резервної копії.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Архів містить більше файлів, ніж може мати архів налаштувань.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Архів містить файл, більший, ніж допускає архів налаштувань (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Не вдалося відновити налаштування з архіву.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Після розпакування архів займає більше, ніж може вмістити архів налаштувань.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Архів не містить налаштувань.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>У %1 недостатньо вільного місця, щоб розпакувати архів.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Архів пошкоджено: розмір %1 не відповідає заявленому.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Не вдалося відкласти вбік пошкоджений файл налаштувань.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Пошкоджений файл налаштувань збережено як %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Нічого не відновлено, бо спершу не вдалося зберегти поточні налаштування.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Ще немає налаштувань для резервної копії: у Marshfield нічого не введено й не вибрано.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Ці шаблони пропущено, бо вони є посиланнями на інші файли або мають інші імена деінде: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Замінити поточні списки відвідин і шаблони тими, що в архіві?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Налаштування відновлено, але не всі шаблони вдалося розмістити на місці:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Налаштування з %1 відновлено. Запущений Marshfield треба перезапустити, щоб він їх використовував.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 пропущено: це посилання на інший файл, або файл має інші імена деінде.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Налаштування відновлено, але не всі шаблони вдалося розмістити на місці:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>Група з назвою «%1» вже існує. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>Групи «%1» більше не існує.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>тут файл можна лише читати</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>Тиждень 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>Тиждень 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>Тиждень 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>Тиждень 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>Тиждень 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Ви справді хочете вилучити вибрану групу?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Сім’я:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Ви справді хочете вилучити вибрану сім’ю?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Ви справді хочете перемістити цю сім’ю на початок списку?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Група: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Служитель-помічник: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Наглядач: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Помічник: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Сімей: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Групи проповідницького служіння</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Налаштування збережено у ZIP-файл.</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>Вкажіть ZIP-архів:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP-архів (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Помилка під час експорту налаштувань.</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>Виберіть ZIP-архів:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Вибраний файл не є ZIP-архівом резервної копії.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Помилка під час імпорту налаштувань.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>З’єднано з %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Визначення імені: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Ім’я визначено як %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>З’єднання з %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Переспрямування на %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Отримання відомостей про файл</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Помилка під час спроби завантажити файл: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Помилка під час з’єднання з сервером: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Не отримано коректної відповіді від сервера, помилка: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Не отримано коректної HTTP-відповіді від сервера, код відповіді: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Помилка під час завантаження файлу: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>Виконано %1% з %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Отримання файлу</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 Б</translation>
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
        <translation>%1 (скопійовано %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 Б/с</translation>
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
        <translation>Файл «%1» вже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>Помилка під час відкриття файлу, що завантажується: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Переривання передачі</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>Помилка під час переходу в кінець файлу, що завантажується: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>Найновіша версія (%0.2f) ще недоступна цією мовою.
Спробуйте перевірити знову через кілька днів.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Оновлення завантажено. Зараз програма закриється і запустить програму встановлення.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>Доступна новіша версія (%s).
Завантажити її зараз?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>У вас уже встановлено найновішу версію (%s).</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Оновлення зараз недоступні, перевірте пізніше. Переглянути журнал помилок?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>Файли PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Зараз програма закриється і перезапуститься, щоб зміни набули чинності.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>Старійшина:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Вісник або сім’я:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Ви справді хочете вилучити вибраний запис?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Назва збору:</translation>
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
        <translation>Імпортувати шаблони звітів</translation>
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
        <translation>Звіт %1 не знайдено.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>У звіті не вказано шаблону.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Шаблон звіту %1 не знайдено.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Не вдалося прочитати шаблон звіту %1. Перевірте, чи маєте ви право його читати, або виберіть інший стиль.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Не вдалося прочитати шаблон звіту %1: у ньому помилка в рядку %2, стовпці %3. Виправте шаблон або виберіть інший стиль.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Оновлення завантажено, але не встановлено: %1. Встановлюється лише оновлення з підписом розробника, тому його вилучено.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Оновлення завантажуються лише через HTTPS, а адреса сайту оновлень не є адресою https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>Параметр %1 у налаштуваннях для всього комп’ютера не є відкритим ключем Ed25519 (32 байти в base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>Параметр %1 у налаштуваннях для всього комп’ютера не є кількістю байтів.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>не вдається прочитати його версію: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>пакет має версію %1, а не запропоновану %2</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>пакет має версію %1, яка не новіша за запущену %2</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Файл версії більший за %1 KiB, тому його не прочитано.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Оновлення завантажено, але не встановлено: %1. Встановлюється лише запропонована версія і лише тоді, коли вона новіша за запущену, тому його вилучено.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>не вдалося завантажити його підпис</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>його підпис не збігається</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>не вдалося розмістити його на місці</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Оновлення завантажено й перевірено, але тут немає програми, яка відкриває пакети Debian. Воно розташоване в %1.

Щоб установити його, відкрийте термінал і введіть:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Не вдалося завантажити оновлення з %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Оновлення зараз недоступні, перевірте пізніше.</translation>
    </message>
</context>
</TS>
