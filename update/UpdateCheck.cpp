#include "UpdateCheck.h"

#include "CapturingDownloader.h"
#include "PackageVersion.h"
#include "TransferStop.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "platform/HttpTransfer.h"
#include "platform/IniFile.h"
#include "platform/SignatureCheck.h"
#include "platform/SystemError.h"
#include "platform/Temporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kNotInThisLanguage = 73;
constexpr int kDownloaded = 74;
constexpr int kNewerVersion = 75;
constexpr int kUpToDate = 76;
constexpr int kRunningVersion = 77;
// More language keys than the table has languages are not looked at.
constexpr int kMostLanguages = 100;
// The version file is a few lines; anything this large is not one.
constexpr qint64 kMostVersionFileBytes = 64 * 1024;
const QString kSection = QStringLiteral("Marshfield Update");

struct UpdateCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

// An error an ordinary failure of the request gives: its own description.
struct RequestFailure {
    QString description;
};

// Why the check cannot go by these settings; empty when it can.
QString settingsProblem(const UpdateSite::Settings& settings)
{
    const QUrl root(settings.root, QUrl::StrictMode);
    // Without TLS anyone on the way could answer in the site's place, and hold back or change
    // what it offers.
    if (root.scheme() != QLatin1String("https") || root.host().isEmpty())
        return UpdateCheckTexts::tr("Updates are fetched only over HTTPS, and the update site is not an https:// "
                                    "address.");
    if (settings.publicKey.size() != Ed25519PublicKeySize)
        return UpdateCheckTexts::tr("%1 in the machine-wide settings is not an Ed25519 public key (32 bytes in "
                                    "base64).")
            .arg(UpdateSite::PublicKeyEntry);
    if (settings.maxPackageBytes <= 0)
        return UpdateCheckTexts::tr("%1 in the machine-wide settings is not a number of bytes.")
            .arg(UpdateSite::MaxPackageBytesEntry);
    return QString();
}

QString siteWithout(const QString& root)
{
    return root.endsWith(QLatin1Char('/')) ? root.left(root.size() - 1) : root;
}

QString format(int number, const QString& argument)
{
    QString text = ResourceSource::LoadString(number);
    static const QRegularExpression printfPlaceholder(QStringLiteral("%(0\\.2f|s)"));
    return text.replace(printfPlaceholder, argument);
}

// Text from the site as it may be shown anywhere: without the control characters that drive a
// terminal and the formatting characters that reorder or hide what is written.
QString printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            shown.append(c);
        }
    }
    return shown;
}

// Why a package that arrived may not be installed, and the rule it broke.
struct Refusal {
    QString problem;
    bool signature = false; // the signature, rather than the version
    QString detail;         // the system's or a tool's own words, shown after the message
};

// Only a signed package that is the version offered, and newer than this one, is installed: an
// old package the maker once signed, offered as something newer, would otherwise take the
// program back to a version with faults that have since been mended.
std::optional<Refusal> versionRefusal(const QString& file, const QString& offered, double running)
{
    QString why;
    QString detail;
    const std::optional<QString> version = ReadPackageVersion(file, &why, &detail);
    if (!version)
        return Refusal{UpdateCheckTexts::tr("its version cannot be read: %1").arg(why), false, detail};
    const QString upstream = WithoutDebianRevision(*version);
    if (upstream != WithoutDebianRevision(offered.trimmed()))
        return Refusal{
            UpdateCheckTexts::tr("the package is version %1, not the %2 that was offered").arg(*version, offered)};
    if (!(RoundVersion(ReadVersionNumber(upstream).value_or(0)) > running))
        return Refusal{UpdateCheckTexts::tr("the package is version %1, which is not newer than the running %2")
                           .arg(*version, ResourceSource::LoadString(kRunningVersion))};
    return std::nullopt;
}

// One run of the check, from the version file to the package in its place.
class CheckRun {
public:
    CheckRun(UpdateCheckHost& host, const UpdateSite::Settings& settings, const QString& downloadFolder,
             UpdateErrorLog& log, const QDateTime& now, TransferStop* stop)
        : m_host(host)
        , m_settings(settings)
        , m_downloadFolder(downloadFolder)
        , m_log(log)
        , m_now(now)
        , m_stop(stop)
    {}

    UpdateCheckResult run();

private:
    QByteArray fetchVersionFile(const QUrl& address, long& status);
    // Downloads the package and its signature; the package takes its place only when it may be
    // installed. False (with the log written) when the download folder cannot be made.
    bool fetchPackage(const QString& offered, double running);
    std::optional<Refusal> signatureRefusal(const QString& file, const QString& url);
    // Whether the check was stopped from outside, which ends it without a word.
    bool stopped();

    UpdateCheckHost& m_host;
    const UpdateSite::Settings& m_settings;
    const QString m_downloadFolder;
    UpdateErrorLog& m_log;
    const QDateTime m_now;
    TransferStop* m_stop;
    UpdateCheckResult m_result;
};

bool CheckRun::stopped()
{
    m_result.stopped = m_stop && m_stop->stopped();
    m_result.handled = m_result.handled || m_result.stopped;
    return m_result.stopped;
}

QByteArray CheckRun::fetchVersionFile(const QUrl& address, long& status)
{
    HttpTransfer request;
    if (!request.open(AppProfile::applicationName(), HttpTransfer::Proxy::FromEnvironment, QString()))
        throw RequestFailure{request.errorText()};
    const TransferStop::Watch watch(m_stop, [&request] { request.close(); });
    request.setUrl(address);
    request.setTimeLimit(m_settings.versionFileTimeLimit);
    if (!request.send({}))
        throw RequestFailure{request.errorText()};
    status = request.statusCode();
    if (status < 200 || status > 299)
        return QByteArray();
    const QString tooLarge = UpdateCheckTexts::tr("The version file is larger than %1 KiB, so it was not read.")
                                 .arg(kMostVersionFileBytes / 1024);
    if (request.contentLength().value_or(0) > kMostVersionFileBytes)
        throw RequestFailure{tooLarge};
    QByteArray body;
    char block[4096];
    qint64 got = 0;
    while ((got = request.read(block, sizeof block)) > 0) {
        body.append(block, static_cast<qsizetype>(got));
        if (body.size() > kMostVersionFileBytes)
            throw RequestFailure{tooLarge};
    }
    if (got < 0)
        throw RequestFailure{request.errorText()};
    return body;
}

std::optional<Refusal> CheckRun::signatureRefusal(const QString& file, const QString& url)
{
    CapturingDownloader signature;
    signature.urlToDownload = url + UpdateSite::SignatureSuffix;
    signature.sizeLimit = Ed25519SignatureSize;
    signature.timeLimit = m_settings.signatureTimeLimit;
    bool arrived = false;
    {
        const TransferStop::Watch watch(m_stop, [&signature] {
            signature.aborted = true;
            signature.CloseHandles();
        });
        arrived = signature.Download();
    }
    if (!arrived || signature.aborted)
        return Refusal{UpdateCheckTexts::tr("its signature could not be downloaded"), true, signature.errorText()};
    QString why;
    if (!VerifyFileSignature(file, signature.data(), m_settings.publicKey, &why))
        return Refusal{UpdateCheckTexts::tr("its signature does not match"), true, why};
    return std::nullopt;
}

bool CheckRun::fetchPackage(const QString& offered, double running)
{
    if (!QDir().mkpath(m_downloadFolder)) {
        m_log.writeError(m_now, m_settings.root, systemErrorText(errno));
        return false;
    }
    const QString file = QDir(m_downloadFolder).filePath(UpdateSite::InstallerFileName);
    Temporaries::removeStaleBeside(file);
    InstallerDownload download;
    download.url = siteWithout(m_settings.root) + UpdateSite::InstallerPath;
    // Until it has been checked it stays beside the package checked before, under a name of its
    // own; what arrived of a cancelled or broken download stays there too, and the next
    // download goes on from its end.
    download.file = file + QStringLiteral(".part");
    download.replaces = file;
    download.sizeLimit = static_cast<quint64>(m_settings.maxPackageBytes);
    const QFileInfo part(download.file);
    if (part.isFile() && part.size() > 0 && static_cast<quint64>(part.size()) < download.sizeLimit)
        download.startPosition = static_cast<quint64>(part.size());
    else
        QFile::remove(download.file);
    const auto removeDownload = [&download] { QFile::remove(download.file); };
    if (!m_host.downloadInstaller(download)) {
        // Kept for a resume, unless nothing arrived, more than a package may have, or a resume
        // failed too (the part may be one the site cannot go on from): the next starts afresh.
        const QFileInfo arrived(download.file);
        if (download.startPosition > 0 || arrived.size() <= 0 ||
            static_cast<quint64>(arrived.size()) >= download.sizeLimit)
            removeDownload();
        return true; // the download said what went wrong, or was cancelled
    }
    std::optional<Refusal> refusal = signatureRefusal(download.file, download.url);
    if (stopped()) {
        removeDownload();
        return true;
    }
    if (!refusal)
        refusal = versionRefusal(download.file, offered, running);
    if (!refusal && std::rename(QFile::encodeName(download.file).constData(), QFile::encodeName(file).constData()) != 0)
        refusal = Refusal{UpdateCheckTexts::tr("it could not be put in place"), false, systemErrorText(errno)};
    if (refusal) {
        removeDownload();
        m_host.inform(WithReason(
            (refusal->signature
                 ? UpdateCheckTexts::tr("The update was downloaded but not installed: %1. Only an update that "
                                        "carries the maker's signature is installed, so it was deleted.")
                 : UpdateCheckTexts::tr("The update was downloaded but not installed: %1. Only the version "
                                        "that was offered, and only one newer than the running version, is "
                                        "installed, so it was deleted."))
                .arg(refusal->problem),
            refusal->detail));
        return true;
    }
    m_host.inform(ResourceSource::LoadString(kDownloaded));
    m_result.downloaded = true;
    m_result.installerPath = file;
    return true;
}

UpdateCheckResult CheckRun::run()
{
    const QString problem = settingsProblem(m_settings);
    if (!problem.isEmpty()) {
        m_log.writeError(m_now, m_settings.root, problem);
        return m_result;
    }
    const double running = ReadVersionNumber(ResourceSource::LoadString(kRunningVersion)).value_or(0);
    const QUrl address(m_settings.root + UpdateSite::VersionFile +
                           m_now.toString(QStringLiteral("'?timestamp='ddMMyyyy-HHmmss")),
                       QUrl::StrictMode);

    QByteArray versionFile;
    try {
        long status = 0;
        versionFile = fetchVersionFile(address, status);
        if (stopped())
            return m_result;
        if (status < 200 || status > 299) {
            m_log.writeStatus(m_now, m_settings.root, status);
            return m_result;
        }
    } catch (const RequestFailure& failure) {
        if (!stopped())
            m_log.writeError(m_now, m_settings.root, failure.description);
        return m_result;
    }

    const std::optional<UpdateOffer> offer = ReadVersionFile(versionFile, ResourceSource::GetLanguageCode(true));
    if (!offer)
        return m_result; // nothing logged: the file came, but says nothing usable
    const double latest = offer->latest;
    const QString& latestText = offer->latestText;

    if (latest == running) {
        m_host.inform(format(kUpToDate, latestText));
    } else if (latest > running) {
        if (!offer->inThisLanguage) {
            m_host.inform(format(kNotInThisLanguage, QString::number(latest, 'f', 2)));
        } else {
            m_result.offered = true;
            if (m_host.askToDownload(format(kNewerVersion, latestText)) && !fetchPackage(latestText, running))
                return m_result;
        }
    }
    m_result.handled = true;
    return m_result;
}

} // namespace

void InstallerDownload::applyTo(CHTTPDownloader& engine) const
{
    engine.urlToDownload = url;
    engine.fileToDownloadInto = file;
    engine.sizeLimit = sizeLimit;
    engine.startPosition = startPosition;
    engine.keepPartial = true;
}

UpdateErrorLog::UpdateErrorLog(const QString& path)
    : m_path(path)
    , m_file(std::make_unique<QFile>(path))
{
    // Whether the log can be made is not the check's concern; the check runs either way.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        m_file.reset();
}

UpdateErrorLog::~UpdateErrorLog() = default;

void UpdateErrorLog::write(const QString& line)
{
    m_line = line;
    if (m_file) {
        m_file->write(line.toUtf8() + "\r\n");
        m_file->flush();
    }
}

void UpdateErrorLog::writeError(const QDateTime& when, const QString& siteRoot, const QString& what)
{
    write(QStringLiteral("%1 URL: %2 Error: %3")
              .arg(QLocale::system().toString(when.date(), QLocale::LongFormat), siteRoot, what.left(259)));
}

void UpdateErrorLog::writeStatus(const QDateTime& when, const QString& siteRoot, long status)
{
    write(QStringLiteral("%1 URL: %2 Error Status Code: %3")
              .arg(QLocale::system().toString(when.date(), QLocale::LongFormat), siteRoot)
              .arg(status));
}

std::optional<double> ReadVersionNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double RoundVersion(double version)
{
    const double hundredths = version * 100;
    return (hundredths >= 0 ? std::floor(hundredths + 0.5) : std::floor(hundredths - 0.5)) / 100;
}

std::optional<UpdateOffer> ReadVersionFile(const QByteArray& versionFile, const QString& languageCode)
{
    const IniFile ini = IniFile::parse(versionFile);
    const std::optional<double> latest =
        ReadVersionNumber(ini.value(kSection, QStringLiteral("LatestVersion")).value_or(QString()));
    if (!latest)
        return std::nullopt;
    UpdateOffer offer;
    offer.latest = RoundVersion(*latest);
    offer.latestText =
        printable(ini.value(kSection, QStringLiteral("LatestVersionString")).value_or(QString()).left(259));
    const int languages = std::min(
        IniFile::leadingInteger(ini.value(kSection, QStringLiteral("Languages")).value_or(QString())), kMostLanguages);
    for (int i = 1; i <= languages && !offer.inThisLanguage; ++i)
        offer.inThisLanguage =
            ini.value(kSection, QStringLiteral("Language%1").arg(i)).value_or(QString()).left(259) == languageCode;
    return offer;
}

UpdateCheckResult RunUpdateCheck(UpdateCheckHost& host, const UpdateSite::Settings& settings,
                                 const QString& downloadFolder, UpdateErrorLog& log, const QDateTime& now,
                                 TransferStop* stop)
{
    return CheckRun(host, settings, downloadFolder, log, now, stop).run();
}
