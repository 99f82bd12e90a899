#pragma once

#include "platform/HttpTransfer.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

// Fetches one file over HTTP or HTTPS into a local file (the HTTP engine of the updates). It has
// no user interface: status texts, progress, errors and the need for credentials are reported
// through virtual operations that a subclass (the File Download dialog) overrides. Download()
// runs the whole transfer on the calling thread; another thread may set `aborted` and call
// CloseHandles() to stop it.
class CHTTPDownloader {
public:
    CHTTPDownloader();
    virtual ~CHTTPDownloader();
    CHTTPDownloader(const CHTTPDownloader&) = delete;
    CHTTPDownloader& operator=(const CHTTPDownloader&) = delete;

    // Settings, made before Download().
    QString urlToDownload;
    QString fileToDownloadInto; // empty: the data only reaches OnDataReceived
    int connectionType = 0;     // 0 proxy from the environment, 1 direct, 2 proxyServer
    QString proxyServer;
    QString proxyUserName;
    QString proxyPassword;
    QString userName;
    QString password;
    QString userAgent; // empty: the program's name
    QString referrer;
    QString verb;        // empty: GET
    QString httpVersion; // empty: libcurl's choice
    bool promptBeforeOverwrite = true;
    bool promptForProxyCredentials = true;
    bool promptForServerCredentials = true;
    bool promptForClientCertificate = true;
    double bandwidthLimit = 0; // bytes per millisecond; 0: none
    quint64 startPosition = 0;
    // A transfer that ends early leaves what arrived in the file, to be resumed from its end;
    // otherwise a new download replaces the file only once it has arrived whole.
    bool keepPartial = false;
    bool noAutoRedirect = false;
    quint32 readBufferSize = 1024;
    bool sendProxyCredentialsFirst = true;
    bool sendServerCredentialsFirst = true;
    QString acceptTypes = QStringLiteral("*/*");
    bool ignoreRevocation = false;
    bool ignoreUnknownCA = false;
    bool ignoreWrongUsage = false;
    bool ignoreCertNameInvalid = false;
    bool ignoreCertDateInvalid = false;
    bool ignoreRedirectToHttp = false;
    bool ignoreRedirectToHttps = false;
    // The client certificate to present when not asking (PEM files).
    QString clientCertificateFile;
    QString clientKeyFile;
    // The most bytes the file may have (startPosition included): a server that announces or sends
    // more fails the transfer at once; 0: no limit.
    quint64 sizeLimit = 0;
    // The whole transfer must be over within this; 0: no limit.
    std::chrono::milliseconds timeLimit{0};

    std::atomic<bool> aborted{false};

    // True when the whole file has been received (or the transfer was stopped by the abort flag).
    bool Download();
    // From any thread: closes the transfer, so a blocked network call fails at once.
    void CloseHandles();

protected:
    enum class StatusEvent { Resolving, Resolved, Connecting, Connected, Redirecting };

    virtual bool OpenInternet();
    virtual bool Connect();
    virtual bool OpenRequest();
    virtual bool SetServerCredentials();
    virtual bool SetProxyCredentials();
    // When the server asks for a client certificate: attaches clientCertificateFile; false when
    // there is none.
    virtual bool SetClientCertificate();
    virtual void OnStatusCallback(StatusEvent event, const QString& data);
    // A failure, as string `stringId` with %1 = the description.
    virtual void HandleError(int stringId, const QString& description);
    virtual void HandleStatusCode(int stringId, quint32 status);
    virtual QStringList GetRequestHeaders();
    // On 401 or 407 when nothing else applies: true to send again with the credentials now set;
    // false to give up, with `errorCode` non-zero when that is an error.
    virtual bool OnAuthenticationRequired(int& errorCode, long status);
    virtual void SetStatusText(const QString& text);
    void SetStatusFormatted(int stringId, const QString& argument);
    void SetStatusFromId(int stringId);
    virtual bool IsAborted();
    virtual void OnContentLength(quint64 length);
    virtual void OnProgress(quint64 bytesReceived, bool totalKnown, quint64 total);
    virtual bool OnDataReceived(const char* data, qint64 count);

    // The request's transfer, for overrides that set credentials or a certificate on it.
    HttpTransfer* transfer() { return m_transfer.get(); }
    const QUrl& parsedUrl() const { return m_url; }

private:
    bool runTransfer();
    bool openTargetFile();
    // Puts a new download in the target's place when it arrived, else removes it; false when it
    // did not arrive or could not be put there.
    bool finishTemporary(bool arrived);
    bool sendUntilAnswered();
    bool receiveBody();
    bool beyondSizeLimit(quint64 bytes);
    void drainBody();

    std::mutex m_handles;
    std::unique_ptr<HttpTransfer> m_transfer;
    bool m_connected = false;
    QUrl m_url;
    QFile m_file;
    // A new download goes into a file of its own beside the target and takes the target's place
    // only when it has arrived, so a failed one (a full disk, a broken connection) leaves an earlier
    // file whole. A resumed one continues the target itself.
    bool m_intoTemporary = false;
};
