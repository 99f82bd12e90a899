/*
 * Tests the update check from start to finish. Each test starts a local HTTPS update site,
 * publishes a version file and often a signed package, and runs RunUpdateCheck against it through
 * a RecordingHost that records every message, question and download. The tests then compare the
 * result flags, the host's record, the error log and the files left in the download folder. Checks
 * that must be slowed down, cut off or stopped run on a worker thread, and the test thread steers
 * them by stopping the server or a TransferStop. The last tests read the machine-wide settings,
 * version numbers and version files directly.
 */
#include "TestUpdateSite.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "update/CapturingDownloader.h"
#include "update/TransferStop.h"
#include "update/UpdateCheck.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Answers as a test says and remembers what the user would have been told.
class RecordingHost : public UpdateCheckHost {
public:
    // Every text passed to inform, in order; tests mostly look at the last one.
    QStringList told;
    // Every download question, in order.
    QStringList asked;
    // What askToDownload returns. It starts false, so a check only downloads when a test sets it
    // to true.
    bool answer = false;
    // The URL of each installer download the check asked for.
    QStringList downloads;
    // The engine's error text for each failed download, which the check's own message may repeat.
    QStringList downloadErrors;

    void inform(const QString& text) override { told.append(text); }
    bool askToDownload(const QString& text) override
    {
        asked.append(text);
        return answer;
    }
    // Applies the check's download description to a fresh CapturingDownloader and runs it, so the
    // transfer really happens against the test site. Only a failed download records an error text.
    bool downloadInstaller(const InstallerDownload& download) override
    {
        downloads.append(download.url);
        CapturingDownloader engine;
        download.applyTo(engine);
        if (engine.Download())
            return true;
        downloadErrors.append(engine.errorText());
        return false;
    }
};

class UpdateCheckTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        // Runs before each test, since the host's messages are compared with fixed English texts.
        ResourceSource::LoadLanguageLibrary(0, QString());
    }

    // A new site (in a folder of its own) with the test server's `options`.
    TestUpdateSite& startSite(const QStringList& options = {})
    {
        // Each site gets its own folder (site0, site1, ...) from the number already started, so
        // sites within one test do not share files. The unique_ptr keeps every site at a fixed
        // address, so references handed out stay valid when the vector grows.
        m_sites.push_back(std::make_unique<TestUpdateSite>(path(QStringLiteral("site%1").arg(m_sites.size()))));
        // A failed start is reported without ending the test here, because this helper has to
        // return a reference.
        EXPECT_TRUE(m_sites.back()->start(options));
        return *m_sites.back();
    }
    UpdateCheckResult check(RecordingHost& host, const UpdateSite::Settings& settings, TransferStop* stop = nullptr)
    {
        // A new log object is opened on the same file for each check, so logged() sees the file as
        // each check has left it.
        UpdateErrorLog log(logFile());
        // The check is given a fixed time, so its log lines do not depend on the clock.
        return RunUpdateCheck(host, settings, downloadFolder(), log, QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)),
                              stop);
    }
    // The same on a worker thread; a check still running after `bound` fails the test and is ended
    // by stopping the site's server.
    UpdateCheckResult checkWithin(std::chrono::seconds bound, RecordingHost& host, TestUpdateSite& site,
                                  const UpdateSite::Settings& settings, TransferStop* stop = nullptr)
    {
        // The lambda captures by reference. This is fine because get() below always waits for the
        // worker before the function returns.
        std::future<UpdateCheckResult> running =
            std::async(std::launch::async, [&] { return check(host, settings, stop); });
        // Stopping the server breaks the check's open connections, so get() can return instead of
        // hanging the whole test run.
        if (running.wait_for(bound) != std::future_status::ready) {
            ADD_FAILURE() << "the check was still waiting after " << bound.count() << " s";
            site.server().stop();
        }
        return running.get();
    }
    // Waits (up to 20 s) until the site has been asked for `sitePath`.
    static bool waitForRequest(TestUpdateSite& site, const QString& sitePath)
    {
        // Polls the server's log every 20 ms and gives up after 20 s.
        QElapsedTimer waiting;
        waiting.start();
        // The match is exact. A resumed request is logged with " from N" after its path, so only a
        // plain request for sitePath counts here.
        while (!site.server().requests().contains(sitePath)) {
            if (waiting.elapsed() > 20000)
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    QString downloadFolder() const { return path(QStringLiteral("data/AutoUpdate")); }
    QString installed() const { return downloadFolder() + QStringLiteral("/MarshfieldSetup.deb"); }
    QStringList downloadFolderFiles() const
    {
        // Hidden and system files are listed too, so a leftover temporary file of any kind shows
        // up in the comparisons.
        return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QString logFile() const { return path(QStringLiteral("data/MarshfieldErrorLog.txt")); }
    // A missing log reads as an empty array.
    QByteArray logged() const { return TestUpdateSite::read(logFile()); }

    std::vector<std::unique_ptr<TestUpdateSite>> m_sites;
};

// The last thing a host is told after a successful, verified download.
const QString kDownloaded =
    QStringLiteral("The update has been downloaded. The program will now close and run the setup program.");

} // namespace

TEST_F(UpdateCheckTest, TheDecisionTable)
{
    TestUpdateSite& site = startSite();
    struct Case {
        const char* name;
        QByteArray versionFile;
        QStringList told;
        QStringList asked;
    };
    const Case cases[] = {
        {"22.004 rounds to the running 22.0",
         TestUpdateSite::versionFile("22.004", "22.0 (2026)", {QStringLiteral("ENG")}),
         {QStringLiteral("You already have the most recent version (22.0 (2026)) installed.")},
         {}},
        {"22.005 rounds to 22.01 and is newer",
         TestUpdateSite::versionFile("22.005", "22.01", {QStringLiteral("DEU"), QStringLiteral("ENG")}),
         {},
         {QStringLiteral("There is a newer version (22.01) available for download.\nWould you like to download the new "
                         "version now?")}},
        {"an older version says nothing", TestUpdateSite::versionFile("21.9", "21.9", {QStringLiteral("ENG")}), {}, {}},
        {"no languages",
         TestUpdateSite::versionFile("22.1", "22.1", {}),
         {QStringLiteral("The most recent version (22.10) is not yet available in this language.\nTry checking again "
                         "in a few days time.")},
         {}},
        {"a code in lower case is another code",
         TestUpdateSite::versionFile("22.1", "22.1", {QStringLiteral("eng")}),
         {QStringLiteral("The most recent version (22.10) is not yet available in this language.\nTry checking again "
                         "in a few days time.")},
         {}},
    };
    // The same site serves every case; only its version file is replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.publishVersionFile(c.versionFile);
        RecordingHost host;
        // The host's answer stays false, so even the newer-version case asks once and downloads
        // nothing.
        const UpdateCheckResult result = check(host, site.settings());
        EXPECT_TRUE(result.handled);
        EXPECT_FALSE(result.downloaded);
        EXPECT_EQ(host.told, c.told);
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_TRUE(host.downloads.isEmpty());
        // None of these outcomes is an error, so the log stays empty.
        EXPECT_EQ(logged(), QByteArray());
    }
}

// The first check finds no version file; one log line ends with the 404 and names the site root.
// The second check gets a file but no LatestVersion, so it is not handled and logs nothing. The
// third check succeeds. The test expects the log to be empty after each later check.
TEST_F(UpdateCheckTest, AFailedRequestLeavesOneLineAndTheNextCheckEmptiesIt)
{
    TestUpdateSite& site = startSite();
    RecordingHost host;
    const UpdateCheckResult missing = check(host, site.settings()); // no version file on the site
    EXPECT_FALSE(missing.handled);
    EXPECT_TRUE(logged().endsWith(" Error Status Code: 404\r\n")) << logged().constData();
    EXPECT_TRUE(logged().contains(" URL: " + site.root().toUtf8() + " "));
    EXPECT_EQ(logged().count('\n'), 1);

    site.publishVersionFile("[Marshfield Update]\nLatestVersionString=22.9\n");
    const UpdateCheckResult unreadable = check(host, site.settings());
    EXPECT_FALSE(unreadable.handled);
    EXPECT_EQ(logged(), QByteArray()); // no number: nothing to log either

    site.publishVersionFile(TestUpdateSite::versionFile("21.0", "21.0", {}));
    EXPECT_TRUE(check(host, site.settings()).handled);
    EXPECT_EQ(logged(), QByteArray());
}

// A correctly signed package ends up in the download folder under the package's own name. The
// download URL is the site root followed by the package path without its leading slash. After
// that, each spoiled case must leave the already verified file untouched and add no file of its
// own.
TEST_F(UpdateCheckTest, OnlyAPackageWithTheMakersSignatureIsKept)
{
    TestUpdateSite& site = startSite();
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    RecordingHost host;
    host.answer = true;
    const UpdateCheckResult good = check(host, site.settings());
    ASSERT_TRUE(good.downloaded) << host.told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(host.downloads, QStringList{site.root() + QStringLiteral("downloads/MarshfieldSetup.deb")});
    EXPECT_EQ(good.installerPath, installed());
    const QByteArray verified = site.packageBytes();
    EXPECT_EQ(TestUpdateSite::read(installed()), verified);
    EXPECT_EQ(host.told, QStringList{kDownloaded});
    EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});

    // Each case spoils the freshly published package in one way. It names the reason shown to the
    // user and the system's own words that follow on a new line.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        QString why;
        QString detail; // the system's words, on a line after the message
    };
    const Case cases[] = {
        {"changed after it was signed",
         [&] { TestUpdateSite::write(site.file(TestUpdateSite::PackagePath), verified + "!"); },
         QStringLiteral("its signature does not match"), QStringLiteral("The signature does not match the file.")},
        {"no signature", [&] { QFile::remove(site.file(TestUpdateSite::SignaturePath)); },
         QStringLiteral("its signature could not be downloaded"),
         QStringLiteral("Failed to receive a valid HTTP response from the server, Response Code:404")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The package is published and signed again, so the spoiling of the previous case does not
        // carry over.
        ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
        c.spoil();
        RecordingHost refusing;
        refusing.answer = true;
        const UpdateCheckResult refused = check(refusing, site.settings());
        EXPECT_TRUE(refused.handled);
        EXPECT_FALSE(refused.downloaded);
        ASSERT_FALSE(refusing.told.isEmpty());
        // The message is the fixed sentence with the reason inserted, then a newline, then the
        // system detail.
        EXPECT_EQ(refusing.told.back(),
                  QStringLiteral("The update was downloaded but not installed: %1. Only an update "
                                 "that carries the maker's signature is installed, so it was "
                                 "deleted.")
                          .arg(c.why) +
                      QLatin1Char('\n') + c.detail);
        // The package verified before is left as it was, and nothing else.
        EXPECT_EQ(TestUpdateSite::read(installed()), verified);
        EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});
    }
}

// The package is compared with LatestVersionString, not with LatestVersion. That is why 21.0-1
// offered with the text 99.0 is "not the 99.0 that was offered", while the same package offered as
// 21.0 is "not newer than the running 22.0.0". A missing Debian revision, or a revision that
// matches the offered text, passes. A different upstream version or an added epoch fails. 22.0-3
// counts as the running version again, because a new revision alone is not newer.
TEST_F(UpdateCheckTest, OnlyTheVersionOfferedAndNewerThanThisOneIsInstalled)
{
    TestUpdateSite& site = startSite();
    struct Case {
        const char* name;
        QByteArray latest, shown;
        QString packageVersion; // empty: a signed file that is no package
        QString why;            // empty: installed
    };
    const Case cases[] = {
        {"the version offered", "23.0", "23.0", QStringLiteral("23.0-1"), QString()},
        {"without a revision", "23.0", "23.0", QStringLiteral("23.0"), QString()},
        {"offered with a revision", "23.0", "23.0-1", QStringLiteral("23.0-1"), QString()},
        {"an old package offered as 99.0", "99.0", "99.0", QStringLiteral("21.0-1"),
         QStringLiteral("the package is version 21.0-1, not the 99.0 that was offered")},
        {"an old package offered as itself", "99.0", "21.0", QStringLiteral("21.0-1"),
         QStringLiteral("the package is version 21.0-1, which is not newer than the running 22.0.0")},
        {"the running version again", "22.5", "22.0", QStringLiteral("22.0-3"),
         QStringLiteral("the package is version 22.0-3, which is not newer than the running 22.0.0")},
        {"another upstream version", "23.0", "23.0", QStringLiteral("23.0.1-1"),
         QStringLiteral("the package is version 23.0.1-1, not the 23.0 that was offered")},
        {"an epoch", "23.0", "23.0", QStringLiteral("1:23.0-1"),
         QStringLiteral("the package is version 1:23.0-1, not the 23.0 that was offered")},
        {"no package at all", "23.0", "23.0", QString(),
         QStringLiteral("its version cannot be read: it is not a Debian package")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty download folder, so the file lists below show only what
        // this case left.
        QDir(downloadFolder()).removeRecursively();
        site.publishVersionFile(TestUpdateSite::versionFile(c.latest, c.shown, {QStringLiteral("ENG")}));
        // An empty packageVersion publishes signed bytes that are no package. The signature then
        // passes and only reading the version fails.
        ASSERT_TRUE(c.packageVersion.isEmpty() ? site.publishPackageBytes("signed, but no package")
                                               : site.publishPackage(c.packageVersion));
        RecordingHost host;
        host.answer = true;
        const UpdateCheckResult result = check(host, site.settings());
        EXPECT_TRUE(result.handled);
        ASSERT_FALSE(host.told.isEmpty());
        if (c.why.isEmpty()) {
            EXPECT_TRUE(result.downloaded) << host.told.back().toStdString();
            EXPECT_EQ(host.told.back(), kDownloaded);
            EXPECT_EQ(TestUpdateSite::read(installed()), site.packageBytes());
            EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});
        } else {
            EXPECT_FALSE(result.downloaded);
            EXPECT_TRUE(
                host.told.back().startsWith(QStringLiteral("The update was downloaded but not installed: ") + c.why))
                << host.told.back().toStdString();
            // What dpkg-deb said, in its own words, follows the whole sentence instead of sitting inside it.
            const QString sentenceEnd = QStringLiteral(
                "Only the version that was offered, and only one newer than the running version, is installed, so it "
                "was deleted.");
            const QString told = host.told.back();
            // For a file that is no package, dpkg-deb's message follows the sentence on a new
            // line. A wrong version ends the message with the sentence itself.
            EXPECT_TRUE(c.packageVersion.isEmpty() ? told.contains(sentenceEnd + QLatin1Char('\n'))
                                                   : told.endsWith(sentenceEnd))
                << told.toStdString();
            // A rejected package is deleted and nothing else stays, since the folder was emptied
            // before this case.
            EXPECT_EQ(downloadFolderFiles(), QStringList());
        }
    }
}

// The impostor serves the trusted site's own files. Its certificate is not the one that
// SSL_CERT_FILE points at, so the connection is refused before anything is read. The user is not
// told and not asked; only the log gets an error.
TEST_F(UpdateCheckTest, AnUntrustedSiteIsRefused)
{
    TestUpdateSite& trusted = startSite();
    TestCertificates stranger;
    ASSERT_TRUE(stranger.makeServer(path(QStringLiteral("stranger"))));
    TestServer impostor;
    // Both servers share one root, so the certificate is the only difference between them.
    ASSERT_TRUE(impostor.start(trusted.file(QStringLiteral("/")), stranger.serverOptions()));
    trusted.offer("23.0");
    UpdateSite::Settings settings = trusted.settings();
    settings.root = impostor.url(QStringLiteral("/"));
    RecordingHost host;
    const UpdateCheckResult result = check(host, settings);
    EXPECT_FALSE(result.handled);
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_TRUE(logged().contains("Error: ")) << logged().constData();
}

TEST_F(UpdateCheckTest, ASiteThatIsNotHttpsIsRefusedBeforeAnyRequest)
{
    TestUpdateSite& site = startSite();
    TestServer plain;
    ASSERT_TRUE(plain.start(site.file(QStringLiteral("/"))));
    site.offer("23.0");
    for (const QString& root : {plain.url(QStringLiteral("/")), plain.hostAndPort() + QLatin1Char('/'),
                                QStringLiteral("ftp://") + plain.hostAndPort() + QLatin1Char('/')}) {
        SCOPED_TRACE(root.toStdString());
        UpdateSite::Settings settings = site.settings();
        settings.root = root;
        RecordingHost host;
        const UpdateCheckResult result = check(host, settings);
        EXPECT_FALSE(result.handled);
        EXPECT_TRUE(host.asked.isEmpty());
        EXPECT_TRUE(logged().endsWith(" URL: " + root.toUtf8() +
                                      " Error: Updates are fetched only over HTTPS, and the update site is not an "
                                      "https:// address.\r\n"))
            << logged().constData();
    }
    EXPECT_EQ(plain.requests(), QStringList());
}

// Each case leaves one setting unusable: an empty key, a 31-byte key, or a size of zero. Each must
// be logged with its own message before the site is contacted, which the site's empty request log
// at the end confirms.
TEST_F(UpdateCheckTest, SettingsThatCannotBeUsedAreReportedBeforeAnyRequest)
{
    TestUpdateSite& site = startSite();
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    struct Case {
        const char* name;
        std::function<void(UpdateSite::Settings&)> spoil;
        QByteArray why;
    };
    const Case cases[] = {
        {"no key", [](UpdateSite::Settings& s) { s.publicKey.clear(); },
         "UpdatePublicKey in the machine-wide settings is not an Ed25519 public key (32 bytes in base64)."},
        {"a key too short", [](UpdateSite::Settings& s) { s.publicKey.chop(1); },
         "UpdatePublicKey in the machine-wide settings is not an Ed25519 public key (32 bytes in base64)."},
        {"no size", [](UpdateSite::Settings& s) { s.maxPackageBytes = 0; },
         "UpdateMaxPackageBytes in the machine-wide settings is not a number of bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateSite::Settings settings = site.settings();
        c.spoil(settings);
        RecordingHost host;
        host.answer = true;
        EXPECT_FALSE(check(host, settings).handled);
        EXPECT_TRUE(logged().endsWith(" Error: " + c.why + "\r\n")) << logged().constData();
        EXPECT_TRUE(host.asked.isEmpty());
    }
    EXPECT_EQ(site.server().requests(), QStringList());
}

// --endless makes the server send the given path forever, so only the check's own limits end the
// transfer. The version file stops at 64 KiB and the check is not handled. The signature stops at
// 64 bytes and is reported to the user. The package limit is set to 300 × 1024 = 307200 bytes,
// which the error shows as "300.0 KB".
TEST_F(UpdateCheckTest, EndlessAnswersAreCutOffAtTheirLimitAndNothingIsKept)
{
    struct Case {
        const char* name;
        QString endless;
        bool handled;
        QString told; // the end of what the user is told
        QString downloadError;
        QByteArray logged;
    };
    const Case cases[] = {
        {"version file", TestUpdateSite::VersionPath, false, QString(), QString(),
         "Error: The version file is larger than 64 KiB, so it was not read.\r\n"},
        {"signature", TestUpdateSite::SignaturePath, true,
         QStringLiteral("its signature could not be downloaded. Only an update that carries the maker's signature "
                        "is installed, so it was deleted.\nAn error occurred while downloading the file, "
                        "Error:The file is larger than the 64 Bytes it may have; the download was stopped and not "
                        "kept."),
         QString(), QByteArray()},
        {"package", TestUpdateSite::PackagePath, true, QString(),
         QStringLiteral("An error occurred while downloading the file, Error:The file is larger than the 300.0 KB it "
                        "may have; the download was stopped and not kept."),
         QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a new site in a folder of its own, with the endless option for that
        // case's path.
        TestUpdateSite& site = startSite({QStringLiteral("--endless"), c.endless});
        site.offer("23.0");
        ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
        UpdateSite::Settings settings = site.settings();
        settings.maxPackageBytes = 300 * 1024;
        RecordingHost host;
        host.answer = true;
        // Allows 60 s, so a limit that fails to work ends the test instead of hanging it.
        const UpdateCheckResult result = checkWithin(60s, host, site, settings);
        EXPECT_EQ(result.handled, c.handled);
        EXPECT_FALSE(result.downloaded);
        if (!c.told.isEmpty()) {
            ASSERT_FALSE(host.told.isEmpty());
            EXPECT_TRUE(host.told.back().endsWith(c.told)) << host.told.back().toStdString();
        }
        if (!c.downloadError.isEmpty()) {
            EXPECT_EQ(host.downloadErrors, QStringList{c.downloadError});
        }
        // An empty expected log matches any log, so only the version-file case checks a logged
        // line.
        EXPECT_TRUE(logged().endsWith(c.logged)) << logged().constData();
        // In every case the partial data is discarded, not kept as a part file.
        EXPECT_EQ(downloadFolderFiles(), QStringList());
    }
}

// --trickle makes the server send the given path at 2 bytes a second. With 8000 padding bytes the
// version file would take more than an hour. So only the 1 s limits can end the transfer: a slow
// version file is logged as a timeout, and a slow signature is reported to the user as a failed
// signature download.
TEST_F(UpdateCheckTest, ASlowSiteIsGivenUpOnWithinItsTimeLimit)
{
    struct Case {
        const char* name;
        QString trickled;
        bool handled;
        QString told;
    };
    const Case cases[] = {
        {"version file", TestUpdateSite::VersionPath, false, QString()},
        {"signature", TestUpdateSite::SignaturePath, true,
         QStringLiteral("The update was downloaded but not installed: its signature could not be downloaded. Only an "
                        "update that carries the maker's signature is installed, so it was deleted.\nAn error "
                        "occurred while downloading the file, Error:Operation timed out after ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUpdateSite& site = startSite({QStringLiteral("--trickle"), c.trickled});
        // Long enough that, at 2 bytes a second, it would take an hour.
        site.publishVersionFile(TestUpdateSite::versionFile("23.0", "23.0", {QStringLiteral("ENG")}) + "; " +
                                QByteArray(8000, 'x') + "\n");
        ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
        UpdateSite::Settings settings = site.settings();
        // Both limits are lowered in both cases; only the path that is trickled actually reaches
        // its limit.
        settings.versionFileTimeLimit = settings.signatureTimeLimit = 1s;
        RecordingHost host;
        host.answer = true;
        // The package itself is not trickled, so the whole check fits well inside 20 s unless a
        // limit fails.
        const UpdateCheckResult result = checkWithin(20s, host, site, settings);
        EXPECT_EQ(result.handled, c.handled);
        EXPECT_FALSE(result.downloaded);
        if (c.handled) {
            ASSERT_FALSE(host.told.isEmpty());
            EXPECT_TRUE(host.told.back().startsWith(c.told)) << host.told.back().toStdString();
        } else {
            EXPECT_TRUE(logged().contains(" Error: Operation timed out after ")) << logged().constData();
        }
        EXPECT_EQ(downloadFolderFiles(), QStringList());
    }
}

TEST_F(UpdateCheckTest, APackageKeepsItsTemporaryNameUntilItHasBeenChecked)
{
    // Trickling the signature keeps the check waiting at the moment the package has fully arrived
    // but has not yet been verified.
    TestUpdateSite& site = startSite({QStringLiteral("--trickle"), TestUpdateSite::SignaturePath});
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    // This stands for a package verified by an earlier check; the test expects it to survive
    // untouched.
    TestUpdateSite::write(installed(), "the package checked the time before");
    RecordingHost host;
    host.answer = true;
    TransferStop stop;
    std::future<UpdateCheckResult> running =
        std::async(std::launch::async, [&] { return check(host, site.settings(), &stop); });
    // The signature is only requested after the package download has finished, so from here the
    // part file is complete.
    ASSERT_TRUE(waitForRequest(site, TestUpdateSite::SignaturePath));

    // The package has arrived; its signature is on its way.
    const QStringList files = downloadFolderFiles();
    // The listing is sorted by name, so the verified file comes before the part file.
    EXPECT_EQ(files, (QStringList{QStringLiteral("MarshfieldSetup.deb"), QStringLiteral("MarshfieldSetup.deb.part")}));
    EXPECT_EQ(TestUpdateSite::read(installed() + QStringLiteral(".part")), site.packageBytes());
    EXPECT_EQ(TestUpdateSite::read(installed()), "the package checked the time before");

    // The stop is expected to end the check as stopped, tell the user nothing, and remove the
    // unchecked part file while keeping the earlier package.
    stop.stop();
    ASSERT_EQ(running.wait_for(20s), std::future_status::ready);
    const UpdateCheckResult result = running.get();
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.downloaded);
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});
    EXPECT_EQ(TestUpdateSite::read(installed()), "the package checked the time before");
}

// A download broken off halfway (here: the site goes away) leaves the package checked before as
// it was and keeps what arrived beside it; the next check goes on from there and installs the
// whole, checked package.
TEST_F(UpdateCheckTest, ABrokenOffDownloadIsKeptBesideTheCheckedPackageAndResumed)
{
    // The package itself is trickled, so the test can cut it off after a few bytes.
    TestUpdateSite& site = startSite({QStringLiteral("--trickle"), TestUpdateSite::PackagePath});
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    TestUpdateSite::write(installed(), "the package checked the time before");
    const QString part = installed() + QStringLiteral(".part");
    RecordingHost host;
    host.answer = true;
    std::future<UpdateCheckResult> running =
        std::async(std::launch::async, [&] { return check(host, site.settings()); });
    QElapsedTimer waiting;
    waiting.start();
    // Waits until at least 4 bytes have reached the part file, or 20 s at most.
    while (QFileInfo(part).size() < 4 && waiting.elapsed() < 20000)
        std::this_thread::sleep_for(50ms);
    // Killing the server mid-transfer turns the download into a single failure rather than a stop.
    site.server().stop();
    ASSERT_EQ(running.wait_for(20s), std::future_status::ready);
    EXPECT_FALSE(running.get().downloaded);
    EXPECT_EQ(host.downloadErrors.size(), 1);
    EXPECT_EQ(TestUpdateSite::read(installed()), "the package checked the time before");
    const QByteArray arrived = TestUpdateSite::read(part);
    ASSERT_GE(arrived.size(), 4);
    // What arrived must be the start of the real package, since it will be resumed from there.
    EXPECT_TRUE(site.packageBytes().startsWith(arrived));

    // The same site back, now at full speed.
    ASSERT_TRUE(site.start());
    RecordingHost again;
    again.answer = true;
    const UpdateCheckResult result = check(again, site.settings());
    EXPECT_TRUE(result.downloaded) << again.told.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TestUpdateSite::read(installed()), site.packageBytes());
    EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});
    // The server logs a resumed request as its path followed by " from N", where N is how many
    // bytes were already kept. So this line proves the download went on from the part file instead
    // of starting over.
    EXPECT_TRUE(
        site.server().requests().contains(TestUpdateSite::PackagePath + QStringLiteral(" from %1").arg(arrived.size())))
        << site.server().requests().join(QLatin1Char(' ')).toStdString();
}

TEST_F(UpdateCheckTest, AStoppedCheckEndsAtOnceAndSaysNothing)
{
    // Only the version file is trickled, so the check is still waiting for it when the stop comes.
    TestUpdateSite& site = startSite({QStringLiteral("--trickle"), TestUpdateSite::VersionPath});
    site.publishVersionFile(TestUpdateSite::versionFile("23.0", "23.0", {QStringLiteral("ENG")}) + "; " +
                            QByteArray(8000, 'x') + "\n");
    RecordingHost host;
    TransferStop stop;
    std::future<UpdateCheckResult> running =
        std::async(std::launch::async, [&] { return check(host, site.settings(), &stop); });
    ASSERT_TRUE(waitForRequest(site, TestUpdateSite::VersionPath));
    // A check stopped while reading the version file counts as handled and stopped. It tells and
    // asks nothing and logs nothing.
    stop.stop();
    // Well within the 30 s the version file may take.
    ASSERT_EQ(running.wait_for(20s), std::future_status::ready);
    const UpdateCheckResult result = running.get();
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.handled);
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_EQ(logged(), QByteArray());
}

// Each case writes the machine-wide configuration and reads it back. Missing values give the
// built-in root, key and 512 MiB. A root is given a trailing slash. A key that is not strict
// base64 becomes empty rather than being read leniently. A size that is not a number, or below one
// byte, becomes 0, which the earlier test shows the check refuses.
TEST_F(UpdateCheckTest, TheMachineWideSettingsNameTheSiteTheKeyAndTheLargestPackage)
{
    const QByteArray key(32, '\x07');
    struct Case {
        const char* name;
        QByteArray options;
        QString root;
        QByteArray publicKey;
        qint64 maxPackageBytes;
    };
    const Case cases[] = {
        {"none", "", UpdateSite::DefaultRoot, QByteArray::fromBase64(UpdateSite::ReleasePublicKey), 512 * 1024 * 1024},
        {"all",
         "UpdateSiteRoot=https://updates.example.net/marshfield\nUpdatePublicKey=" + key.toBase64() +
             "\nUpdateMaxPackageBytes=1000\n",
         QStringLiteral("https://updates.example.net/marshfield/"), key, 1000},
        {"a key that is not base64, and a size that is not a number",
         "UpdatePublicKey=not a key!\nUpdateMaxPackageBytes=lots\n", UpdateSite::DefaultRoot, QByteArray(), 0},
        {"a size below one byte", "UpdateMaxPackageBytes=-5\n", UpdateSite::DefaultRoot,
         QByteArray::fromBase64(UpdateSite::ReleasePublicKey), 0},
        // Read leniently, this would be the key itself; a typing error must not pass for a key.
        {"a key with a stray character", "UpdatePublicKey=" + key.toBase64().insert(20, '*') + "\n",
         UpdateSite::DefaultRoot, QByteArray(), 512 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // writeFile comes from IsolatedEnvironment; each case replaces the whole file, so options
        // from an earlier case do not carry over.
        writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\n" + c.options);
        AppProfile profile;
        profile.SetRegistryKey(AppProfile::companyName());
        const UpdateSite::Settings settings = UpdateSite::Read(profile);
        EXPECT_EQ(settings.root, c.root);
        EXPECT_EQ(settings.publicKey, c.publicKey);
        EXPECT_EQ(settings.maxPackageBytes, c.maxPackageBytes);
    }
}

TEST(UpdateVersion, NumbersAreReadWithAPointWhateverTheLocale)
{
    // A German locale writes decimals with a comma; the version numbers must still be read with a
    // point.
    QLocale::setDefault(QLocale(QLocale::German));
    // Only the leading number is taken: "22.0.0" reads as 22.0, and " 22.5abc" reads as 22.5 with
    // its leading space skipped. RoundVersion keeps two decimals, so 22.005 becomes 22.01.
    EXPECT_EQ(ReadVersionNumber(QStringLiteral("22.0.0")), 22.0);
    EXPECT_EQ(ReadVersionNumber(QStringLiteral(" 22.5abc")), 22.5);
    EXPECT_FALSE(ReadVersionNumber(QStringLiteral("abc")).has_value());
    EXPECT_EQ(RoundVersion(22.004), 22.0);
    EXPECT_EQ(RoundVersion(22.005), 22.01);
    // The default locale is restored so later tests in the same process are not affected.
    QLocale::setDefault(QLocale::c());
}

TEST(UpdateVersionFile, WhatTheSiteSaysIsReadAndTheFuzzSeedsAndFindingsDoNoHarm)
{
    // CRLF line ends are accepted. latest is the rounded LatestVersion (22.005 becomes 22.01),
    // while latestText keeps LatestVersionString as written.
    const std::optional<UpdateOffer> offer =
        ReadVersionFile("[Marshfield Update]\r\nLatestVersion=22.005\r\nLatestVersionString=22.0.5\r\nLanguages=2\r\n"
                        "Language1=ENU\r\nLanguage2=DEU\r\n",
                        QStringLiteral("DEU"));
    ASSERT_TRUE(offer.has_value());
    EXPECT_DOUBLE_EQ(offer->latest, 22.01);
    EXPECT_EQ(offer->latestText, QStringLiteral("22.0.5"));
    EXPECT_TRUE(offer->inThisLanguage);
    // Without LatestVersion there is no offer at all.
    EXPECT_FALSE(ReadVersionFile("[Marshfield Update]\nLatestVersionString=23\n", QStringLiteral("DEU")).has_value());
    // The count of languages is read from its leading digits, as INI readers do.
    EXPECT_TRUE(ReadVersionFile("[Marshfield Update]\nLatestVersion=23\nLanguages=2;two\nLanguage1=ENU\n"
                                "Language2=DEU\n",
                                QStringLiteral("DEU"))
                    ->inThisLanguage);

    // FUZZ_DIR names the fuzzing inputs; each file is parsed and its result discarded, so the only
    // requirement is that parsing returns without crashing.
    for (const char* folder : {"corpus/version_file", "regressions/version_file"}) {
        QDir dir(QStringLiteral(FUZZ_DIR "/") + QString::fromLatin1(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            QFile in(file.filePath());
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            (void)ReadVersionFile(in.readAll(), QStringLiteral("DEU"));
        }
    }
}

TEST(UpdateVersionFile, TheVersionTextKeepsNothingThatDrivesATerminalOrHidesWhatIsWritten)
{
    struct Case {
        const char* name;
        QByteArray written;
        QString shown;
    };
    // Each case's expected text is the written one with its control and invisible formatting
    // characters dropped. Markup stays literal text and letters of any script are kept.
    const Case cases[] = {
        {"colours and a window title", "\x1b[1;31m23.0\x1b[0m\x1b]0;owned\x07",
         QStringLiteral("[1;31m23.0[0m]0;owned")},
        {"a C1 control sequence",
         "23.0\xc2\x9b"
         "2J",
         QStringLiteral("23.02J")},
        {"a right-to-left override",
         "23.0 \xe2\x80\xae"
         "1.22",
         QStringLiteral("23.0 1.22")},
        {"a line separator and a zero-width space", "23\xe2\x80\xa8.0\xe2\x80\x8b", QStringLiteral("23.0")},
        {"markup stays text", "<b>23.0</b> &amp;", QStringLiteral("<b>23.0</b> &amp;")},
        {"letters of any script", "23.0 \xce\xb2\xce\xae\xcf\x84\xce\xb1", QStringLiteral("23.0 βήτα")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<UpdateOffer> offer = ReadVersionFile(
            "[Marshfield Update]\nLatestVersion=23.0\nLatestVersionString=" + c.written + "\n", QStringLiteral("ENG"));
        ASSERT_TRUE(offer.has_value());
        // latestText is compared exactly, so any character that is neither dropped nor kept as
        // expected fails the case.
        EXPECT_EQ(offer->latestText, c.shown);
    }
}
