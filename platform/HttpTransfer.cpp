/*
 * Drives one HTTP or HTTPS request at a time through libcurl's multi interface, loaded at run
 * time, and hands the body to the caller in pieces. open() creates the handles once, and the
 * setters only store values. Each send() resets the per-request state, turns the stored values
 * into libcurl options in configure(), and pumps the transfer until the body begins or the request
 * ends; read() pumps again whenever the buffered bytes are used up. The header, body, socket and
 * TLS callbacks all get this object as their user pointer: they record the status, buffer the body
 * and raise events for the listener, and close() sets a flag that they and the pump check.
 */
#include "HttpTransfer.h"

#include "LibCurl.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// A body is taken from libcurl in pieces of about this size; beyond it the transfer waits until
// the reader has caught up.
constexpr qsizetype kHighWater = 256 * 1024;
// How long a wait in the network lasts before close() is looked at again.
constexpr int kPollMs = 100;
// A server that sends nothing for this long has stalled.
constexpr long kStallSeconds = 60;

// Only reached once open() has loaded the library.
const LibCurl& curl()
{
    // Every caller reaches this only after open() has created m_curl, which happens after
    // LibCurl::load succeeded.
    return LibCurl::loaded();
}

QString addressText(const sockaddr* address)
{
    // Zero-filled, so an address of any other family, for which inet_ntop is not called, gives an
    // empty string.
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

// Owns the libcurl handles of one transfer; the destructor takes the easy handle out of the multi
// handle before freeing either.
struct HttpTransfer::Curl {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // configure() uses slots 0 to 12, and a slot is overwritten only when the same option is set
    // again at a later send.
    QByteArray strings[16]; // keeps the texts libcurl was given alive

    ~Curl()
    {
        if (multi && easy)
            curl().multi_remove_handle(multi, easy);
        if (easy)
            curl().easy_cleanup(easy);
        if (multi)
            curl().multi_cleanup(multi);
        curl().slist_free_all(headers);
    }
};

HttpTransfer::HttpTransfer() = default;

HttpTransfer::~HttpTransfer() = default;

// Records why the transfer failed and returns false, so that callers can end with return
// fail(...).
bool HttpTransfer::fail(Failure kind, const QString& text)
{
    m_failure = kind;
    m_error = text;
    return false;
}

// Loads libcurl before anything touches it; the handles made here serve every later send, and
// clearing m_closed lets a closed transfer be opened again.
bool HttpTransfer::open(const QString& userAgent, Proxy proxy, const QString& proxyServer)
{
    QString notLoaded;
    if (!LibCurl::load(&notLoaded))
        return fail(Failure::Other, notLoaded);
    m_curl = std::make_unique<Curl>();
    m_curl->easy = curl().easy_init();
    m_curl->multi = curl().multi_init();
    if (!m_curl->easy || !m_curl->multi)
        return fail(Failure::Other, QStringLiteral("libcurl cannot be started."));
    m_userAgent = userAgent;
    m_proxy = proxy;
    m_proxyServer = proxyServer;
    m_closed = false;
    return true;
}

// Like the other setters, this only stores the value; configure() turns it into options at the
// next send().
void HttpTransfer::setUrl(const QUrl& url)
{
    m_url = url;
}

void HttpTransfer::setVerb(const QString& verb)
{
    m_verb = verb;
}

void HttpTransfer::setHttpVersion(const QString& version)
{
    m_httpVersion = version;
}

void HttpTransfer::setReferrer(const QString& referrer)
{
    m_referrer = referrer;
}

void HttpTransfer::setAcceptTypes(const QStringList& types)
{
    m_acceptTypes = types;
}

void HttpTransfer::setRelaxations(unsigned relaxations)
{
    m_relaxations = relaxations;
}

void HttpTransfer::setFollowRedirects(bool follow)
{
    m_followRedirects = follow;
}

void HttpTransfer::setTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit = limit;
}

void HttpTransfer::setServerCredentials(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

void HttpTransfer::setProxyCredentials(const QString& user, const QString& password)
{
    m_proxyUser = user;
    m_proxyPassword = password;
}

void HttpTransfer::setClientCertificate(const QString& certificateFile, const QString& keyFile)
{
    m_certificateFile = certificateFile;
    m_keyFile = keyFile;
}

void HttpTransfer::setEventListener(std::function<void(Event, const QString&)> listener)
{
    m_listener = std::move(listener);
}

std::optional<qint64> HttpTransfer::contentLength() const
{
    // libcurl reports -1 while the server has given no length, which becomes nothing here.
    curl_off_t length = -1;
    if (!m_curl || curl().easy_getinfo(m_curl->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
        length < 0)
        return std::nullopt;
    return static_cast<qint64>(length);
}

size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* self)
{
    auto* t = static_cast<HttpTransfer*>(self);
    // Each call carries one header line with its CR LF, which trimmed() removes.
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.split(' ');
        // With redirects followed, every response's status line passes here, so the Location check
        // below sees the status of the response it belongs to; "HTTP/1.1 301 Moved Permanently"
        // gives 301.
        t->m_status = parts.size() > 1 ? parts[1].toLong() : 0;
    } else if (t->m_followRedirects && t->m_status >= 300 && t->m_status < 400 &&
               line.toLower().startsWith("location:") && t->m_listener) {
        t->m_listener(Event::Redirecting, QString::fromLatin1(line.mid(9).trimmed()));
    }
    // Returning less than the full size would make libcurl abort the transfer.
    return size * count;
}

size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* t = static_cast<HttpTransfer*>(self);
    if (t->m_closed)
        return 0; // ends the transfer
    // With 300 KiB buffered and 40 KiB read, 260 KiB are unread, which is at least kHighWater, so
    // the transfer pauses until read() has used up the buffer and pumps again.
    if (t->m_body.size() - t->m_bodyRead >= kHighWater) {
        // libcurl keeps this piece and hands it over again once the transfer goes on.
        t->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // Once the reader has taken everything, the buffer starts over instead of growing with the
    // whole body.
    if (t->m_bodyRead > 0 && t->m_bodyRead == t->m_body.size()) {
        t->m_body.clear();
        t->m_bodyRead = 0;
    }
    t->m_body.append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

bool HttpTransfer::configure(const QStringList& headers)
{
    CURL* easy = m_curl->easy;
    // Clears every option of the previous request, so a verb, referrer or credentials set for it
    // do not carry over.
    curl().easy_reset(easy);
    // Stores the UTF-8 text in a fixed slot per option, so the pointer handed to libcurl stays
    // valid until that slot is reused.
    auto keep = [this](int slot, const QString& text) -> const char* {
        m_curl->strings[slot] = text.toUtf8();
        return m_curl->strings[slot].constData();
    };
    curl().easy_setopt(easy, CURLOPT_URL, keep(0, QString::fromUtf8(m_url.toEncoded())));
    curl().easy_setopt(easy, CURLOPT_USERAGENT, keep(1, m_userAgent));
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curl->error);
    // Stops libcurl from using signals, such as an alarm to time out name lookups.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Together with the next option, a rate below one byte per second for kStallSeconds ends the
    // transfer as stalled.
    curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // A zero or negative limit leaves the whole transfer without a time limit.
    if (m_timeLimit.count() > 0)
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeLimit.count()));
    // Only HTTP and HTTPS may be used, both for the request and, with the redirect list below, for
    // where it leads.
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    switch (m_proxy) {
    case Proxy::FromEnvironment:
        break; // libcurl reads http_proxy, https_proxy, all_proxy and no_proxy itself
    case Proxy::Direct:
        // An empty proxy name turns off any proxy, including one named in the environment.
        curl().easy_setopt(easy, CURLOPT_PROXY, "");
        break;
    case Proxy::Named:
        curl().easy_setopt(easy, CURLOPT_PROXY, keep(2, m_proxyServer));
        break;
    }
    // GET is libcurl's default, so only another verb is set as a custom request.
    if (!m_verb.isEmpty() && m_verb.compare(QLatin1String("GET"), Qt::CaseInsensitive) != 0)
        curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, keep(3, m_verb));
    // Any other version text leaves the choice to libcurl.
    if (m_httpVersion == QLatin1String("HTTP/1.0"))
        curl().easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    else if (m_httpVersion == QLatin1String("HTTP/1.1"))
        curl().easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    if (!m_referrer.isEmpty())
        curl().easy_setopt(easy, CURLOPT_REFERER, keep(4, m_referrer));

    // The header list is rebuilt from nothing on every send, and the previous one is freed first.
    curl().slist_free_all(m_curl->headers);
    m_curl->headers = nullptr;
    QStringList lines = headers;
    // Always from the server itself, never from a cache on the way.
    lines << QStringLiteral("Cache-Control: no-cache") << QStringLiteral("Pragma: no-cache");
    if (!m_acceptTypes.isEmpty())
        lines << QStringLiteral("Accept: ") + m_acceptTypes.join(QStringLiteral(", "));
    // Each line is trimmed, so a CR LF or spaces a caller left on are not sent.
    for (const QString& line : lines)
        m_curl->headers = curl().slist_append(m_curl->headers, line.trimmed().toUtf8().constData());
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, m_curl->headers);

    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, m_followRedirects ? 1L : 0L);
    // At most 10 redirects are followed.
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // A redirect may not change the scheme unless that is allowed.
    QStringList redirects{m_url.scheme().toLower()};
    if (m_relaxations & IgnoreRedirectToHttp)
        redirects << QStringLiteral("http");
    if (m_relaxations & IgnoreRedirectToHttps)
        redirects << QStringLiteral("https");
    // For an https URL with only IgnoreRedirectToHttp set, this gives "https,http"; with no
    // relaxation, only the original scheme is allowed.
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, keep(5, redirects.join(QLatin1Char(','))));

    // libcurl's OpenSSL checks a certificate's chain, dates and use together; any of those
    // relaxations therefore stops the chain being checked.
    const bool verifyPeer = (m_relaxations & (IgnoreUnknownCA | IgnoreWrongUsage | IgnoreCertDateInvalid)) == 0;
    curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, verifyPeer ? 1L : 0L);
    // 2 checks that the certificate names the host; 0 skips that check.
    curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, (m_relaxations & IgnoreCertNameInvalid) ? 0L : 2L);
    if (m_relaxations & IgnoreRevocation)
        curl().easy_setopt(easy, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NO_REVOKE));
    // A bundle named by SSL_CERT_FILE replaces libcurl's default set of trusted certificates.
    const QByteArray bundle = qgetenv("SSL_CERT_FILE");
    if (!bundle.isEmpty())
        curl().easy_setopt(easy, CURLOPT_CAINFO, keep(6, QString::fromLocal8Bit(bundle)));
    if (!m_certificateFile.isEmpty()) {
        curl().easy_setopt(easy, CURLOPT_SSLCERT, keep(7, m_certificateFile));
        curl().easy_setopt(easy, CURLOPT_SSLCERTTYPE, "PEM");
        // Without a separate key file, the key is looked for in the certificate file, since a PEM
        // file may hold both.
        curl().easy_setopt(easy, CURLOPT_SSLKEY, keep(8, m_keyFile.isEmpty() ? m_certificateFile : m_keyFile));
    }
    // Notes when the server asks for a client certificate that the request does not carry.
    curl().easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    curl().easy_setopt(
        easy, CURLOPT_SSL_CTX_FUNCTION, +[](CURL*, void* context, void* self) -> CURLcode {
            auto* ctx = static_cast<SSL_CTX*>(context);
            // The client-certificate callback gets only the SSL object, so the transfer is stored
            // in its context as application data.
            SSL_CTX_set_app_data(ctx, self);
            SSL_CTX_set_client_cert_cb(
                ctx, +[](SSL* ssl, X509**, EVP_PKEY**) -> int {
                    auto* t = static_cast<HttpTransfer*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
                    t->m_clientCertificateRequested = true;
                    // Returning 0 sends no certificate; the flag only lets send() explain the
                    // failure that may follow.
                    return 0;
                });
            return CURLE_OK;
        });

    if (!m_user.isEmpty()) {
        curl().easy_setopt(easy, CURLOPT_USERNAME, keep(9, m_user));
        curl().easy_setopt(easy, CURLOPT_PASSWORD, keep(10, m_password));
        // CURLAUTH_ANY lets libcurl pick whichever method the server offers; the proxy credentials
        // below work the same way.
        curl().easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
    }
    if (!m_proxyUser.isEmpty()) {
        curl().easy_setopt(easy, CURLOPT_PROXYUSERNAME, keep(11, m_proxyUser));
        curl().easy_setopt(easy, CURLOPT_PROXYPASSWORD, keep(12, m_proxyPassword));
        curl().easy_setopt(easy, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
    }

    // All the callbacks set here get this transfer as their user pointer and cast it back.
    curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // The moments of a connection, for the status line: the address is known and the connection
    // is being made; then the connection stands.
    curl().easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl().easy_setopt(
        easy, CURLOPT_OPENSOCKETFUNCTION, +[](void* self, curlsocktype, curl_sockaddr* address) -> curl_socket_t {
            auto* t = static_cast<HttpTransfer*>(self);
            if (t->m_listener) {
                // Called just before each connection attempt, so both events fire with the address
                // about to be tried.
                const QString text = addressText(&address->addr);
                t->m_listener(Event::Resolved, text);
                t->m_listener(Event::Connecting, text);
            }
            // The socket is made here rather than by libcurl, with close-on-exec, so processes
            // started later do not inherit it.
            return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        });
    curl().easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl().easy_setopt(
        easy, CURLOPT_PREREQFUNCTION, +[](void* self, char* ip, char*, int, int) -> int {
            auto* t = static_cast<HttpTransfer*>(self);
            if (t->m_listener)
                t->m_listener(Event::Connected, QString::fromLatin1(ip));
            return CURL_PREREQFUNC_OK;
        });
    return true;
}

void HttpTransfer::finishRequest()
{
    // A handle may be in a multi handle only once, so the one from an earlier send is taken out
    // before it is added again.
    if (m_curl && m_inMulti) {
        curl().multi_remove_handle(m_curl->multi, m_curl->easy);
        m_inMulti = false;
    }
}

bool HttpTransfer::pump(const std::function<bool()>& enough)
{
    // Returns true when enough() holds or the request has ended, and false with a failure when the
    // transfer is closed or libcurl fails.
    while (!enough()) {
        if (m_closed)
            return fail(Failure::Closed, QStringLiteral("The transfer was closed."));
        if (m_done)
            return true;
        // A paused transfer resumes only here, once enough() is false again, that is, once the
        // reader has taken the whole buffer; libcurl may deliver the held piece during the resume.
        if (m_paused) {
            m_paused = false;
            curl().easy_pause(m_curl->easy, CURLPAUSE_CONT);
            continue;
        }
        int running = 0;
        if (curl().multi_perform(m_curl->multi, &running) != CURLM_OK)
            return fail(Failure::Other, QStringLiteral("libcurl failed."));
        int queued = 0;
        // Only one easy handle is ever added, so a DONE message marks this request's end, and its
        // result is kept for send() and read().
        while (CURLMsg* message = curl().multi_info_read(m_curl->multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                m_done = true;
                m_result = message->data.result;
            }
        }
        // Without this check, a finished or satisfied transfer would still wait up to kPollMs.
        if (m_done || enough())
            continue;
        // Waits at most kPollMs for network activity; close() cuts the wait short through
        // multi_wakeup.
        curl().multi_poll(m_curl->multi, nullptr, 0, kPollMs, nullptr);
    }
    return true;
}

bool HttpTransfer::send(const QStringList& headers)
{
    if (!m_curl)
        return fail(Failure::Other, QStringLiteral("The transfer is not open."));
    // Resets everything the previous request left, so the same transfer can send again.
    finishRequest();
    m_status = 0;
    m_body.clear();
    m_bodyRead = 0;
    m_paused = false;
    m_done = false;
    m_result = CURLE_OK;
    m_failure = Failure::None;
    m_error.clear();
    m_clientCertificateRequested = false;
    m_curl->error[0] = '\0';
    configure(headers);
    if (m_listener)
        m_listener(Event::Resolving, m_url.host());
    if (curl().multi_add_handle(m_curl->multi, m_curl->easy) != CURLM_OK)
        return fail(Failure::Other, QStringLiteral("libcurl failed."));
    // The request counts as started only after the add succeeded; finishRequest() and read() rely
    // on this flag.
    m_inMulti = true;
    // The response has arrived when its body begins, or when it ends without one.
    if (!pump([this] { return m_body.size() > m_bodyRead; }))
        return false;
    // The error text prefers libcurl's message for this request over the generic text for its
    // result code.
    if (m_done && m_result != CURLE_OK) {
        const QString text = m_curl->error[0]
                                 ? QString::fromUtf8(m_curl->error)
                                 : QString::fromUtf8(curl().easy_strerror(static_cast<CURLcode>(m_result)));
        if (m_closed)
            return fail(Failure::Closed, text);
        // ClientCertificateNeeded is chosen only when the server asked for a certificate and none
        // was configured.
        return fail(m_clientCertificateRequested && !hasClientCertificate() ? Failure::ClientCertificateNeeded
                                                                            : Failure::Other,
                    text);
    }
    long code = 0;
    // After redirects, this gives the code of the last response; when it is 0, no response arrived
    // and the status parsed from the headers stays.
    curl().easy_getinfo(m_curl->easy, CURLINFO_RESPONSE_CODE, &code);
    if (code > 0)
        m_status = code;
    return true;
}

qint64 HttpTransfer::read(char* buffer, qint64 size)
{
    // Without a request in progress, nothing can be read: 0 if nothing failed, and -1 otherwise.
    if (!m_curl || !m_inMulti)
        return m_failure == Failure::None ? 0 : -1;
    if (!pump([this] { return m_body.size() > m_bodyRead; }))
        return -1;
    if (m_body.size() > m_bodyRead) {
        // Copies what is buffered, up to size: with 100 bytes buffered and size 64, it returns 64
        // and leaves 36 for the next call.
        const qint64 count = std::min<qint64>(size, m_body.size() - m_bodyRead);
        std::memcpy(buffer, m_body.constData() + m_bodyRead, static_cast<size_t>(count));
        m_bodyRead += count;
        return count;
    }
    // Buffered bytes go out before an error is reported; once they are used up, the error becomes
    // a failure and -1.
    if (m_result != CURLE_OK) {
        fail(m_closed ? Failure::Closed : Failure::Other,
             m_curl->error[0] ? QString::fromUtf8(m_curl->error)
                              : QString::fromUtf8(curl().easy_strerror(static_cast<CURLcode>(m_result))));
        return -1;
    }
    // 0 marks the end of a body that arrived in full.
    return 0;
}

void HttpTransfer::close()
{
    // onBody aborts the transfer at its next call and pump() returns a Closed failure;
    // multi_wakeup cuts a pending poll short.
    m_closed = true;
    if (m_curl && m_curl->multi)
        curl().multi_wakeup(m_curl->multi);
}
