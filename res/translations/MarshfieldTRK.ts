<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1. Changes you make now will be lost when you close it.</source>
        <translation>Marshfield ayarlarını şu konuma kaydedemiyor: %1. Şimdi yaptığınız değişiklikler, programı kapattığınızda kaybolacak.</translation>
    </message>
    <message>
        <source>Marshfield cannot read its settings in %1.</source>
        <translation>Marshfield ayarlarını şu konumdan okuyamıyor: %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation>Telif hakkı © %1 BrambleWare. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Web sitesi:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Destek forumu:</translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation>Eğitim videoları:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisans</translation>
    </message>
</context>
<context>
    <name>CCredentialsDlg</name>
    <message>
        <source>Sign In</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and a password.</source>
        <translation>%1 proxy sunucusu bir kullanıcı adı ve parola istiyor.</translation>
    </message>
    <message>
        <source>The server %1 asks for a user name and a password.</source>
        <translation>%1 sunucusu bir kullanıcı adı ve parola istiyor.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Kullanıcı adı:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation>Metin Girin</translation>
    </message>
    <message>
        <source>Type a name, or press Cancel.</source>
        <translation>Bir ad yazın ya da İptal&apos;e basın.</translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation>Insert ekler, F2 yeniden adlandırır, Delete seçili girdiyi siler.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation>&amp;Müjdeciler ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Başlangıç ayı:</translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation>&amp;Ay sayısı:</translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation>Her ay &amp;ziyaret edilecek müjdeci sayısı:</translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation>İlk müjde&amp;ci:</translation>
    </message>
    <message>
        <source>Yea&amp;r:</source>
        <translation>Başlan&amp;gıç yılı:</translation>
    </message>
    <message>
        <source>Add the elders and the publishers they visit.</source>
        <translation>İhtiyarları ve ziyaret ettikleri müjdecileri ekleyin.</translation>
    </message>
    <message>
        <source>Elder&amp;s ...</source>
        <translation>İ&amp;htiyarlar ...</translation>
    </message>
    <message>
        <source>Elders</source>
        <translation>İhtiyarlar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Si&amp;l</translation>
    </message>
    <message>
        <source>Add elder</source>
        <translation>İhtiyar ekle</translation>
    </message>
    <message>
        <source>Edit elder</source>
        <translation>İhtiyarı düzenle</translation>
    </message>
    <message>
        <source>Delete elder</source>
        <translation>İhtiyarı sil</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Müjdeciler</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>E&amp;kle</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Düze&amp;nle</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>S&amp;il</translation>
    </message>
    <message>
        <source>Add publisher</source>
        <translation>Müjdeci ekle</translation>
    </message>
    <message>
        <source>Edit publisher</source>
        <translation>Müjdeciyi düzenle</translation>
    </message>
    <message>
        <source>Delete publisher</source>
        <translation>Müjdeciyi sil</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>&amp;Rapor ayarları ...</translation>
    </message>
    <message>
        <source>%1 is already in the list. Add %2 as well?</source>
        <translation>%1 zaten listede. %2 de eklensin mi?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation>Tarla Hizmeti Grubu</translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation>Grup bilgileri ...</translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation>&amp;Hizmet-yardımcısı</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grup:</translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation>Gö&amp;zetmen:</translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation>&amp;Yardımcı:</translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation>&amp;Aileler ...</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation>Aileye &amp;çobanlık eden:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Aileler</translation>
    </message>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected family.</source>
        <translation>Insert ekler, F2 yeniden adlandırır, Delete seçili aileyi siler.</translation>
    </message>
    <message>
        <source>Add family</source>
        <translation>Aile ekle</translation>
    </message>
    <message>
        <source>Delete family</source>
        <translation>Aileyi sil</translation>
    </message>
    <message>
        <source>Edit family</source>
        <translation>Aileyi düzenle</translation>
    </message>
    <message>
        <source>Family shepherded by</source>
        <translation>Aileye çobanlık eden</translation>
    </message>
    <message>
        <source>Delete the family %1?</source>
        <translation>%1 ailesi silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloadDlg</name>
    <message>
        <source>File Download</source>
        <translation>Dosya indirme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tahmini kalan süre:</translation>
    </message>
    <message>
        <source>Transfer rate:</source>
        <translation>Aktarım hızı:</translation>
    </message>
    <message>
        <source>The server asks for a client certificate: choose the PEM file with it and its key</source>
        <translation>Sunucu bir istemci sertifikası istiyor: sertifikayı ve anahtarını içeren PEM dosyasını seçin</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.key)</source>
        <translation>Sertifikalar (*.pem *.crt *.key)</translation>
    </message>
</context>
<context>
    <name>CHTTPDownloader</name>
    <message>
        <source>The file is larger than the %1 it may have; the download was stopped and not kept.</source>
        <translation>Dosya, izin verilen %1 sınırından büyük; indirme durduruldu ve dosya saklanmadı.</translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation>Yaşlılar ve Hastalar</translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation>Çobanlık</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation>&amp;Ayarları yedekle</translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation>Ayarları &amp;geri yükle</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation>&amp;Marshfield hakkında ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Güncellemeleri &amp;kontrol et</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation>Marshfield şu konumda rapor dosyası oluşturamıyor: %1.</translation>
    </message>
    <message>
        <source>The schedule cannot be made, because the rotas could not be read.</source>
        <translation>Ziyaret listeleri okunamadığı için çizelge oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Marshfield could not start again by itself. Start it again to work with the restored settings.</source>
        <translation>Marshfield kendiliğinden yeniden başlayamadı. Geri yüklenen ayarlarla çalışmak için programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The help pages are not installed: %1 was not found.</source>
        <translation>Yardım sayfaları yüklü değil: %1 bulunamadı.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The help is in %1.</source>
        <translation>Web sayfalarını gösterecek bir program bulunamadı. Yardım sayfaları şu klasörde: %1.</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>İsimleri &amp;içe aktar…</translation>
    </message>
    <message>
        <source>&amp;Export Names…</source>
        <translation>İsimleri dı&amp;şa aktar…</translation>
    </message>
    <message>
        <source>&amp;Congregation Name…</source>
        <translation>&amp;Cemaat adı…</translation>
    </message>
    <message>
        <source>The report preview cannot be started. Installing Marshfield again puts back what it needs.</source>
        <translation>Rapor önizlemesi başlatılamıyor. Marshfield&apos;ı yeniden kurmak, önizlemenin ihtiyaç duyduğu şeyleri yerine koyar.</translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation>Aileyi Taşı</translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation>Taşınacak tarla hizmeti &amp;grubu:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Aile:</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Field service group to move to</source>
        <translation>Taşınacak tarla hizmeti grubu</translation>
    </message>
</context>
<context>
    <name>CRegBackup</name>
    <message>
        <source>The settings file is cut short.</source>
        <translation>Ayar dosyası yarıda kesilmiş.</translation>
    </message>
    <message>
        <source>The settings file holds a text of a form it cannot have.</source>
        <translation>Ayar dosyası, olamayacak biçimde bir metin içeriyor.</translation>
    </message>
    <message>
        <source>The settings file holds a value of type %1, which no backup has.</source>
        <translation>Ayar dosyası, hiçbir yedekte bulunmayan %1 türünde bir değer içeriyor.</translation>
    </message>
    <message>
        <source>The settings file goes on after its last value.</source>
        <translation>Ayar dosyası son değerinden sonra da devam ediyor.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than any backup.</source>
        <translation>Ayar dosyası (%1) hiçbir yedeğin olamayacağı kadar büyük.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Check that it is there and that you may read it.</source>
        <translation>Ayar dosyası okunamıyor (%1). Dosyanın orada olup olmadığını ve onu okuma izniniz olup olmadığını denetleyin.</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Rapor Önizlemesi</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Baskı önizleme</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation>Rapor yüklenemedi: %1.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapor şablonu çizelgeden bir sayfa oluşturmadı.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>PDF dosyası yazılamadı: %1.</translation>
    </message>
    <message>
        <source>The PDF file was saved as %1.

No program to show PDF files was found; open it with one of your choice.</source>
        <translation>PDF dosyası şu adla kaydedildi: %1.

PDF dosyalarını gösterecek bir program bulunamadı; dosyayı istediğiniz bir programla açın.</translation>
    </message>
    <message>
        <source>Save &amp;Each as PDF…</source>
        <translation>&amp;Her sayfayı ayrı PDF olarak kaydet…</translation>
    </message>
    <message>
        <source>Send by E-&amp;mail…</source>
        <translation>&amp;E-postayla gönder…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Çizelge</translation>
    </message>
    <message>
        <source>Save Each as PDF</source>
        <translation>Her sayfayı ayrı PDF olarak kaydet</translation>
    </message>
    <message numerus="yes">
        <source>%n PDF file(s) saved in %1, one for each of the schedule&apos;s sheets.</source>
        <translation>
            <numerusform>Çizelgenin her sayfası için bir tane olmak üzere %n PDF dosyası şu klasöre kaydedildi: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.</source>
        <translation>%1 klasörü oluşturulamıyor; bu nedenle çizelge e-posta için kaydedilemiyor.</translation>
    </message>
    <message>
        <source>The schedule was saved as %1.

No e-mail program could be opened; attach the file to a message in the program you use for e-mail.</source>
        <translation>Çizelge şu adla kaydedildi: %1.

Hiçbir e-posta programı açılamadı; dosyayı, e-posta için kullandığınız programda bir iletiye ekleyin.</translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Grup ekle</translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation>Grubu &amp;düzenle</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Grubu si&amp;l</translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation>&amp;Aileyi taşı</translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation>&amp;Ziyaret gerekli</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>&amp;En üste taşı</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Yu&amp;karı taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>A&amp;şağı taşı</translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>&amp;Rapor ayarları ...</translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation>&amp;Başlangıç ayı:</translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation>&amp;Her ay ziyaret edilecek aile sayısı:</translation>
    </message>
    <message>
        <source>Field Service &amp;Groups ...</source>
        <translation>Tarla Hizmeti Gr&amp;upları ...</translation>
    </message>
    <message>
        <source>Field service groups</source>
        <translation>Tarla Hizmeti Grupları</translation>
    </message>
    <message>
        <source>Space ticks or unticks a family; Enter edits the group.</source>
        <translation>Boşluk bir aileyi işaretler ya da işaretini kaldırır; Enter grubu düzenler.</translation>
    </message>
    <message>
        <source>Add a field service group with Add Group, then add its families.</source>
        <translation>Grup ekle ile bir tarla hizmeti grubu ekleyin, ardından ailelerini ekleyin.</translation>
    </message>
    <message>
        <source>Delete the group %1?</source>
        <translation>%1 grubu silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation>Raporu gösteren tarayıcı durdu (çıkış kodu %1).</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapor yazdırma için düzenlenemedi.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>Line %1: a field opens with a quotation mark that is never closed.</source>
        <translation>Satır %1: bir alan, hiç kapanmayan bir tırnak işaretiyle başlıyor.</translation>
    </message>
    <message>
        <source>Line %1: a field has more text after its closing quotation mark. Put the whole field inside the quotation marks.</source>
        <translation>Satır %1: bir alanda kapanış tırnak işaretinden sonra başka metin var. Alanın tamamını tırnak işaretleri içine alın.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text. Save the file from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>Satır %1 UTF-8 metni değil. Dosyayı elektronik tablo programından UTF-8 kodlamalı CSV olarak kaydedip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation>İhtiyarlar arasında paylaştırılacak müjdeci yok.

Ziyaret edilecek müjdecileri ekleyin, sonra çizelgeyi yeniden oluşturun.</translation>
    </message>
</context>
<context>
    <name>NameListFiles</name>
    <message>
        <source>Import Names</source>
        <translation>İsimleri içe aktar</translation>
    </message>
    <message>
        <source>%1

Nothing was imported.</source>
        <translation>%1

Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>İsimleri dışa aktar</translation>
    </message>
    <message>
        <source>The names were saved to %1.</source>
        <translation>İsimler şu dosyaya kaydedildi: %1.</translation>
    </message>
    <message>
        <source>Are the names to import publishers or elders?</source>
        <translation>İçe aktarılacak isimler müjdecilerin mi, ihtiyarların mı?</translation>
    </message>
    <message>
        <source>Which names do you want to export?</source>
        <translation>Hangi isimleri dışa aktarmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>&amp;Publishers</source>
        <translation>&amp;Müjdeciler</translation>
    </message>
    <message>
        <source>&amp;Elders</source>
        <translation>İ&amp;htiyarlar</translation>
    </message>
    <message>
        <source>Elders to add: %1</source>
        <translation>Eklenecek ihtiyarlar: %1</translation>
    </message>
    <message>
        <source>Publishers to add: %1</source>
        <translation>Eklenecek müjdeciler: %1</translation>
    </message>
    <message>
        <source>Already in the list, skipped: %1</source>
        <translation>Zaten listede olduğu için atlanan: %1</translation>
    </message>
    <message>
        <source>New field service groups: %1</source>
        <translation>Yeni tarla hizmeti grupları: %1</translation>
    </message>
    <message>
        <source>Families to add: %1</source>
        <translation>Eklenecek aileler: %1</translation>
    </message>
    <message>
        <source>Already in their group, skipped: %1</source>
        <translation>Zaten grubunda olduğu için atlanan: %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV Dosyaları (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>NameLists</name>
    <message>
        <source>Name</source>
        <translation>İsim</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Overseer</source>
        <translation>Gözetmen</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Yardımcı</translation>
    </message>
    <message>
        <source>Line %1 has no name in its first column.</source>
        <translation>Satır %1: ilk sütunda isim yok.</translation>
    </message>
    <message>
        <source>The list would hold more than %1 names.</source>
        <translation>Listede %1 isimden fazlası olacaktı.</translation>
    </message>
    <message>
        <source>Line %1 names no field service group.</source>
        <translation>Satır %1: tarla hizmeti grubu belirtilmemiş.</translation>
    </message>
    <message>
        <source>Line %1 names no family.</source>
        <translation>Satır %1: aile belirtilmemiş.</translation>
    </message>
    <message>
        <source>Line %1 would make more than %2 field service groups.</source>
        <translation>Satır %1 ile tarla hizmeti gruplarının sayısı %2 sınırını aşacaktı.</translation>
    </message>
    <message>
        <source>Line %1 would give the group %2 more than %3 families.</source>
        <translation>Satır %1 ile “%2” grubunun aile sayısı %3 sınırını aşacaktı.</translation>
    </message>
    <message>
        <source>%1 is too large to be a name list.</source>
        <translation>Dosya (%1) bir isim listesi olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>%1 is a folder, a pipe or a device, not a file of names.</source>
        <translation>Bu bir isim dosyası değil; bir klasör, kanal veya aygıt: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Check that the file is there and that you may read it.</source>
        <translation>Dosya okunamıyor (%1). Dosyanın orada olup olmadığını ve onu okuma izniniz olup olmadığını denetleyin.</translation>
    </message>
</context>
<context>
    <name>PackageVersion</name>
    <message>
        <source>dpkg-deb did not finish</source>
        <translation>dpkg-deb işini bitirmedi</translation>
    </message>
    <message>
        <source>its control file gives no Debian version</source>
        <translation>kontrol dosyası bir Debian sürümü belirtmiyor</translation>
    </message>
    <message>
        <source>dpkg-deb cannot be run</source>
        <translation>dpkg-deb çalıştırılamıyor</translation>
    </message>
    <message>
        <source>it is not a Debian package</source>
        <translation>bir Debian paketi değil</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>RenderWatchdog</name>
    <message>
        <source>The report template took longer than %1 seconds and was stopped.</source>
        <translation>Rapor şablonu %1 saniyeden uzun sürdüğü için durduruldu.</translation>
    </message>
    <message>
        <source>The report template needed more than %1 MB of memory and was stopped.</source>
        <translation>Rapor şablonu %1 MB bellek sınırını aştığı için durduruldu.</translation>
    </message>
    <message>
        <source>The report was closed before the browser had finished.</source>
        <translation>Tarayıcı işini bitirmeden rapor kapatıldı.</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report could not be loaded.</source>
        <translation>Rapor yüklenemedi.</translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation>Rapor şablonu çizelgeden bir sayfa oluşturmadı.</translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation>Rapor gösterilemiyor</translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation>Sayfada başka bir stil seçin ya da şablonu yeniden içe aktarın, sonra tekrar önizleyin.</translation>
    </message>
    <message>
        <source>The PDF of the report could not be made.</source>
        <translation>Raporun PDF&apos;si oluşturulamadı.</translation>
    </message>
    <message>
        <source>The report %1 could not be read.</source>
        <translation>Rapor okunamadı: %1.</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Rapor oluşturulamadı.</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Rapor yazdırma için düzenlenemedi.</translation>
    </message>
    <message>
        <source>Nothing was saved in the folder %1, because it cannot be written to. Choose another folder.</source>
        <translation>%1 klasörüne hiçbir şey kaydedilmedi, çünkü klasöre yazılamıyor. Başka bir klasör seçin.</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>Marshfield cannot start, because the disk that holds %1 is full. Make room on it (empty the wastebasket, remove files you no longer need), then start Marshfield again.</source>
        <translation>Marshfield başlatılamıyor, çünkü %1 konumunun bulunduğu disk dolu. Diskte yer açın (çöp kutusunu boşaltın, artık gerekmeyen dosyaları kaldırın), ardından Marshfield&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because the report template %1 it comes with is missing. Install Marshfield again, then start it.</source>
        <translation>Marshfield başlatılamıyor, çünkü birlikte gelen %1 rapor şablonu eksik. Marshfield&apos;ı yeniden kurun, ardından başlatın.</translation>
    </message>
    <message>
        <source>Marshfield cannot start, because it cannot put its report templates in place (%1). Check that you may write there, then start Marshfield again.</source>
        <translation>Marshfield başlatılamıyor, çünkü rapor şablonlarını yerine koyamıyor (%1). Oraya yazma izniniz olup olmadığını denetleyin, ardından Marshfield&apos;ı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>The file %1 could not be written. Check that the disk has room and that you may write there.</source>
        <translation>Dosya yazılamadı (%1). Diskte yer olup olmadığını ve oraya yazma izniniz olup olmadığını denetleyin.</translation>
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
        <translation>Yaşlı ve Hasta Ziyaretleri</translation>
    </message>
    <message>
        <source>Shepherding Visits</source>
        <translation>Çobanlık Ziyaretleri</translation>
    </message>
    <message>
        <source>Issued %1</source>
        <comment>under a schedule; %1 is the date</comment>
        <translation>Düzenlenme tarihi: %1</translation>
    </message>
    <message>
        <source>Overseer</source>
        <comment>the elder who leads a group</comment>
        <translation>Gözetmen</translation>
    </message>
    <message>
        <source>Servant</source>
        <comment>the ministerial servant who leads a group</comment>
        <translation>Hizmet-yardımcısı</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>beside a family shepherded from another group; %1 is that group&apos;s name</comment>
        <translation>%1 grubundan</translation>
    </message>
</context>
<context>
    <name>SettingsArchive</name>
    <message>
        <source>The settings could not be read for the backup.</source>
        <translation>Ayarlar yedek için okunamadı.</translation>
    </message>
    <message>
        <source>The archive holds more files than a settings archive can.</source>
        <translation>Arşiv, bir ayar arşivinin içerebileceğinden daha fazla dosya içeriyor.</translation>
    </message>
    <message>
        <source>The archive holds a file larger than a settings archive can (%1).</source>
        <translation>Arşiv, bir ayar arşivi için fazla büyük bir dosya içeriyor (%1).</translation>
    </message>
    <message>
        <source>The settings in the archive could not be restored.</source>
        <translation>Arşivdeki ayarlar geri yüklenemedi.</translation>
    </message>
    <message>
        <source>The archive unpacks to more than a settings archive can hold.</source>
        <translation>Arşiv açıldığında, bir ayar arşivinin içerebileceğinden daha fazla yer kaplıyor.</translation>
    </message>
    <message>
        <source>The archive holds no settings.</source>
        <translation>Arşivde hiç ayar yok.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to unpack the archive.</source>
        <translation>Arşivi açmak için şu konumda yeterli boş alan yok: %1.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1 is not the size it claims.</source>
        <translation>Arşiv bozuk: dosyanın boyutu, arşivde belirtilen boyutla uyuşmuyor (%1).</translation>
    </message>
    <message>
        <source>The damaged settings file could not be set aside.</source>
        <translation>Bozuk ayar dosyası bir kenara alınamadı.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Bozuk ayar dosyası şu adla saklandı: %1.</translation>
    </message>
    <message>
        <source>Nothing was restored, because the present settings could not be saved first.</source>
        <translation>Mevcut ayarlar önceden kaydedilemediği için hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>There are no settings to back up yet: nothing has been entered or chosen in Marshfield.</source>
        <translation>Henüz yedeklenecek ayar yok: Marshfield&apos;da henüz hiçbir şey girilmedi ya da seçilmedi.</translation>
    </message>
</context>
<context>
    <name>SettingsBackupCommands</name>
    <message>
        <source>These templates were left out, because they are links to other files or have other names elsewhere: %1</source>
        <translation>Şu şablonlar, başka dosyalara bağlantı oldukları ya da başka yerlerde başka adları olduğu için dışarıda bırakıldı: %1</translation>
    </message>
    <message>
        <source>Replace the rotas and templates you have now with those in the archive?</source>
        <translation>Şu anki ziyaret listeleriniz ve şablonlarınız arşivdekilerle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Ayarlar geri yüklendi, ancak şablonların hepsi yerine konamadı:</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings of %1 are restored. A Marshfield that is running must be restarted to use them.</source>
        <translation>Ayarlar şu dosyadan geri yüklendi: %1. Çalışan bir Marshfield&apos;ın bunları kullanabilmesi için yeniden başlatılması gerekir.</translation>
    </message>
    <message>
        <source>%1 was left out: it is a link to another file or has other names elsewhere.</source>
        <translation>%1 dışarıda bırakıldı: başka bir dosyaya bağlantı ya da başka yerlerde başka adları var.</translation>
    </message>
    <message>
        <source>The settings are restored, but not every template could be put in place:</source>
        <translation>Ayarlar geri yüklendi, ancak şablonların hepsi yerine konamadı:</translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation>“%1” adında bir grup zaten var. Lütfen başka bir ad seçin.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation>“%1” grubu artık yok.</translation>
    </message>
</context>
<context>
    <name>SqliteKeyTree</name>
    <message>
        <source>the file can only be read here</source>
        <translation>dosya burada yalnızca okunabilir</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation>İsim</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation>1. Hafta</translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation>2. Hafta</translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation>3. Hafta</translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation>4. Hafta</translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation>5. Hafta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation>Seçili grubu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation>Aile:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation>Seçili aileyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation>Bu aileyi listenin en üstüne taşımak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation>Grup: %s</translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation>Hizmet-yardımcısı: %s</translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation>Gözetmen: %s</translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation>Yardımcı: %s</translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation>Aileler: %d</translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation>Tarla Hizmeti Grupları</translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation>Ayarlar ZIP dosyasına kaydedildi!</translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation>ZIP arşivini belirtin:</translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation>ZIP Arşivi (*.ZIP)|*.ZIP||</translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation>Ayarlar dışa aktarılırken sorun oluştu!</translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation>ZIP arşivini seçin:</translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation>Seçilen dosya bir yedek ZIP arşivi değil.</translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation>Ayarlar içe aktarılırken sorun oluştu!</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation>%1 (kaynak: %2)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation>Bağlantı kuruldu: %1</translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation>Ad çözümleniyor: %1</translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation>Ad çözümlendi: %1</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation>Bağlanılıyor: %1</translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation>Yönlendiriliyor: %1</translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation>Dosya bilgileri alınıyor</translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation>Dosya indirilmeye çalışılırken bir hata oluştu. Hata: %1</translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation>Sunucuya bağlanırken bir hata oluştu. Hata: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation>Sunucudan geçerli bir yanıt alınamadı. Hata: %1</translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation>Sunucudan geçerli bir HTTP yanıtı alınamadı. Yanıt kodu: %1</translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation>Dosya indirilirken bir hata oluştu. Hata: %1</translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation>%2: %1% tamamlandı</translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation>Dosya alınıyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation>%1 bayt</translation>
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
        <translation>%1 (%2 kopyalandı)</translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation>%1 bayt/sn</translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation>%1 KB/sn</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation>“%1” dosyası zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation>İndirilecek dosya açılırken bir hata oluştu. Hata: %1</translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation>Aktarım iptal ediliyor</translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation>İndirilecek dosyanın sonuna gidilirken bir hata oluştu. Hata: %1</translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation>En son sürüm (%0.2f) bu dilde henüz mevcut değil.
Birkaç gün sonra yeniden kontrol etmeyi deneyin.</translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation>Güncelleme indirildi. Program şimdi kapanacak ve kurulum programını çalıştıracak.</translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation>İndirilebilecek daha yeni bir sürüm (%s) var.
Yeni sürümü şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation>En son sürüm (%s) zaten yüklü.</translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation>22.0.0</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation>Güncellemeler şu anda kullanılamıyor, lütfen daha sonra yeniden deneyin. Hata günlüğü görüntülensin mi?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation>PDF Dosyaları (*.PDF)|*.PDF||</translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation>Değişikliklerin etkili olması için program şimdi kapanıp yeniden başlayacak.</translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation>İhtiyar:</translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation>Müjdeci veya aile:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation>Seçili girdiyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation>Marshfield</translation>
    </message>
    <message>
        <source>Congregation name:</source>
        <comment>5004</comment>
        <translation>Cemaat adı:</translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation>Rapor şablonlarını içe aktar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation>Rapor bulunamıyor: %1.</translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation>Rapor hiçbir rapor şablonu belirtmiyor.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation>Rapor şablonu bulunamıyor: %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read. Check that you may read it, or choose another style.</source>
        <translation>Rapor şablonu okunamıyor (%1). Onu okuma izniniz olup olmadığını denetleyin ya da başka bir stil seçin.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: it has a fault at line %2, column %3. Correct the template, or choose another style.</source>
        <translation>Rapor şablonu okunamıyor (%1): %2. satır, %3. sütunda bir hata var. Şablonu düzeltin ya da başka bir stil seçin.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update was downloaded but not installed: %1. Only an update that carries the maker&apos;s signature is installed, so it was deleted.</source>
        <translation>Güncelleme indirildi ancak yüklenmedi: %1. Yalnızca geliştiricinin imzasını taşıyan bir güncelleme yüklenir, bu nedenle güncelleme silindi.</translation>
    </message>
    <message>
        <source>Updates are fetched only over HTTPS, and the update site is not an https:// address.</source>
        <translation>Güncellemeler yalnızca HTTPS üzerinden alınır ve güncelleme sitesi bir https:// adresi değil.</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in base64).</source>
        <translation>Sistem genelindeki ayarlarda %1 bir Ed25519 açık anahtarı değil (base64 biçiminde 32 bayt).</translation>
    </message>
    <message>
        <source>%1 in the machine-wide settings is not a number of bytes.</source>
        <translation>Sistem genelindeki ayarlarda %1 bir bayt sayısı değil.</translation>
    </message>
    <message>
        <source>its version cannot be read: %1</source>
        <translation>sürümü okunamıyor: %1</translation>
    </message>
    <message>
        <source>the package is version %1, not the %2 that was offered</source>
        <translation>paketin sürümü %1, sunulan %2 değil</translation>
    </message>
    <message>
        <source>the package is version %1, which is not newer than the running %2</source>
        <translation>paketin sürümü %1 ve bu, çalışan %2 sürümünden daha yeni değil</translation>
    </message>
    <message>
        <source>The version file is larger than %1 KiB, so it was not read.</source>
        <translation>Sürüm dosyası %1 KiB sınırını aştığı için okunmadı.</translation>
    </message>
    <message>
        <source>The update was downloaded but not installed: %1. Only the version that was offered, and only one newer than the running version, is installed, so it was deleted.</source>
        <translation>Güncelleme indirildi ancak yüklenmedi: %1. Yalnızca sunulan sürüm ve yalnızca çalışan sürümden daha yeni olan bir sürüm yüklenir, bu nedenle güncelleme silindi.</translation>
    </message>
    <message>
        <source>its signature could not be downloaded</source>
        <translation>imzası indirilemedi</translation>
    </message>
    <message>
        <source>its signature does not match</source>
        <translation>imzası eşleşmiyor</translation>
    </message>
    <message>
        <source>it could not be put in place</source>
        <translation>yerine konamadı</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>The update has been downloaded and checked, but no program here opens Debian packages. It is %1.

To install it, open a terminal and type:
sudo apt install %2</source>
        <translation>Güncelleme indirildi ve denetlendi, ancak burada Debian paketlerini açan bir program yok. Paket: %1.

Kurmak için bir terminal açın ve şunu yazın:
sudo apt install %2</translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source>The update could not be downloaded from %1: %2</source>
        <translation>Güncelleme indirilemedi (%1): %2</translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.</source>
        <translation>Güncellemeler şu anda kullanılamıyor, lütfen daha sonra yeniden deneyin.</translation>
    </message>
</context>
</TS>
