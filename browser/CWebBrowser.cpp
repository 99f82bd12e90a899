#include "CWebBrowser.h"

#include "RenderWatchdog.h"
#include "ReportProfile.h"
#include "ScriptFreePrint.h"

#include "report/PdfTitle.h"

#include "core/ScheduleDocument.h"
#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// A page whose script dialogs can be switched off.
class ReportPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    bool scriptDialogs = true;

protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        if (scriptDialogs)
            QWebEnginePage::javaScriptAlert(origin, message);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        return scriptDialogs && QWebEnginePage::javaScriptConfirm(origin, message);
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result) override
    {
        return scriptDialogs && QWebEnginePage::javaScriptPrompt(origin, message, value, result);
    }
};

// Paper wants no more; 1200 dots per inch would make each page image 150 MB.
constexpr int kPrintResolution = 300;

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.2, 0.2, 0.2, 0.2),
                       QPageLayout::Inch);
}

} // namespace

QString MakeNavigableAddress(const QString& text)
{
    if (text.contains(QStringLiteral("://")))
        return text;
    // A file path keeps every character, '#', '%' and spaces included, by being encoded.
    if (text.startsWith(QLatin1Char('/')))
        return QString::fromUtf8(QUrl::fromLocalFile(text).toEncoded());
    if (text.size() > 1 && text[1] == QLatin1Char(':'))
        return QStringLiteral("file://") + text;
    return QStringLiteral("http://") + text;
}

void PrepareWebEngine()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    RegisterReportScheme();
    static bool quiet = false;
    if (!quiet) {
        quiet = true;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    }
}

CWebBrowser::CWebBrowser(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("browser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_callbacks[BrowserEvent::Created] = nullptr;
    m_callbacks[BrowserEvent::NavigationDone] = nullptr;
}

CWebBrowser::~CWebBrowser()
{
    m_callbacks.clear();
    ReleaseWebView();
}

void CWebBrowser::SetCallback(BrowserEvent event, std::function<void()> callback)
{
    m_callbacks[event] = std::move(callback);
}

void CWebBrowser::postCallback(BrowserEvent event)
{
    // Queued on this object, so it runs after the current event and never once we are gone.
    QMetaObject::invokeMethod(
        this,
        [this, event] {
            const auto it = m_callbacks.find(event);
            if (it != m_callbacks.end() && it->second)
                it->second();
        },
        Qt::QueuedConnection);
}

void CWebBrowser::StartWebView()
{
    ReleaseWebView();
    PrepareWebEngine();

    m_profile = new ReportProfile(this);
    m_page = new ReportPage(m_profile->profile(), this);
    m_watchdog = new RenderWatchdog(m_page, this);
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("webView"));
    m_view->setPage(m_page);
    layout()->addWidget(m_view);
    // The engine's own menu offers Back, Reload, Save Page and View Page Source, which lead away
    // from the report, and in English for most languages; a reader needs only to copy.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(m_view);
        menu.setObjectName(QStringLiteral("reportMenu"));
        QAction* copy = menu.addAction(tr("&Copy"), m_page, [this] { m_page->triggerAction(QWebEnginePage::Copy); });
        copy->setEnabled(m_page->hasSelection());
        menu.addAction(tr("Select &All"), m_page, [this] { m_page->triggerAction(QWebEnginePage::SelectAll); });
        menu.exec(m_view->mapToGlobal(at));
    });

    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_lastLoadSucceeded = ok;
        m_page->setZoomFactor(1.0);
        postCallback(BrowserEvent::NavigationDone);
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, [this] { postCallback(BrowserEvent::TitleChanged); });
    connect(m_page, &QWebEnginePage::printRequested, this,
            [this] { QMetaObject::invokeMethod(this, &CWebBrowser::ShowPrintPreview, Qt::QueuedConnection); });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (m_watchdog->hasStoppedTheRenderer())
                    emit reportStopped(m_watchdog->reason());
                else if (status != QWebEnginePage::NormalTerminationStatus)
                    emit browserFailed(tr("The browser that shows the report stopped (exit code %1).").arg(exitCode));
            });
    postCallback(BrowserEvent::Created);
}

void CWebBrowser::ReleaseWebView()
{
    // The page must go before its profile.
    if (m_view)
        m_view->setPage(nullptr);
    delete m_watchdog;
    delete m_view;
    delete m_page;
    delete m_profile;
    m_watchdog = nullptr;
    m_view = nullptr;
    m_page = nullptr;
    m_profile = nullptr;
}

void CWebBrowser::Navigate(const QString& address, std::function<void()> whenDone)
{
    if (!m_view)
        return;
    m_callbacks[BrowserEvent::NavigationDone] = std::move(whenDone);
    m_reportAddress.clear();
    m_view->load(QUrl(MakeNavigableAddress(address), QUrl::StrictMode));
}

void CWebBrowser::ShowReport(const QString& reportFile, std::function<void()> whenDone)
{
    if (!m_view)
        return;
    m_callbacks[BrowserEvent::NavigationDone] = std::move(whenDone);
    m_access = ReportFileAccess::forReport(reportFile);
    m_reportAddress = ReportAddress::forFile(reportFile);
    m_profile->setAccess(m_access);
    m_watchdog->start();
    m_view->load(ReportAddress::forFile(reportFile));
}

void CWebBrowser::ReportSettled()
{
    if (m_watchdog)
        m_watchdog->stop();
}

void CWebBrowser::ShowHtml(const QString& html)
{
    m_reportAddress.clear();
    if (m_watchdog)
        m_watchdog->stop();
    if (m_view)
        m_page->setHtml(html);
}

void CWebBrowser::DisableScriptDialogs()
{
    if (m_page)
        static_cast<ReportPage*>(m_page)->scriptDialogs = false;
}

void CWebBrowser::RunScript(const QString& script)
{
    if (m_page)
        m_page->runJavaScript(script);
}

QString CWebBrowser::title() const
{
    return m_page ? m_page->title() : QString();
}

void CWebBrowser::PrintToPDF(const QString& path, std::function<void(const QString&, const QString&)> done)
{
    if (!m_page)
        return;
    // Printed to memory and then written as a whole, so a full disk or a failure never leaves a
    // cut-off PDF where the earlier file was, and the file gets the usual permissions. A template
    // that keeps the renderer busy while it prints is stopped like any runaway template.
    QString error;
    const std::optional<QByteArray> printed = printPages();
    if (!printed) {
        error = m_watchdog->reason();
    } else if (printed->isEmpty()) {
        error = tr("The report could not be laid out for printing.");
    } else if (const AtomicWriteResult written = writeFileAtomically(path, PdfWithTitle(*printed, m_page->title()));
               !written.ok()) {
        error = FileWriteFailureText(path, written.errorNumber);
    }
    if (done)
        done(path, error);
}

std::optional<QByteArray> CWebBrowser::printPages()
{
    if (!m_reportAddress.isEmpty()) {
        QString error;
        std::optional<QByteArray> pdf = PrintWithoutScripts(*m_page, *m_profile, m_access, m_reportAddress, *m_watchdog,
                                                            reportPageLayout(), &error);
        if (!pdf && !m_watchdog->hasStoppedTheRenderer())
            emit browserFailed(error);
        return pdf;
    }
    // The program's own pages (a report that could not be shown) have no scripts.
    auto pdf = std::make_shared<QByteArray>();
    QPointer<QWebEnginePage> page(m_page);
    const bool finished = m_watchdog->wait([page, pdf](const std::function<void()>& ready) {
        page->printToPdf(
            [pdf, ready](const QByteArray& bytes) {
                *pdf = bytes;
                ready();
            },
            reportPageLayout());
    });
    if (!finished)
        return std::nullopt;
    return *pdf;
}

void CWebBrowser::AbandonWork()
{
    if (m_watchdog)
        m_watchdog->abandon();
}

void CWebBrowser::ShowPrintPreview()
{
    if (!m_page || m_printing)
        return;
    m_printing = true;
    // The pages are laid out once, exactly as Save as PDF lays them out, and the print preview
    // draws those pages. (QWebEngineView::print in Qt 6.4 lays them out a little wider than
    // the printable area, and the right edge of a full-width table is lost.)
    const std::optional<QByteArray> printed = printPages();
    if (!printed) {
        // The watchdog has stopped the renderer and the preview says why.
        m_printing = false;
        return;
    }
    QByteArray pdf = *printed;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pages;
    pages.load(&buffer);
    if (pdf.isEmpty() || pages.pageCount() == 0) {
        m_printing = false;
        emit browserFailed(tr("The report could not be laid out for printing."));
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kPrintResolution);
    printer.setPageLayout(reportPageLayout());
    // The pages already hold their margins, so they are drawn from the paper's corner.
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, window());
    dialog.setObjectName(QStringLiteral("printPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter* target) {
        QPainter painter(target);
        const QRect paper(QPoint(0, 0), target->paperRect(QPrinter::DevicePixel).size().toSize());
        for (int page = 0; page < pages.pageCount(); ++page) {
            if (page > 0)
                target->newPage();
            painter.drawImage(paper, pages.render(page, paper.size()));
        }
    });
    MakePrintPreviewKeyboardReachable(dialog);
    // As large as the screen allows: the pages are easier to read, and on a small or scaled screen
    // Print and Page Setup are not pushed off the end of the tool bar.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
    m_printing = false;
}

void MakePrintPreviewKeyboardReachable(QPrintPreviewDialog& dialog)
{
    // The dialog's tool buttons take no focus of their own, so Tab would never reach Print or
    // Page Setup, and Print has no shortcut.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QToolBar* toolBar : dialog.findChildren<QToolBar*>()) {
        for (QToolButton* button : toolBar->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
        for (QAction* action : toolBar->actions()) {
            if (action->text() == printText) {
                action->setShortcut(QKeySequence::Print);
                action->setToolTip(action->text() + QStringLiteral(" (") +
                                   action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
            }
        }
    }
}
