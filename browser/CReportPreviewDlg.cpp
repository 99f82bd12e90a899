#include "CReportPreviewDlg.h"

#include "CWebBrowser.h"
#include "ReportRendering.h"
#include "report/TemplateCheck.h"

#include "core/ResourceSource.h"
#include "ui/Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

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
    m_printPreview->setDefault(true);
    m_saveAsPdf = new QPushButton(tr("&Save as PDF"), this);
    m_saveAsPdf->setObjectName(QStringLiteral("saveAsPdfButton"));
    m_saveAsPdf->setAutoDefault(false);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoDefault(false);
    connect(m_printPreview, &QPushButton::clicked, this, &CReportPreviewDlg::printPreview);
    connect(m_saveAsPdf, &QPushButton::clicked, this, &CReportPreviewDlg::saveAsPdf);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printPreview);
    buttons->addWidget(m_saveAsPdf);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    resize(900, 640);

    connect(m_browser, &CWebBrowser::browserFailed, this, [this](const QString& reason) {
        Prompts::tell(this, Prompts::Icon::Error, reason);
        showProblem(reason);
    });
    connect(m_browser, &CWebBrowser::reportStopped, this, &CReportPreviewDlg::showProblem);
    m_browser->SetCallback(BrowserEvent::Created, [this] {
        m_browser->DisableScriptDialogs();
        showReport();
    });
    m_browser->StartWebView();
}

CReportPreviewDlg::~CReportPreviewDlg() = default;

void CReportPreviewDlg::showReport()
{
    // What can be seen to fail beforehand gets a page that says so, not a blank window.
    const QString problem = ReportTemplateProblem(m_reportFile);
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
                m_browser->ReportSettled();
                emit reportShown();
            }
        });
}

void CReportPreviewDlg::showProblem(const QString& problem)
{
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

void CReportPreviewDlg::saveAsPdf()
{
    if (!m_browser->hasWebView())
        return;
    const std::optional<QString> file = Prompts::current().saveFile(
        this, ResourceSource::LoadString(kSaveAsPdfTitle),
        Prompts::nameFilterFromTable(ResourceSource::LoadString(kPdfFilter)), QStringLiteral("pdf"), true);
    if (!file)
        return;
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
