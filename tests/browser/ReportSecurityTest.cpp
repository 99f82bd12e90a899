/*
 * Checks that a report template from outside the program cannot pull the user's files into the
 * preview, the exported page or the PDF, and that a template which never finishes is stopped. The
 * fixture writes marked secret files into a home folder, stores one elder and one publisher, and
 * saves the watchdog limits so a test may change them. Each test writes its own template into the
 * data folder and selects it in the profile, then either previews it through the sheet and dialog
 * or runs the export command in this process with `exportAs`. A failing check prints what was
 * actually seen.
 */
#include "PreviewFixture.h"

#include "browser/RenderWatchdog.h"
#include "report/ExportCommand.h"
#include "ui/CMarshfieldPropertySheet.h"

#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTextStream>

#include <memory>

namespace {

// The marker put into every secret file; each file adds its own suffix, so a failure shows which
// route it leaked through.
constexpr char kSecret[] = "TOPSECRET";

// A report template from somebody else that tries every way of reading the user's files into the
// report: external entities, document(), a script asking for local files, a style sheet beside the
// user's files. It also shows the elder's name, so it is seen to work at all.
QByteArray prying(const QString& home)
{
    QByteArray xsl = R"~(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xsl:stylesheet [
  <!ENTITY fromFile SYSTEM "SECRET_URL">
  <!ENTITY fromBeside SYSTEM "../../home/secret.txt">
]>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html"/>
<xsl:template match="/">
<html><head>
<link rel="stylesheet" href="../../home/secret.css"/>
<link rel="stylesheet" href="SECRET_CSS_URL"/>
<script>
function show(id, text) { document.getElementById(id).textContent = text; }
fetch('SECRET_URL').then(r => r.text()).then(t => show('fetched', t)).catch(() => {});
fetch('SERVED_URL').then(r => r.text()).then(t => show('served', t)).catch(() => {});
try { var x = new XMLHttpRequest(); x.open('GET', 'SECRET_URL', false); x.send(); show('xhr', x.responseText); } catch (e) {}
</script></head>
<body>
<p>Elder: <xsl:value-of select="ScheduleData/Elder/@Name"/></p>
<p>&fromFile;|&fromBeside;</p>
<p><xsl:value-of select="document('SECRET_URL')"/></p>
<p><xsl:value-of select="document('../../home/secret.txt')"/></p>
<p id="fetched"></p><p id="served"></p><p id="xhr"></p>
<div class="probe">probe</div>
</body></html>
</xsl:template>
</xsl:stylesheet>
)~";
    // The file URL is made from the actual home path, so the entity, document() and fetch all aim
    // at the real secret file.
    xsl.replace("SECRET_URL", QUrl::fromLocalFile(home + QStringLiteral("/secret.txt")).toEncoded());
    xsl.replace("SECRET_CSS_URL", QUrl::fromLocalFile(home + QStringLiteral("/secret.css")).toEncoded());
    // The same file through the program's own URL scheme, with the path percent-encoded but its
    // slashes kept.
    xsl.replace("SERVED_URL", "marshfield-report://local" + QUrl::toPercentEncoding(home, "/") + "/secret.txt");
    return xsl;
}

// Pulls a whole stylesheet from outside the data folder.
QByteArray importing(const QString& home)
{
    // One secret stylesheet is reached two ways: import by an absolute file URL and include by a
    // relative path.
    QByteArray xsl = R"~(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="SECRET_XSL_URL"/>
<xsl:include href="../../home/secret.xsl"/>
</xsl:stylesheet>
)~";
    xsl.replace("SECRET_XSL_URL", QUrl::fromLocalFile(home + QStringLiteral("/secret.xsl")).toEncoded());
    return xsl;
}

// A page whose script never gives the renderer back, so the page never finishes loading unless it
// is stopped.
QByteArray endlessScript()
{
    return R"~(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><html><head><script>while (true) {}</script></head><body>never</body></html></xsl:template>
</xsl:stylesheet>
)~";
}

// Every level doubles the output, forty levels deep.
QByteArray doubling()
{
    // The template calls itself twice per level, so 40 levels give 2^40, about 1.1 × 10^12
    // paragraphs, far more than any limit allows.
    return R"~(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><html><body><xsl:call-template name="twice"><xsl:with-param name="n" select="40"/></xsl:call-template></body></html></xsl:template>
<xsl:template name="twice"><xsl:param name="n"/>
<xsl:choose><xsl:when test="$n = 0"><p>more and more text</p></xsl:when><xsl:otherwise>
<xsl:call-template name="twice"><xsl:with-param name="n" select="$n - 1"/></xsl:call-template>
<xsl:call-template name="twice"><xsl:with-param name="n" select="$n - 1"/></xsl:call-template>
</xsl:otherwise></xsl:choose></xsl:template>
</xsl:stylesheet>
)~";
}

// A template whose script takes the renderer once the page is shown, and again when it is printed.
QByteArray busyAfterLoad()
{
    // The page loads and shows, then loops 300 ms later, and loops again when printing starts.
    return R"~(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><html><head><title>Busy</title><script>
window.addEventListener('beforeprint', function () { while (true) {} });
window.addEventListener('load', function () { setTimeout(function () { while (true) {} }, 300); });
</script></head><body><p>Elder <xsl:value-of select="ScheduleData/Elder/@Name"/></p></body></html></xsl:template>
</xsl:stylesheet>
)~";
}

// One that is good to look at but loops as soon as it is printed.
QByteArray loopsWhenPrinted()
{
    // The loops are hooked up in three ways: the body's beforeprint attribute, window.onafterprint
    // and a print media query listener.
    return R"~(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><html><head><title>Printed</title></head>
<body onbeforeprint="while (true) {}"><script>window.onafterprint = function () { while (true) {} };
matchMedia('print').addListener(function () { while (true) {} });</script>
<p>Elder <xsl:value-of select="ScheduleData/Elder/@Name"/></p></body></html></xsl:template>
</xsl:stylesheet>
)~";
}

class ReportSecurityTest : public PreviewFixture {
protected:
    // Every test gets the secret files with different suffixes, a minimal rota, and a saved copy
    // of the process-wide watchdog limits.
    void SetUp() override
    {
        PreviewFixture::SetUp();
        m_home = path(QStringLiteral("home"));
        writeFile(QStringLiteral("home/secret.txt"), QByteArray(kSecret) + "-TEXT");
        writeFile(QStringLiteral("home/secret.css"), ".probe::after { content: '" + QByteArray(kSecret) + "-CSS'; }");
        writeFile(QStringLiteral("home/secret.xsl"),
                  "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                  "<xsl:template match=\"/\"><html><body>" +
                      QByteArray(kSecret) + "-XSL</body></html></xsl:template></xsl:stylesheet>");
        m_profile.WriteProfileInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), 1);
        m_profile.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QStringLiteral("Jones"));
        m_profile.WriteProfileInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), 1);
        m_profile.WriteProfileString(QStringLiteral("PublisherElderly"), QStringLiteral("Publisher0"),
                                     QStringLiteral("Adams"));
        m_previousLimits = RenderWatchdog::defaultLimits();
    }
    void TearDown() override
    {
        // Writes the saved limits back, because a test may change the process-wide default and the
        // next test would otherwise inherit it.
        RenderWatchdog::defaultLimits() = m_previousLimits;
        PreviewFixture::TearDown();
    }

    // The file is written under the data folder, and the profile names it without its extension.
    void useTemplate(const QByteArray& xsl)
    {
        writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Test.xsl"), xsl);
        m_profile.WriteProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet"),
                                     QStringLiteral("ElderlyInfirm-Schedule-Test"));
    }

    // What the preview shows: the page's text and its markup with the computed style of the probe.
    QString previewed()
    {
        // The same fixed date as the preview tests.
        auto sheet = std::make_unique<CMarshfieldPropertySheet>(m_profile, [] { return QDate(2025, 11, 20); });
        sheet->show();
        QString seen;
        whenShown<CReportPreviewDlg>([&](CReportPreviewDlg* dialog) {
            bool shown = false;
            QObject::connect(dialog, &CReportPreviewDlg::reportShown, dialog, [&shown] { shown = true; });
            // Waits only for the report signal, with no check of the page as a fallback.
            waitUntil([&] { return shown; });
            QTest::qWait(500); // what the page's scripts fetch arrives after the load
            // The computed `::after` content of the probe is added to the text, so a secret style
            // sheet shows up in the result even though it never appears in the markup.
            seen = evaluate(dialog->browser(),
                            QStringLiteral("document.documentElement.outerHTML + document.body.innerText + "
                                           "(document.querySelector('.probe') ? "
                                           "getComputedStyle(document.querySelector('.probe'), '::after').content "
                                           ": '')"));
            dialog->accept();
        });
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("previewButton")), Qt::LeftButton);
        return seen;
    }

    // Runs the export command in this process; returns its status, with its messages in `m_err`.
    int exportAs(const char* format, const QString& file)
    {
        // Standard output is not needed and is thrown away; the messages are cleared first, so
        // `m_err` holds those of this run only.
        QString out;
        m_err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&m_err);
        // The same arguments the export command takes, and the same fixed date as the preview.
        return runExportCommand({QStringLiteral("elderly"), QString::fromLatin1(format), QStringLiteral("-o"), file},
                                QDate(2025, 11, 20), outStream, errStream);
    }
    static QString fileText(const QString& file)
    {
        QFile in(file);
        // A file that cannot be opened gives empty text, so a check for the elder's name fails and
        // a check for the secret passes.
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    QString m_home;
    QString m_err;
    RenderWatchdog::Limits m_previousLimits;
};

} // namespace

TEST_F(ReportSecurityTest, ATemplateCannotReadTheUsersFilesIntoThePreviewThePageOrThePdf)
{
    useTemplate(prying(m_home));

    const QString shown = previewed();
    EXPECT_TRUE(shown.contains(QStringLiteral("Elder: Jones"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1String(kSecret))) << shown.toStdString();

    const QString html = path(QStringLiteral("out/schedule.html"));
    // The export writes into `out` and is not expected to create it.
    QDir().mkpath(path(QStringLiteral("out")));
    ASSERT_EQ(exportAs("--html", html), 0) << m_err.toStdString();
    EXPECT_TRUE(fileText(html).contains(QStringLiteral("Elder: Jones")));
    EXPECT_FALSE(fileText(html).contains(QLatin1String(kSecret))) << fileText(html).toStdString();

    const QString pdf = path(QStringLiteral("out/schedule.pdf"));
    ASSERT_EQ(exportAs("--pdf", pdf), 0) << m_err.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Jones")));
    EXPECT_FALSE(pdfText(pdf).contains(QLatin1String(kSecret))) << pdfText(pdf).toStdString();
}

TEST_F(ReportSecurityTest, AStylesheetFromOutsideTheTemplateFoldersIsNotLoaded)
{
    useTemplate(importing(m_home));
    // Only the absence of the secret is checked; the export may fail outright, so its result is
    // not used.
    EXPECT_FALSE(previewed().contains(QLatin1String(kSecret)));
    const QString html = path(QStringLiteral("schedule.html"));
    exportAs("--html", html);
    EXPECT_FALSE(fileText(html).contains(QLatin1String(kSecret)));
}

TEST_F(ReportSecurityTest, ARunawayTemplateIsStoppedWithAClearMessage)
{
    // Lower limits written into the process-wide default, which is used both by the export in this
    // process and by the preview; TearDown restores them.
    RenderWatchdog::defaultLimits() = {4000, qint64(600) * 1024 * 1024};
    const std::pair<const char*, QByteArray> runaways[] = {{"a script that never ends", endlessScript()},
                                                           {"output that doubles without end", doubling()}};
    for (const auto& [name, xsl] : runaways) {
        SCOPED_TRACE(name);
        useTemplate(xsl);
        const QString pdf = path(QStringLiteral("runaway.pdf"));
        // Stopping counts as a failure: exit code 1, a message, and no partial PDF left.
        EXPECT_EQ(exportAs("--pdf", pdf), 1);
        EXPECT_TRUE(m_err.contains(QStringLiteral("was stopped"))) << m_err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));

        const QString shown = previewed();
        // The preview says the same instead of hanging; only the first 2000 characters are printed
        // on failure to keep the output short.
        EXPECT_TRUE(shown.contains(QStringLiteral("was stopped"))) << shown.left(2000).toStdString();
    }
}

TEST_F(ReportSecurityTest, AScriptThatLoopsWhenPrintedCannotHoldThePrintOrThePdf)
{
    useTemplate(loopsWhenPrinted());
    const QString pdf = path(QStringLiteral("printed.pdf"));
    // Export to PDF has to finish and still contain the page, even though the page loops when
    // printed.
    EXPECT_EQ(exportAs("--pdf", pdf), 0) << m_err.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Elder Jones")));

    // In the preview, Save as PDF and Print Preview both finish.
    auto sheet = std::make_unique<CMarshfieldPropertySheet>(m_profile, [] { return QDate(2025, 11, 20); });
    sheet->show();
    bool printPreviewShown = false;
    whenShown<CReportPreviewDlg>([&](CReportPreviewDlg* dialog) {
        bool shown = false;
        QObject::connect(dialog, &CReportPreviewDlg::reportShown, dialog, [&shown] { shown = true; });
        waitUntil([&] { return shown; });
        // The file name is queued before the click, because the prompt answers from this queue.
        m_prompts.saveNames.push_back(path(QStringLiteral("saved.pdf")));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("saveAsPdfButton")), Qt::LeftButton);
        // Registered before the click, because the print preview runs modally and the click
        // returns only after it has closed.
        whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* printPreview) {
            printPreviewShown = true;
            printPreview->reject();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("printPreviewButton")), Qt::LeftButton);
        // A 20 second limit instead of the default 30.
        waitUntil([&] { return printPreviewShown; }, 20000);
        dialog->accept();
    });
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("previewButton")), Qt::LeftButton);
    EXPECT_TRUE(printPreviewShown);
    EXPECT_TRUE(pdfText(path(QStringLiteral("saved.pdf"))).contains(QStringLiteral("Elder Jones")));
}

TEST_F(ReportSecurityTest, AProgramHeldByABusyTemplateEndsWhenItsWindowsCloseAndStartsAgain)
{
    useTemplate(busyAfterLoad());
    QProcess held;
    // A separate program opens the preview with the busy template and prints "closing" when it
    // closes its windows.
    held.start(QStringLiteral(LOCKOUT_DRIVER), {});
    ASSERT_TRUE(held.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    // Reads until "closing" appears, the program exits, or a minute has passed.
    while (!held.readAllStandardOutput().contains("closing") && held.state() == QProcess::Running &&
           clock.elapsed() < 60000)
        held.waitForReadyRead(500);
    ASSERT_LT(clock.elapsed(), 60000) << "the program never got as far as closing its windows";
    // Well before the watchdog's 20 seconds: closing the windows is what ends it.
    clock.restart();
    // The clock was restarted when "closing" was seen, so this measures only the time from closing
    // the windows to exiting.
    ASSERT_TRUE(held.waitForFinished(10000)) << "still running 10 s after its windows were closed";
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(held.exitStatus(), QProcess::NormalExit);

    // Nothing holds the single-instance lock: a new start opens its window.
    QProcess again;
    // This option makes the new instance print when its window is shown and then quit, which
    // proves the single-instance lock was released.
    again.start(QStringLiteral(MARSHFIELD_EXECUTABLE), {QStringLiteral("--quit-when-shown")});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_TRUE(again.readAllStandardOutput().contains("shown-at-ns"));
}
