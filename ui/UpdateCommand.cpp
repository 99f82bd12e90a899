#include "UpdateCommand.h"

#include "CHTTPDownloadDlg.h"
#include "Prompts.h"
#include "WaitCursor.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "report/DataFolders.h"
#include "update/DownloadProgressText.h"
#include "update/TransferStop.h"
#include "update/UpdateCheck.h"
#include "update/UpdateCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QUrl>

#include <functional>
#include <thread>

namespace {

constexpr int kReplaceQuestion = 69;
constexpr int kNotAvailable = 78;

// A message box takes a text that looks like markup for rich text. A word joiner (which shows
// nothing) after each '<' and '&' keeps what the site wrote shown as it is, whatever the box does.
QString literally(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        shown.append(c);
        if (c == QLatin1Char('<') || c == QLatin1Char('&'))
            shown.append(QChar(0x2060));
    }
    return shown;
}

// The check's questions and the download, as dialogs of the main window. The check runs on a
// worker thread, which waits while each of these runs on the window's thread.
class WindowHost : public UpdateCheckHost {
public:
    explicit WindowHost(QWidget* window)
        : m_window(window)
    {}

    void inform(const QString& text) override
    {
        onWindowThread([&] { Prompts::tell(m_window, Prompts::Icon::Information, literally(text)); });
    }
    bool askToDownload(const QString& text) override
    {
        bool yes = false;
        onWindowThread([&] { yes = Prompts::ask(m_window, literally(text)); });
        return yes;
    }
    bool downloadInstaller(const InstallerDownload& download) override
    {
        bool arrived = false;
        onWindowThread([&] {
            // The package arrives under a name of its own; the question is about the one it replaces.
            if (QFileInfo::exists(download.replaces) &&
                Prompts::current().message(
                    m_window, Prompts::Icon::None,
                    DownloadProgressText::Fill(ResourceSource::LoadString(kReplaceQuestion), {download.replaces}),
                    Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
                return;
            CHTTPDownloadDlg dialog(m_window);
            download.applyTo(dialog);
            arrived = dialog.run() == QDialog::Accepted;
        });
        return arrived;
    }

private:
    // The wait cursor stays up while the site is asked, but not while the user is.
    struct PausedWait {
        PausedWait() { QGuiApplication::restoreOverrideCursor(); }
        ~PausedWait() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    };

    void onWindowThread(const std::function<void()>& action)
    {
        QMetaObject::invokeMethod(
            qApp,
            [&action] {
                const PausedWait pause;
                action();
            },
            Qt::BlockingQueuedConnection);
    }

    QWidget* m_window;
};

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// While the worker asks the site, the window's thread runs its events, so the window repaints
// and can be moved; but it takes no input, which could start a second check or change the rotas
// meanwhile. Closing it stops the check.
class WaitingWindow : public QObject {
public:
    WaitingWindow(QWidget* window, TransferStop& stop)
        : m_window(window)
        , m_stop(stop)
    {
        qApp->installEventFilter(this);
    }
    ~WaitingWindow() override { qApp->removeEventFilter(this); }
    WaitingWindow(const WaitingWindow&) = delete;
    WaitingWindow& operator=(const WaitingWindow&) = delete;

    bool closed() const { return m_closed; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Close && receiver == m_window) {
            // The window closes once the check has ended, which it does at once.
            m_closed = true;
            m_stop.stop();
            event->ignore();
            return true;
        }
        if (!isUserInput(event->type()))
            return false;
        // The check's own questions and its download dialog take input as usual.
        const QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == m_window;
    }

private:
    QWidget* m_window;
    TransferStop& m_stop;
    bool m_closed = false;
};

} // namespace

namespace {

// A path as a shell takes it whatever it holds: in single quotes, each quote written '\''.
QString shellQuoted(const QString& path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

bool CheckForUpdate(QWidget* mainWindow, AppProfile& profile)
{
    return CheckForUpdate(mainWindow, UpdateSite::Read(profile));
}

bool CheckForUpdate(QWidget* mainWindow, const UpdateSite::Settings& settings)
{
    UpdateCheckResult result;
    QString logPath;
    bool closed = false;
    {
        const WaitCursor wait;
        UpdateErrorLog log(GetUserDataFolder() + UpdateSite::ErrorLogName);
        logPath = log.path();
        WindowHost host(mainWindow);
        TransferStop stop;
        const QString downloadFolder = updateDownloadFolder();
        const QDateTime now = QDateTime::currentDateTime();
        const WaitingWindow waiting(mainWindow, stop);
        QEventLoop loop;
        std::thread worker([&] {
            result = RunUpdateCheck(host, settings, downloadFolder, log, now, &stop);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        closed = waiting.closed();
    }
    if (closed)
        return true;
    if (result.downloaded) {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(result.installerPath)))
            return true;
        // Nothing on this desktop opens a Debian package: the user is told where the checked package
        // is and how to install it, and the program stays open.
        Prompts::tell(mainWindow, Prompts::Icon::Information,
                      QCoreApplication::translate("UpdateCommand",
                                                  "The update has been downloaded and checked, but no program here "
                                                  "opens Debian packages. It is %1.\n\nTo install it, open a "
                                                  "terminal and type:\nsudo apt install %2")
                          .arg(QDir::toNativeSeparators(result.installerPath), shellQuoted(result.installerPath)));
        return false;
    }
    if (!result.handled && Prompts::ask(mainWindow, ResourceSource::LoadString(kNotAvailable)))
        QDesktopServices::openUrl(QUrl::fromLocalFile(logPath));
    return false;
}
