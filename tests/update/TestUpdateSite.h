#pragma once

#include "TestPackages.h"
#include "TestServer.h"

#include "update/UpdateSite.h"

#include <QFile>
#include <QFileInfo>

// An update site for a test: an HTTPS server on 127.0.0.1 with a certificate made for it (trusted
// through SSL_CERT_FILE for as long as the site lives), and packages signed with a key made for it.
class TestUpdateSite {
public:
    static inline const QString VersionPath = QStringLiteral("/version_marshfield.ini");
    static inline const QString PackagePath = QStringLiteral("/downloads/MarshfieldSetup.deb");
    static inline const QString SignaturePath = QStringLiteral("/downloads/MarshfieldSetup.deb.sig");

    // Its files, certificate and key go below `folder`.
    explicit TestUpdateSite(const QString& folder)
        : m_folder(folder)
        , m_packages(folder + QStringLiteral("/keys"))
        , m_trustedBefore(qgetenv("SSL_CERT_FILE"))
    {}
    ~TestUpdateSite()
    {
        m_server.stop();
        if (m_trustedBefore.isNull())
            qunsetenv("SSL_CERT_FILE");
        else
            qputenv("SSL_CERT_FILE", m_trustedBefore);
    }
    TestUpdateSite(const TestUpdateSite&) = delete;
    TestUpdateSite& operator=(const TestUpdateSite&) = delete;

    // `options` are the test server's own (--trickle PATH, --endless PATH).
    bool start(const QStringList& options = {})
    {
        if (!m_certificates.makeServer(m_folder + QStringLiteral("/certificate")))
            return false;
        qputenv("SSL_CERT_FILE", QFile::encodeName(m_certificates.serverCertificate));
        return m_server.start(m_folder + QStringLiteral("/files"), m_certificates.serverOptions() + options);
    }

    TestServer& server() { return m_server; }
    QString root() const { return m_server.url(QStringLiteral("/")); }
    // A file of the site, by its path there ("/downloads/MarshfieldSetup.deb").
    QString file(const QString& sitePath) const { return m_folder + QStringLiteral("/files") + sitePath; }

    static QByteArray versionFile(const QByteArray& latest, const QByteArray& shown, const QStringList& languages)
    {
        QByteArray text = "[Marshfield Update]\nLatestVersion=" + latest + "\nLatestVersionString=" + shown +
                          "\nLanguages=" + QByteArray::number(languages.size()) + "\n";
        for (int i = 0; i < languages.size(); ++i)
            text += "Language" + QByteArray::number(i + 1) + "=" + languages[i].toUtf8() + "\n";
        return text;
    }
    void publishVersionFile(const QByteArray& text) { write(file(VersionPath), text); }
    // Offers `shown` (LatestVersion and LatestVersionString alike) in English.
    void offer(const QByteArray& shown) { publishVersionFile(versionFile(shown, shown, {QStringLiteral("ENG")})); }

    // The package the site offers, saying it is `version`, signed with the release key.
    bool publishPackage(const QString& version) { return m_packages.build(file(PackagePath), version) && sign(); }
    // Anything as the package, signed as well.
    bool publishPackageBytes(const QByteArray& bytes)
    {
        write(file(PackagePath), bytes);
        return sign();
    }
    bool sign() { return m_packages.sign(file(PackagePath)); }
    QByteArray packageBytes() const { return read(file(PackagePath)); }

    // What a check of this site goes by: its root, the release key and the usual limits.
    UpdateSite::Settings settings()
    {
        UpdateSite::Settings settings;
        settings.root = root();
        settings.publicKey = m_packages.publicKey();
        return settings;
    }

    static QByteArray read(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        out.write(content);
    }

private:
    QString m_folder;
    TestCertificates m_certificates;
    TestPackages m_packages;
    TestServer m_server;
    QByteArray m_trustedBefore;
};
