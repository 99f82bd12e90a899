/*
 * Runs one HTTP download on the calling thread. Download parses the address and opens the target
 * file, then calls the virtual steps OpenInternet, Connect and OpenRequest in that order, sends
 * until the server answers 200 or 206, and reads the body into the file. The HttpTransfer sits
 * behind the m_handles mutex, because CloseHandles may close it from another thread while a
 * network call blocks, and the atomic aborted flag is polled between reads. A new download is
 * written to a sibling temporary that takes the target's place only once flushed; a resumed or
 * kept one writes into the target itself.
 */
#include "CHTTPDownloader.h"

#include "DownloadProgressText.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "platform/SystemError.h"
#include "platform/Temporaries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <unistd.h>

namespace {

// Each names the string that HandleError, HandleStatusCode or SetStatusFromId loads through
// ResourceSource, with %1 filled in where the string has one.
constexpr int kUrlOrInternetError = 51;
constexpr int kConnectError = 52;
constexpr int kNoStatusError = 53;
constexpr int kStatusError = 54;
constexpr int kReadError = 55;
constexpr int kGettingInformation = 50;
constexpr int kRetrieving = 57;
constexpr int kFileOpenError = 70;
constexpr int kAbortingTransfer = 71;
constexpr int kSeekError = 72;

// Accepts only an absolute http or https address with a host; anything else gives an empty QUrl,
// which runTransfer treats as unparsable.
QUrl parseUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return QUrl();
}

} // namespace

CHTTPDownloader::CHTTPDownloader() = default;

// The lock makes a CloseHandles running on another thread finish before the transfer is destroyed.
CHTTPDownloader::~CHTTPDownloader()
{
    const std::lock_guard<std::mutex> lock(m_handles);
    m_transfer.reset();
}

bool CHTTPDownloader::Download()
{
    // m_file is still open whenever openTargetFile opened it, even when a later step failed, so a
    // temporary is settled or removed on every path.
    bool result = runTransfer();
    // A new download replaces the target only when it arrived; a resumed one stays as far as it got.
    if (m_file.isOpen()) {
        if (m_intoTemporary)
            result = finishTemporary(result);
        m_file.close();
    }
    // Dropped under the lock, after the file is settled, so a concurrent CloseHandles sees either
    // the live transfer or none.
    const std::lock_guard<std::mutex> lock(m_handles);
    m_transfer.reset();
    m_connected = false;
    return result;
}

void CHTTPDownloader::CloseHandles()
{
    const std::lock_guard<std::mutex> lock(m_handles);
    if (m_transfer)
        m_transfer->close();
}

bool CHTTPDownloader::runTransfer()
{
    {
        // A transfer left from an earlier Download is dropped first, under the lock that
        // CloseHandles shares.
        const std::lock_guard<std::mutex> lock(m_handles);
        m_transfer.reset();
        m_connected = false;
    }
    m_url = parseUrl(urlToDownload);
    if (m_url.isEmpty())
        m_url = parseUrl(QStringLiteral("http://") + urlToDownload);
    if (m_url.isEmpty()) {
        HandleError(kUrlOrInternetError, QStringLiteral("\"%1\" is not a web address.").arg(urlToDownload));
        return false;
    }
    // The file is opened before any network work, so a file that cannot be created costs no
    // connection; with no target file the data only reaches OnDataReceived.
    if (!fileToDownloadInto.isEmpty() && !openTargetFile())
        return false;
    if (!OpenInternet() || !Connect() || !OpenRequest())
        return false;
    return sendUntilAnswered() && receiveBody();
}

bool CHTTPDownloader::finishTemporary(bool arrived)
{
    const QString temporary = m_file.fileName();
    // On disk before it replaces anything: a crash just after must not leave an empty file.
    if (arrived && (!m_file.flush() || ::fsync(m_file.handle()) != 0)) {
        HandleError(kReadError, m_file.errorString());
        arrived = false;
    }
    m_file.close();
    // The temporary lies beside the target, so rename replaces the target in one step and a reader
    // sees either the old file or the whole new one.
    if (arrived &&
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fileToDownloadInto).constData()) != 0) {
        HandleError(kFileOpenError, systemErrorText(errno));
        arrived = false;
    }
    // On any failure the temporary goes, leaving an earlier target untouched.
    if (!arrived)
        QFile::remove(temporary);
    return arrived;
}

bool CHTTPDownloader::openTargetFile()
{
    // The target itself is written when resuming into an existing file or when keepPartial wants
    // partial data kept; otherwise a sibling temporary is used.
    const bool keep = (startPosition > 0 && QFileInfo::exists(fileToDownloadInto)) || keepPartial;
    m_intoTemporary = !keep;
    if (m_intoTemporary)
        Temporaries::removeStaleBeside(fileToDownloadInto);
    m_file.setFileName(m_intoTemporary ? Temporaries::siblingName(fileToDownloadInto) : fileToDownloadInto);
    // ReadWrite keeps the bytes already there and creates the file if it is missing; the temporary
    // is opened write-only and unbuffered.
    if (!m_file.open(keep ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        HandleError(kFileOpenError, m_file.errorString());
        return false;
    }
    // A resumed transfer keeps what was there before the start position and appends the rest.
    if (!m_file.resize(static_cast<qint64>(startPosition)) || !m_file.seek(static_cast<qint64>(startPosition))) {
        HandleError(kSeekError, m_file.errorString());
        return false;
    }
    return true;
}

bool CHTTPDownloader::OpenInternet()
{
    HttpTransfer::Proxy proxy;
    // connectionType 0, 1 and 2 map onto the proxy modes; any other value fails before a transfer
    // is created.
    switch (connectionType) {
    case 0:
        proxy = HttpTransfer::Proxy::FromEnvironment;
        break;
    case 1:
        proxy = HttpTransfer::Proxy::Direct;
        break;
    case 2:
        proxy = HttpTransfer::Proxy::Named;
        break;
    default:
        HandleError(kUrlOrInternetError, QStringLiteral("There is no connection type %1.").arg(connectionType));
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer)
        m_transfer = std::make_unique<HttpTransfer>();
    if (!m_transfer->open(userAgent.isEmpty() ? AppProfile::applicationName() : userAgent, proxy, proxyServer)) {
        HandleError(kUrlOrInternetError, m_transfer->errorText());
        return false;
    }
    // The cast relies on HttpTransfer::Event and StatusEvent listing the same events in the same
    // order.
    m_transfer->setEventListener([this](HttpTransfer::Event event, const QString& data) {
        OnStatusCallback(static_cast<StatusEvent>(event), data);
    });
    return true;
}

bool CHTTPDownloader::Connect()
{
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer) {
        HandleError(kConnectError, QStringLiteral("The transfer was closed."));
        return false;
    }
    m_transfer->setUrl(m_url);
    if (!userName.isEmpty())
        m_transfer->setServerCredentials(userName, password);
    // OpenRequest checks this flag, so it fails unless Connect has run on the current transfer.
    m_connected = true;
    return true;
}

bool CHTTPDownloader::OpenRequest()
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer || !m_connected) {
        HandleError(kConnectError, QStringLiteral("The transfer was closed."));
        return false;
    }
    QStringList types;
    for (const QString& type : acceptTypes.split(separators, Qt::SkipEmptyParts)) {
        if (!type.trimmed().isEmpty())
            types.append(type.trimmed());
    }
    m_transfer->setAcceptTypes(types);
    m_transfer->setVerb(verb);
    m_transfer->setHttpVersion(httpVersion);
    m_transfer->setReferrer(referrer);
    m_transfer->setFollowRedirects(!noAutoRedirect);
    m_transfer->setTimeLimit(timeLimit);
    // Each ignore flag that is set adds its HttpTransfer bit; with none set the mask stays 0 and
    // no certificate or redirect check is relaxed.
    unsigned relaxations = 0;
    const std::pair<bool, unsigned> flags[] = {
        {ignoreRevocation, HttpTransfer::IgnoreRevocation},
        {ignoreUnknownCA, HttpTransfer::IgnoreUnknownCA},
        {ignoreWrongUsage, HttpTransfer::IgnoreWrongUsage},
        {ignoreCertNameInvalid, HttpTransfer::IgnoreCertNameInvalid},
        {ignoreCertDateInvalid, HttpTransfer::IgnoreCertDateInvalid},
        {ignoreRedirectToHttp, HttpTransfer::IgnoreRedirectToHttp},
        {ignoreRedirectToHttps, HttpTransfer::IgnoreRedirectToHttps},
    };
    for (const auto& [set, flag] : flags) {
        if (set)
            relaxations |= flag;
    }
    m_transfer->setRelaxations(relaxations);
    return true;
}

bool CHTTPDownloader::SetServerCredentials()
{
    // No user name means there is nothing to send, which is not a failure; only a missing transfer
    // is.
    if (userName.isEmpty())
        return true;
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer)
        return false;
    m_transfer->setServerCredentials(userName, password);
    return true;
}

bool CHTTPDownloader::SetProxyCredentials()
{
    if (proxyUserName.isEmpty())
        return true;
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer)
        return false;
    m_transfer->setProxyCredentials(proxyUserName, proxyPassword);
    return true;
}

bool CHTTPDownloader::SetClientCertificate()
{
    // Unlike the credential setters, nothing to attach counts as a failure, because
    // sendUntilAnswered sends again only when a certificate was attached.
    if (clientCertificateFile.isEmpty())
        return false;
    const std::lock_guard<std::mutex> lock(m_handles);
    if (!m_transfer)
        return false;
    m_transfer->setClientCertificate(clientCertificateFile, clientKeyFile);
    return true;
}

bool CHTTPDownloader::sendUntilAnswered()
{
    bool proxyCredentialsSent = false;
    bool serverCredentialsSent = false;
    // Credentials sent up front are marked as sent, so a later 401 or 407 goes to prompting
    // instead of sending the same ones again.
    if (sendProxyCredentialsFirst) {
        if (!SetProxyCredentials())
            return false;
        proxyCredentialsSent = true;
    }
    if (sendServerCredentialsFirst) {
        if (!SetServerCredentials())
            return false;
        serverCredentialsSent = true;
    }
    bool certificateAsked = false;
    for (;;) {
        if (!m_transfer->send(GetRequestHeaders())) {
            // A certificate request is answered at most once; a second one, or one with nothing
            // attached, ends as a connection error.
            if (m_transfer->failure() == HttpTransfer::Failure::ClientCertificateNeeded && !certificateAsked) {
                certificateAsked = true;
                // When not prompting, the base SetClientCertificate is called directly, past any
                // override that asks the user, so only clientCertificateFile can be attached.
                const bool attached = promptForClientCertificate
                                          ? SetClientCertificate()
                                          : !clientCertificateFile.isEmpty() && CHTTPDownloader::SetClientCertificate();
                if (attached)
                    continue;
            }
            HandleError(kConnectError, m_transfer->errorText());
            return false;
        }
        const long status = m_transfer->statusCode();
        if (status <= 0) {
            HandleError(kNoStatusError, QStringLiteral("The server sent no status."));
            return false;
        }
        // The body of a 401 or 407 is read away before the request is sent again on the same
        // transfer.
        if (status == 401 || status == 407)
            drainBody();
        // 206 answers the Range header from GetRequestHeaders; 200 is the whole file, which
        // receiveBody handles.
        if (status == 200 || status == 206)
            return true;
        if (status == 407 || status == 401) {
            const bool proxy = status == 407;
            const QString& user = proxy ? proxyUserName : userName;
            bool& sent = proxy ? proxyCredentialsSent : serverCredentialsSent;
            // Stored credentials are tried once per kind: with proxyUserName set and not sent
            // first, the first 407 sets them and resends, and a second 407 goes to
            // OnAuthenticationRequired when promptForProxyCredentials is set, else to
            // HandleStatusCode.
            if (!user.isEmpty() && !sent) {
                if (!(proxy ? SetProxyCredentials() : SetServerCredentials()))
                    return false;
                sent = true;
                continue;
            }
            if (proxy ? promptForProxyCredentials : promptForServerCredentials) {
                int errorCode = 0;
                if (OnAuthenticationRequired(errorCode, status))
                    continue;
                if (errorCode != 0)
                    HandleError(kAbortingTransfer, QString::number(errorCode));
                return false;
            }
        }
        // Any other status, and a 401 or 407 that nothing could answer, fails with the code as %1.
        HandleStatusCode(kStatusError, static_cast<quint32>(status));
        return false;
    }
}

void CHTTPDownloader::drainBody()
{
    // A readBufferSize of 0 is raised to 1, so each read has room for at least one byte.
    std::vector<char> buffer(std::max<quint32>(readBufferSize, 1));
    while (m_transfer->read(buffer.data(), static_cast<qint64>(buffer.size())) > 0) {
    }
}

bool CHTTPDownloader::receiveBody()
{
    // A server that ignores the range sends the whole file, which is then written from the start
    // instead of after what is already there.
    if (startPosition > 0 && m_transfer->statusCode() == 200 && m_file.isOpen()) {
        if (!m_file.resize(0) || !m_file.seek(0)) {
            HandleError(kSeekError, m_file.errorString());
            return false;
        }
        startPosition = 0;
    }
    SetStatusFromId(kGettingInformation);
    const std::optional<qint64> length = m_transfer->contentLength();
    // An announced length over the limit stops the transfer before any data is written: sizeLimit
    // 1000, startPosition 400 and length 700 give 1100 > 1000.
    if (length && beyondSizeLimit(startPosition + static_cast<quint64>(*length)))
        return false;
    if (length)
        OnContentLength(static_cast<quint64>(*length));
    SetStatusFromId(kRetrieving);
    QElapsedTimer clock;
    clock.start();
    std::vector<char> buffer(std::max<quint32>(readBufferSize, 1));
    quint64 received = 0;
    for (;;) {
        const qint64 count = m_transfer->read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (count < 0) {
            HandleError(kReadError, m_transfer->errorText());
            return false;
        }
        if (count > 0) {
            // Checked before writing, so a server that sends more than it announced, or announced
            // nothing, cannot push the file past sizeLimit.
            if (beyondSizeLimit(startPosition + received + static_cast<quint64>(count)))
                return false;
            if (!OnDataReceived(buffer.data(), count))
                return false;
            received += static_cast<quint64>(count);
            if (bandwidthLimit > 0) {
                // A rate is only known once a whole millisecond has gone by.
                const qint64 elapsed = clock.elapsed();
                if (elapsed > 0 && static_cast<double>(received) / static_cast<double>(elapsed) > bandwidthLimit) {
                    // The pause brings the elapsed time up to received / bandwidthLimit: 10000
                    // bytes after 5 ms at a limit of 1000 bytes per ms is 2000 per ms, so it
                    // sleeps 10 - 5 = 5 ms.
                    const auto pause = static_cast<qint64>(static_cast<double>(received) / bandwidthLimit) - elapsed;
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                }
            }
        }
        // Without a length, totalKnown is false and the total passed is just startPosition.
        OnProgress(received, length.has_value(), startPosition + static_cast<quint64>(length.value_or(0)));
        // A read of 0 ends the body, and an abort seen here also ends the loop with true.
        if (count == 0 || IsAborted())
            return true;
    }
}

bool CHTTPDownloader::beyondSizeLimit(quint64 bytes)
{
    // A sizeLimit of 0 means no limit.
    if (sizeLimit == 0 || bytes <= sizeLimit)
        return false;
    // A server that sends without end would otherwise fill the disk.
    HandleError(kReadError,
                QCoreApplication::translate("CHTTPDownloader",
                                            "The file is larger than the %1 it may have; the download was stopped "
                                            "and not kept.")
                    .arg(DownloadProgressText::Size(sizeLimit)));
    // Nothing of it is worth going on from.
    if (keepPartial && m_file.isOpen())
        m_file.resize(0);
    return true;
}

bool CHTTPDownloader::OnDataReceived(const char* data, qint64 count)
{
    // Without a target file the data is only passed on; a short write fails the transfer.
    if (!fileToDownloadInto.isEmpty() && m_file.write(data, count) != count) {
        HandleError(kReadError, m_file.errorString());
        return false;
    }
    // Checking the flag after each block lets an abort end the read loop even while data keeps
    // arriving.
    return !IsAborted();
}

void CHTTPDownloader::OnStatusCallback(StatusEvent, const QString&) {}

void CHTTPDownloader::HandleError(int stringId, const QString& description)
{
    (void)ResourceSource::LoadString(stringId).replace(QStringLiteral("%1"), description);
}

void CHTTPDownloader::HandleStatusCode(int stringId, quint32 status)
{
    (void)ResourceSource::LoadString(stringId).replace(QStringLiteral("%1"), QString::number(status));
}

QStringList CHTTPDownloader::GetRequestHeaders()
{
    // An open-ended range asks for everything from startPosition on: 1000 gives "Range:
    // bytes=1000-".
    if (startPosition > 0)
        return {QStringLiteral("Range: bytes=%1-").arg(startPosition)};
    return {};
}

bool CHTTPDownloader::OnAuthenticationRequired(int& errorCode, long)
{
    // The base gives up without an error, so a 401 or 407 with prompting on ends the transfer with
    // false and nothing reported.
    errorCode = 0;
    return false;
}

void CHTTPDownloader::SetStatusText(const QString&) {}

void CHTTPDownloader::SetStatusFormatted(int stringId, const QString& argument)
{
    SetStatusText(ResourceSource::LoadString(stringId).replace(QStringLiteral("%1"), argument));
}

void CHTTPDownloader::SetStatusFromId(int stringId)
{
    SetStatusText(ResourceSource::LoadString(stringId));
}

bool CHTTPDownloader::IsAborted()
{
    // The flag is atomic because another thread sets it while Download runs on this one.
    return aborted;
}

void CHTTPDownloader::OnContentLength(quint64) {}

void CHTTPDownloader::OnProgress(quint64, bool, quint64) {}
