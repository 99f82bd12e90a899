#include "UpdateCommands.h"

#include "CHTTPDownloader.h"
#include "UpdateCheck.h"
#include "UpdateSite.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "core/StartupLanguage.h"
#include "report/DataFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

namespace {

constexpr int kNotAvailable = 78;

// Tells what the user would be told; downloads without a dialog when told to.
class CommandHost : public UpdateCheckHost {
public:
    CommandHost(QTextStream& messages, bool download)
        : m_messages(messages)
        , m_download(download)
    {}

    void inform(const QString& text) override { m_messages << text << '\n'; }
    bool askToDownload(const QString& text) override
    {
        m_messages << text << '\n';
        return m_download;
    }
    bool downloadInstaller(const QString& url, const QString& file) override
    {
        CHTTPDownloader engine;
        engine.urlToDownload = url;
        engine.fileToDownloadInto = file;
        if (engine.Download())
            return true;
        m_messages
            << QCoreApplication::translate("UpdateCommands", "The update could not be downloaded from %1.").arg(url)
            << '\n';
        return false;
    }

private:
    QTextStream& m_messages;
    bool m_download;
};

} // namespace

QString updateCommandUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  marshfield update check       asks the update site whether a newer version exists and prints what\n"
        "                                Help > Check for Update would say (nothing when the site has an older one)\n"
        "  marshfield update download    the same; when a newer version is listed for the interface language,\n"
        "                                downloads the package and its signature, checks the signature and prints\n"
        "                                the package's path (messages go to stderr)\n"
        "The site is UpdateSiteRoot in the [Options] of the machine-wide settings, else the maker's.\n");
}

int runUpdateCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1 ||
        (arguments.front() != QLatin1String("check") && arguments.front() != QLatin1String("download"))) {
        err << "marshfield update: say check or download\n\n" << updateCommandUsage();
        return 2;
    }
    const bool download = arguments.front() == QLatin1String("download");
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    LoadInterfaceLanguage(profile);

    const QString dataFolder = GetUserDataFolder();
    UpdateErrorLog log(dataFolder + UpdateSite::ErrorLogName);
    CommandHost host(download ? err : out, download);
    const UpdateCheckResult result =
        RunUpdateCheck(host, UpdateSite::Root(profile), UpdateSite::PublicKey(profile),
                       dataFolder + UpdateSite::DownloadFolderName, log, QDateTime::currentDateTime());
    if (!result.handled) {
        (download ? err : out) << ResourceSource::LoadString(kNotAvailable) << '\n';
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
