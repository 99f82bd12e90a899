/*
 * Tests AutomaticBackups, which writes settings archives named by their moment into the data
 * folder's Backups folder and thins them to a spread. The fixture installs the default templates
 * and stores one profile value, so each archive has content to restore. names() reduces list() to
 * file names in the same order, newest first. The cases cover which archives are kept, same-minute
 * names, restoring an archive, unwritable folders, a clock set back, the failure log, and which
 * changes move the settings fingerprint.
 */
#include "backup/AutomaticBackups.h"
#include "backup/SettingsArchive.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include "tests/core/ProfileFixture.h"
#include "tests/support/ScratchMount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class AutomaticBackupsTest : public ProfileFixture {
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        for (const QString& name : DefaultTemplateFiles())
            writeFile(QStringLiteral("common/Marshfield/") + name, "installed");
        m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    }
    // Builds a moment on the given day of one fixed month.
    static QDateTime at(int day, int hour, int minute) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute)); }
    QStringList names(const AutomaticBackups& backups) const
    {
        QStringList result;
        for (const QString& archive : backups.list())
            result.append(QFileInfo(archive).fileName());
        return result;
    }
    // Passes "ActivePage", a root entry that the last test shows leaves the fingerprint unchanged,
    // together with the user data folder, whose templates do change it.
    QByteArray fingerprint()
    {
        return SettingsFingerprint(m_profile, QStringLiteral("ActivePage"), GetUserDataFolder());
    }
};

} // namespace

TEST_F(AutomaticBackupsTest, ArchivesAreNamedByTheMomentAndASpreadOfThemIsKept)
{
    const AutomaticBackups backups;
    EXPECT_EQ(backups.folder(), GetUserDataFolder() + QStringLiteral("Backups/"));
    // list() on a folder that does not exist yet gives an empty list rather than an error.
    EXPECT_TRUE(backups.list().isEmpty()); // no folder yet
    QString error;
    // One a month for two years, one a day for the last three weeks, and twelve on the last day.
    const QDate last(2026, 12, 20);
    // Writes 24 monthly archives at 08:00, 21 daily ones at 18:30 on the days before the last, and
    // 12 on the last day at one-minute steps from 09:00, which makes 57 in all.
    for (int month = 24; month >= 1; --month)
        ASSERT_TRUE(backups.write(m_profile, QDateTime(last.addMonths(-month), QTime(8, 0)), &error))
            << error.toStdString();
    for (int day = 21; day >= 1; --day)
        ASSERT_TRUE(backups.write(m_profile, QDateTime(last.addDays(-day), QTime(18, 30)), &error))
            << error.toStdString();
    for (int run = 0; run < 12; ++run)
        ASSERT_TRUE(backups.write(m_profile, QDateTime(last, QTime(9, run)), &error)) << error.toStdString();
    writeFile(QStringLiteral("data/Marshfield/Backups/Marshfield-keep-this.zip"), "the user's own");

    // Expects 34 names: 10 from the last day (09:11 down to 09:02), 13 daily ones, 1 standing for
    // the month before, and 10 monthly ones. Everything else written above must be gone.
    QStringList expected;
    for (int run = 11; run >= 2; --run) // the last ten
        expected << AutomaticBackups::fileNameFor(QDateTime(last, QTime(9, run)));
    for (int day = 1; day <= 13; ++day) // the newest of each of the fourteen days (today's is above)
        expected << AutomaticBackups::fileNameFor(QDateTime(last.addDays(-day), QTime(18, 30)));
    // The newest of each of the last twelve months: December's is among the days, November's is
    // its last daily one, and the ten months before have their one archive each.
    expected << AutomaticBackups::fileNameFor(QDateTime(last.addDays(-20), QTime(18, 30)));
    for (int month = 2; month <= 11; ++month)
        expected << AutomaticBackups::fileNameFor(QDateTime(last.addMonths(-month), QTime(8, 0)));
    const QStringList kept = names(backups);
    EXPECT_EQ(kept.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    // A file that shares the prefix but has no timestamp in its name is never removed by the
    // thinning.
    EXPECT_TRUE(QFile::exists(backups.folder() + QStringLiteral("Marshfield-keep-this.zip")));

    // Two in one minute are both kept, the later first.
    ASSERT_TRUE(backups.write(m_profile, QDateTime(last, QTime(9, 30)), &error)) << error.toStdString();
    // A second write in the same minute gets a "-2" name instead of overwriting the first.
    ASSERT_TRUE(backups.write(m_profile, QDateTime(last, QTime(9, 30)), &error)) << error.toStdString();
    EXPECT_EQ(names(backups).mid(0, 2), (QStringList{QStringLiteral("Marshfield-2026-12-20-0930-2.zip"),
                                                     QStringLiteral("Marshfield-2026-12-20-0930.zip")}));

    // Each is a settings archive like Backup Settings writes, and puts the profile back.
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Changed"));
    QString restoreError;
    // front() is the newest archive. The handler drops messages, so only the outcome and
    // restoreError are checked.
    EXPECT_EQ(SettingsArchive::Restore(
                  m_profile, backups.list().front(), [](MessageIcon, const QString&) {}, nullptr, &restoreError),
              SettingsArchive::RestoreOutcome::Restored)
        << restoreError.toStdString();
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
}

TEST_F(AutomaticBackupsTest, AFolderThatCannotBeWrittenFailsWithAReasonAndLeavesNothing)
{
    // Mounts a small scratch filesystem over the Backups folder and skips the test where that is
    // not possible. Making the mount read-only then makes write() fail.
    ScratchMount mount(dataHome() + QStringLiteral("/Marshfield/Backups"), 256);
    SKIP_UNLESS_MOUNTED(mount);
    ASSERT_TRUE(mount.makeReadOnly());
    const AutomaticBackups backups;
    QString error;
    EXPECT_FALSE(backups.write(m_profile, at(1, 12, 0), &error));
    EXPECT_FALSE(error.isEmpty());
    // Hidden is in the filter so that a temporary file left behind would also be caught.
    EXPECT_TRUE(QDir(backups.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // The Backups folder here would sit under a regular file, so it cannot be created, and the
    // error must name that file.
    const AutomaticBackups nowhere(writeFile(QStringLiteral("a-file"), "x") + QStringLiteral("/Backups/"));
    EXPECT_FALSE(nowhere.write(m_profile, at(1, 12, 0), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("a-file"))) << error.toStdString();
}

// After ten archives on later days, one written with an earlier clock must still be among the 11
// kept, although by date it is the oldest.
TEST_F(AutomaticBackupsTest, AClockSetBackNeverLosesTheArchiveJustWritten)
{
    const AutomaticBackups backups;
    QString error;
    for (int day = 1; day <= 10; ++day)
        ASSERT_TRUE(backups.write(m_profile, QDateTime(QDate(2030, 1, day), QTime(12, 0)), &error));
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Today's change"));
    ASSERT_TRUE(backups.write(m_profile, QDateTime(QDate(2026, 12, 13), QTime(12, 0)), &error));
    const QStringList kept = names(backups);
    EXPECT_EQ(kept.size(), 11);
    EXPECT_TRUE(kept.contains(QStringLiteral("Marshfield-2026-12-13-1200.zip")));
}

// Writes LogLinesKept + 5 failures. Only the newest lines stay, each ending in CRLF, so splitting
// on '\n' gives one extra empty piece. "failure 6" is first, and "failure 1005" (LogLinesKept + 5)
// is last. Nothing goes into the general error log.
TEST_F(AutomaticBackupsTest, FailuresGoIntoALogOfTheirOwnThatKeepsItsNewestLines)
{
    const QString data = GetUserDataFolder();
    for (int line = 1; line <= AutomaticBackups::LogLinesKept + 5; ++line)
        AutomaticBackups::logFailure(data, QStringLiteral("failure %1").arg(line));
    QFile log(data + QStringLiteral("MarshfieldBackupLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), AutomaticBackups::LogLinesKept + 1);
    EXPECT_EQ(lines.front(), "failure 6\r");
    EXPECT_EQ(lines[lines.size() - 2], "failure 1005\r");
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("MarshfieldErrorLog.txt")));
}

// Window positions, the preview's show state and the active page leave the fingerprint as it was.
// A template in the data folder, a changed rota value and the language change it. Writing a value
// back to what it was restores the same fingerprint, so the fingerprint follows content only.
TEST_F(AutomaticBackupsTest, OnlyTheRotasTheSettingsAndTheTemplatesChangeTheFingerprint)
{
    const QByteArray before = fingerprint();
    EXPECT_EQ(fingerprint(), before);
    // Where any window was, and which page showed, are no change.
    m_profile.WriteProfileInt(QStringLiteral("Marshfield"), QStringLiteral("Left"), 40);
    m_profile.WriteProfileInt(QStringLiteral("SchedulePreview"), QStringLiteral("Right"), 900);
    m_profile.WriteProfileInt(QStringLiteral("SchedulePreview"), QStringLiteral("ShowCmd"), 3);
    m_profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 1);
    EXPECT_EQ(fingerprint(), before);
    // A template is.
    writeFile(QStringLiteral("data/Marshfield/Shepherd-Schedule-Mine.xsl"), "mine");
    const QByteArray withTemplate = fingerprint();
    EXPECT_NE(withTemplate, before);
    QFile::remove(GetUserDataFolder() + QStringLiteral("Shepherd-Schedule-Mine.xsl"));
    EXPECT_EQ(fingerprint(), before);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("South"));
    const QByteArray changed = fingerprint();
    EXPECT_NE(changed, before);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    EXPECT_EQ(fingerprint(), before); // written back as it was: no change
    // Language at the root counts, unlike ActivePage at the same level.
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 11);
    EXPECT_NE(fingerprint(), before);
}
