#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One HTTP or HTTPS request and its response, on libcurl, shaped like what a download engine
// needs: open it with the user agent and the proxy to use, set the address and the options, send
// the request (again, on the same connection, after a challenge), read the status and the length,
// read the body in blocks, and close it from any thread so that a blocked send or read fails at
// once. It is used by one thread at a time, apart from close().
//
// TLS certificates and host names are always verified unless a relaxation says otherwise; when
// the environment variable SSL_CERT_FILE names a file, that file is the trusted bundle.
class HttpTransfer {
public:
    enum class Proxy { FromEnvironment, Direct, Named };
    enum class Event { Resolving, Resolved, Connecting, Connected, Redirecting };
    // Checks a caller may relax (all are made by default).
    enum Relaxation : unsigned {
        IgnoreRevocation = 0x1,
        IgnoreUnknownCA = 0x2,
        IgnoreWrongUsage = 0x4,
        IgnoreCertNameInvalid = 0x8,
        IgnoreCertDateInvalid = 0x10,
        IgnoreRedirectToHttp = 0x20,
        IgnoreRedirectToHttps = 0x40,
    };
    enum class Failure { None, ClientCertificateNeeded, Closed, Other };

    HttpTransfer();
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // False (see errorText()) when the transfer cannot be made at all.
    bool open(const QString& userAgent, Proxy proxy, const QString& proxyServer);

    void setUrl(const QUrl& url);
    void setVerb(const QString& verb);
    // "HTTP/1.0" or "HTTP/1.1"; empty for libcurl's choice.
    void setHttpVersion(const QString& version);
    void setReferrer(const QString& referrer);
    void setAcceptTypes(const QStringList& types);
    void setRelaxations(unsigned relaxations);
    void setFollowRedirects(bool follow);
    // The whole request, answer included, must be over within `limit`; zero for no limit beyond
    // the stall rule (less than a byte a second for a minute).
    void setTimeLimit(std::chrono::milliseconds limit);
    void setServerCredentials(const QString& user, const QString& password);
    void setProxyCredentials(const QString& user, const QString& password);
    // A client certificate and its key, PEM files.
    void setClientCertificate(const QString& certificateFile, const QString& keyFile);
    bool hasClientCertificate() const { return !m_certificateFile.isEmpty(); }
    // Told, on the thread that sends, of name resolution, connecting and redirects.
    void setEventListener(std::function<void(Event, const QString&)> listener);

    // Sends the request with these extra header lines ("Range: bytes=1000-") and waits for the
    // response. False on failure (see failure() and errorText()).
    bool send(const QStringList& headers);
    long statusCode() const { return m_status; }
    std::optional<qint64> contentLength() const;
    // Up to `size` bytes of the body: the count, 0 at its end, -1 on failure.
    qint64 read(char* buffer, qint64 size);

    Failure failure() const { return m_failure; }
    const QString& errorText() const { return m_error; }

    // From any thread: ends the transfer; a send or read that is waiting fails within a tenth of a
    // second.
    void close();

private:
    struct Curl;
    bool configure(const QStringList& headers);
    bool pump(const std::function<bool()>& enough);
    void finishRequest();
    bool fail(Failure kind, const QString& text);

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    std::unique_ptr<Curl> m_curl;
    QString m_userAgent;
    Proxy m_proxy = Proxy::FromEnvironment;
    QString m_proxyServer;
    QUrl m_url;
    QString m_verb;
    QString m_httpVersion;
    QString m_referrer;
    QStringList m_acceptTypes;
    unsigned m_relaxations = 0;
    bool m_followRedirects = true;
    std::chrono::milliseconds m_timeLimit{0};
    QString m_user, m_password, m_proxyUser, m_proxyPassword;
    QString m_certificateFile, m_keyFile;
    std::function<void(Event, const QString&)> m_listener;

    // The response being received.
    long m_status = 0;
    QByteArray m_body;
    qsizetype m_bodyRead = 0;
    bool m_paused = false;
    bool m_done = false;
    bool m_inMulti = false;
    bool m_clientCertificateRequested = false;
    int m_result = 0;
    Failure m_failure = Failure::None;
    QString m_error;
    std::atomic<bool> m_closed{false};
};
