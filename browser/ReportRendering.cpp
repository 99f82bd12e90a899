/*
 * Turns a schedule report into HTML or PDF files without a window. Each export builds a
 * HeadlessReport, which holds an off-the-record profile, a page on it and a watchdog on the page,
 * and loads the report through its template. The export then either takes the page's HTML with its
 * style sheets inlined, or hands the page to PrintWithoutScripts for a PDF. Every asynchronous
 * engine call goes through the watchdog's wait, which returns false when the renderer had to be
 * stopped, and the stop reason becomes the error text. Files are written through writeWhole, and
 * section export renders every part before it writes any file.
 */
#include "ReportRendering.h"

#include "CWebBrowser.h"
#include "RenderWatchdog.h"
#include "ReportProfile.h"
#include "ScriptFreePrint.h"
#include "report/PdfTitle.h"
#include "report/StyleSheetInliner.h"
#include "report/TemplateCheck.h"

#include "core/ScheduleDocument.h"
#include "core/ScheduleSections.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"
#include "platform/TempFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <memory>
#include <optional>

#include <cerrno>
#include <unistd.h>

namespace {

// The texts of these functions translate under one context of their own.
struct ReportRenderingTexts {
    // Gives these free functions tr() under the ReportRendering context, the same context
    // ScriptFreePrint.cpp declares, so the messages the two files share translate as one.
    Q_DECLARE_TR_FUNCTIONS(ReportRendering)
};

// A window-less page with the preview's settings, holding the loaded report.
class HeadlessReport {
public:
    // Engine setup runs first, before this object makes any profile or page. The page is made on
    // the profile's engine profile and the watchdog on the page, so each member needs the one
    // before it.
    HeadlessReport()
    {
        PrepareWebEngine();
        m_profile = std::make_unique<ReportProfile>();
        m_page = std::make_unique<QWebEnginePage>(m_profile->profile());
        m_watchdog = std::make_unique<RenderWatchdog>(m_page.get(), nullptr);
    }
    // The watchdog goes before the page it watches, and the page goes before m_profile, which is
    // destroyed afterwards as the first-declared member.
    ~HeadlessReport()
    {
        m_watchdog.reset();
        m_page.reset();
    }

    // Loads the report and checks that its template made a page of it.
    bool load(const QString& reportFile, QString* error)
    {
        // A problem found in the template itself is reported before anything is loaded.
        const QString problem = ReportTemplateProblem(reportFile);
        if (!problem.isEmpty())
            return fail(error, problem);
        // The access rules reach the profile before the load, so the report's first request is
        // already served under them.
        m_access = ReportFileAccess::forReport(reportFile);
        m_profile->setAccess(m_access);
        m_address = ReportAddress::forFile(reportFile);
        // The results come back in callbacks that may run after a stopped wait has returned, so
        // they write through shared pointers that outlive this frame. The page is captured as a
        // QPointer, which becomes null if the page is deleted.
        auto loaded = std::make_shared<bool>(false);
        QPointer<QWebEnginePage> page(m_page.get());
        const QUrl address = m_address;
        if (!waitFor([page, loaded, address](const std::function<void()>& done) {
                // The page is the connection's context object, so the connection ends with the
                // page.
                QObject::connect(page, &QWebEnginePage::loadFinished, page, [loaded, done](bool ok) {
                    *loaded = ok;
                    done();
                });
                page->load(address);
            }))
            return fail(error, stopReason());
        // loadFinished(false) means the engine finished but could not load the address, which is a
        // different case from the watchdog stopping the renderer.
        if (!*loaded)
            return fail(error, ReportRenderingTexts::tr("The report could not be loaded."));
        auto root = std::make_shared<QString>();
        if (!waitFor([page, root](const std::function<void()>& done) {
                // An empty string stands for no root element. A report the template left as XML
                // has its own root name, so the check below fails.
                page->runJavaScript(QStringLiteral("document.documentElement ? document.documentElement.nodeName : ''"),
                                    [root, done](const QVariant& result) {
                                        *root = result.toString();
                                        done();
                                    });
            }))
            return fail(error, stopReason());
        // Case-insensitive because an HTML document reports "HTML" as its nodeName, while XHTML
        // reports "html".
        if (root->compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
            return fail(error, ReportRenderingTexts::tr("The report template did not turn the schedule into a page."));
        return true;
    }

    QWebEnginePage& page() { return *m_page; }
    ReportProfile& profile() { return *m_profile; }
    RenderWatchdog& watchdog() { return *m_watchdog; }
    const ReportFileAccess& access() const { return m_access; }
    const QUrl& address() const { return m_address; }

    // Sets the renderer to work and waits for it within the watchdog's limits; false when it had
    // to be stopped.
    bool waitFor(const std::function<void(const std::function<void()>& done)>& start)
    {
        return m_watchdog->wait(start);
    }
    QString stopReason() const
    {
        // A watchdog stop carries its own reason, and any other failed wait gets a general
        // message.
        return m_watchdog->hasStoppedTheRenderer() ? m_watchdog->reason()
                                                   : ReportRenderingTexts::tr("The report could not be made.");
    }

private:
    // Sets error only when the caller passed one, and returns false so that callers can return its
    // result directly.
    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    std::unique_ptr<ReportProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<RenderWatchdog> m_watchdog;
    ReportFileAccess m_access;
    QUrl m_address;
};

// The file is replaced only when all bytes were written, and the errno of a failed write becomes
// the user's message.
bool writeWhole(const QString& file, const QByteArray& bytes, QString* error)
{
    const AtomicWriteResult written = writeFileAtomically(file, bytes);
    if (written.ok())
        return true;
    if (error)
        *error = FileWriteFailureText(file, written.errorNumber);
    return false;
}

} // namespace

// The problem and both translated texts are HTML-escaped before they go into the markup, so a
// problem containing < or & shows as plain text. The first argument serves as both the title and
// the heading.
QString ErrorPageHtml(const QString& problem)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
                          "body{font-family:'DejaVu Sans',sans-serif;margin:3em auto;max-width:40em;color:#1d232a}"
                          "h1{color:#a33a2a;font-size:1.4em}p{line-height:1.4}</style></head><body>"
                          "<h1>%1</h1><p>%2</p><p>%3</p></body></html>")
        .arg(ReportRenderingTexts::tr("The report cannot be shown").toHtmlEscaped(), problem.toHtmlEscaped(),
             ReportRenderingTexts::tr(
                 "Choose another style on the page, or import the template again, then preview once more.")
                 .toHtmlEscaped());
}

// Saves the page's DOM as it stands after the template and its scripts have run. Its style sheets
// are inlined, so the saved file does not fetch them through the report address.
bool RenderReportToHtml(const QString& reportFile, const QString& htmlFile, QString* error)
{
    HeadlessReport report;
    if (!report.load(reportFile, error))
        return false;
    auto page = std::make_shared<QString>();
    QPointer<QWebEnginePage> view(&report.page());
    if (!report.waitFor([view, page](const std::function<void()>& done) {
            view->toHtml([page, done](const QString& result) {
                *page = result;
                done();
            });
        })) {
        if (error)
            *error = report.stopReason();
        return false;
    }
    QString html = *page;
    // Relative references of the page start at the report's address, as in the browser.
    html = InlineStyleSheets(html, report.address(), report.access());
    // toHtml can return markup without a doctype, and a page without one would be laid out in
    // quirks mode.
    if (!html.startsWith(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive))
        html.prepend(QStringLiteral("<!DOCTYPE html>\n"));
    return writeWhole(htmlFile, html.toUtf8(), error);
}

namespace {

// The report as the preview's Save as PDF writes it, in memory.
bool renderPdf(const QString& reportFile, QByteArray& pdf, QString* error)
{
    HeadlessReport report;
    if (!report.load(reportFile, error))
        return false;
    const std::optional<QByteArray> printed = PrintWithoutScripts(
        report.page(), report.profile(), report.access(), report.address(), report.watchdog(),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch),
        error);
    if (!printed)
        return false;
    pdf = *printed;
    // An empty PDF counts as a failure even when printing reported none.
    if (pdf.isEmpty()) {
        if (error)
            *error = ReportRenderingTexts::tr("The PDF of the report could not be made.");
        return false;
    }
    return true;
}

// A folder the PDFs can go into, made when missing.
bool prepareFolder(const QString& folder, QString* error)
{
    // When the folder already exists, mkpath succeeds and made stays 0. Example: a plain file
    // already has that name, so isDir is false, and without an errno from mkpath the reason
    // becomes ENOTDIR.
    const QByteArray path = QFile::encodeName(folder);
    const int made = QDir().mkpath(folder) ? 0 : errno;
    const QFileInfo info(folder);
    int problem = 0;
    if (!info.isDir())
        problem = made ? made : ENOTDIR;
    else if (::access(path.constData(), W_OK | X_OK) != 0)
        problem = errno;
    if (problem == 0)
        return true;
    if (error)
        *error = WithReason(ReportRenderingTexts::tr("Nothing was saved in the folder %1, because it cannot be "
                                                     "written to. Choose another folder.")
                                .arg(QDir::toNativeSeparators(folder)),
                            systemErrorText(problem));
    return false;
}

} // namespace

bool RenderReportToPdf(const QString& reportFile, const QString& pdfFile, QString* error)
{
    // Printed to memory, then written as a whole: a failure never leaves a cut-off PDF in place of
    // the earlier file.
    QByteArray pdf;
    return renderPdf(reportFile, pdf, error) && writeWhole(pdfFile, pdf, error);
}

bool RenderReportSectionsToPdfs(const QString& reportFile, const QString& folder, QStringList* written, QString* error)
{
    if (!prepareFolder(folder, error))
        return false;
    QFile report(reportFile);
    // A report that cannot be opened is read as empty, and only a nullopt from the split produces
    // the error below.
    const QByteArray document = report.open(QIODevice::ReadOnly) ? report.readAll() : QByteArray();
    const std::optional<std::vector<ScheduleSection>> sections = SplitScheduleSections(document);
    if (!sections) {
        if (error)
            *error =
                ReportRenderingTexts::tr("The report %1 could not be read.").arg(QDir::toNativeSeparators(reportFile));
        return false;
    }

    // Every PDF is made before the first is written, so that a template that fails halfway
    // leaves the folder as it was.
    QStringList names;
    for (const ScheduleSection& section : *sections)
        names.push_back(section.name);
    // A section without a name is called after the schedule.
    const std::optional<ScheduleHeading> heading = ReadScheduleHeading(document);
    const QString fallback = heading && !heading->title.isEmpty() ? heading->title : QStringLiteral("Schedule");
    // File names are chosen for all sections together, from their names, the fallback and the
    // extension, and are later indexed in section order.
    const QStringList fileNames = DistinctFileNames(names, fallback, QStringLiteral(".pdf"));
    const QString workFolder = QFileInfo(reportFile).absolutePath();
    std::vector<QByteArray> pdfs;
    for (const ScheduleSection& section : *sections) {
        // Each section's document goes to a temporary file in the report's folder, and renderPdf
        // then loads that file as a whole report.
        const QString part =
            MakeTempFilePath(workFolder + QLatin1Char('/'), QStringLiteral("VRE"), QStringLiteral("XML"));
        QByteArray pdf;
        // made stays false when no temporary name could be made, so no file is written for that
        // case.
        const bool made = !part.isEmpty() && writeWhole(part, section.document, error) && renderPdf(part, pdf, error);
        // The temporary file is removed whether or not rendering succeeded.
        if (!part.isEmpty())
            QFile::remove(part);
        if (!made)
            return false;
        pdfs.push_back(pdf);
    }
    // Writing starts only after every section has rendered. A write that fails here still leaves
    // the earlier targets replaced, and written lists exactly those targets.
    for (size_t i = 0; i < pdfs.size(); ++i) {
        // fileNames[i] belongs to the i-th section, the same one that produced pdfs[i].
        const QString target = QDir(folder).filePath(fileNames[static_cast<qsizetype>(i)]);
        if (!writeWhole(target, pdfs[i], error))
            return false;
        if (written)
            written->push_back(target);
    }
    return true;
}
