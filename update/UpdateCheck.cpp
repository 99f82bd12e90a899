#include "UpdateCheck.h"

#include "CHTTPDownloader.h"
#include "UpdateSite.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "platform/HttpTransfer.h"
#include "platform/IniFile.h"
#include "platform/SignatureCheck.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>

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

QByteArray fetchVersionFile(const QUrl& address, long& status)
{
    HttpTransfer request;
    if (!request.open(AppProfile::applicationName(), HttpTransfer::Proxy::FromEnvironment, QString()))
        throw RequestFailure{request.errorText()};
    request.setUrl(address);
    if (!request.send({}))
        throw RequestFailure{request.errorText()};
    status = request.statusCode();
    if (status < 200 || status > 299)
        return QByteArray();
    QByteArray body;
    char block[4096];
    qint64 got = 0;
    while ((got = request.read(block, sizeof block)) > 0) {
        body.append(block, static_cast<qsizetype>(got));
        if (body.size() > kMostVersionFileBytes)
            throw RequestFailure{UpdateCheckTexts::tr("The version file is far too large.")};
    }
    if (got < 0)
        throw RequestFailure{request.errorText()};
    return body;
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

// Downloads the installer and its signature; keeps the installer only when the signature is the
// maker's. False (with the log written) when the download folder cannot be made.
bool fetchSignedInstaller(UpdateCheckHost& host, const QString& siteRoot, const QByteArray& publicKey,
                          const QString& downloadFolder, UpdateErrorLog& log, const QDateTime& now,
                          UpdateCheckResult& result)
{
    if (!QDir().mkpath(downloadFolder)) {
        log.writeError(now, siteRoot, systemErrorText(errno));
        return false;
    }
    const QString file = QDir(downloadFolder).filePath(UpdateSite::InstallerFileName);
    const QString url = siteWithout(siteRoot) + UpdateSite::InstallerPath;
    if (!host.downloadInstaller(url, file))
        return true; // the download said what went wrong, or was cancelled
    // Nothing that arrived is opened unless the maker signed it.
    const QString signatureFile = file + UpdateSite::SignatureSuffix;
    CHTTPDownloader signature;
    signature.urlToDownload = url + UpdateSite::SignatureSuffix;
    signature.fileToDownloadInto = signatureFile;
    QString problem;
    if (!signature.Download())
        problem = UpdateCheckTexts::tr("its signature could not be downloaded");
    else if (!VerifyFileSignature(file, signatureFile, publicKey, &problem))
        problem = UpdateCheckTexts::tr("its signature does not match (%1)").arg(problem);
    QFile::remove(signatureFile);
    if (!problem.isEmpty()) {
        QFile::remove(file);
        host.inform(UpdateCheckTexts::tr("The update was downloaded but not installed: %1. Only an update that "
                                         "carries the maker's signature is installed, so it was deleted.")
                        .arg(problem));
        return true;
    }
    host.inform(ResourceSource::LoadString(kDownloaded));
    result.downloaded = true;
    result.installerPath = file;
    return true;
}

} // namespace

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
    offer.latestText = ini.value(kSection, QStringLiteral("LatestVersionString")).value_or(QString()).left(259);
    const int languages =
        std::min(ini.value(kSection, QStringLiteral("Languages")).value_or(QString()).toInt(), kMostLanguages);
    for (int i = 1; i <= languages && !offer.inThisLanguage; ++i)
        offer.inThisLanguage =
            ini.value(kSection, QStringLiteral("Language%1").arg(i)).value_or(QString()).left(259) == languageCode;
    return offer;
}

UpdateCheckResult RunUpdateCheck(UpdateCheckHost& host, const QString& siteRoot, const QByteArray& publicKey,
                                 const QString& downloadFolder, UpdateErrorLog& log, const QDateTime& now)
{
    UpdateCheckResult result;
    const double running = ReadVersionNumber(ResourceSource::LoadString(kRunningVersion)).value_or(0);
    const QUrl address(siteRoot + UpdateSite::VersionFile +
                           now.toString(QStringLiteral("'?timestamp='ddMMyyyy-HHmmss")),
                       QUrl::StrictMode);

    QByteArray versionFile;
    try {
        long status = 0;
        versionFile = fetchVersionFile(address, status);
        if (status < 200 || status > 299) {
            log.writeStatus(now, siteRoot, status);
            return result;
        }
    } catch (const RequestFailure& failure) {
        log.writeError(now, siteRoot, failure.description);
        return result;
    }

    const std::optional<UpdateOffer> offer = ReadVersionFile(versionFile, ResourceSource::GetLanguageCode(true));
    if (!offer)
        return result; // nothing logged: the file came, but says nothing usable
    const double latest = offer->latest;
    const QString& latestText = offer->latestText;

    if (latest == running) {
        host.inform(format(kUpToDate, latestText));
    } else if (latest > running) {
        if (!offer->inThisLanguage) {
            host.inform(format(kNotInThisLanguage, QString::number(latest, 'f', 2)));
        } else {
            result.offered = true;
            if (host.askToDownload(format(kNewerVersion, latestText)) &&
                !fetchSignedInstaller(host, siteRoot, publicKey, downloadFolder, log, now, result))
                return result;
        }
    }
    result.handled = true;
    return result;
}
