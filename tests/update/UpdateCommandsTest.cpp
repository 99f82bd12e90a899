/*
 * Tests the update subcommands end to end against a local test update site, with settings files in
 * an isolated environment. `run` passes one subcommand to `runUpdateCommand` and collects its exit
 * status, stdout and stderr as strings. `configure` writes the machine-wide [Options] before the
 * subcommand reads them. Most tests start a site, configure it, publish a version or package, then
 * check the output text, the requests the servers received and the download folder. The last test
 * runs the real executable to check that its startup removes temporary files left by dead
 * processes.
 */
#include "TestUpdateSite.h"

#include "core/ResourceSource.h"
#include "update/UpdateCommands.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <signal.h>
#include <unistd.h>

namespace {

// Exit status and captured output of one subcommand run.
struct Result {
    int status;
    QString out;
    QString err;
};

class UpdateCommandsTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        // Base setup comes first, so the library load below happens inside the isolated
        // environment.
        IsolatedEnvironment::SetUp();
        ResourceSource::LoadLanguageLibrary(0, QString());
    }

    // Both streams write into the Result's strings; QTextStream buffers, so without the flushes
    // the returned text could be cut short.
    static Result run(const QString& subcommand)
    {
        Result result{0, QString(), QString()};
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.status = runUpdateCommand({subcommand}, out, err);
        out.flush();
        err.flush();
        return result;
    }
    // The machine-wide [Options]: the site's root and key unless `options` name others.
    void configure(TestUpdateSite& site, const QByteArray& options = QByteArray())
    {
        // The caller's options come first and the site's values are added only where the options
        // don't name them, so a case can replace one setting and keep the rest; e.g.
        // "UpdateMaxPackageBytes=512M\n" still gets the site's root and key appended.
        QByteArray text = "[Options]\n" + options;
        if (!options.contains("UpdateSiteRoot="))
            text += "UpdateSiteRoot=" + site.root().toUtf8() + "\n";
        if (!options.contains("UpdatePublicKey="))
            text += "UpdatePublicKey=" + site.settings().publicKey.toBase64() + "\n";
        writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), text);
    }
    QString downloadFolder() const { return path(QStringLiteral("data/Marshfield/AutoUpdate")); }
    QStringList downloadFolderFiles() const
    {
        // Hidden is included because the temporary download files begin with a dot.
        return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

TEST_F(UpdateCommandsTest, ANewerVersionIsDownloadedCheckedAndItsPathPrinted)
{
    TestUpdateSite site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.start());
    configure(site);
    site.offer("23.0");
    // Check and download run one after the other against this same published site.
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));

    const Result check = run(QStringLiteral("check"));
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_EQ(check.out, QStringLiteral("There is a newer version (23.0) available for download.\nWould you like to "
                                        "download the new version now?\n"));

    const Result download = run(QStringLiteral("download"));
    EXPECT_EQ(download.status, 0) << download.err.toStdString();
    EXPECT_EQ(download.out, downloadFolder() + QStringLiteral("/MarshfieldSetup.deb\n"));
    // The saved file must equal, byte for byte, the package the site served.
    EXPECT_EQ(TestUpdateSite::read(downloadFolder() + QStringLiteral("/MarshfieldSetup.deb")), site.packageBytes());
}

TEST_F(UpdateCommandsTest, AFailedCheckSaysWhyWithoutTheWindowsQuestion)
{
    TestUpdateSite site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.start());
    configure(site); // and no version file on the site
    const QString notAvailable = QStringLiteral("Updates not currently available, please check again later.\n");

    const Result check = run(QStringLiteral("check"));
    // A failed check exits with 1, prints the general message on stdout and puts the reason,
    // including the HTTP 404, on stderr.
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, notAvailable);
    EXPECT_TRUE(check.err.startsWith(QStringLiteral("marshfield update: "))) << check.err.toStdString();
    EXPECT_TRUE(check.err.endsWith(QStringLiteral(" Error Status Code: 404\n"))) << check.err.toStdString();

    const Result download = run(QStringLiteral("download"));
    EXPECT_EQ(download.status, 1);
    // Download prints nothing on stdout; its not-available message goes to stderr, ahead of the
    // reason.
    EXPECT_EQ(download.out, QString());
    EXPECT_TRUE(download.err.startsWith(notAvailable + QStringLiteral("marshfield update: ")))
        << download.err.toStdString();
}

TEST_F(UpdateCommandsTest, SettingsThatCannotBeUsedAreReportedBeforeAnythingIsDownloaded)
{
    TestUpdateSite site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.start());
    // A second server over plain HTTP, serving the site's folder, so one case can point the site
    // root at a non-https address.
    TestServer plain;
    ASSERT_TRUE(plain.start(site.file(QStringLiteral("/"))));
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    struct Case {
        const char* name;
        QByteArray options;
        QString why;
    };
    // Each case spoils a single setting while the others stay valid.
    const Case cases[] = {
        {"a key that is not base64", "UpdatePublicKey=not a key!\n",
         QStringLiteral("UpdatePublicKey in the machine-wide settings is not an Ed25519 public key (32 bytes in "
                        "base64).")},
        {"a key of 24 bytes", "UpdatePublicKey=" + QByteArray(24, 'k').toBase64() + "\n",
         QStringLiteral("UpdatePublicKey in the machine-wide settings is not an Ed25519 public key (32 bytes in "
                        "base64).")},
        {"a site without TLS", "UpdateSiteRoot=" + plain.url(QStringLiteral("/")).toUtf8() + "\n",
         QStringLiteral("Updates are fetched only over HTTPS, and the update site is not an https:// address.")},
        {"a size that is not one", "UpdateMaxPackageBytes=512M\n",
         QStringLiteral("UpdateMaxPackageBytes in the machine-wide settings is not a number of bytes.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(site, c.options);
        const Result download = run(QStringLiteral("download"));
        EXPECT_EQ(download.status, 1);
        EXPECT_EQ(download.out, QString());
        EXPECT_TRUE(download.err.endsWith(QStringLiteral(" Error: ") + c.why + QLatin1Char('\n')))
            << download.err.toStdString();
        // The reason ends stderr and appears exactly once, so it isn't repeated across layers.
        EXPECT_EQ(download.err.count(c.why), 1);
    }
    // No request reached either server and nothing was saved, so the settings were rejected before
    // any network access.
    EXPECT_EQ(site.server().requests(), QStringList());
    EXPECT_EQ(plain.requests(), QStringList());
    EXPECT_EQ(downloadFolderFiles(), QStringList());
}

TEST_F(UpdateCommandsTest, WhatTheSiteWritesNeverDrivesTheTerminal)
{
    TestUpdateSite site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.start());
    configure(site);
    // The version string carries ESC and BEL control sequences and a C1 CSI (U+009B); the expected
    // text below keeps the printable characters and drops those control characters.
    site.publishVersionFile(TestUpdateSite::versionFile("23.0",
                                                        "\x1b]0;owned\x07\x1b[2J\x1b[31m23.0\xc2\x9b"
                                                        "0m",
                                                        {QStringLiteral("ENG")}));
    const Result check = run(QStringLiteral("check"));
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, QStringLiteral("There is a newer version (]0;owned[2J[31m23.00m) available for download.\n"
                                        "Would you like to download the new version now?\n"));
}

TEST_F(UpdateCommandsTest, TheLargestPackageIsTheMachineWideSettingsOne)
{
    TestUpdateSite site(path(QStringLiteral("site")));
    // The package path is served endlessly, so only the size limit can stop the download.
    ASSERT_TRUE(site.start({QStringLiteral("--endless"), TestUpdateSite::PackagePath}));
    // 100000 bytes is reported below as 97.7 KB, because 100000 / 1024 = 97.66.
    configure(site, "UpdateMaxPackageBytes=100000\n");
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    const Result download = run(QStringLiteral("download"));
    EXPECT_EQ(download.status, 1);
    EXPECT_EQ(download.out, QString());
    EXPECT_TRUE(download.err.endsWith(
        QStringLiteral("The update could not be downloaded from %1downloads/MarshfieldSetup.deb: An error occurred "
                       "while downloading the file, Error:The file is larger than the 97.7 KB it may have; the "
                       "download was stopped and not kept.\n")
            .arg(site.root())))
        << download.err.toStdString();
    // The partial file is not kept once the limit is hit.
    EXPECT_EQ(downloadFolderFiles(), QStringList());
}

TEST_F(UpdateCommandsTest, AStartRemovesWhatAKilledDownloadLeft)
{
    // The pid of a process that has already exited gives a temp-file name whose owner is surely
    // dead.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const QString dead = QString::number(ended.processId());
    ended.waitForFinished();
    // kill with signal 0 only probes; failure confirms that the pid has not been reused by a live
    // process.
    ASSERT_NE(::kill(static_cast<pid_t>(dead.toLongLong()), 0), 0) << "process " << dead.toStdString() << " is there";
    const QString alive = QString::number(::getpid());
    // Temp names embed the writer's pid: this dead pid's file and the nested one made from it
    // should be removed, while the file with this test's live pid and the finished package should
    // stay.
    const QString left = QStringLiteral(".MarshfieldSetup.deb.") + dead + QStringLiteral(".k3x9.tmp");
    const QString leftByTheEngine = QLatin1Char('.') + left + QLatin1Char('.') + dead + QStringLiteral(".a1.tmp");
    const QString stillBeingWritten = QStringLiteral(".MarshfieldSetup.deb.") + alive + QStringLiteral(".k3x9.tmp");
    for (const QString& name : {left, leftByTheEngine, stillBeingWritten, QStringLiteral("MarshfieldSetup.deb")})
        writeFile(QStringLiteral("data/Marshfield/AutoUpdate/") + name, QByteArray(318, 'p'));

    QProcess marshfield;
    // Running with --version is enough to trigger the startup cleanup.
    marshfield.start(QStringLiteral(MARSHFIELD_EXECUTABLE), {QStringLiteral("--version")});
    ASSERT_TRUE(marshfield.waitForFinished(30000));
    EXPECT_EQ(marshfield.exitCode(), 0) << marshfield.readAllStandardError().constData();
    QStringList expected{stillBeingWritten, QStringLiteral("MarshfieldSetup.deb")};
    // Sorted so that the order matches the folder listing's name order.
    expected.sort();
    EXPECT_EQ(downloadFolderFiles(), expected);
}
