#include "TestServer.h"

#include "core/ResourceSource.h"
#include "update/CHTTPDownloader.h"
#include "update/UpdateCheck.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Answers as a test says and remembers what the user would have been told.
class RecordingHost : public UpdateCheckHost {
public:
    QStringList told;
    QStringList asked;
    bool answer = false;
    QStringList downloads;

    void inform(const QString& text) override { told.append(text); }
    bool askToDownload(const QString& text) override
    {
        asked.append(text);
        return answer;
    }
    bool downloadInstaller(const QString& url, const QString& file) override
    {
        downloads.append(url);
        CHTTPDownloader engine;
        engine.urlToDownload = url;
        engine.fileToDownloadInto = file;
        return engine.Download();
    }
};

class UpdateCheckTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        ResourceSource::LoadLanguageLibrary(0, QString());
        m_site = path(QStringLiteral("site"));
        ASSERT_TRUE(m_server.start(m_site));
    }
    void publish(const QByteArray& versionFile)
    {
        writeFile(QStringLiteral("site/version_marshfield.ini"), versionFile);
    }
    UpdateCheckResult check(RecordingHost& host, const QByteArray& key = QByteArray())
    {
        UpdateErrorLog log(logFile());
        return RunUpdateCheck(host, m_server.url(QStringLiteral("/")), key, path(QStringLiteral("data/AutoUpdate")),
                              log, QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    }
    QString logFile() const { return path(QStringLiteral("data/MarshfieldErrorLog.txt")); }
    QByteArray logged() const
    {
        QFile in(logFile());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QByteArray version(const char* latest, const char* shown, QStringList languages)
    {
        QByteArray text = "[Marshfield Update]\nLatestVersion=" + QByteArray(latest) +
                          "\nLatestVersionString=" + shown + "\nLanguages=" + QByteArray::number(languages.size()) +
                          "\n";
        for (int i = 0; i < languages.size(); ++i)
            text += "Language" + QByteArray::number(i + 1) + "=" + languages[i].toUtf8() + "\n";
        return text;
    }
    // A key pair made with openssl; returns the raw public key and signs the package with the private one.
    QByteArray signPackage(const QByteArray& package, bool tamperAfterwards)
    {
        const QString key = path(QStringLiteral("release.key"));
        const QString file = writeFile(QStringLiteral("site/downloads/MarshfieldSetup.deb"), package);
        const auto openssl = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("openssl"), arguments);
            process.waitForFinished(30000);
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
            return process.readAllStandardOutput();
        };
        openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                 QStringLiteral("-out"), key});
        openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
                 key, QStringLiteral("-in"), file, QStringLiteral("-out"), file + QStringLiteral(".sig")});
        const QByteArray der = openssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
                                        QStringLiteral("-outform"), QStringLiteral("DER")});
        if (tamperAfterwards)
            writeFile(QStringLiteral("site/downloads/MarshfieldSetup.deb"), package + "!");
        return der.right(32);
    }

    TestServer m_server;
    QString m_site;
};

} // namespace

TEST_F(UpdateCheckTest, TheDecisionTable)
{
    struct Case {
        const char* name;
        QByteArray versionFile;
        QStringList told;
        QStringList asked;
    };
    const Case cases[] = {
        {"22.004 rounds to the running 22.0",
         version("22.004", "22.0 (2026)", {QStringLiteral("ENG")}),
         {QStringLiteral("You already have the most recent version (22.0 (2026)) installed.")},
         {}},
        {"22.005 rounds to 22.01 and is newer",
         version("22.005", "22.01", {QStringLiteral("DEU"), QStringLiteral("ENG")}),
         {},
         {QStringLiteral("There is a newer version (22.01) available for download.\nWould you like to download the new "
                         "version now?")}},
        {"an older version says nothing", version("21.9", "21.9", {QStringLiteral("ENG")}), {}, {}},
        {"no languages",
         version("22.1", "22.1", {}),
         {QStringLiteral("The most recent version (22.10) is not yet available in this language.\nTry checking again "
                         "in a few days time.")},
         {}},
        {"a code in lower case is another code",
         version("22.1", "22.1", {QStringLiteral("eng")}),
         {QStringLiteral("The most recent version (22.10) is not yet available in this language.\nTry checking again "
                         "in a few days time.")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publish(c.versionFile);
        RecordingHost host;
        const UpdateCheckResult result = check(host);
        EXPECT_TRUE(result.handled);
        EXPECT_FALSE(result.downloaded);
        EXPECT_EQ(host.told, c.told);
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_TRUE(host.downloads.isEmpty());
        EXPECT_EQ(logged(), QByteArray());
    }
}

TEST_F(UpdateCheckTest, AFailedRequestLeavesOneLineAndTheNextCheckEmptiesIt)
{
    RecordingHost host;
    const UpdateCheckResult missing = check(host); // no version file on the site
    EXPECT_FALSE(missing.handled);
    EXPECT_TRUE(logged().endsWith(" Error Status Code: 404\r\n")) << logged().constData();
    EXPECT_TRUE(logged().contains(" URL: " + m_server.url(QStringLiteral("/")).toUtf8() + " "));
    EXPECT_EQ(logged().count('\n'), 1);

    publish("[Marshfield Update]\nLatestVersionString=22.9\n");
    const UpdateCheckResult unreadable = check(host);
    EXPECT_FALSE(unreadable.handled);
    EXPECT_EQ(logged(), QByteArray()); // no number: nothing to log either

    publish(version("21.0", "21.0", {}));
    EXPECT_TRUE(check(host).handled);
    EXPECT_EQ(logged(), QByteArray());
}

TEST_F(UpdateCheckTest, OnlyAPackageWithTheMakersSignatureIsKept)
{
    publish(version("23.0", "23.0", {QStringLiteral("ENG")}));
    const QByteArray package("pretend this is a Debian package");
    const QByteArray key = signPackage(package, false);
    RecordingHost host;
    host.answer = true;
    const UpdateCheckResult good = check(host, key);
    ASSERT_TRUE(good.downloaded) << host.told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(host.downloads, QStringList{m_server.url(QStringLiteral("/downloads/MarshfieldSetup.deb"))});
    EXPECT_EQ(good.installerPath, path(QStringLiteral("data/AutoUpdate/MarshfieldSetup.deb")));
    QFile kept(good.installerPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), package);
    EXPECT_EQ(host.told.back(),
              QStringLiteral("The update has been downloaded. The program will now close and run the setup program."));

    const QByteArray otherKey = signPackage(package, true);
    RecordingHost tampered;
    tampered.answer = true;
    const UpdateCheckResult refused = check(tampered, otherKey);
    EXPECT_TRUE(refused.handled);
    EXPECT_FALSE(refused.downloaded);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/AutoUpdate/MarshfieldSetup.deb"))));
    EXPECT_TRUE(tampered.told.back().contains(QStringLiteral("not installed"))) << tampered.told.back().toStdString();

    QFile::remove(path(QStringLiteral("site/downloads/MarshfieldSetup.deb.sig")));
    RecordingHost unsigned_;
    unsigned_.answer = true;
    EXPECT_FALSE(check(unsigned_, key).downloaded);
    EXPECT_TRUE(unsigned_.told.back().contains(QStringLiteral("signature could not be downloaded")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/AutoUpdate/MarshfieldSetup.deb"))));
}

TEST_F(UpdateCheckTest, AnUntrustedSiteIsRefused)
{
    TestCertificates certificates;
    ASSERT_TRUE(certificates.make(path(QStringLiteral("certs"))));
    TestServer secure;
    ASSERT_TRUE(
        secure.start(m_site, {QStringLiteral("--tls"), certificates.strangerCertificate, certificates.strangerKey}));
    publish(version("22.0", "22.0", {}));
    qputenv("SSL_CERT_FILE", QFile::encodeName(certificates.serverCertificate));
    RecordingHost host;
    UpdateErrorLog log(logFile());
    const UpdateCheckResult result =
        RunUpdateCheck(host, secure.url(QStringLiteral("/")), QByteArray(), path(QStringLiteral("data/AutoUpdate")),
                       log, QDateTime::currentDateTime());
    EXPECT_FALSE(result.handled);
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_TRUE(logged().contains("Error: ")) << logged().constData();
}

TEST(UpdateVersion, NumbersAreReadWithAPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ReadVersionNumber(QStringLiteral("22.0.0")), 22.0);
    EXPECT_EQ(ReadVersionNumber(QStringLiteral(" 22.5abc")), 22.5);
    EXPECT_FALSE(ReadVersionNumber(QStringLiteral("abc")).has_value());
    EXPECT_EQ(RoundVersion(22.004), 22.0);
    EXPECT_EQ(RoundVersion(22.005), 22.01);
    QLocale::setDefault(QLocale::c());
}

TEST(UpdateVersionFile, WhatTheSiteSaysIsReadAndTheFuzzSeedsAndFindingsDoNoHarm)
{
    const std::optional<UpdateOffer> offer =
        ReadVersionFile("[Marshfield Update]\r\nLatestVersion=22.005\r\nLatestVersionString=22.0.5\r\nLanguages=2\r\n"
                        "Language1=ENU\r\nLanguage2=DEU\r\n",
                        QStringLiteral("DEU"));
    ASSERT_TRUE(offer.has_value());
    EXPECT_DOUBLE_EQ(offer->latest, 22.01);
    EXPECT_EQ(offer->latestText, QStringLiteral("22.0.5"));
    EXPECT_TRUE(offer->inThisLanguage);
    EXPECT_FALSE(ReadVersionFile("[Marshfield Update]\nLatestVersionString=23\n", QStringLiteral("DEU")).has_value());

    for (const char* folder : {"corpus/version_file", "regressions/version_file"}) {
        QDir dir(QStringLiteral(FUZZ_DIR "/") + QString::fromLatin1(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            QFile in(file.filePath());
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            (void)ReadVersionFile(in.readAll(), QStringLiteral("DEU"));
        }
    }
}
