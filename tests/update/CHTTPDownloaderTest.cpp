/*
 * Exercises CHTTPDownloader against a local TestServer whose paths choose its behaviour: plain
 * files, no length, authentication, proxies, redirects, stalls, trickles, endless bodies and TLS.
 * RecordingDownloader overrides the engine's callbacks to keep every error, status text, event and
 * progress report, and lets a test answer authentication and certificate requests with lambdas.
 * Each test sets the engine's public fields and downloads into download.bin in the test folder,
 * mostly through the download helper. It then compares the file with serverContent and checks the
 * recorded reports. Error texts come from the language resources, so the expected messages are
 * those of language library 0, loaded in SetUp.
 */
#include "TestServer.h"

#include "core/ResourceSource.h"
#include "update/CHTTPDownloader.h"

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScratchMount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

// An engine that records what it reports and answers challenges as a test says.
class RecordingDownloader : public CHTTPDownloader {
public:
    // Each error exactly as it would be shown; a failed download is expected to add exactly one.
    std::vector<QString> errors;
    std::vector<QString> statuses;
    std::vector<std::pair<StatusEvent, QString>> events;
    // Stays empty until the engine reports a length, so a test can tell a missing length from a
    // length of 0.
    std::optional<quint64> contentLength;
    int progressCalls = 0;
    bool lastTotalKnown = false;
    quint64 lastTotal = 0;
    // Atomic because a test reads it on the main thread while Download runs on another.
    std::atomic<quint64> received{0};
    std::vector<long> challenges;
    // When it is unset, every challenge is declined.
    std::function<bool(RecordingDownloader&, long)> answerChallenge;
    std::function<bool(RecordingDownloader&)> answerCertificateRequest;

    // The last error, or an empty string when there was none.
    QString errorText() const { return errors.empty() ? QString() : errors.back(); }
    using CHTTPDownloader::SetProxyCredentials;
    using CHTTPDownloader::SetServerCredentials;
    // Calls the engine's own SetClientCertificate, because the override below only forwards to the
    // test's hook.
    bool attachStoredCertificate() { return CHTTPDownloader::SetClientCertificate(); }

protected:
    void HandleError(int id, const QString& description) override
    {
        // Fills %1 in the resource text with the engine's description of the failure.
        errors.push_back(ResourceSource::LoadString(id).replace(QStringLiteral("%1"), description));
    }
    void HandleStatusCode(int id, quint32 status) override
    {
        // %1 becomes the HTTP status, so a 404 ends in Response Code:404.
        errors.push_back(ResourceSource::LoadString(id).replace(QStringLiteral("%1"), QString::number(status)));
    }
    void SetStatusText(const QString& text) override { statuses.push_back(text); }
    void OnStatusCallback(StatusEvent event, const QString& data) override { events.emplace_back(event, data); }
    void OnContentLength(quint64 length) override { contentLength = length; }
    void OnProgress(quint64 bytes, bool known, quint64 total) override
    {
        ++progressCalls;
        received = bytes;
        lastTotalKnown = known;
        lastTotal = total;
    }
    bool OnAuthenticationRequired(int& errorCode, long status) override
    {
        challenges.push_back(status);
        // errorCode is cleared, and whether the challenge is answered is left to the test's
        // lambda, or false when there is none.
        errorCode = 0;
        return answerChallenge && answerChallenge(*this, status);
    }
    // Without a hook, a certificate request is declined.
    bool SetClientCertificate() override { return answerCertificateRequest ? answerCertificateRequest(*this) : false; }
};

class CHTTPDownloaderTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        ResourceSource::LoadLanguageLibrary(0, QString());
        // The server serves from the site folder; if it cannot start, the test stops here.
        ASSERT_TRUE(m_server.start(path(QStringLiteral("site"))));
    }
    QString target() const { return path(QStringLiteral("download.bin")); }
    QByteArray downloaded() const
    {
        QFile in(target());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Sets the address and the target, then downloads on the calling thread.
    bool download(RecordingDownloader& engine, const QString& address)
    {
        engine.urlToDownload = address;
        engine.fileToDownloadInto = target();
        return engine.Download();
    }

    TestServer m_server;
};

} // namespace

TEST_F(CHTTPDownloaderTest, AWholeFileArrivesInBlocksWithItsLengthAndStatus)
{
    RecordingDownloader engine;
    ASSERT_TRUE(download(engine, m_server.url(QStringLiteral("/file?size=5000")))) << engine.errorText().toStdString();
    // serverContent(n) is the n bytes the server sends for size=n.
    EXPECT_EQ(downloaded(), serverContent(5000));
    EXPECT_EQ(engine.contentLength, 5000u);
    // 5000 bytes in 1024-byte blocks is four full blocks and one of 904 bytes, so at least five
    // progress calls.
    EXPECT_GE(engine.progressCalls, 5); // blocks of 1024 bytes
    EXPECT_TRUE(engine.lastTotalKnown);
    EXPECT_EQ(engine.lastTotal, 5000u);
    EXPECT_EQ(engine.statuses, (std::vector<QString>{QStringLiteral("Getting file information"),
                                                     QStringLiteral("Retrieving the file")}));
    std::vector<int> kinds;
    for (const auto& [event, data] : engine.events)
        kinds.push_back(static_cast<int>(event));
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3})); // resolving, resolved, connecting, connected
    EXPECT_TRUE(engine.errors.empty());

    // Without a scheme the address is tried as http://.
    RecordingDownloader again;
    ASSERT_TRUE(download(again, m_server.hostAndPort() + QStringLiteral("/file?size=10")));
    EXPECT_EQ(downloaded(), serverContent(10));
}

TEST_F(CHTTPDownloaderTest, WithoutALengthTheTotalIsUnknown)
{
    RecordingDownloader engine;
    ASSERT_TRUE(download(engine, m_server.url(QStringLiteral("/nolength?size=3000"))));
    EXPECT_EQ(downloaded(), serverContent(3000));
    // /nolength sends no length, so OnContentLength was never called.
    EXPECT_FALSE(engine.contentLength.has_value());
    EXPECT_FALSE(engine.lastTotalKnown);
}

TEST_F(CHTTPDownloaderTest, AFailedTransferReportsOnceAndRemovesTheFileItMade)
{
    struct Case {
        const char* name;
        QString address;
        int connectionType;
        QString error;
    };
    const Case cases[] = {
        {"not found", m_server.url(QStringLiteral("/missing")), 0,
         QStringLiteral("Failed to receive a valid HTTP response from the server, Response Code:404")},
        {"an unknown connection type", m_server.url(QStringLiteral("/file?size=1")), 5,
         QStringLiteral(
             "An error occurred while attempting to download the file, Error:There is no connection type 5.")},
        {"nobody listening", QStringLiteral("http://127.0.0.1:1/file"), 0,
         QStringLiteral("An error occurred connecting to the server, Error:")},
    };
    // Each case has a fresh engine and starts with no download.bin, so any file found afterwards
    // was made by the failed download.
    for (const Case& c : cases) {
        RecordingDownloader engine;
        // The expected text names connection type 5 as not existing, so this error comes from the
        // engine's own check before any transfer.
        engine.connectionType = c.connectionType;
        EXPECT_FALSE(download(engine, c.address)) << c.name;
        ASSERT_EQ(engine.errors.size(), 1u) << c.name;
        EXPECT_TRUE(engine.errors[0].startsWith(c.error)) << c.name << ": " << engine.errors[0].toStdString();
        EXPECT_FALSE(QFile::exists(target())) << c.name;
    }
    // A file that was there before is left whole.
    writeFile(QStringLiteral("download.bin"), "earlier");
    // When a file was already there, the failed download leaves its content as it was.
    RecordingDownloader engine;
    EXPECT_FALSE(download(engine, m_server.url(QStringLiteral("/missing"))));
    EXPECT_EQ(downloaded(), QByteArray("earlier"));
}

TEST_F(CHTTPDownloaderTest, ADownloadThatDoesNotFitOnTheDiskLeavesTheEarlierFileWhole)
{
    // A mount small enough that 200000 bytes do not fit; the test is skipped where no such mount
    // can be made.
    ScratchMount disk(path(QStringLiteral("disk")), 64);
    SKIP_UNLESS_MOUNTED(disk);
    const QString into = disk.folder() + QStringLiteral("/MarshfieldSetup.deb");
    writeFile(QStringLiteral("disk/MarshfieldSetup.deb"), "the earlier package");
    RecordingDownloader engine;
    engine.urlToDownload = m_server.url(QStringLiteral("/file?size=200000"));
    engine.fileToDownloadInto = into;
    EXPECT_FALSE(engine.Download());
    ASSERT_EQ(engine.errors.size(), 1u);
    EXPECT_TRUE(engine.errors[0].contains(QStringLiteral("No space left on device"))) << engine.errors[0].toStdString();
    QFile earlier(into);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the earlier package"));
    // Only the earlier file remains, with no partial or temporary file beside it, hidden ones
    // included.
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("MarshfieldSetup.deb")});

    // And into a folder that cannot be written, it fails at once with a clear message.
    ASSERT_TRUE(disk.makeReadOnly());
    RecordingDownloader refused;
    refused.urlToDownload = m_server.url(QStringLiteral("/file?size=10"));
    refused.fileToDownloadInto = into;
    // A target in a read-only folder fails with the system's error text.
    EXPECT_FALSE(refused.Download());
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_TRUE(refused.errors[0].contains(QStringLiteral("Read-only file system"))) << refused.errors[0].toStdString();
}

TEST_F(CHTTPDownloaderTest, ServerAndProxyCredentialsAreSentFirstOrOnTheChallenge)
{
    // Asked for on the 401 and given by whoever answers the challenge.
    RecordingDownloader asked;
    // The lambda puts the credentials on the engine and returns what SetServerCredentials returns,
    // which becomes the answer to the challenge.
    asked.answerChallenge = [](RecordingDownloader& engine, long) {
        engine.userName = QStringLiteral("user");
        engine.password = QStringLiteral("secret");
        return engine.SetServerCredentials();
    };
    ASSERT_TRUE(download(asked, m_server.url(QStringLiteral("/auth?size=2000")))) << asked.errorText().toStdString();
    // Exactly one challenge, after which the engine still received the whole file.
    EXPECT_EQ(asked.challenges, std::vector<long>{401});
    EXPECT_EQ(downloaded(), serverContent(2000));

    // Known beforehand: no challenge reaches the engine's owner.
    RecordingDownloader known;
    known.userName = QStringLiteral("user");
    known.password = QStringLiteral("secret");
    ASSERT_TRUE(download(known, m_server.url(QStringLiteral("/auth?size=100"))));
    EXPECT_TRUE(known.challenges.empty());

    // Refused: the 401 is reported.
    RecordingDownloader refused;
    // With no answerChallenge the 401 challenge is declined, and the download fails.
    EXPECT_FALSE(download(refused, m_server.url(QStringLiteral("/auth?size=100"))));
    EXPECT_EQ(refused.challenges, std::vector<long>{401});
    // With prompting for server credentials off, the 401 is reported as a failed response, with
    // the same message format as a 404.
    refused.promptForServerCredentials = false;
    refused.errors.clear();
    EXPECT_FALSE(download(refused, m_server.url(QStringLiteral("/auth?size=100"))));
    EXPECT_EQ(refused.errorText(),
              QStringLiteral("Failed to receive a valid HTTP response from the server, Response Code:401"));

    // Through a proxy that answers 407 with a body first.
    RecordingDownloader proxied;
    // Connection type 2 with proxyServer set sends the request through the test server acting as a
    // proxy, which first answers 407.
    proxied.connectionType = 2;
    proxied.proxyServer = QStringLiteral("http://") + m_server.hostAndPort();
    proxied.answerChallenge = [](RecordingDownloader& engine, long) {
        engine.proxyUserName = QStringLiteral("proxy");
        engine.proxyPassword = QStringLiteral("pass");
        return engine.SetProxyCredentials();
    };
    ASSERT_TRUE(download(proxied, QStringLiteral("http://updates.example.org/file?size=700")))
        << proxied.errorText().toStdString();
    // The proxy's 407 reaches the owner once, and the proxy credentials answer it.
    EXPECT_EQ(proxied.challenges, std::vector<long>{407});
    EXPECT_EQ(downloaded(), serverContent(700));
}

TEST_F(CHTTPDownloaderTest, RedirectsAreFollowedUnlessTurnedOff)
{
    RecordingDownloader follows;
    ASSERT_TRUE(download(follows, m_server.url(QStringLiteral("/redirect"))));
    EXPECT_EQ(downloaded(), serverContent(100));
    bool redirected = false;
    for (const auto& [event, data] : follows.events)
        redirected = redirected || (static_cast<int>(event) == 4 && data == QStringLiteral("/file?size=100"));
    EXPECT_TRUE(redirected);

    RecordingDownloader stays;
    // With automatic redirects off, the 302 itself is the answer and counts as a failure.
    stays.noAutoRedirect = true;
    EXPECT_FALSE(download(stays, m_server.url(QStringLiteral("/redirect"))));
    EXPECT_EQ(stays.errorText(),
              QStringLiteral("Failed to receive a valid HTTP response from the server, Response Code:302"));
}

TEST_F(CHTTPDownloaderTest, AResumeKeepsTheStartOfTheFileAndAppendsTheRest)
{
    writeFile(QStringLiteral("download.bin"), QByteArray(5000, 'x'));
    RecordingDownloader engine;
    // Starting at byte 1000 keeps the old file's first 1000 bytes; bytes 1000 to 4999 come from
    // the server's partial answer.
    engine.startPosition = 1000;
    ASSERT_TRUE(download(engine, m_server.url(QStringLiteral("/file?size=5000"))));
    EXPECT_EQ(downloaded(), QByteArray(1000, 'x') + serverContent(5000, 1000));
    EXPECT_EQ(engine.lastTotal, 5000u); // the start position and the 4000 of the partial answer

    // From the start, an existing file is replaced.
    RecordingDownloader fresh;
    // A fresh engine starts at 0, so the existing 5000-byte file is replaced by 20 bytes rather
    // than overwritten at its start.
    ASSERT_TRUE(download(fresh, m_server.url(QStringLiteral("/file?size=20"))));
    EXPECT_EQ(downloaded(), serverContent(20));
}

TEST_F(CHTTPDownloaderTest, ClosingFromAnotherThreadEndsAStalledTransferAtOnce)
{
    RecordingDownloader engine;
    engine.urlToDownload = m_server.url(QStringLiteral("/stall"));
    engine.fileToDownloadInto = target();
    bool result = true;
    // Download runs on its own thread, because the close must come from another one.
    std::thread worker([&] { result = engine.Download(); });
    QElapsedTimer waiting;
    waiting.start();
    // Waits until the stalled server's first 10 bytes have arrived, checking every 10 ms for up to
    // 20 seconds.
    while (engine.received < 10 && waiting.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(engine.received, 10u);
    QElapsedTimer closing;
    closing.start();
    // The flag is set before the handles are closed, and the worker's Download then returns false.
    engine.aborted = true;
    engine.CloseHandles();
    worker.join();
    // It ended within moments of the close, not when the server would have given up.
    EXPECT_LT(closing.elapsed(), 5000);
    EXPECT_FALSE(result);
    // The cancelled download leaves no file behind.
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_F(CHTTPDownloaderTest, HttpsIsVerifiedAndClientCertificatesArePresentedWhenAsked)
{
    TestCertificates certificates;
    // Makes the server, stranger, client-authority and client certificates in the certs folder.
    ASSERT_TRUE(certificates.make(path(QStringLiteral("certs"))));
    TestServer trusted, stranger, asking;
    ASSERT_TRUE(trusted.start(path(QStringLiteral("site")),
                              {QStringLiteral("--tls"), certificates.serverCertificate, certificates.serverKey}));
    ASSERT_TRUE(stranger.start(path(QStringLiteral("site")),
                               {QStringLiteral("--tls"), certificates.strangerCertificate, certificates.strangerKey}));
    ASSERT_TRUE(asking.start(path(QStringLiteral("site")),
                             {QStringLiteral("--tls"), certificates.serverCertificate, certificates.serverKey,
                              QStringLiteral("--client-ca"), certificates.clientAuthority}));
    // Points the TLS library's trust store at the server certificate, so trusted passes
    // verification and stranger does not.
    qputenv("SSL_CERT_FILE", QFile::encodeName(certificates.serverCertificate));

    RecordingDownloader good;
    ASSERT_TRUE(download(good, trusted.url(QStringLiteral("/file?size=3000")))) << good.errorText().toStdString();
    EXPECT_EQ(downloaded(), serverContent(3000));

    RecordingDownloader untrusted;
    EXPECT_FALSE(download(untrusted, stranger.url(QStringLiteral("/file?size=3000"))));
    EXPECT_TRUE(untrusted.errorText().startsWith(QStringLiteral("An error occurred connecting to the server")))
        << untrusted.errorText().toStdString();
    RecordingDownloader relaxed;
    // Unknown issuers are accepted, so the stranger's certificate passes.
    relaxed.ignoreUnknownCA = true;
    EXPECT_TRUE(download(relaxed, stranger.url(QStringLiteral("/file?size=30")))) << relaxed.errorText().toStdString();

    RecordingDownloader withoutCertificate;
    // asking requires a client certificate. With no answerCertificateRequest the engine presents
    // none, and the download fails.
    EXPECT_FALSE(download(withoutCertificate, asking.url(QStringLiteral("/file?size=30"))));
    int asked = 0;
    RecordingDownloader presenting;
    // Names the certificate file, then attaches it through the engine's own SetClientCertificate.
    presenting.answerCertificateRequest = [&](RecordingDownloader& engine) {
        ++asked;
        engine.clientCertificateFile = certificates.clientCertificate;
        return engine.attachStoredCertificate();
    };
    ASSERT_TRUE(download(presenting, asking.url(QStringLiteral("/file?size=30"))))
        << presenting.errorText().toStdString();
    // The server asked once, and the certificate attached on that request was accepted.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(downloaded(), serverContent(30));
}

TEST_F(CHTTPDownloaderTest, ASizeLimitStopsTheTransferAndKeepsNothing)
{
    struct Case {
        const char* name;
        QString path;
        bool arrives;
        quint64 mostReceived; // what reached the file before it was given up
    };
    const Case cases[] = {
        {"without end", QStringLiteral("/endless"), false, 100000},
        {"announced too large", QStringLiteral("/file?size=100001"), false, 0},
        {"exactly the limit", QStringLiteral("/file?size=100000"), true, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDownloader engine;
        // The limit is 100000 bytes, which the message shows as 100000 / 1024 ≈ 97.7 KB.
        engine.sizeLimit = 100000;
        EXPECT_EQ(download(engine, m_server.url(c.path)), c.arrives) << engine.errorText().toStdString();
        // received is the last progress value. The case announced as too large must stop before
        // any byte arrives, and the endless one at the limit at the latest.
        EXPECT_LE(engine.received, c.mostReceived);
        if (c.arrives) {
            EXPECT_EQ(downloaded(), serverContent(100000));
            continue;
        }
        EXPECT_EQ(engine.errors,
                  std::vector<QString>{QStringLiteral("An error occurred while downloading the file, Error:The file is "
                                                      "larger than the 97.7 KB it may have; the download was stopped "
                                                      "and not kept.")});
        // Neither download.bin nor any file with that name in it is left in the test folder,
        // hidden ones included.
        EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral("*download.bin*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

TEST_F(CHTTPDownloaderTest, ATimeLimitEndsATransferThatTrickles)
{
    RecordingDownloader engine;
    // One second for the whole transfer, while at 2 bytes a second the 1000 bytes would take about
    // 500.
    engine.timeLimit = std::chrono::milliseconds(1000);
    engine.urlToDownload = m_server.url(QStringLiteral("/trickle?size=1000")); // 2 bytes a second
    engine.fileToDownloadInto = target();
    // Runs the download on its own thread, so the test can give up after 20 seconds and close it
    // instead of hanging.
    std::future<bool> running = std::async(std::launch::async, [&engine] { return engine.Download(); });
    if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting after 20 s";
        // Ends the transfer the same way the stall test does, so that get() below can return.
        engine.aborted = true;
        engine.CloseHandles();
    }
    EXPECT_FALSE(running.get());
    ASSERT_EQ(engine.errors.size(), 1u);
    // The timeout is reported as a download error, and the file is removed.
    EXPECT_TRUE(engine.errors[0].startsWith(
        QStringLiteral("An error occurred while downloading the file, Error:Operation timed out after ")))
        << engine.errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(target()));
}
