<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>لا يستطيع Marshfield حفظ إعداداته في %1. ستضيع التغييرات التي تجريها الآن عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>لا يستطيع Marshfield قراءة إعداداته من %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>حقوق النشر © %1 BrambleWare. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>موقع الويب:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>منتدى الدعم:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>دروس الفيديو:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>الترخيص</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>يطلب الخادم الوكيل %1 اسم مستخدم وكلمة مرور.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>يطلب الخادم %1 اسم مستخدم وكلمة مرور.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;اسم المستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>كلمة المرو&amp;ر:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>إدخال نص</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>اكتب اسمًا، أو اضغط إلغاء.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>المفتاح Insert يضيف، وF2 يعيد التسمية، وDelete يحذف العنصر المحدد.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>عدّ&amp;ل</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>الناشرو&amp;ن ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>شهر البد&amp;ء:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>عدد &amp;الأشهر:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>الناشرون المطلوب &amp;زيارتهم كل شهر:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>أ&amp;ول ناشر:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>العا&amp;م:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>أضف الشيوخ والناشرين الذين يزورونهم.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>الشيو&amp;خ ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>الشيوخ</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>حذ&amp;ف</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>إضافة شيخ</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>تعديل شيخ</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>حذف شيخ</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>الناشرون</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>إدرا&amp;ج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>حرّر (&amp;ح)</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;أزل</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>إضافة ناشر</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>تعديل ناشر</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>حذف ناشر</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>إعدا&amp;دات التقرير ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 موجود في القائمة بالفعل. هل تضيف %2 أيضًا؟</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>هل تريد حذف %1؟</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>فريق خدمة الحقل</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>تفاصيل الفريق ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>خا&amp;دم مساعد</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;الفريق:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>ناظر&amp;ه:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>معا&amp;ونه:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>العائلا&amp;ت ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>حذ&amp;ف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>عدّ&amp;ل</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>&amp;راعي العائلة:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>العائلات</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>المفتاح Insert يضيف، وF2 يعيد التسمية، وDelete يحذف العائلة المحددة.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>إضافة عائلة</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>حذف عائلة</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>تعديل عائلة</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>راعي العائلة</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>هل تريد حذف العائلة %1؟</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>تنزيل ملف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>الوقت المتبقي المقدّر:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>معدل النقل:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>يطلب الخادم شهادة عميل: اختر ملف PEM الذي يحتوي على الشهادة ومفتاحها</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>شهادات (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>حجم الملف أكبر من الحد المسموح به (%1)؛ لذا أُوقف التنزيل ولم يُحتفظ بالملف.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>المسنون والمرضى</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>الرعاية</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>خيا&amp;رات</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>نسخ الإعدا&amp;دات احتياطيًا</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>استعاد&amp;ة الإعدادات</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;اللغة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>حو&amp;ل Marshfield ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>فحص &amp;وجود تحديثات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>لا يستطيع Marshfield إنشاء ملف تقرير في %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>لا يمكن إنشاء الجدول، لأنه تعذّرت قراءة قوائم الزيارات.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>تعذّر على Marshfield أن يعيد تشغيل نفسه. شغّله مرة أخرى للعمل بالإعدادات المستعادة.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>صفحات التعليمات غير مثبّتة: تعذّر العثور على %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>تعذّر العثور على برنامج لعرض صفحات الويب. التعليمات موجودة في المجلد %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>استيراد &amp;أسماء…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>تصدير أسما&amp;ء…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;إدخال اسم الجماعة…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>تعذّر بدء معاينة التقرير. تثبيت Marshfield مرة أخرى يعيد ما تحتاج إليه.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>نقل العائلة</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>نقل &amp;إلى فريق خدمة الحقل:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>العائلة:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>العائلة</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>نقل إلى فريق خدمة الحقل</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>ملف الإعدادات مبتور.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>يحتوي ملف الإعدادات على نص بصيغة لا يمكن أن تكون فيه.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>يحتوي ملف الإعدادات على قيمة من النوع %1، وهو نوع لا يوجد في أي نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>يستمر ملف الإعدادات بعد آخر قيمة فيه.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>ملف الإعدادات %1 أكبر من أي نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1. تحقق من وجوده ومن أن لديك إذنًا بقراءته.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>معاينة التقرير</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>معاينة &amp;الطباعة</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>حفظ &amp;إلى ملف PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>تعذّر تحميل التقرير %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>لم يحوّل قالب التقرير الجدول إلى صفحة.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>تعذّرت كتابة ملف PDF %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>تم حفظ ملف PDF باسم %1.

لم يُعثر على برنامج لعرض ملفات PDF؛ افتحه باستخدام برنامج من اختيارك.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>حفظ كل &amp;ورقة في ملف PDF…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>إ&amp;رسال بالبريد الإلكتروني…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>حفظ كل ورقة في ملف PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>تم حفظ %n ملف PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
            <numerusform>تم حفظ %n ملف PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
            <numerusform>تم حفظ %n ملفَّي PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
            <numerusform>تم حفظ %n ملفات PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
            <numerusform>تم حفظ %n ملفًا بتنسيق PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
            <numerusform>تم حفظ %n ملف PDF في %1، ملف لكل ورقة من أوراق الجدول.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>تعذّر إنشاء المجلد %1، لذا لا يمكن حفظ الجدول لإرساله بالبريد الإلكتروني.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>تم حفظ الجدول باسم %1.

تعذّر فتح برنامج للبريد الإلكتروني؛ أرفق الملف برسالة في البرنامج الذي تستخدمه للبريد الإلكتروني.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;إضافة فريق</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>عدّ&amp;ل الفريق</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>حذ&amp;ف الفريق</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>نقل العائلة لفريق &amp;آخر</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>بحاجة إلى &amp;زيارة</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>نقل إلى أ&amp;ول القائمة</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل خطوة إلى &amp;أعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>نقل خطو&amp;ة إلى أسفل</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>إعدا&amp;دات التقرير ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>شهر البد&amp;ء:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;العائلات شهريًا:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>فر&amp;ق خدمة الحقل ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>فرق خدمة الحقل</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>المسافة تحدد العائلة أو تلغي تحديدها، وEnter يعدّل الفريق.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>أضف فريق خدمة حقل بالزر «إضافة فريق»، ثم أضف عائلاته.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>هل تريد حذف الفريق %1؟</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>توقف المتصفح الذي يعرض التقرير (رمز الخروج %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>تعذّر تنسيق التقرير للطباعة.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ (&amp;ن)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد &amp;الكل</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>السطر %1: يبدأ حقل بعلامة اقتباس لا تُغلق أبدًا.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>السطر %1: يحتوي حقل على نص إضافي بعد علامة الاقتباس التي تغلقه. ضع الحقل كله بين علامتي اقتباس.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>السطر %1 ليس نصًا بترميز UTF-8. احفظ الملف من برنامج جداول البيانات بصيغة CSV بترميز UTF-8 ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>لا يوجد ناشرون لتوزيعهم على الشيوخ.

أضف الناشرين الذين ستتم زيارتهم، ثم أنشئ الجدول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>استيراد أسماء</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

لم يُستورد أي شيء.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>تصدير أسماء</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>تم حفظ الأسماء في %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>هل الأسماء المراد استيرادها لناشرين أم لشيوخ؟</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>ما الأسماء التي تريد تصديرها؟</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>الناشرو&amp;ن</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>الشيو&amp;خ</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>الشيوخ المطلوب إضافتهم: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>الناشرون المطلوب إضافتهم: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>موجودة في القائمة، تم تخطيها: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>فرق خدمة الحقل الجديدة: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>العائلات المطلوب إضافتها: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>موجودة في فريقها، تم تخطيها: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>ملفات CSV (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>الفريق</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>العائلة</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>الناظر</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>المساعد</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>لا يحتوي السطر %1 على اسم في عموده الأول.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>سيتجاوز عدد الأسماء في القائمة %1.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>لا يذكر السطر %1 أي فريق من فرق خدمة الحقل.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>لا يذكر السطر %1 أي عائلة.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>سيجعل السطر %1 عدد فرق خدمة الحقل يتجاوز %2.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>سيجعل السطر %1 عدد عائلات الفريق «%2» يتجاوز %3.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>الملف %1 أكبر من أن يكون قائمة أسماء.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>العنصر %1 مجلد أو أنبوب أو جهاز، وليس ملف أسماء.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>تعذّرت قراءة %1. تحقق من وجود الملف ومن أن لديك إذنًا بقراءته.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>لم ينتهِ dpkg-deb من عمله</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>لا يذكر ملف التحكم الخاص به إصدار Debian</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>تعذّر تشغيل dpkg-deb</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>ليس حزمة Debian</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>استغرق قالب التقرير أكثر من %1 ثانية، فتم إيقافه.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>احتاج قالب التقرير إلى أكثر من %1 ميغابايت من الذاكرة، فتم إيقافه.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>أُغلق التقرير قبل أن ينتهي المتصفح من عمله.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>تعذّر تحميل التقرير.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>لم يحوّل قالب التقرير الجدول إلى صفحة.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>لا يمكن عرض التقرير</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>اختر نمطًا آخر في الصفحة، أو استورد القالب مرة أخرى، ثم عاين التقرير من جديد.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>تعذّر إنشاء ملف PDF للتقرير.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>تعذّرت قراءة التقرير %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>تعذّر إنشاء التقرير.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>تعذّر تنسيق التقرير للطباعة.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>لم يُحفظ شيء في المجلد %1 لأنه لا يمكن الكتابة فيه. اختر مجلدًا آخر.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>لا يمكن تشغيل Marshfield لأن القرص الذي يحوي %1 ممتلئ. وفّر مساحة عليه (أفرغ سلة المحذوفات، واحذف الملفات التي لم تعد تحتاج إليها)، ثم شغّل Marshfield مرة أخرى.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>لا يمكن تشغيل Marshfield لأن قالب التقرير %1 المرفق به مفقود. ثبّت Marshfield مرة أخرى، ثم شغّله.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>لا يمكن تشغيل Marshfield لأنه لا يستطيع وضع قوالب التقارير في مكانها (%1). تحقق من أن لديك إذنًا بالكتابة هناك، ثم شغّل Marshfield مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>تعذّرت كتابة الملف %1. تحقق من وجود مساحة كافية على القرص ومن أن لديك إذنًا بالكتابة هناك.</translation>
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
        <translation>زيارات المسنين والمرضى</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>الزيارات الرعائية</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>تاريخ الإصدار: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>الناظر</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>خادم الفريق</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>من فريق %1</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>تعذّرت قراءة الإعدادات لإنشاء النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>يحتوي الأرشيف على ملفات أكثر مما يمكن أن يحتويه أرشيف الإعدادات.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>يحتوي الأرشيف على ملف أكبر مما يمكن أن يحتويه أرشيف الإعدادات (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>تعذّرت استعادة الإعدادات من الأرشيف.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>حجم الأرشيف بعد فك ضغطه أكبر مما يمكن أن يحتويه أرشيف الإعدادات.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>لا يحتوي الأرشيف على أي إعدادات.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>لا توجد مساحة خالية كافية في %1 لفك ضغط الأرشيف.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>الأرشيف تالف: حجم %1 ليس الحجم المذكور له.</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>تعذّر نقل ملف الإعدادات التالف جانبًا.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>تم الاحتفاظ بملف الإعدادات التالف باسم %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>لم تتم استعادة أي شيء، لأنه تعذّر حفظ الإعدادات الحالية أولًا.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>لا توجد إعدادات لنسخها احتياطيًا بعد: لم يُدخَل أو يُختَر أي شيء في Marshfield.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>تم استبعاد قوالب التقارير هذه، لأنها روابط إلى ملفات أخرى أو لها أسماء أخرى في مكان آخر: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>هل تريد استبدال قوائم الزيارات وقوالب التقارير الحالية بتلك الموجودة في الأرشيف؟</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>تمت استعادة الإعدادات، ولكن تعذّر وضع بعض قوالب التقارير في أماكنها:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>تمت استعادة الإعدادات من %1. إذا كان Marshfield قيد التشغيل، فيجب إعادة تشغيله لاستخدامها.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>تم استبعاد %1: إنه رابط إلى ملف آخر أو له أسماء أخرى في مكان آخر.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>تمت استعادة الإعدادات، ولكن تعذّر وضع بعض قوالب التقارير في أماكنها:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>يوجد فريق باسم «%1» بالفعل. الرجاء اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>الفريق «%1» لم يعد موجودًا.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>لا يمكن هنا إلا قراءة الملف</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>الأسبوع 1</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>الأسبوع 2</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>الأسبوع 3</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>الأسبوع 4</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>الأسبوع 5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>هل تريد بالتأكيد حذف الفريق المحدد؟</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>العائلة:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>هل تريد بالتأكيد حذف العائلة المحددة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>هل تريد بالتأكيد نقل هذه العائلة إلى أول القائمة؟</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>الفريق: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>خادم الفريق: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>الناظر: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>المساعد: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>العائلات: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>فرق خدمة الحقل</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>تم حفظ الإعدادات في ملف ZIP!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>حدد أرشيف ZIP:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>أرشيف ZIP (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>حدثت مشكلة أثناء تصدير الإعدادات!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>اختر أرشيف ZIP:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>الملف المحدد ليس أرشيف ZIP للنسخ الاحتياطي.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>حدثت مشكلة أثناء استيراد الإعدادات!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>تم الاتصال بـ %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>جارٍ تحليل الاسم: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>تم تحليل الاسم إلى %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>جارٍ الاتصال بـ %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>جارٍ إعادة التوجيه إلى %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>جارٍ الحصول على معلومات الملف</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>حدث خطأ أثناء محاولة تنزيل الملف، الخطأ: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>حدث خطأ أثناء الاتصال بالخادم، الخطأ: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>تعذّر تلقي استجابة صالحة من الخادم، الخطأ: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>تعذّر تلقي استجابة HTTP صالحة من الخادم، رمز الاستجابة: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>حدث خطأ أثناء تنزيل الملف، الخطأ: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>اكتمل %1% من %2</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>جارٍ استلام الملف</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation>%1 (تم نسخ %2)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 بايت/ث</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 كيلوبايت/ث</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>الملف «%1» موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>حدث خطأ أثناء فتح الملف المراد تنزيله، الخطأ: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>جارٍ إيقاف النقل</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>حدث خطأ أثناء الانتقال إلى نهاية الملف المراد تنزيله، الخطأ: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>أحدث إصدار (%0.2f) غير متاح بعد بهذه اللغة.
حاول التحقق مرة أخرى بعد بضعة أيام.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>تم تنزيل التحديث. سيُغلق البرنامج الآن ويشغّل برنامج الإعداد.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>يتوفر إصدار أحدث (%s) للتنزيل.
هل تريد تنزيل الإصدار الجديد الآن؟</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>لديك بالفعل أحدث إصدار (%s) مثبّتًا.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>التحديثات غير متاحة حاليًا، الرجاء التحقق لاحقًا. هل تريد عرض سجل الأخطاء؟</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>ملفات PDF (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>سيُغلق البرنامج الآن ويُعاد تشغيله لتطبيق التغييرات.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>الشيخ:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>الناشر أو العائلة:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>هل تريد بالتأكيد حذف الإدخال المحدد؟</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>اسم الجماعة:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>الأسلو&amp;ب:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>استيراد قوالب التقارير</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>الأسلوب</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>تعذّر العثور على التقرير %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>لا يحدد التقرير أي قالب تقرير.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>تعذّر العثور على قالب التقرير %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>تعذّرت قراءة قالب التقرير %1. تحقق من أن لديك إذنًا بقراءته، أو اختر نمطًا آخر.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>تعذّرت قراءة قالب التقرير %1: فيه خطأ في السطر %2، العمود %3. صحّح القالب، أو اختر نمطًا آخر.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>تم تنزيل التحديث ولكن لم يُثبَّت: %1. لا يُثبَّت إلا تحديث يحمل توقيع المطوّر، لذا حُذف.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>لا تُجلب التحديثات إلا عبر HTTPS، وعنوان موقع التحديثات ليس عنوان https://.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>الإعداد %1 في إعدادات الجهاز العامة ليس مفتاح Ed25519 عامًا (32 بايت بترميز base64).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>الإعداد %1 في إعدادات الجهاز العامة ليس عددًا من البايتات.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>تعذّرت قراءة إصداره: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>إصدار الحزمة %1، وليس الإصدار %2 الذي عُرض</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>إصدار الحزمة %1، وهو ليس أحدث من الإصدار %2 قيد التشغيل</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>ملف الإصدار أكبر من %1 KiB، لذا لم تتم قراءته.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>تم تنزيل التحديث ولكن لم يُثبَّت: %1. لا يُثبَّت إلا الإصدار الذي عُرض، وبشرط أن يكون أحدث من الإصدار قيد التشغيل، لذا حُذف.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>تعذّر تنزيل توقيعه</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>توقيعه غير مطابق</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>تعذّر وضعه في مكانه</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>تم تنزيل التحديث والتحقق منه، لكن لا يوجد هنا برنامج يفتح حزم Debian. الملف هو %1.

لتثبيته، افتح طرفية واكتب:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>تعذّر تنزيل التحديث من %1: %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>التحديثات غير متاحة حاليًا، الرجاء التحقق لاحقًا.</translation>
    </message>
</context>
</TS>
