/*
 * Runs the built program as a child process inside an isolated environment and checks its exit
 * status, standard output and standard error. runMarshfield is the only way the tests reach the
 * program. Each test chains runs so that what one run stores (profile values, archives, a
 * downloaded package) is seen by the next. Across these tests, status 0 means success, 1 means the
 * command failed, and 2 means bad usage.
 */
#include "report/ReportTemplates.h"
#include "tests/support/IsolatedEnvironment.h"

#include "TestUpdateSite.h"

#include <QProcess>

namespace {

struct Result {
    int status;
    QString out;
    QString err;
};

// The result of waitForFinished is not checked, so a run that does not finish within 30 seconds is
// judged by whatever exitCode() and the output buffers hold at that point.
Result runMarshfield(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(MARSHFIELD_EXECUTABLE), args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

using CommandLine = IsolatedEnvironment;

// Non-ASCII text set in one run must come back unchanged from a second run. This shows that
// arguments and output round-trip as UTF-8, and that the profile is written under the isolated
// config folder.
TEST_F(CommandLine, ProfileCommandsReachTheUsersProfile)
{
    EXPECT_EQ(runMarshfield({QStringLiteral("profile"), QStringLiteral("set"), QStringLiteral("Options"),
                             QStringLiteral("Name"), QStringLiteral("--text"), QStringLiteral("Ünïcode")})
                  .status,
              0);
    const Result got = runMarshfield(
        {QStringLiteral("profile"), QStringLiteral("get"), QStringLiteral("Options"), QStringLiteral("Name")});
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, QStringLiteral("Ünïcode\n"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("config/BrambleWare/Marshfield/profile.db"))));
}

// Backup with nothing stored fails and writes no file. Once the templates are installed and one
// value is set, a backup succeeds. Restoring that archive after the value changes brings back
// "North" and asks for a restart.
TEST_F(CommandLine, BackupAndRestoreOfTheSettings)
{
    // Nothing stored yet: there is nothing to back up, and the command says so.
    const Result empty = runMarshfield({QStringLiteral("backup"), path(QStringLiteral("Empty.zip"))});
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(empty.err.contains(QStringLiteral("There are no settings to back up yet"))) << empty.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Empty.zip"))));

    // Puts each default template where an installation would, so the backup finds the installed
    // state it expects.
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, "installed");
    runMarshfield({QStringLiteral("profile"), QStringLiteral("set"), QStringLiteral("Group0"), QStringLiteral("Group"),
                   QStringLiteral("--text"), QStringLiteral("North")});
    const QString archive = path(QStringLiteral("Settings.zip"));
    const Result backup = runMarshfield({QStringLiteral("backup"), archive});
    EXPECT_EQ(backup.status, 0) << backup.err.toStdString();
    EXPECT_TRUE(QFile::exists(archive));

    runMarshfield({QStringLiteral("profile"), QStringLiteral("set"), QStringLiteral("Group0"), QStringLiteral("Group"),
                   QStringLiteral("--text"), QStringLiteral("Changed")});
    const Result restore = runMarshfield({QStringLiteral("restore"), archive});
    EXPECT_EQ(restore.status, 0) << restore.err.toStdString();
    EXPECT_TRUE(restore.out.contains(QStringLiteral("must be restarted"))) << restore.out.toStdString();
    EXPECT_EQ(runMarshfield(
                  {QStringLiteral("profile"), QStringLiteral("get"), QStringLiteral("Group0"), QStringLiteral("Group")})
                  .out,
              QStringLiteral("North\n"));

    // A file that is not a settings archive fails with status 1, and the message is prefixed with
    // the command's own name.
    const Result notOurs = runMarshfield({QStringLiteral("restore"), writeFile(QStringLiteral("x.zip"), "nonsense")});
    EXPECT_EQ(notOurs.status, 1);
    EXPECT_TRUE(notOurs.err.startsWith(QStringLiteral("marshfield restore: "))) << notOurs.err.toStdString();
    const Result nowhere = runMarshfield({QStringLiteral("backup"), path(QStringLiteral("no/such/folder/a.zip"))});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("Problem exporting settings!"))) << nowhere.err.toStdString();
    // A missing archive argument, or an extra one, is a usage error with status 2.
    for (const QStringList& bad :
         {QStringList{QStringLiteral("backup")}, QStringList{QStringLiteral("restore")},
          QStringList{QStringLiteral("restore"), QStringLiteral("a.zip"), QStringLiteral("b.zip")}})
        EXPECT_EQ(runMarshfield(bad).status, 2) << bad.join(QLatin1Char(' ')).toStdString();
}

// With no backups folder, --list prints nothing. Afterwards it prints full paths of the
// automatic-form names only, newest first, so notes.txt is left out. The second archive of a
// minute, with its "-2" suffix, comes before the first.
TEST_F(CommandLine, BackupListNamesTheAutomaticArchivesNewestFirst)
{
    EXPECT_EQ(runMarshfield({QStringLiteral("backup"), QStringLiteral("--list")}).out, QString());
    for (const char* name : {"Marshfield-2026-12-30-0900.zip", "Marshfield-2026-12-31-1830.zip",
                             "Marshfield-2026-12-31-1830-2.zip", "notes.txt"})
        writeFile(QStringLiteral("data/Marshfield/Backups/") + QString::fromLatin1(name), "x");
    const Result listed = runMarshfield({QStringLiteral("backup"), QStringLiteral("--list")});
    EXPECT_EQ(listed.status, 0);
    const QString folder = path(QStringLiteral("data/Marshfield/Backups/"));
    EXPECT_EQ(listed.out, folder + QStringLiteral("Marshfield-2026-12-31-1830-2.zip\n") + folder +
                              QStringLiteral("Marshfield-2026-12-31-1830.zip\n") + folder +
                              QStringLiteral("Marshfield-2026-12-30-0900.zip\n"));
}

// The raw bytes go through a shell because QProcess takes arguments as QStrings, which cannot
// carry bytes that are not valid text. Here $0 is the executable passed after the script.
TEST_F(CommandLine, ArgumentsThatAreNotUtf8AreStoredWithoutHarm)
{
    // The shell passes the bytes as they are; the program sees replacement characters.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("\"$0\" profile set Group0 Group --text \"$(printf 'A\\377\\376B\\001')\""),
                 QStringLiteral(MARSHFIELD_EXECUTABLE)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().constData();
    const Result stored = runMarshfield(
        {QStringLiteral("profile"), QStringLiteral("get"), QStringLiteral("Group0"), QStringLiteral("Group")});
    EXPECT_EQ(stored.status, 0);
    // The leading valid 'A' survives, and the invalid bytes read back as U+FFFD.
    EXPECT_TRUE(stored.out.startsWith(QLatin1Char('A'))) << stored.out.toStdString();
    EXPECT_TRUE(stored.out.contains(QChar(0xFFFD))) << stored.out.toStdString();
}

// Help must name every command and --version. --version prints the name and build version. An
// unknown command, or profile get without its section and entry, gives status 2.
TEST_F(CommandLine, HelpAndBadUsage)
{
    const Result help = runMarshfield({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("profile")));
    for (const char* command : {"export", "import", "export-names", "backup", "restore", "update"})
        EXPECT_TRUE(help.out.contains(QLatin1String(command))) << command;
    EXPECT_TRUE(help.out.contains(QLatin1String("--version")));
    const Result version = runMarshfield({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("Marshfield " MARSHFIELD_VERSION "\n"));
    EXPECT_EQ(runMarshfield({QStringLiteral("no-such-command")}).status, 2);
    EXPECT_EQ(runMarshfield({QStringLiteral("profile"), QStringLiteral("get")}).status, 2);
}

TEST_F(CommandLine, UpdateCheckAndDownloadFromTheSiteTheMachineSettingsName)
{
    // A distributor's own site and key, and a package signed with it.
    TestUpdateSite site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.start());
    // The machine-wide configuration in the isolated system folder points the program at the local
    // test site and its public key, encoded as base64.
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"),
              "[Options]\nUpdateSiteRoot=" + site.root().toUtf8() +
                  "\nUpdatePublicKey=" + site.settings().publicKey.toBase64() + "\n");

    // Before anything is offered, the site answers 404. The check prints the "not available" line
    // on stdout, puts the status code on stderr and exits with 1.
    const Result missing = runMarshfield({QStringLiteral("update"), QStringLiteral("check")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, QStringLiteral("Updates not currently available, please check again later.\n"));
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Error Status Code: 404"))) << missing.err.toStdString();

    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0")));
    const Result newer = runMarshfield({QStringLiteral("update"), QStringLiteral("check")});
    EXPECT_EQ(newer.status, 0) << newer.err.toStdString();
    EXPECT_TRUE(newer.out.startsWith(QStringLiteral("There is a newer version (23.0) available")))
        << newer.out.toStdString();

    // The download is stored in the user data folder's AutoUpdate folder, and its path is the only
    // output. Its bytes must equal those the site published.
    const Result fetched = runMarshfield({QStringLiteral("update"), QStringLiteral("download")});
    EXPECT_EQ(fetched.status, 0) << fetched.err.toStdString();
    const QString file = path(QStringLiteral("data/Marshfield/AutoUpdate/MarshfieldSetup.deb"));
    EXPECT_EQ(fetched.out, file + QLatin1Char('\n'));
    const QByteArray checked = TestUpdateSite::read(file);
    EXPECT_EQ(checked, site.packageBytes());

    // Changed on the way: not installed, and the package checked before stays as it was.
    TestUpdateSite::write(site.file(TestUpdateSite::PackagePath), "changed on the way");
    // Replacing the package on the site after it was signed makes the download fail with status 1
    // and no output, and the earlier verified file keeps its bytes.
    const Result tampered = runMarshfield({QStringLiteral("update"), QStringLiteral("download")});
    EXPECT_EQ(tampered.status, 1);
    EXPECT_TRUE(tampered.out.isEmpty());
    EXPECT_TRUE(tampered.err.contains(QStringLiteral("not installed"))) << tampered.err.toStdString();
    EXPECT_EQ(TestUpdateSite::read(file), checked);

    // update without a subcommand is a usage error.
    EXPECT_EQ(runMarshfield({QStringLiteral("update")}).status, 2);
}
