/*
 * Runs the Python test server as a child process, makes throwaway certificates with the openssl
 * tool, and rebuilds the bytes the server's /file path sends. start must succeed before port,
 * hostAndPort or url mean anything. The server reports its port on the first line it prints, and
 * it logs each path it is asked for to a file, which requests reads back. Both stop and the
 * destructor kill the process, so no server outlives its TestServer. TestCertificates fills in
 * file paths that the servers' --tls options then point at.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The test web server (test_server.py) on 127.0.0.1, serving the files of `root`.
class TestServer {
public:
    // Also runs after stop has already ended the process, so that a test which never stopped the
    // server does not leave it running.
    ~TestServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // False (with a test failure) when it does not come up. `options` are the server's own
    // (--tls CERT KEY, --trickle PATH, ...).
    bool start(const QString& root, const QStringList& options = {})
    {
        QDir().mkpath(root);
        m_scheme = options.contains(QStringLiteral("--tls")) ? QStringLiteral("https") : QStringLiteral("http");
        // The log sits in root's parent folder, so the server does not serve it among the site's
        // files. Its name carries this object's address, so two servers sharing one parent folder
        // keep separate logs.
        m_log = root + QStringLiteral("/../requests-%1.log").arg(reinterpret_cast<quintptr>(this));
        // TEST_SERVER is a build-time macro that names the script; the caller's options are
        // appended after --root and --log.
        m_process.start(QStringLiteral("python3"), QStringList{QStringLiteral(TEST_SERVER), QStringLiteral("--root"),
                                                               root, QStringLiteral("--log"), m_log} +
                                                       options);
        // Waits up to 10 s for the process to start, then up to 20 s at a time until a whole line
        // has arrived. Any wait that times out ends the loop with started false.
        bool started = m_process.waitForStarted(10000);
        // The line may come in pieces.
        while (started && !m_process.canReadLine())
            started = m_process.waitForReadyRead(20000);
        if (!started) {
            ADD_FAILURE() << "the test server did not start: " << m_process.readAllStandardError().constData();
            return false;
        }
        const QByteArray line = m_process.readLine().trimmed();
        // Expects a line such as "PORT 41234"; mid(5) leaves "41234". Any other first line gives
        // 0, which fails start.
        m_port = line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
        EXPECT_GT(m_port, 0) << line.constData();
        return m_port > 0;
    }

    // The paths asked for so far, in order.
    QStringList requests() const
    {
        // Before the first request the log may not exist yet, which reads as an empty list.
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // One logged path per line; empty lines are dropped.
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Ends the server at once, and with it every answer it is giving.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    int port() const { return m_port; }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString url(const QString& path) const { return QStringLiteral("%1://%2%3").arg(m_scheme, hostAndPort(), path); }

private:
    QProcess m_process;
    QString m_scheme;
    QString m_log;
    int m_port = 0;
};

// Certificates made for a test with the openssl tool: a server certificate for 127.0.0.1 (its own
// authority), another one nobody trusts, and a client authority with a client certificate whose
// file holds its key too.
struct TestCertificates {
    // File paths, filled in by makeServer (the first two only) or by make. The openssl tool writes
    // the files themselves.
    QString serverCertificate, serverKey, strangerCertificate, strangerKey, clientAuthority, clientCertificate;

    // The server certificate alone, as the update site's tests need it.
    bool makeServer(const QString& folder)
    {
        QDir().mkpath(folder);
        serverCertificate = folder + QStringLiteral("/server.pem");
        serverKey = folder + QStringLiteral("/server.key");
        return run({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                    QStringLiteral("-nodes"), QStringLiteral("-keyout"), serverKey, QStringLiteral("-out"),
                    serverCertificate, QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    }
    // These are the --tls options that TestServer::start both passes to the server and reads to
    // choose https.
    QStringList serverOptions() const { return {QStringLiteral("--tls"), serverCertificate, serverKey}; }

    // The steps are joined with &&, so the first openssl failure skips the rest and make returns
    // false. The stranger certificate has the same name and addresses as the server's but a
    // different key, so only whether it is trusted tells the two apart.
    bool make(const QString& folder)
    {
        QDir().mkpath(folder);
        const auto path = [&folder](const char* name) { return folder + QLatin1Char('/') + QString::fromLatin1(name); };
        serverCertificate = path("server.pem");
        serverKey = path("server.key");
        strangerCertificate = path("stranger.pem");
        strangerKey = path("stranger.key");
        clientAuthority = path("client-ca.pem");
        clientCertificate = path("client.pem");
        const QString subject = QStringLiteral("-subj");
        // The same self-signed request as in makeServer, with the subject name as a parameter.
        const auto selfSigned = [&](const QString& cert, const QString& key, const QString& name) {
            return run({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                        QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                        QStringLiteral("-days"), QStringLiteral("2"), subject, QStringLiteral("/CN=") + name,
                        QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        };
        // The client's key and signing request are made first, then signed by the client
        // authority, and finally the certificate and its key are joined into one file, certificate
        // first.
        return selfSigned(serverCertificate, serverKey, QStringLiteral("127.0.0.1")) &&
               selfSigned(strangerCertificate, strangerKey, QStringLiteral("127.0.0.1")) &&
               selfSigned(clientAuthority, path("client-ca.key"), QStringLiteral("Test client authority")) &&
               run({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    path("client.key"), QStringLiteral("-out"), path("client.csr"), subject,
                    QStringLiteral("/CN=Test client")}) &&
               run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("client.csr"),
                    QStringLiteral("-CA"), clientAuthority, QStringLiteral("-CAkey"), path("client-ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), path("client.crt"),
                    QStringLiteral("-days"), QStringLiteral("2")}) &&
               concatenate({path("client.crt"), path("client.key")}, clientCertificate);
    }

private:
    // Returns false after a timeout of 60 s or a non-zero exit, and reports openssl's error output
    // as a non-fatal failure.
    static bool run(const QStringList& arguments)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                          << openssl.readAllStandardError().constData();
            return false;
        }
        return true;
    }
    // Copies each part into target in the given order. It returns false as soon as the target or
    // any part cannot be opened, which can leave target partly written.
    static bool concatenate(const QStringList& parts, const QString& target)
    {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (const QString& part : parts) {
            QFile in(part);
            if (!in.open(QIODevice::ReadOnly))
                return false;
            out.write(in.readAll());
        }
        return true;
    }
};

// What the test server's /file sends: byte i is i % 251.
inline QByteArray serverContent(int size, int start = 0)
{
    // Produces the bytes from position start up to size, each being its position modulo 251. For
    // example, start 250 and size 253 give 250, 0, 1, which matches a transfer resumed at that
    // offset.
    QByteArray bytes;
    bytes.reserve(size - start);
    for (int i = start; i < size; ++i)
        bytes.append(static_cast<char>(i % 251));
    return bytes;
}
