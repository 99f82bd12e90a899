/*
 * Turns a schedule report into a page without a window, then writes that page to disk either as
 * HTML or as a PDF. HeadlessReport makes a private profile and page, loads the report and checks
 * that the template produced HTML. Each step that depends on the engine's asynchronous signals or
 * callbacks runs inside HeadlessReport::wait, which blocks on a local event loop until a callback
 * quits it or the timeout ends it. For HTML export, the serialized page has its linked style
 * sheets copied in by InlineStyleSheets before it is written.
 */
#include "ReportRendering.h"

#include "EdgeWebBrowser.h"
#include "TemplateCheck.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <memory>

namespace {

// The texts of these functions translate under one context of their own.
struct ReportRenderingTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportRendering)
};

// One minute, counted afresh for each wait rather than for the whole render.
constexpr int kRenderTimeoutMs = 60000;

// A window-less page with the preview's settings, holding the loaded report.
class HeadlessReport {
public:
    HeadlessReport()
    {
        // Called before any profile or page is made.
        PrepareWebEngine();
        // An own profile rather than the default one, so these settings reach only this page.
        m_profile = std::make_unique<QWebEngineProfile>();
        QWebEngineSettings* settings = m_profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
        m_page = std::make_unique<QWebEnginePage>(m_profile.get());
    }
    // The page is released first, because a profile must not be destroyed while a page made with
    // it still exists.
    ~HeadlessReport() { m_page.reset(); }

    // Loads the report and checks that its template made a page of it.
    bool load(const QString& reportFile, QString* error)
    {
        // A problem with the template ends the load before the engine is started, and its text
        // becomes the error.
        const QString problem = ReportTemplateProblem(reportFile);
        if (!problem.isEmpty())
            return fail(error, problem);
        bool loaded = false;
        // A false return here means the timer fired before loadFinished arrived.
        if (!wait([&](QEventLoop& loop) {
                QObject::connect(m_page.get(), &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
                    loaded = ok;
                    loop.quit();
                });
                m_page->load(QUrl(MakeNavigableAddress(reportFile), QUrl::StrictMode));
            }))
            return fail(error, ReportRenderingTexts::tr("The report took too long to load."));
        if (!loaded)
            return fail(error, ReportRenderingTexts::tr("The report could not be loaded."));
        QString root;
        // This wait's timeout is not checked: if no answer comes, `root` stays empty and the check
        // below reports that no page was made.
        wait([&](QEventLoop& loop) {
            m_page->runJavaScript(QStringLiteral("document.documentElement ? document.documentElement.nodeName : ''"),
                                  [&](const QVariant& result) {
                                      root = result.toString();
                                      loop.quit();
                                  });
        });
        // An XSLT template that worked leaves an "html" root; a bare XML tree keeps the schedule's
        // own root name.
        if (root.compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
            return fail(error, ReportRenderingTexts::tr("The report template did not turn the schedule into a page."));
        return true;
    }

    QWebEnginePage& page() { return *m_page; }

    // Runs `start`, then waits until it quits the loop or the time is up.
    static bool wait(const std::function<void(QEventLoop&)>& start)
    {
        QEventLoop loop;
        bool timedOut = false;
        // The timer is a child of the loop, so it is dropped with the loop and cannot fire into a
        // later wait.
        QTimer::singleShot(kRenderTimeoutMs, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        // `start` connects its callback before `exec` runs, so the callback can only quit the loop
        // from inside `exec`.
        start(loop);
        loop.exec();
        return !timedOut;
    }

private:
    // Fills `error` only when the caller passed one, and always returns false, so callers can
    // return its result directly.
    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
};

} // namespace

QString ErrorPageHtml(const QString& problem)
{
    // `%1` appears twice, as the title and as the heading, and every inserted text is
    // HTML-escaped.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
                          "body{font-family:'DejaVu Sans',sans-serif;margin:3em auto;max-width:40em;color:#1d232a}"
                          "h1{color:#a33a2a;font-size:1.4em}p{line-height:1.4}</style></head><body>"
                          "<h1>%1</h1><p>%2</p><p>%3</p></body></html>")
        .arg(ReportRenderingTexts::tr("The report cannot be shown").toHtmlEscaped(), problem.toHtmlEscaped(),
             ReportRenderingTexts::tr("Choose another style on the page, or import the template again, then preview once more.")
                 .toHtmlEscaped());
}

QString InlineStyleSheets(const QString& html, const QString& baseFolder)
{
    // Used by HTML export: every `link` tag with a stylesheet `rel` and a quoted `href` is swapped
    // for a `style` element holding the file's text. A tag whose file cannot be opened stays in
    // the output unchanged.
    static const QRegularExpression link(QStringLiteral(R"(<link\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stylesheet(QStringLiteral(R"(\brel\s*=\s*["']?stylesheet)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral(R"(\bhref\s*=\s*(["'])(.*?)\1)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    auto it = link.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString tag = match.captured();
        const QRegularExpressionMatch target = href.match(tag);
        if (!stylesheet.match(tag).hasMatch() || !target.hasMatch())
            continue;
        QString reference = target.captured(2);
        // The reference comes from serialized HTML, so `&amp;` in it stands for `&`.
        reference.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QUrl url(reference);
        const QString file = url.isLocalFile()
                                 ? url.toLocalFile()
                                 : QDir(baseFolder).filePath(QUrl::fromPercentEncoding(reference.toUtf8()));
        QFile css(file);
        if (!css.open(QIODevice::ReadOnly))
            continue;
        // `done` marks where copying stopped, so the text between the previous tag and this one is
        // kept unchanged.
        result += html.mid(done, match.capturedStart() - done);
        result += QStringLiteral("<style>\n") + QString::fromUtf8(css.readAll()) + QStringLiteral("\n</style>");
        done = match.capturedEnd();
    }
    // Everything after the last replaced tag, or the whole page when none was replaced.
    result += html.mid(done);
    return result;
}

bool RenderReportToHtml(const QString& reportFile, const QString& htmlFile, QString* error)
{
    HeadlessReport report;
    if (!report.load(reportFile, error))
        return false;
    QString html;
    // This timeout is also not checked: if it runs out, `html` stays empty and only a doctype is
    // written.
    HeadlessReport::wait([&](QEventLoop& loop) {
        report.page().toHtml([&](const QString& result) {
            html = result;
            loop.quit();
        });
    });
    // Relative references of the page start where the report is, as in the browser.
    html = InlineStyleSheets(html, QFileInfo(reportFile).absolutePath());
    // Without a doctype, browsers would show the saved page in quirks mode.
    if (!html.startsWith(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive))
        html.prepend(QStringLiteral("<!DOCTYPE html>\n"));
    const AtomicWriteResult written = writeFileAtomically(htmlFile, html.toUtf8());
    if (!written.ok()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(htmlFile, systemErrorText(written.errorNumber));
        return false;
    }
    return true;
}

bool RenderReportToPdf(const QString& reportFile, const QString& pdfFile, QString* error)
{
    HeadlessReport report;
    if (!report.load(reportFile, error))
        return false;
    bool written = false;
    // `finished` is false when the timeout ended the wait.
    const bool finished = HeadlessReport::wait([&](QEventLoop& loop) {
        QObject::connect(&report.page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
            written = ok;
            loop.quit();
        });
        // A4 portrait with margins of 0.2 inch on every side.
        report.page().printToPdf(pdfFile, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                      QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch));
    });
    // An ok signal is not taken alone as success: the target must also exist as a regular file.
    if (!finished || !written || !QFileInfo(pdfFile).isFile()) {
        if (error)
            *error = ReportRenderingTexts::tr("The PDF file %1 could not be written.").arg(QDir::toNativeSeparators(pdfFile));
        return false;
    }
    return true;
}
