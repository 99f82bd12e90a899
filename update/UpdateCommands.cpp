/*
 * Runs the update check from the command line, with CommandHost standing in for the dialogs.
 * Messages the window would show are written to a stream, the download question is answered by the
 * chosen subcommand, and the installer is fetched through CapturingDownloader. runUpdateCommand
 * accepts exactly one argument and loads the interface language from the profile. It then passes
 * the host, the site settings, the download folder, an error log and the current time to
 * RunUpdateCheck, and turns the result into an exit code. In download mode every message goes to
 * err, so out carries only the installer path.
 */
#include "UpdateCommands.h"

#include "CapturingDownloader.h"
#include "UpdateCheck.h"
#include "UpdateSite.h"

#include "core/AppProfile.h"
#include "core/StartupLanguage.h"
#include "report/DataFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

namespace {

// Tells what the user would be told; downloads without a dialog when told to.
class CommandHost : public UpdateCheckHost {
public:
    CommandHost(QTextStream& messages, bool download)
        : m_messages(messages)
        , m_download(download)
    {}

    void inform(const QString& text) override { m_messages << text << '\n'; }
    // Prints the question and answers it with the subcommand, so only "download" agrees to fetch
    // the package.
    bool askToDownload(const QString& text) override
    {
        m_messages << text << '\n';
        return m_download;
    }
    bool downloadInstaller(const InstallerDownload& download) override
    {
        // The download fills in the engine's request through applyTo. On failure the address and
        // the engine's error text are reported and false is returned to the check.
        CapturingDownloader engine;
        download.applyTo(engine);
        if (engine.Download())
            return true;
        m_messages << QCoreApplication::translate("UpdateCommands", "The update could not be downloaded from %1: %2")
                          .arg(download.url, engine.errorText())
                   << '\n';
        return false;
    }

private:
    QTextStream& m_messages;
    bool m_download;
};

} // namespace

QString updateDownloadFolder()
{
    return GetUserDataFolder() + UpdateSite::DownloadFolderName;
}

QString updateCommandUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  marshfield update check       asks the update site whether a newer version exists and prints what\n"
        "                                Help > Check for Update would say (nothing when the site has an older one)\n"
        "  marshfield update download    the same; when a newer version is listed for the interface language,\n"
        "                                downloads the package and its signature, checks the signature and the\n"
        "                                package's version and prints its path (messages go to stderr)\n"
        "The site is UpdateSiteRoot in the [Options] of the machine-wide settings, else the maker's; it must be\n"
        "an https:// address. The package is checked against UpdatePublicKey there (else the maker's key) and may\n"
        "have at most UpdateMaxPackageBytes bytes (512 MiB unless set there).\n");
}

int runUpdateCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1 ||
        (arguments.front() != QLatin1String("check") && arguments.front() != QLatin1String("download"))) {
        err << "marshfield update: say check or download\n\n" << updateCommandUsage();
        // Any other argument count or word gives 2, for example no arguments or "check download".
        return 2;
    }
    const bool download = arguments.front() == QLatin1String("download");
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    // Loaded before any translate call, so every message below uses the interface language.
    LoadInterfaceLanguage(profile);

    UpdateErrorLog log(GetUserDataFolder() + UpdateSite::ErrorLogName);
    CommandHost host(download ? err : out, download);
    const UpdateCheckResult result =
        RunUpdateCheck(host, UpdateSite::Read(profile), updateDownloadFolder(), log, QDateTime::currentDateTime());
    if (!result.handled) {
        // The window's text asks whether to view the log; here the log's line follows instead.
        (download ? err : out) << QCoreApplication::translate(
                                      "UpdateCommands", "Updates not currently available, please check again later.")
                               << '\n';
        // Printed only when the check wrote a line to the log; otherwise only the generic message
        // appears.
        if (!log.line().isEmpty())
            err << "marshfield update: " << log.line() << '\n';
        return 1;
    }
    if (download && result.downloaded) {
        out << result.installerPath << '\n';
        return 0;
    }
    // A newer version was offered but did not arrive, or arrived unsigned.
    return download && result.offered ? 1 : 0;
}
