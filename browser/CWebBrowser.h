#pragma once

#include "report/ReportFileAccess.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QPrintPreviewDialog;
class QWebEnginePage;
class QWebEngineView;
class RenderWatchdog;
class ReportProfile;

enum class BrowserEvent { Created, NavigationDone, TitleChanged };

// Turns what the user or a caller names into an address the browser can load: an address with
// "://" as it is, an absolute path (or a drive-letter path) as a file address, anything else as
// a web address.
QString MakeNavigableAddress(const QString& text);

// Lets the print preview be used from the keyboard alone: Tab reaches its tool buttons (Print and
// Page Setup among them) and Ctrl+P prints.
void MakePrintPreviewKeyboardReachable(QPrintPreviewDialog& dialog);

// Settles what the web engine reads once, when it starts: Chromium's sandbox cannot run as root,
// so it is switched off then (only then), and the engine's start-up report stays out of the
// program's output.
void PrepareWebEngine();

// The embedded browser: hosts one web view of Qt WebEngine in a report profile (off the record, no
// network, a report's files only through ReportFileAccess) and offers what the report preview
// needs. Start-up is
// in two steps, as with the web view it stands in for: construct, set the Created callback,
// then StartWebView(). Every callback runs later on the user-interface thread, never inside a
// browser event.
class CWebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit CWebBrowser(QWidget* parent);
    ~CWebBrowser() override;

    void SetCallback(BrowserEvent event, std::function<void()> callback);
    // Makes the web view; the Created callback follows once it exists.
    void StartWebView();
    void ReleaseWebView();
    bool hasWebView() const { return m_view != nullptr; }

    // Loads an address (see MakeNavigableAddress); `whenDone` becomes the NavigationDone callback.
    void Navigate(const QString& address, std::function<void()> whenDone = nullptr);
    // Loads a schedule report through its template, under its report address, so it can read
    // only what ReportFileAccess allows; a runaway template is stopped (see RenderWatchdog).
    void ShowReport(const QString& reportFile, std::function<void()> whenDone = nullptr);
    // The report is on screen: the watchdog may rest.
    void ReportSettled();
    // Shows a page of the program's own instead of an address.
    void ShowHtml(const QString& html);
    // Keeps alert, confirm and prompt boxes of the page from appearing.
    void DisableScriptDialogs();
    void RunScript(const QString& script);
    // Prints the current page to a PDF file: A4 portrait, 0.2 inch margins, backgrounds, no header
    // or footer. The file is replaced only by a complete PDF. Returns at once; `done` gets the
    // path and, when it could not be written, the reason (empty when it was).
    void PrintToPDF(const QString& path, std::function<void(const QString& path, const QString& error)> done);
    // Runs the browser's print preview dialog for the current page (what "window.print()" does).
    void ShowPrintPreview();
    // The window is closing: whatever waits for the renderer gives up now.
    void AbandonWork();

    QWebEngineView* view() const { return m_view; }
    QString title() const;
    // Whether the last navigation ended in a page (false: the engine could not load it).
    bool lastLoadSucceeded() const { return m_lastLoadSucceeded; }

signals:
    // The engine's process for the page ended unexpectedly; the view is empty now.
    void browserFailed(const QString& reason);
    // A runaway report was stopped; the view is empty now.
    void reportStopped(const QString& reason);

private:
    void postCallback(BrowserEvent event);
    // The current page printed as PDF, within the watchdog's limits; nothing when it had to stop
    // the renderer (or the program was closed while waiting).
    std::optional<QByteArray> printPages();

    ReportProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    RenderWatchdog* m_watchdog = nullptr;
    QWebEngineView* m_view = nullptr;
    std::map<BrowserEvent, std::function<void()>> m_callbacks;
    bool m_lastLoadSucceeded = false;
    bool m_printing = false;
    // The report being shown and what it may read; no address for the program's own pages.
    ReportFileAccess m_access;
    QUrl m_reportAddress;
};
