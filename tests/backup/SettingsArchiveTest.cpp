#include "backup/SettingsArchive.h"
#include "core/AppProfile.h"
#include "platform/Registry.h"
#include "platform/ZipArchive.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include "tests/core/ProfileFixture.h"
#include "tests/support/ScratchMount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zip.h>

namespace {

struct Entry {
    QByteArray name;
    QByteArray content;
    qint64 mtime = 0; // 0: now
};

// An archive as another program might write it.
void writeZip(const QString& file, const QByteArray& comment, const std::vector<Entry>& entries)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    if (!comment.isNull())
        zip_set_archive_comment(z, comment.constData(), static_cast<zip_uint16_t>(comment.size()));
    for (const Entry& e : entries) {
        zip_source_t* source =
            zip_source_buffer(z, e.content.constData(), static_cast<zip_uint64_t>(e.content.size()), 0);
        const zip_int64_t index = zip_file_add(z, e.name.constData(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0) << e.name.constData();
        if (e.mtime)
            zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), e.mtime, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The archive's comment and its entry names in order.
std::pair<QString, QStringList> readZip(const QString& file)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!z)
        return {};
    int length = 0;
    const char* text = zip_get_archive_comment(z, &length, 0);
    const QString comment = text ? QString::fromUtf8(text, length) : QString();
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0)));
    zip_discard(z);
    return {comment, names};
}

class SettingsArchiveTest : public ProfileFixture {
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        m_data = GetUserDataFolder();
        QDir().mkpath(m_data);
        for (const QString& name : DefaultTemplateFiles())
            writeFile(QStringLiteral("common/Marshfield/") + name, "installed");
    }
    UserMessages::Handler sink()
    {
        return [this](MessageIcon icon, const QString& text) { m_messages.emplace_back(icon, text); };
    }
    bool backup(const QString& archive)
    {
        m_error.clear();
        return SettingsArchive::Backup(m_profile, archive, sink(), &m_error);
    }
    SettingsArchive::RestoreOutcome restore(const QString& archive)
    {
        m_error.clear();
        return SettingsArchive::Restore(m_profile, archive, sink(), &m_error);
    }
    QByteArray data(const QString& name) const
    {
        QFile in(m_data + name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QStringList dataFiles() const { return QDir(m_data).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QString m_data;
    QString m_error;
};

} // namespace

TEST_F(SettingsArchiveTest, ABackupHoldsTheProfileFirstThenTheStyleSheetsThenTheTemplates)
{
    m_profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 0);
    const QString archive = path(QStringLiteral("Backup.zip"));
    ASSERT_TRUE(backup(archive)) << m_error.toStdString();
    EXPECT_EQ(readZip(archive), std::make_pair(QStringLiteral("Marshfield Settings Archive 1.00"),
                                               QStringList{QStringLiteral("Registry.BIN")}));

    writeFile(QStringLiteral("data/Marshfield/report.Xsl"), "x");
    writeFile(QStringLiteral("data/Marshfield/Look.CsS"), "c");
    writeFile(QStringLiteral("data/Marshfield/notes.txt"), "n");
    writeFile(QStringLiteral("data/Marshfield/Sub/deep.css"), "d");
    ASSERT_TRUE(backup(archive)) << m_error.toStdString();
    const QStringList names = readZip(archive).second;
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Registry.BIN"), QStringLiteral("Look.CsS"), QStringLiteral("report.Xsl")}));
    // Nothing of the work is left behind, here or beside the archive.
    EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("Registry.BIN")));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).isEmpty());
    EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral(".Backup*")}, QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(SettingsArchiveTest, ARestorePutsBackTheProfileAndTheTemplatesAndRefreshesTheDefaults)
{
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Mine.xsl"), "mine");
    const QString archive = path(QStringLiteral("Backup.zip"));
    ASSERT_TRUE(backup(archive)) << m_error.toStdString();

    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Changed"));
    m_profile.WriteProfileInt(QStringLiteral("Later"), QStringLiteral("Value"), 1);
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Mine.xsl"), "changed");
    ASSERT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("Later"), QStringLiteral("Value"), -1), -1);
    EXPECT_EQ(data(QStringLiteral("ElderlyInfirm-Schedule-Mine.xsl")), "mine");
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("Registry.BIN")));

    // An old copy of a default template comes back with its old time, and the installation then
    // replaces it with the newer one it has; a registry.bin in another case is just a file.
    const QString old = path(QStringLiteral("Old.zip"));
    writeZip(old, "Marshfield Settings Archive 1.00",
             {{"Shepherd-Schedule-v1.xsl", "from 2019", QDateTime(QDate(2019, 1, 1), QTime(0, 0)).toSecsSinceEpoch()},
              {"registry.bin", "not the profile"}});
    ASSERT_EQ(restore(old), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    EXPECT_EQ(data(QStringLiteral("Shepherd-Schedule-v1.xsl")), "installed");
    EXPECT_EQ(data(QStringLiteral("registry.bin")), "not the profile");
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
}

TEST_F(SettingsArchiveTest, OtherArchivesAreRefusedWithNothingExtracted)
{
    const QStringList before = dataFiles();
    const std::pair<const char*, QByteArray> comments[] = {
        {"no comment", QByteArray()},
        {"another tool's", "Created by some zip tool"},
        {"the tag in lower case", "marshfield settings archive 1.00"},
        {"the tag with more after it", "Marshfield Settings Archive 1.00 "},
    };
    for (const auto& [name, comment] : comments) {
        const QString archive = path(QStringLiteral("Other.zip"));
        writeZip(archive, comment, {{"Evil.css", "x"}, {"Registry.BIN", "y"}});
        EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::NotABackup) << name;
        EXPECT_EQ(dataFiles(), before) << name;
    }
    writeFile(QStringLiteral("NotAZip.zip"), "PK? not really");
    EXPECT_EQ(restore(path(QStringLiteral("NotAZip.zip"))), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(SettingsArchiveTest, EntriesLandOnlyInsideTheDataFolderAndOversizedArchivesAreRefusedWhole)
{
    const QStringList before = dataFiles();
    const QString archive = path(QStringLiteral("Hostile.zip"));
    writeZip(archive, "Marshfield Settings Archive 1.00",
             {{"../../escape.css", "up"},
              {"/etc/abs.css", "abs"},
              {"sub/dir/nested.xsl", "nested"},
              {"sub/Registry.BIN", "not applied"},
              {"..", "nothing"}});
    ASSERT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    EXPECT_EQ(data(QStringLiteral("escape.css")), "up");
    EXPECT_EQ(data(QStringLiteral("abs.css")), "abs");
    EXPECT_EQ(data(QStringLiteral("nested.xsl")), "nested");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.css"))));
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("Registry.BIN")));

    const QStringList after = dataFiles();
    writeZip(archive, "Marshfield Settings Archive 1.00",
             {{"first.css", "1"}, {"huge.css", QByteArray(64 * 1024 * 1024 + 1, 'a')}});
    EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("first.css")));

    std::vector<Entry> many;
    for (int i = 0; i <= SettingsArchive::MaxEntries; ++i)
        many.push_back({"t" + QByteArray::number(i) + ".css", "x"});
    writeZip(archive, "Marshfield Settings Archive 1.00", many);
    EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_EQ(dataFiles(), after);
    Q_UNUSED(before);
}

TEST_F(SettingsArchiveTest, AFailedBackupLeavesTheEarlierArchiveWhole)
{
    m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QString(20000, QLatin1Char('x')));
    ScratchMount target(path(QStringLiteral("target")), 64);
    SKIP_UNLESS_MOUNTED(target);
    const QString archive = target.folder() + QStringLiteral("/Backup.zip");
    writeFile(QStringLiteral("target/Backup.zip"), "the earlier archive");
    // Nearly full: the new archive cannot be written beside the old one.
    writeFile(QStringLiteral("target/filler"), QByteArray(40 * 1024, 'f'));
    QByteArray noise(200 * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(QStringLiteral("data/Marshfield/Big.css"), noise.toBase64());
    EXPECT_FALSE(backup(archive));
    EXPECT_FALSE(m_error.isEmpty());
    QFile earlier(archive);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier archive");
    earlier.close();
    EXPECT_EQ(QDir(target.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Backup.zip"), QStringLiteral("filler")}));

    ASSERT_TRUE(target.makeReadOnly());
    EXPECT_FALSE(backup(archive));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier archive");
}

TEST(SettingsArchiveFuzzFindings, TheSeedsAndEveryFindingAreJudgedWithoutHarm)
{
    for (const char* folder : {"corpus/settings_archive", "regressions/settings_archive"}) {
        QDir dir(QStringLiteral(FUZZ_DIR "/") + QString::fromLatin1(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            try {
                ZipArchive archive;
                archive.openReadOnly(file.filePath());
                std::vector<SettingsArchive::PlannedEntry> plan;
                SettingsArchive::PlanRestore(archive, plan, nullptr);
                for (const SettingsArchive::PlannedEntry& entry : plan)
                    archive.read(entry.index, ZipArchive::MaxEntrySize);
            } catch (const ZipError&) {
            }
        }
    }
}
