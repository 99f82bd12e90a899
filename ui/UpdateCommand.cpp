#include "UpdateCommand.h"

#include "CHTTPDownloadDlg.h"
#include "Prompts.h"
#include "WaitCursor.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "report/DataFolders.h"
#include "update/UpdateCheck.h"
#include "update/UpdateSite.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

constexpr int kNotAvailable = 78;

// The check's questions and the download, as dialogs of the main window.
class WindowHost : public UpdateCheckHost {
public:
    explicit WindowHost(QWidget* window)
        : m_window(window)
    {}

    void inform(const QString& text) override
    {
        const PausedWait pause;
        Prompts::tell(m_window, Prompts::Icon::Information, text);
    }
    bool askToDownload(const QString& text) override
    {
        const PausedWait pause;
        return Prompts::ask(m_window, text);
    }
    bool downloadInstaller(const QString& url, const QString& file) override
    {
        const PausedWait pause;
        CHTTPDownloadDlg dialog(m_window);
        dialog.urlToDownload = url;
        dialog.fileToDownloadInto = file;
        return dialog.run() == QDialog::Accepted;
    }

private:
    // The wait cursor stays up while the site is asked, but not while the user is.
    struct PausedWait {
        PausedWait() { QGuiApplication::restoreOverrideCursor(); }
        ~PausedWait() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    };

    QWidget* m_window;
};

} // namespace

bool CheckForUpdate(QWidget* mainWindow, AppProfile& profile)
{
    UpdateCheckResult result;
    QString logPath;
    {
        const WaitCursor wait;
        const QString dataFolder = GetUserDataFolder();
        UpdateErrorLog log(dataFolder + UpdateSite::ErrorLogName);
        logPath = log.path();
        WindowHost host(mainWindow);
        result = RunUpdateCheck(host, UpdateSite::Root(profile), UpdateSite::PublicKey(profile),
                                dataFolder + UpdateSite::DownloadFolderName, log, QDateTime::currentDateTime());
    }
    if (result.downloaded)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(result.installerPath));
    if (!result.handled && Prompts::ask(mainWindow, ResourceSource::LoadString(kNotAvailable)))
        QDesktopServices::openUrl(QUrl::fromLocalFile(logPath));
    return false;
}
