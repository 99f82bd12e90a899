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
    static QDateTime at(int day, int hour, int minute) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute)); }
    QStringList names(const AutomaticBackups& backups) const
    {
        QStringList result;
        for (const QString& archive : backups.list())
            result.append(QFileInfo(archive).fileName());
        return result;
    }
    QByteArray fingerprint()
    {
        return ProfileFingerprint(m_profile, QStringLiteral("Marshfield"), QStringLiteral("ActivePage"));
    }
};

} // namespace

TEST_F(AutomaticBackupsTest, ArchivesAreNamedByTheMomentAndOnlyTheNewestTenAreKept)
{
    const AutomaticBackups backups;
    EXPECT_EQ(backups.folder(), GetUserDataFolder() + QStringLiteral("Backups/"));
    EXPECT_TRUE(backups.list().isEmpty()); // no folder yet
    QString error;
    for (int day = 1; day <= 10; ++day)
        ASSERT_TRUE(backups.write(m_profile, at(day, 18, 30), &error)) << error.toStdString();
    writeFile(QStringLiteral("data/Marshfield/Backups/Marshfield-keep-this.zip"), "the user's own");
    EXPECT_EQ(names(backups).size(), 10);
    EXPECT_EQ(names(backups).back(), QStringLiteral("Marshfield-2026-12-01-1830.zip"));

    // The eleventh takes the place of the oldest; two in one minute are both kept, the later first.
    ASSERT_TRUE(backups.write(m_profile, at(11, 9, 5), &error)) << error.toStdString();
    ASSERT_TRUE(backups.write(m_profile, at(11, 9, 5), &error)) << error.toStdString();
    const QStringList kept = names(backups);
    ASSERT_EQ(kept.size(), 10);
    EXPECT_EQ(kept.mid(0, 3), (QStringList{QStringLiteral("Marshfield-2026-12-11-0905-2.zip"),
                                           QStringLiteral("Marshfield-2026-12-11-0905.zip"),
                                           QStringLiteral("Marshfield-2026-12-10-1830.zip")}));
    EXPECT_EQ(kept.back(), QStringLiteral("Marshfield-2026-12-03-1830.zip"));
    EXPECT_TRUE(QFile::exists(backups.folder() + QStringLiteral("Marshfield-keep-this.zip")));

    // Each is a settings archive like Backup Settings writes, and puts the profile back.
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Changed"));
    QString restoreError;
    EXPECT_EQ(SettingsArchive::Restore(
                  m_profile, backups.list().front(), [](MessageIcon, const QString&) {}, &restoreError),
              SettingsArchive::RestoreOutcome::Restored)
        << restoreError.toStdString();
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
}

TEST_F(AutomaticBackupsTest, AFolderThatCannotBeWrittenFailsWithAReasonAndLeavesNothing)
{
    ScratchMount mount(dataHome() + QStringLiteral("/Marshfield/Backups"), 256);
    SKIP_UNLESS_MOUNTED(mount);
    ASSERT_TRUE(mount.makeReadOnly());
    const AutomaticBackups backups;
    QString error;
    EXPECT_FALSE(backups.write(m_profile, at(1, 12, 0), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(backups.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    const AutomaticBackups nowhere(writeFile(QStringLiteral("a-file"), "x") + QStringLiteral("/Backups/"));
    EXPECT_FALSE(nowhere.write(m_profile, at(1, 12, 0), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("a-file"))) << error.toStdString();
}

TEST_F(AutomaticBackupsTest, OnlyAChangeOutsideTheWindowsPlaceChangesTheFingerprint)
{
    const QByteArray before = fingerprint();
    EXPECT_EQ(fingerprint(), before);
    m_profile.WriteProfileInt(QStringLiteral("Marshfield"), QStringLiteral("Left"), 40);
    m_profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 1);
    EXPECT_EQ(fingerprint(), before);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("South"));
    const QByteArray changed = fingerprint();
    EXPECT_NE(changed, before);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    EXPECT_EQ(fingerprint(), before); // written back as it was: no change
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 11);
    EXPECT_NE(fingerprint(), before);
}
