/*
 * Shows a schedule report in an embedded web view inside a modal dialog, with print preview,
 * saving the whole report or one PDF per sheet, sending it as an e-mail attachment, and zoom keys.
 * The constructor builds the buttons and layout, reads the report's heading for the name used in
 * file names and the mail subject, and starts the web view. Once CWebBrowser reports the view
 * created, showReport checks the template and loads the file, and checkReportPage confirms that a
 * page came out. Every outcome, a page or an error page, ends in reportShown. PDFs come from the
 * browser's PrintToPDF or straight from ReportRendering, and the last PDF folder is shared by
 * every dialog in the process.
 */
#include "CReportPreviewDlg.h"

#include "CWebBrowser.h"
#include "ReportRendering.h"
#include "report/TemplateCheck.h"

#include "core/ResourceSource.h"
#include "core/ScheduleSections.h"
#include "ui/FlowLayout.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <iterator>

namespace {

// String ids passed to ResourceSource::LoadString for the Save as PDF dialog's title and its file
// type filter.
constexpr int kSaveAsPdfTitle = 79;
constexpr int kPdfFilter = 80;

} // namespace

CReportPreviewDlg::CReportPreviewDlg(QWidget* parent, AppProfile& profile, const QString& reportFile)
    : CResizingDialog(profile, QStringLiteral("SchedulePreview"), parent)
    , m_reportFile(reportFile)
{
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(tr("Report Preview"));
    m_browser = new CWebBrowser(this);
    m_printPreview = new QPushButton(tr("&Print Preview"), this);
    m_printPreview->setObjectName(QStringLiteral("printPreviewButton"));
    // Enter runs Print Preview; the other buttons turn auto-default off so that focusing one of
    // them does not make it take Enter instead.
    m_printPreview->setDefault(true);
    m_saveAsPdf = new QPushButton(tr("&Save as PDF"), this);
    m_saveAsPdf->setObjectName(QStringLiteral("saveAsPdfButton"));
    m_saveAsPdf->setAutoDefault(false);
    m_saveEach = new QPushButton(tr("Save &Each as PDF\u2026"), this);
    m_saveEach->setObjectName(QStringLiteral("saveEachAsPdfButton"));
    m_saveEach->setAutoDefault(false);
    m_sendByEmail = new QPushButton(tr("Send by E-&mail\u2026"), this);
    m_sendByEmail->setObjectName(QStringLiteral("sendByEmailButton"));
    m_sendByEmail->setAutoDefault(false);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoDefault(false);
    connect(m_printPreview, &QPushButton::clicked, this, &CReportPreviewDlg::printPreview);
    connect(m_saveAsPdf, &QPushButton::clicked, this, &CReportPreviewDlg::saveAsPdf);
    connect(m_saveEach, &QPushButton::clicked, this, &CReportPreviewDlg::saveEachAsPdf);
    connect(m_sendByEmail, &QPushButton::clicked, this, &CReportPreviewDlg::sendByEmail);
    // Close accepts and Escape rejects, but both go through done(), so the browser's work is
    // abandoned either way.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // The commands wrap onto a second row rather than widen the window when their texts are long.
    auto* commands = new FlowLayout;
    // Close stays outside the flow layout, aligned to the top on the right, so it keeps its place
    // when these four wrap onto two rows.
    for (QPushButton* button : {m_printPreview, m_saveAsPdf, m_saveEach, m_sendByEmail})
        commands->addWidget(button);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(commands, 1);
    buttons->addWidget(m_close, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    // The benchmark's bare web view uses the same 900 by 640 size, so both lay out the same area.
    resize(900, 640);
    addKeyboardCommands();

    // If the file cannot be opened or has no heading, m_displayName stays empty; pdfFileName then
    // passes tr("Schedule") as the fallback and the mail subject is empty.
    QFile report(m_reportFile);
    if (report.open(QIODevice::ReadOnly)) {
        if (const std::optional<ScheduleHeading> heading = ReadScheduleHeading(report.readAll()))
            m_displayName = ScheduleDisplayName(*heading);
    }

    // A failing browser gets both a message box and an error page in place of the report.
    connect(m_browser, &CWebBrowser::browserFailed, this, [this](const QString& reason) {
        Prompts::tell(this, Prompts::Icon::Error, reason);
        showProblem(reason);
    });
    connect(m_browser, &CWebBrowser::reportStopped, this, &CReportPreviewDlg::showProblem);
    // Registered before StartWebView so that the callback is in place when the view reports it was
    // created.
    m_browser->SetCallback(BrowserEvent::Created, [this] {
        m_browser->DisableScriptDialogs();
        showReport();
    });
    m_browser->StartWebView();
}

CReportPreviewDlg::~CReportPreviewDlg() = default;

void CReportPreviewDlg::addKeyboardCommands()
{
    // Window-wide, so they work while the focus is inside the report too, where the page would
    // otherwise take the keys.
    const auto addShortcut = [this](const QKeySequence& keys, void (CReportPreviewDlg::*command)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    // Escape rejects, and done() then abandons any waiting print or save.
    addShortcut(QKeySequence(Qt::Key_Escape), &CReportPreviewDlg::reject);
    addShortcut(QKeySequence::ZoomIn, &CReportPreviewDlg::zoomIn);
    // Ctrl+= is where Ctrl++ is typed on most keyboards, without Shift.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &CReportPreviewDlg::zoomIn);
    addShortcut(QKeySequence::ZoomOut, &CReportPreviewDlg::zoomOut);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &CReportPreviewDlg::resetZoom);
}

namespace {

// Ascending zoom ladder. zoomIn takes the first step more than 0.001 above the current factor: at
// 1.0 it goes to 1.1, at 1.05 to 1.1, at 3.0 it finds nothing and stays. The 0.001 margin keeps a
// factor read back as 0.6699 counting as 0.67.
constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

} // namespace

double CReportPreviewDlg::zoomFactor() const
{
    // Before the view exists the factor reads as 1.0 and setZoomFactor does nothing.
    return m_browser->view() ? m_browser->view()->zoomFactor() : 1.0;
}

void CReportPreviewDlg::setZoomFactor(double factor)
{
    if (m_browser->view())
        m_browser->view()->setZoomFactor(factor);
}

void CReportPreviewDlg::zoomIn()
{
    const double current = zoomFactor();
    for (const double step : kZoomSteps) {
        if (step > current + 0.001) {
            setZoomFactor(step);
            return;
        }
    }
}

void CReportPreviewDlg::zoomOut()
{
    // Scans the ladder from the top: at 1.05 this gives 1.0, at 1.1 also 1.0, and at 0.5 nothing
    // is lower so the zoom stays.
    const double current = zoomFactor();
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
        if (*step < current - 0.001) {
            setZoomFactor(*step);
            return;
        }
    }
}

void CReportPreviewDlg::resetZoom()
{
    setZoomFactor(1.0);
}

void CReportPreviewDlg::done(int result)
{
    // A print or save waiting for a busy page must not keep the program from closing.
    m_browser->AbandonWork();
    CResizingDialog::done(result);
}

// Runs from the Created callback, so the view exists by the time the report is loaded.
void CReportPreviewDlg::showReport()
{
    // What can be seen to fail beforehand gets a page that says so, not a blank window.
    const QString problem = ReportTemplateProblem(m_reportFile);
    // An empty string means no problem was found beforehand.
    if (!problem.isEmpty()) {
        showProblem(problem);
        return;
    }
    m_browser->ShowReport(m_reportFile, [this] { checkReportPage(); });
}

void CReportPreviewDlg::checkReportPage()
{
    if (!m_browser->lastLoadSucceeded()) {
        showProblem(tr("The report %1 could not be loaded.").arg(QDir::toNativeSeparators(m_reportFile)));
        return;
    }
    // A template that fails while it runs leaves something other than a page.
    m_browser->view()->page()->runJavaScript(
        QStringLiteral("document.documentElement ? document.documentElement.nodeName : ''"),
        [this](const QVariant& root) {
            if (root.toString().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0) {
                showProblem(tr("The report template did not turn the schedule into a page."));
            } else {
                // The page is settled first, then reportShown tells watchers that the preview is
                // ready.
                m_browser->ReportSettled();
                emit reportShown();
            }
        });
}

void CReportPreviewDlg::showProblem(const QString& problem)
{
    // Set before ShowHtml so that an error page, like a good report, ends in reportShown once its
    // navigation is done.
    m_browser->SetCallback(BrowserEvent::NavigationDone, [this] { emit reportShown(); });
    m_browser->ShowHtml(ErrorPageHtml(problem));
}

void CReportPreviewDlg::printPreview()
{
    // The print preview is opened here rather than through the page's "window.print()": the
    // engine does not always pass that call on while the machine is busy, and then the button
    // would do nothing. A page that calls it itself still gets the same preview.
    if (m_browser->hasWebView())
        QMetaObject::invokeMethod(m_browser, &CWebBrowser::ShowPrintPreview, Qt::QueuedConnection);
}

namespace {

// The folder of the last PDF saved in this run.
QString g_lastPdfFolder;

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform has no Documents location, the home folder is used.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

QString CReportPreviewDlg::pdfFileName() const
{
    return FileNameFromText(m_displayName, tr("Schedule")) + QStringLiteral(".pdf");
}

QString CReportPreviewDlg::pdfFolder()
{
    // Until something has been saved in this process, the Documents folder is suggested.
    return g_lastPdfFolder.isEmpty() ? documentsFolder() : g_lastPdfFolder;
}

QString CReportPreviewDlg::mailFolder()
{
    // Unlike the PDF folder, mail files always go to this fixed subfolder of Documents.
    return QDir(documentsFolder()).filePath(QStringLiteral("Marshfield"));
}

void CReportPreviewDlg::saveAsPdf()
{
    if (!m_browser->hasWebView())
        return;
    const std::optional<QString> file =
        Prompts::current().saveFile(this, ResourceSource::LoadString(kSaveAsPdfTitle),
                                    Prompts::nameFilterFromTable(ResourceSource::LoadString(kPdfFilter)),
                                    QStringLiteral("pdf"), true, QDir(pdfFolder()).filePath(pdfFileName()));
    if (!file)
        return;
    // The folder is remembered as soon as a name is chosen, so a write that later fails still
    // changes the next suggestion.
    g_lastPdfFolder = QFileInfo(*file).absolutePath();
    m_browser->PrintToPDF(*file, [this](const QString& path, const QString& error) {
        // Only a file that was written is opened; anything else is said plainly.
        if (!error.isEmpty()) {
            Prompts::tell(this, Prompts::Icon::Error,
                          tr("The PDF file %1 could not be written.").arg(QDir::toNativeSeparators(path)) +
                              QStringLiteral("\n\n") + error);
        } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
            Prompts::tell(this, Prompts::Icon::Information,
                          tr("The PDF file was saved as %1.\n\nNo program to show PDF files was found; open it "
                             "with one of your choice.")
                              .arg(QDir::toNativeSeparators(path)));
        }
    });
}

// Needs no web view, because the per-sheet PDFs are rendered from the report file rather than from
// the page shown.
void CReportPreviewDlg::saveEachAsPdf()
{
    const std::optional<QString> folder = Prompts::current().chooseFolder(this, tr("Save Each as PDF"), pdfFolder());
    if (!folder)
        return;
    g_lastPdfFolder = *folder;
    QStringList written;
    QString error;
    bool saved = false;
    {
        // The wait cursor goes out of scope before any message box, so the normal cursor is back
        // while the box is shown.
        WaitCursor wait;
        saved = RenderReportSectionsToPdfs(m_reportFile, *folder, &written, &error);
    }
    if (!saved) {
        Prompts::tell(this, Prompts::Icon::Error, error);
        return;
    }
    // %n picks the plural form from the count: 3 files gives "3 PDF files saved in …" where a
    // translation supplies the plural forms.
    Prompts::tell(this, Prompts::Icon::Information,
                  tr("%n PDF file(s) saved in %1, one for each of the schedule's sheets.", nullptr,
                     static_cast<int>(written.size()))
                      .arg(QDir::toNativeSeparators(*folder)));
}

void CReportPreviewDlg::sendByEmail()
{
    if (!m_browser->hasWebView())
        return;
    const QString folder = mailFolder();
    // mkpath also succeeds when the folder already exists, so repeated sends reuse it.
    if (!QDir().mkpath(folder)) {
        Prompts::tell(this, Prompts::Icon::Error,
                      tr("The folder %1 cannot be made, so the schedule cannot be saved for the e-mail.")
                          .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    m_browser->PrintToPDF(QDir(folder).filePath(pdfFileName()), [this](const QString& path, const QString& error) {
        if (!error.isEmpty()) {
            Prompts::tell(this, Prompts::Icon::Error,
                          tr("The PDF file %1 could not be written.").arg(QDir::toNativeSeparators(path)) +
                              QStringLiteral("\n\n") + error);
            return;
        }
        attachToMail(path);
    });
}

void CReportPreviewDlg::attachToMail(const QString& pdf)
{
    // xdg-email hands the file to the mail program the desktop is set up with.
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // Without xdg-email the PDF is still saved, and the user is told where to find it.
    if (mailer.isEmpty()) {
        tellWhereSaved(pdf);
        return;
    }
    // Parented to the dialog; each handler below deletes the process with deleteLater when it
    // ends.
    auto* process = new QProcess(this);
    process->setProgram(mailer);
    process->setArguments(
        {QStringLiteral("--utf8"), QStringLiteral("--subject"), m_displayName, QStringLiteral("--attach"), pdf});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process, pdf](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        // A crash or a nonzero exit code counts as no mail program opened; only exit code 0 emits
        // mailProgramStarted.
        if (status != QProcess::NormalExit || exitCode != 0)
            tellWhereSaved(pdf);
        else
            emit mailProgramStarted(pdf);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, pdf](QProcess::ProcessError error) {
        // Qt emits no finished signal when a process fails to start, so only this case is handled
        // here; other errors are followed by finished, which handles them.
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            tellWhereSaved(pdf);
        }
    });
    process->start();
}

void CReportPreviewDlg::tellWhereSaved(const QString& pdf)
{
    Prompts::tell(this, Prompts::Icon::Information,
                  tr("The schedule was saved as %1.\n\nNo e-mail program could be opened; attach the file to a "
                     "message in the program you use for e-mail.")
                      .arg(QDir::toNativeSeparators(pdf)));
}
