/*
 * Exercises SettingsArchive backup and restore against a scratch profile and data folder. Archives
 * are built by hand with libzip to imitate other writers, damaged copies and hostile inputs, and
 * are read back to check the archive comment and entry order. The fixture wraps Backup and Restore
 * so that each call clears the error text and collects user messages. The wrapper also counts
 * calls to the save-first callback, which a test can make fail. state() snapshots the encoded
 * profile plus every path and file under the data folder, so a failed restore can be compared byte
 * for byte with what came before.
 */
#include "backup/SettingsArchive.h"
#include "backup/CRegBackup.h"
#include "core/AppProfile.h"
#include "platform/Registry.h"
#include "platform/ZipArchive.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include "tests/core/ProfileFixture.h"
#include "tests/support/ScratchMount.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zip.h>

#include <functional>
#include <unistd.h>

namespace {

// One entry for writeZip: its stored name, its bytes, and a modification time in seconds since the
// epoch, which is applied only when non-zero.
struct Entry {
    QByteArray name;
    QByteArray content;
    qint64 mtime = 0; // 0: now
};

// An archive as another program might write it.
void writeZip(const QString& file, const QByteArray& comment, const std::vector<Entry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE discards any archive already at the path, so a test can reuse one file name for
    // successive archives.
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // A null QByteArray writes no comment at all, unlike an empty one; the refusal test's "no
    // comment" case relies on this.
    if (!comment.isNull())
        zip_set_archive_comment(z, comment.constData(), static_cast<zip_uint16_t>(comment.size()));
    for (const Entry& e : entries) {
        // The trailing 0 tells libzip not to free the buffer. It points into entries, which
        // outlives zip_close, where libzip actually reads the data.
        zip_source_t* source =
            zip_source_buffer(z, e.content.constData(), static_cast<zip_uint64_t>(e.content.size()), 0);
        // ZIP_FL_OVERWRITE lets a later entry with the same name replace an earlier one instead of
        // failing; names differing only in case are distinct entries.
        const zip_int64_t index = zip_file_add(z, e.name.constData(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0) << e.name.constData();
        if (e.mtime)
            zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), e.mtime, 0);
    }
    // libzip writes nothing until zip_close, so a failing close means the archive on disk is
    // missing or incomplete.
    ASSERT_EQ(zip_close(z), 0);
}

// The archive's comment and its entry names in order.
std::pair<QString, QStringList> readZip(const QString& file)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened reads as a null comment and no names.
    if (!z)
        return {};
    int length = 0;
    // The length comes back separately, and the text is converted with exactly that many bytes.
    const char* text = zip_get_archive_comment(z, &length, 0);
    const QString comment = text ? QString::fromUtf8(text, length) : QString();
    QStringList names;
    // Index order is the order in which the entries were added, which the backup-order test
    // checks.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0)));
    // zip_discard closes the handle without writing anything back.
    zip_discard(z);
    return {comment, names};
}

// Fixture around a fresh profile from ProfileFixture. Every default template is already installed,
// and the members record what the last Backup or Restore reported.
class SettingsArchiveTest : public ProfileFixture {
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        // Tests write data-folder files under the scratch path data/<app>/ and read them back as
        // m_data + name, so m_data must name that same folder with a trailing separator.
        m_data = GetUserDataFolder();
        QDir().mkpath(m_data);
        // Each default template is installed with the content "installed", which the restore test
        // expects to see again after an older archived copy has been refreshed.
        for (const QString& name : DefaultTemplateFiles())
            writeFile(QStringLiteral("common/Marshfield/") + name, "installed");
        // A profile that has been written to, as every user's has.
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 11);
    }
    UserMessages::Handler sink()
    {
        // Appends every message the code under test would show the user, in order, to the
        // fixture's m_messages.
        return [this](MessageIcon icon, const QString& text) { m_messages.emplace_back(icon, text); };
    }
    bool backup(const QString& archive)
    {
        // Clearing first means a test sees only this call's error.
        m_error.clear();
        return SettingsArchive::Backup(m_profile, archive, sink(), &m_error);
    }
    SettingsArchive::RestoreOutcome restore(const QString& archive)
    {
        m_error.clear();
        m_notes.clear();
        // The save-first callback counts its calls in m_savedFirst. When m_saveFirstFails is set,
        // it fails with a known text so a test can check that the text reaches m_error.
        return SettingsArchive::Restore(
            m_profile, archive, sink(),
            [this](QString* error) {
                ++m_savedFirst;
                if (!m_saveFirstFails)
                    return true;
                *error = QStringLiteral("no room for the safety copy");
                return false;
            },
            &m_error, &m_notes);
    }
    // The profile as it stands, as a backup stores it.
    QByteArray profileBytes()
    {
        // Captures the whole application key the way a backup does and encodes it, so the bytes
        // can serve as a valid Registry.BIN entry or be compared across restores.
        CRegBackup capture(m_profile, sink());
        EXPECT_TRUE(capture.CaptureKey(m_profile.applicationKey()));
        return CRegBackup::Encode(capture.entries());
    }
    // What a restore must leave alone when it fails: every value and every file of the data folder.
    QByteArray state()
    {
        // The profile bytes come first, then each path followed by its content. A folder
        // contributes a fixed marker because it cannot be read, so any added, removed or changed
        // file or folder changes the result.
        QByteArray all = profileBytes();
        QDirIterator it(m_data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList names;
        while (it.hasNext())
            names << it.next();
        // Sorted because QDirIterator gives no fixed order, and two snapshots of an unchanged
        // folder must compare equal.
        names.sort();
        for (const QString& name : names) {
            QFile file(name);
            all += name.toUtf8() + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)"));
        }
        return all;
    }
    QByteArray data(const QString& name) const
    {
        QFile in(m_data + name);
        // A missing file reads as empty bytes.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Only top-level files, hidden ones included, sorted by name; subfolders and their contents
    // are not listed.
    QStringList dataFiles() const { return QDir(m_data).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QString m_data;
    QString m_error;
    QStringList m_notes;
    int m_savedFirst = 0;
    bool m_saveFirstFails = false;
};

} // namespace

// With an empty data folder the archive holds only the profile. Once files exist, only top-level
// .css and .xsl files of any letter case follow it, and other types and subfolders are skipped.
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

    // Changes made after the backup, including a whole new section, must all be undone: the
    // restore replaces the profile rather than merging into it.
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
    // replaces it with the newer one it has; a registry.bin in another case is not a template.
    const QString old = path(QStringLiteral("Old.zip"));
    // The entry's time is far earlier than SetUp's installed copy, so the installed template
    // counts as newer and wins.
    writeZip(old, "Marshfield Settings Archive 1.00",
             {{"Registry.BIN", profileBytes()},
              {"Shepherd-Schedule-v1.xsl", "from 2019", QDateTime(QDate(2019, 1, 1), QTime(0, 0)).toSecsSinceEpoch()},
              {"registry.bin", "not the profile"}});
    ASSERT_EQ(restore(old), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    EXPECT_EQ(data(QStringLiteral("Shepherd-Schedule-v1.xsl")), "installed");
    // Only the exact name Registry.BIN is taken as the profile; the lower-case entry is neither
    // applied nor written out.
    EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("registry.bin")));
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
}

// The comment must equal the tag exactly, case and trailing space included. Anything else is
// NotABackup and not even Evil.css is written, while a file that is no zip at all is Failed rather
// than NotABackup.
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
    // Each hostile name is an attempt to reach outside the data folder: parent steps, an absolute
    // path, a folder, or a name with no file part.
    writeZip(archive, "Marshfield Settings Archive 1.00",
             {{"Registry.BIN", profileBytes()},
              {"../../escape.css", "up"},
              {"/etc/abs.css", "abs"},
              {"sub/dir/nested.xsl", "nested"},
              {"sub/Registry.BIN", "not applied"},
              {"..", "nothing"}});
    ASSERT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    // Each written name keeps only its final component and lands in the data folder itself;
    // nothing reaches the scratch root above it.
    EXPECT_EQ(data(QStringLiteral("escape.css")), "up");
    EXPECT_EQ(data(QStringLiteral("abs.css")), "abs");
    EXPECT_EQ(data(QStringLiteral("nested.xsl")), "nested");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.css"))));
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("Registry.BIN")));

    const QStringList after = dataFiles();
    // One entry of 64 MiB plus one byte fails the whole restore. first.css, which comes before it,
    // is not written either, so the sizes are judged before anything is extracted.
    writeZip(
        archive, "Marshfield Settings Archive 1.00",
        {{"Registry.BIN", profileBytes()}, {"first.css", "1"}, {"huge.css", QByteArray(64 * 1024 * 1024 + 1, 'a')}});
    EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("first.css")));

    std::vector<Entry> many;
    // i runs from 0 to MaxEntries inclusive, so the archive has MaxEntries + 1 entries and no
    // Registry.BIN.
    for (int i = 0; i <= SettingsArchive::MaxEntries; ++i)
        many.push_back({"t" + QByteArray::number(i) + ".css", "x"});
    writeZip(archive, "Marshfield Settings Archive 1.00", many);
    EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_EQ(dataFiles(), after);
    Q_UNUSED(before);
}

// A backup that cannot be completed, on a tiny nearly full file system or in a read-only folder,
// returns false with an error. It leaves the existing archive and the folder's file list exactly
// as they were.
TEST_F(SettingsArchiveTest, AFailedBackupLeavesTheEarlierArchiveWhole)
{
    // A 20000-character value adds bulk to the profile entry.
    m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QString(20000, QLatin1Char('x')));
    ScratchMount target(path(QStringLiteral("target")), 64);
    // Skips the test where the scratch file system cannot be mounted.
    SKIP_UNLESS_MOUNTED(target);
    const QString archive = target.folder() + QStringLiteral("/Backup.zip");
    writeFile(QStringLiteral("target/Backup.zip"), "the earlier archive");
    // Nearly full: the new archive cannot be written beside the old one.
    writeFile(QStringLiteral("target/filler"), QByteArray(40 * 1024, 'f'));
    // Random bytes encoded as base64 barely compress, so Big.css, about 267 KiB, stays far too
    // large for the space left.
    QByteArray noise(200 * 1024, Qt::Uninitialized);
    // fillRange takes 32-bit words, so the count is the byte size divided by four.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(QStringLiteral("data/Marshfield/Big.css"), noise.toBase64());
    EXPECT_FALSE(backup(archive));
    EXPECT_FALSE(m_error.isEmpty());
    QFile earlier(archive);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier archive");
    earlier.close();
    // Only the old archive and the filler remain: the failed attempt leaves no partial or
    // temporary file beside them.
    EXPECT_EQ(QDir(target.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Backup.zip"), QStringLiteral("filler")}));

    // Second case: the folder cannot be written at all.
    ASSERT_TRUE(target.makeReadOnly());
    EXPECT_FALSE(backup(archive));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier archive");
}

namespace {

// The archive's bytes with `marker` (unique in the file) changed, as a damaged copy has it.
void damage(const QString& archive, const QByteArray& marker, const QByteArray& replacement)
{
    QFile file(archive);
    // The file is rewritten in place, so callers pass a replacement of the same length; offsets in
    // the archive stay valid and only those bytes change.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Exactly one occurrence, so the change hits the intended entry's data and nothing else.
    ASSERT_EQ(bytes.count(marker), 1);
    bytes.replace(marker, replacement);
    file.seek(0);
    file.write(bytes);
}

} // namespace

// Each kind of damage found only by reading the whole archive must leave the profile, the data
// folder and the save-first count untouched. A failing save-first step must also stop the restore
// before any change. A good archive then restores with exactly one save-first call and no folders
// left behind.
TEST_F(SettingsArchiveTest, ADamagedLaterEntryLeavesProfileAndTemplatesExactlyAsTheyWere)
{
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Before"));
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Mine.xsl"), "before");
    // The profile is set to Restored just long enough to capture those bytes for the archives,
    // then set back, so the snapshot holds the Before state.
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Restored"));
    const QByteArray restoredProfile = profileBytes();
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Before"));
    const QByteArray before = state();

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    // 300 bytes plus ".css" exceeds the 255-byte name limit of common file systems.
    const QByteArray longName = QByteArray(300, 'n') + ".css";
    const Case cases[] = {
        {"a checksum that does not match",
         [&](const QString& archive) {
             writeZip(archive, "Marshfield Settings Archive 1.00",
                      {{"Registry.BIN", restoredProfile},
                       {"ElderlyInfirm-Schedule-Mine.xsl", "after"},
                       {"Later.css", QByteArray(2000, 'z') + "DAMAGE-ME" + QByteArray(2000, 'y')}});
             // Stored, not compressed, so that the change reaches the checksum rather than the inflater.
         }},
        {"a name too long for the file system",
         [&](const QString& archive) {
             writeZip(
                 archive, "Marshfield Settings Archive 1.00",
                 {{"Registry.BIN", restoredProfile}, {"ElderlyInfirm-Schedule-Mine.xsl", "after"}, {longName, "x"}});
         }},
        {"a profile that does not decode",
         [&](const QString& archive) {
             // The profile comes after the template and is cut to its first 9 bytes. A restore
             // that applied entries as it read them would already have changed the template before
             // finding the profile unreadable.
             writeZip(archive, "Marshfield Settings Archive 1.00",
                      {{"ElderlyInfirm-Schedule-Mine.xsl", "after"}, {"Registry.BIN", restoredProfile.left(9)}});
         }},
        {"no settings at all",
         [&](const QString& archive) {
             writeZip(archive, "Marshfield Settings Archive 1.00", {{"ElderlyInfirm-Schedule-Mine.xsl", "after"}});
         }},
    };
    for (const Case& c : cases) {
        const QString archive = path(QStringLiteral("Damaged.zip"));
        c.make(archive);
        if (QByteArray(c.name).startsWith("a checksum")) {
            // Deflate would notice the change itself; rewrite the entry stored to reach the checksum.
            int error = 0;
            zip_t* z = zip_open(QFile::encodeName(archive).constData(), 0, &error);
            ASSERT_NE(z, nullptr);
            // Index 2 is Later.css, the third entry added. Storing it keeps the marker verbatim in
            // the file, and the one-character change then leaves the CRC as the only thing that
            // can notice.
            ASSERT_EQ(zip_set_file_compression(z, 2, ZIP_CM_STORE, 0), 0);
            ASSERT_EQ(zip_close(z), 0);
            damage(archive, "DAMAGE-ME", "DAMAGE-MF");
        }
        m_savedFirst = 0;
        EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed) << c.name;
        EXPECT_FALSE(m_error.isEmpty()) << c.name;
        EXPECT_EQ(state(), before) << c.name << ": " << m_error.toStdString();
        EXPECT_EQ(m_savedFirst, 0) << c.name << ": nothing is saved or replaced before the whole archive is read";
    }
    // A tagged archive without a Registry.BIN entry fails with exactly this message.
    writeZip(path(QStringLiteral("Empty.zip")), "Marshfield Settings Archive 1.00", {{"a.css", "x"}});
    restore(path(QStringLiteral("Empty.zip")));
    EXPECT_EQ(m_error, QStringLiteral("The archive holds no settings."));

    // The present settings cannot be saved first: nothing is replaced either.
    const QString good = path(QStringLiteral("Good.zip"));
    writeZip(good, "Marshfield Settings Archive 1.00",
             {{"Registry.BIN", restoredProfile}, {"ElderlyInfirm-Schedule-Mine.xsl", "after"}});
    m_saveFirstFails = true;
    EXPECT_EQ(restore(good), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_TRUE(m_error.contains(QStringLiteral("no room for the safety copy"))) << m_error.toStdString();
    EXPECT_EQ(state(), before);

    m_saveFirstFails = false;
    m_savedFirst = 0;
    ASSERT_EQ(restore(good), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    // A successful restore makes exactly one save-first call.
    EXPECT_EQ(m_savedFirst, 1);
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("Restored"));
    EXPECT_EQ(data(QStringLiteral("ElderlyInfirm-Schedule-Mine.xsl")), "after");
    // Nothing of the unpacking is left in the data folder.
    EXPECT_EQ(QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// Entries that are not .css or .xsl, whatever their case, are not written. A symbolic link in the
// data folder is replaced by a plain file, while its target keeps both content and permissions.
TEST_F(SettingsArchiveTest, OnlyTemplatesAreRestoredAndLinksAreReplacedNeverWrittenThrough)
{
    const QString outside = writeFile(QStringLiteral("outside.css"), "the user's own file");
    // The target is read-only; the checks at the end confirm that its content is unchanged and
    // that no write bit was added.
    QFile::setPermissions(outside, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QDir().mkpath(m_data);
    ASSERT_TRUE(QFile::link(outside, m_data + QStringLiteral("Link.css")));
    const QString archive = path(QStringLiteral("Mixed.zip"));
    writeZip(archive, "Marshfield Settings Archive 1.00",
             {{"Registry.BIN", profileBytes()},
              {"Link.css", "from the archive"},
              {"Backups", "x"},
              {"AutoUpdate", "x"},
              {"MarshfieldErrorLog.txt", "x"},
              {"profile.db", "x"},
              {"run.sh", "x"},
              {"Upper.XSL", "kept"}});
    ASSERT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    for (const char* left : {"Backups", "AutoUpdate", "MarshfieldErrorLog.txt", "profile.db", "run.sh"})
        EXPECT_FALSE(QFileInfo::exists(m_data + QString::fromLatin1(left))) << left;
    EXPECT_EQ(data(QStringLiteral("Upper.XSL")), "kept");
    const QFileInfo link(m_data + QStringLiteral("Link.css"));
    EXPECT_FALSE(link.isSymLink());
    EXPECT_EQ(data(QStringLiteral("Link.css")), "from the archive");
    QFile original(outside);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "the user's own file");
    EXPECT_EQ(original.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
}

// A symbolic link and a hard-linked file, both pointing outside the data folder, are left out of
// the archive and named in leftOut, while the plain file is stored.
TEST_F(SettingsArchiveTest, ABackupTakesOnlyPlainTemplatesAndNamesTheRest)
{
    const QString secret = writeFile(QStringLiteral("home/.ssh/id_ed25519"), "PRIVATE KEY");
    QDir().mkpath(m_data);
    ASSERT_TRUE(QFile::link(secret, m_data + QStringLiteral("Shared.CSS")));
    const QString elsewhere = writeFile(QStringLiteral("elsewhere.txt"), "another file");
    // ::link makes a hard link, which QFile cannot create; through that name the file looks like
    // any ordinary one.
    ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(),
                     QFile::encodeName(m_data + QStringLiteral("Hard.xsl")).constData()),
              0);
    writeFile(QStringLiteral("data/Marshfield/Plain.css"), "plain");
    const QString archive = path(QStringLiteral("Backup.zip"));
    QStringList leftOut;
    ASSERT_TRUE(SettingsArchive::Backup(m_profile, archive, sink(), &m_error, &leftOut)) << m_error.toStdString();
    // Sorted because only the set of names is checked, not their order.
    leftOut.sort();
    EXPECT_EQ(leftOut, (QStringList{QStringLiteral("Hard.xsl"), QStringLiteral("Shared.CSS")}));
    EXPECT_EQ(readZip(archive).second, (QStringList{QStringLiteral("Registry.BIN"), QStringLiteral("Plain.css")}));
}

// When the profile file is no readable database, the restore moves it aside under a
// profile.db.damaged-* name and skips the save-first step. It restores into a new profile and
// reports the kept file's name in a single note.
TEST_F(SettingsArchiveTest, AProfileThatIsNoDatabaseIsSetAsideAndTheArchiveRestoredIntoANewOne)
{
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    const QString archive = path(QStringLiteral("Backup.zip"));
    ASSERT_TRUE(backup(archive)) << m_error.toStdString();

    const QString file = Registry::user().filePath();
    Registry::setUserTreeFile(file);
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    // Removing the write-ahead log leaves the overwritten bytes as the whole database, so nothing
    // can be replayed over them.
    QFile::remove(file + QStringLiteral("-wal"));
    Registry::setUserTreeFile(file);
    ASSERT_TRUE(m_profile.fileIsDamaged());

    ASSERT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Restored) << m_error.toStdString();
    EXPECT_EQ(m_savedFirst, 0);
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QString()),
              QStringLiteral("North"));
    const QStringList aside = QDir(QFileInfo(file).path()).entryList({QStringLiteral("profile.db.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(file).path() + QLatin1Char('/') + aside.front());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, '\x5a'));
    ASSERT_EQ(m_notes.size(), 1);
    EXPECT_TRUE(m_notes.front().contains(aside.front())) << m_notes.front().toStdString();
}

TEST_F(SettingsArchiveTest, AnArchiveThatUnpacksToTooMuchIsRefusedBeforeAnythingIsWritten)
{
    // Five 60 MiB runs of zeros compress to under 2 MiB in total but unpack to 300 MiB. Each entry
    // stays under the single-entry size refused earlier, so only their total can be what is
    // refused.
    const QByteArray zeros(60 * 1024 * 1024, '\0');
    std::vector<Entry> entries{{"Registry.BIN", profileBytes()}};
    for (int i = 0; i < 5; ++i)
        entries.push_back({"zeros" + QByteArray::number(i) + ".css", zeros});
    const QString archive = path(QStringLiteral("Bomb.zip"));
    writeZip(archive, "Marshfield Settings Archive 1.00", entries);
    EXPECT_LT(QFileInfo(archive).size(), 2 * 1024 * 1024);
    const QByteArray before = state();
    EXPECT_EQ(restore(archive), SettingsArchive::RestoreOutcome::Failed);
    EXPECT_EQ(m_error, QStringLiteral("The archive unpacks to more than a settings archive can hold."));
    EXPECT_EQ(state(), before);
}

// Every file in the fuzzing seed corpus and the saved regression inputs is opened and planned, and
// each planned entry is read under the size cap. A ZipError counts as a proper refusal, while any
// other exception or a crash fails the test.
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
