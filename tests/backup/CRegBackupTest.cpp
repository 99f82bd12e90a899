/*
 * Tests CRegBackup, which saves the profile's registry key into a binary file and restores it, and
 * tests the Encode/Decode pair behind that file. The fixture keeps the file as Registry.BIN in the
 * test folder and collects every user message in m_messages through sink(). profileValues() saves
 * with an empty file name only to read entries() back as comparable text. The cases cover the
 * exact bytes written, every form the reader accepts, damaged input that must leave the profile
 * untouched, a full round trip with its exclusions, and a replay of stored fuzz inputs.
 */
#include "backup/CRegBackup.h"
#include "core/AppProfile.h"
#include "platform/Registry.h"

#include "tests/core/ProfileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class CRegBackupTest : public ProfileFixture {
protected:
    QString backupFile() const { return path(QStringLiteral("Registry.BIN")); }
    QByteArray fileBytes() const
    {
        QFile in(backupFile());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // SaveKeyToFile returns 1 on success and 0 when there is nothing to save, as these tests use
    // it.
    int save()
    {
        CRegBackup backup(m_profile, sink());
        return backup.SaveKeyToFile(m_profile.applicationKey(), backupFile());
    }
    // Writes the given bytes as the backup file, then reads them back through RestoreFromFile,
    // which returns 1 on success and 0 on failure.
    int restore(const QByteArray& bytes)
    {
        writeFile(QStringLiteral("Registry.BIN"), bytes);
        CRegBackup backup(m_profile, sink());
        return backup.RestoreFromFile(backupFile());
    }
    UserMessages::Handler sink()
    {
        return [this](MessageIcon icon, const QString& text) { m_messages.emplace_back(icon, text); };
    }
    // Every value of the profile, as "section/entry=type:value", in a stable order.
    QStringList profileValues()
    {
        CRegBackup backup(m_profile, sink());
        // Relies on SaveKeyToFile gathering entries() even when it is given no file name.
        backup.SaveKeyToFile(m_profile.applicationKey(), QString());
        QStringList values;
        // Type 1 shows its text, type 4 its number, and any other type its bytes in hex, so each
        // kind of value can be compared.
        for (const RegBackupEntry& e : backup.entries())
            values.append(QStringLiteral("%1/%2=%3:%4")
                              .arg(e.section, e.entry)
                              .arg(e.type)
                              .arg(e.type == 1   ? e.text
                                   : e.type == 4 ? QString::number(e.number)
                                                 : QString::fromLatin1(e.data.toHex())));
        return values;
    }
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// With no profile key yet, saving fails. The next lines write a value, delete its section key and
// create the application key again, which leaves an empty key that does exist. Saving it then
// succeeds with eight bytes.
TEST_F(CRegBackupTest, AnEmptyProfileIsEightBytesAndRestoresToAnEmptyProfile)
{
    EXPECT_EQ(save(), 0); // nothing stored yet: there is no profile key to open
    m_profile.WriteProfileInt(QString(), QStringLiteral("Gone"), 1);
    Registry::user().deleteKey(m_profile.sectionKey(QStringLiteral("")));
    Registry::user().createKey(m_profile.applicationKey());
    ASSERT_EQ(save(), 1);
    EXPECT_EQ(fileBytes(), hex("6400000000000000"));

    m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("x"));
    // Restoring the empty file also removes "S/E", written just before, and shows no message.
    EXPECT_EQ(restore(hex("6400000000000000")), 1);
    EXPECT_TRUE(profileValues().isEmpty());
    EXPECT_TRUE(m_messages.empty());
}

// Compares Encode's output with fixed bytes, and checks that decoding those bytes gives the same
// three entries back.
TEST_F(CRegBackupTest, TheFileFormatByteForByte)
{
    std::vector<RegBackupEntry> entries = {
        {QString(), QString(), 1, QString(), 0, {}},
        {QStringLiteral("S"), QStringLiteral("N"), 4, {}, -2, {}},
        {QStringLiteral("S"), QStringLiteral("B"), 3, {}, 0, QByteArray("\x01\x02", 2)},
    };
    const QByteArray bytes = CRegBackup::Encode(entries);
    EXPECT_EQ(bytes, hex("64000000"
                         "03000000"
                         "01000000"
                         "fffeff00"
                         "fffeff00"
                         "01000000"
                         "fffeff00"
                         "01000000"
                         "fffeff015300"
                         "fffeff014e00"
                         "04000000"
                         "feffffff"
                         "01000000"
                         "fffeff015300"
                         "fffeff014200"
                         "03000000"
                         "02000000"
                         "0102"));
    // The length prefixes of the four forms.
    const std::pair<int, const char*> lengths[] = {{254, "fffefffe"}, {300, "fffeffff2c01"}, {0xFFFD, "fffeffff fdff"}};
    // One length per prefix form, with the fourth form at 0xFFFE below. The text is the first
    // entry's section, and mid(12) skips the bytes that come before it.
    for (const auto& [length, prefix] : lengths) {
        const QByteArray text = CRegBackup::Encode({{QString(length, QLatin1Char('a')), QString(), 1, {}, 0, {}}});
        // Spaces in the prefix strings only group the bytes for reading and are removed before hex
        // conversion.
        EXPECT_TRUE(text.mid(12).startsWith(QByteArray::fromHex(QByteArray(prefix).replace(' ', ""))))
            << length << ": " << text.mid(12, 8).toHex().constData();
    }
    const QByteArray long32 = CRegBackup::Encode({{QString(0xFFFE, QLatin1Char('a')), QString(), 1, {}, 0, {}}});
    EXPECT_TRUE(long32.mid(12).startsWith(hex("fffeffffffff feff0000")));

    // A null error pointer is allowed; the result is an optional that is empty on failure.
    const auto decoded = CRegBackup::Decode(bytes, nullptr);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, entries);
}

// Decode must also accept forms that Encode never writes, as the case names say: 8-bit text read
// as Latin-1, skipped slots, a negative count, and a version other than the one written.
TEST_F(CRegBackupTest, TheReaderTakesEveryFormAWriterMayHaveUsed)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<RegBackupEntry> expected;
    };
    const Case cases[] = {
        {"8-bit text, read as Latin-1",
         hex("6400000001000000"
             "01000000"
             "014f"
             "054ac3b67267"
             "01000000"
             "02e9e8"),
         {{QStringLiteral("O"), QStringLiteral("J\u00c3\u00b6rg"), 1, QStringLiteral("\u00e9\u00e8"), 0, {}}}},
        {"present 0 slots are skipped after their four bytes",
         hex("6400000003000000"
             "00000000"
             "05000000"
             "01000000"
             "fffeff00"
             "fffeff00"
             "04000000"
             "07000000"),
         {{QString(), QString(), 4, {}, 7, {}}}},
        {"a negative count reads no slots", hex("64000000ffffffff"), {}},
        {"any version", hex("0900000000000000"), {}},
    };
    // The error text is only printed when a case is rejected.
    for (const Case& c : cases) {
        QString error;
        const auto decoded = CRegBackup::Decode(c.bytes, &error);
        ASSERT_TRUE(decoded) << c.name << ": " << error.toStdString();
        EXPECT_EQ(*decoded, c.expected) << c.name;
    }
}

// Each damaged input must return 0, raise exactly one message and leave profileValues() as it was.
// Because of the trailing-bytes case, the whole file has to be checked before anything is written.
TEST_F(CRegBackupTest, ADamagedOrHostileFileChangesNothing)
{
    m_profile.WriteProfileString(QStringLiteral("Keep"), QStringLiteral("Me"), QStringLiteral("as I am"));
    const QStringList before = profileValues();
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut short inside a slot", hex("6400000001000000"
                                        "01000000"
                                        "fffeff0253")},
        {"cut short in the header", hex("640000")},
        {"a count far beyond the file", hex("64000000ffffff7f"
                                            "00000000")},
        {"a text longer than the file", hex("6400000001000000"
                                            "01000000"
                                            "fffeffffffff ffffffff ffffffffffffffff")},
        {"a block longer than the file", hex("6400000001000000"
                                             "01000000"
                                             "fffeff00fffeff00"
                                             "03000000"
                                             "ffffffff00")},
        {"a type no backup has", hex("6400000001000000"
                                     "01000000"
                                     "fffeff00fffeff00"
                                     "02000000"
                                     "fffeff00")},
        {"bytes after the last value", hex("6400000000000000"
                                           "00")},
    };
    for (const auto& [name, bytes] : cases) {
        m_messages.clear();
        EXPECT_EQ(restore(bytes), 0) << name;
        EXPECT_EQ(m_messages.size(), 1u) << name;
        EXPECT_EQ(profileValues(), before) << name;
    }
    // A file that does not exist also returns 0.
    EXPECT_EQ(CRegBackup(m_profile, sink()).RestoreFromFile(path(QStringLiteral("missing.bin"))), 0);
}

// Covers every saved type: text in several scripts, a 300-character text with a longer length
// prefix, an empty text, binary data with a zero byte, and a number. It also adds sections that
// must be left out, a nested key, and an expand-text value.
TEST_F(CRegBackupTest, RoundTripOfEveryTypeWithoutScheduleTypeSectionsOrDeeperKeys)
{
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 19);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Ньюбери \u0633"));
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Überschrift"), QString(300, QChar(0x4e2d)));
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Empty"), QString());
    m_profile.WriteProfileBinary(QStringLiteral("Data"), QStringLiteral("Blob"), QByteArray("\x00\xff\x10", 3));
    for (const char* section : {"ScheduleType", "ScheduleTypes", "scheduleType", "Schedule"})
        m_profile.WriteProfileInt(QString::fromLatin1(section), QStringLiteral("Kind"), 1);
    m_profile.WriteProfileInt(QStringLiteral("Group0\\Deeper"), QStringLiteral("Lost"), 5);
    Registry::user().writeValue(m_profile.sectionKey(QStringLiteral("Data")), QStringLiteral("Expand"),
                                RegistryValue::fromText(QStringLiteral("%HOME%"), RegExpandText));

    ASSERT_EQ(save(), 1);
    // The expand-text value is the only one reported: exactly one message, naming type 2.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].second, QStringLiteral("Unsupported registry type (2).  Contact author!"));
    const QStringList saved = profileValues();
    // filter() is case-sensitive here, so this shows "ScheduleType" and "ScheduleTypes" are
    // dropped while "Schedule" and "scheduleType" are each saved.
    EXPECT_EQ(saved.filter(QStringLiteral("ScheduleType")), QStringList{});
    EXPECT_EQ(saved.filter(QStringLiteral("Schedule/")).size(), 1);
    EXPECT_EQ(saved.filter(QStringLiteral("scheduleType/")).size(), 1);
    // In the order entries() gives, the root's values come after every section's.
    EXPECT_EQ(saved.last(), QStringLiteral("/Language=4:19")); // the root's values last

    m_profile.WriteProfileString(QStringLiteral("Later"), QStringLiteral("Added"), QStringLiteral("after the backup"));
    const QByteArray file = fileBytes();
    m_messages.clear();
    ASSERT_EQ(restore(file), 1);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(profileValues(), saved);
    // Restore replaces the whole key. A nested key, which is never saved, and a section made after
    // the save are both gone.
    EXPECT_FALSE(Registry::user().keyExists(m_profile.sectionKey(QStringLiteral("Group0\\Deeper"))));
    EXPECT_FALSE(Registry::user().keyExists(m_profile.sectionKey(QStringLiteral("Later"))));
    EXPECT_FALSE(Registry::user().keyExists(m_profile.sectionKey(QStringLiteral("ScheduleTypes"))));
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Überschrift"), QString()),
              QString(300, QChar(0x4e2d)));
}

// Every stored seed and past finding must be read without a crash. Any input that Decode accepts
// must encode and decode back to the same entries, and a rejected input needs nothing more.
TEST(FuzzFindings, TheSeedsAndEveryFindingAreReadWithoutHarm)
{
    // What the fuzz targets start from and what they ever found are replayed here, under the
    // sanitizers, with every build.
    for (const char* folder : {"corpus/registry_backup", "regressions/registry_backup"}) {
        QDir dir(QStringLiteral(FUZZ_DIR "/") + QString::fromLatin1(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            QFile in(file.filePath());
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const auto entries = CRegBackup::Decode(in.readAll(), nullptr);
            if (entries) {
                // Compares two optionals, so an encoding that Decode later rejects fails the check
                // as well.
                EXPECT_EQ(CRegBackup::Decode(CRegBackup::Encode(*entries), nullptr), entries)
                    << file.fileName().toStdString();
            }
        }
    }
}
