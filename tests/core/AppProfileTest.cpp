/*
 * Checks the settings profile from end to end. AppProfile does typed reads and writes,
 * ListableSettingsStore enumerates sections and values, CSettingsStore deletes keys, and
 * ProfileTransaction groups writes. The profile lives in an SQLite file, so several tests open a
 * second sqlite3 connection to that file to add a failing trigger or to hold a lock. They then
 * check that failed writes leave earlier data as it was and that m_messages records exactly one
 * warning. Tests that need the file reopened as at start-up first call Registry::setUserTreeFile
 * with an empty name and then build a fresh AppProfile.
 */
#include "ProfileFixture.h"

#include "platform/ListableSettingsStore.h"

#include "tests/support/ScratchMount.h"

#include <QFile>

#include <functional>

#include <sqlite3.h>

using AppProfileTest = ProfileFixture;

// Round trips keep exact values, including a negative integer and binary data that holds a NUL and
// a high byte. An absent entry gives the caller's default, and none of these reads or writes
// produces a user message.
TEST_F(AppProfileTest, ReadsGiveBackExactlyWhatWasWrittenOrTheDefault)
{
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), -1);
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), 0), -1);

    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Nowhere"), QStringLiteral("x"), QString()), QString());
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Nowhere"), QStringLiteral("x"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("Nowhere"), QStringLiteral("x"), 42), 42);
    // Binary reads take no default, so an absent entry shows as an empty optional.
    EXPECT_FALSE(m_profile.GetProfileBinary(QStringLiteral("Nowhere"), QStringLiteral("x")).has_value());

    const QByteArray bytes("\x00\x01\xfe", 3);
    EXPECT_TRUE(m_profile.WriteProfileBinary(QStringLiteral("Bin"), QStringLiteral("b"), bytes));
    EXPECT_EQ(m_profile.GetProfileBinary(QStringLiteral("Bin"), QStringLiteral("b")), bytes);

    // A value of another type reads as the default.
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("Bin"), QStringLiteral("b"), 7), 7);
    // This is the other direction of the mismatch: an integer is stored and a string is asked for.
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"),
                                         QStringLiteral("d")),
              QStringLiteral("d"));
    // Type mismatches and absent entries are not reported to the user.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AppProfileTest, TextOverIntegerLeavesOneTextEntry)
{
    // Writing text over an integer must replace the entry rather than add a second entry of
    // another type. The section therefore lists one value, E, as RegText.
    m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("E"), 5);
    m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("five"));

    // These are the same constructor arguments as readOnly in DeleteKeyRemovesTheWholeProfile,
    // which cannot delete, so this store is only used for listing.
    ListableSettingsStore store(false, true);
    ASSERT_TRUE(store.Open(key(QStringLiteral("S"))));
    std::map<QString, quint32> values;
    ASSERT_TRUE(store.EnumValues(values));
    EXPECT_EQ(values, (std::map<QString, quint32>{{QStringLiteral("E"), RegText}}));
}

TEST_F(AppProfileTest, SectionEmptyIsTheApplicationKeyAndEnumerationsSeeIt)
{
    // An empty section name writes directly under the application key. These two values therefore
    // show up among the root's values, not as a subkey.
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 11);
    m_profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 1);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    // Empty strings still create entries. The three names differ only in case, so all three must
    // be kept as separate entries.
    m_profile.WriteProfileString(QStringLiteral("Values"), QStringLiteral("b"), QString());
    m_profile.WriteProfileString(QStringLiteral("Values"), QStringLiteral("A"), QString());
    m_profile.WriteProfileString(QStringLiteral("Values"), QStringLiteral("a"), QString());

    EXPECT_EQ(key(), QStringLiteral("Software\\BrambleWare\\Marshfield"));
    ListableSettingsStore root(false, true);
    ASSERT_TRUE(root.Open(key()));
    QStringList sections;
    ASSERT_TRUE(root.EnumSubKeys(sections));
    // Only sections that were written exist as subkeys, and the application-level values do not
    // appear among them.
    EXPECT_EQ(sections, (QStringList{QStringLiteral("Group0"), QStringLiteral("Values")}));
    std::map<QString, quint32> values;
    ASSERT_TRUE(root.EnumValues(values));
    EXPECT_EQ(values, (std::map<QString, quint32>{{QStringLiteral("ActivePage"), RegInteger},
                                                  {QStringLiteral("Language"), RegInteger}}));

    ListableSettingsStore named(false, true);
    ASSERT_TRUE(named.Open(key(QStringLiteral("Values"))));
    // The values map is reused here. EnumValues must replace its contents, or ActivePage and
    // Language from the root would also appear in the order below.
    ASSERT_TRUE(named.EnumValues(values));
    QStringList order;
    for (const auto& entry : values)
        order.append(entry.first);
    // The order comes from std::map comparing QStrings by code unit: 'A' (0x41) sorts before 'a'
    // (0x61), which sorts before 'b' (0x62).
    EXPECT_EQ(order, (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));

    ListableSettingsStore missing(false, true);
    // Opening a section that was never written fails and does not create it.
    EXPECT_FALSE(missing.Open(key(QStringLiteral("Missing"))));
}

TEST_F(AppProfileTest, MachineProfileIntegerOrZero)
{
    // The machine profile is read from an INI-style file under the scratch etc-xdg tree. A missing
    // file and a missing entry both read as 0, and the caller cannot supply another default.
    EXPECT_EQ(m_profile.GetMachineProfileInt(QStringLiteral("Options"), QStringLiteral("Language")), 0);
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\nOther=4\n");
    EXPECT_EQ(m_profile.GetMachineProfileInt(QStringLiteral("Options"), QStringLiteral("Language")), 0);
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=11\n");
    EXPECT_EQ(m_profile.GetMachineProfileInt(QStringLiteral("Options"), QStringLiteral("Language")), 11);
}

TEST_F(AppProfileTest, DeleteKeyRemovesTheWholeProfile)
{
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 3);
    m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("E"), 3);
    // With the second constructor flag true, deletion is refused. With it false, the whole
    // application key goes, sections included, so both reads below fall back to -5.
    CSettingsStore readOnly(false, true);
    EXPECT_FALSE(readOnly.DeleteKey(key()));
    CSettingsStore store(false, false);
    EXPECT_TRUE(store.DeleteKey(key()));
    EXPECT_EQ(m_profile.GetProfileInt(QString(), QStringLiteral("Language"), -5), -5);
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("S"), QStringLiteral("E"), -5), -5);
}

TEST_F(AppProfileTest, AGroupThatFailsHalfwayLeavesTheProfileAsBefore)
{
    m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("a"), 1);
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(profileFile()).constData(), &db);
        // A trigger added to the profile's own table aborts any insert of a value named poison.
        // This simulates a write error in the middle of a group.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse BEFORE INSERT ON vals WHEN NEW.name = 'poison' "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        // The poison write fails inside the group, so commit reports failure and none of the
        // group's writes stay: a keeps 1 and c never appears.
        ProfileTransaction group(m_profile);
        m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("a"), 2);
        m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("poison"), 2);
        m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("c"), 2);
        EXPECT_FALSE(group.commit());
    }
    {
        // A transaction destroyed without commit discards its writes.
        ProfileTransaction abandoned(m_profile);
        m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("a"), 3);
    }
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("S"), QStringLiteral("a"), 0), 1);
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("S"), QStringLiteral("c"), 0), 0);
    // Only the failed commit warns the user; the abandoned transaction is silent.
    EXPECT_EQ(m_messages.size(), 1u);
}

// A store that cannot be used: reads give defaults, writes fail, the user hears of it once, and
// nothing that was in the way is changed.
TEST_F(AppProfileTest, UnusableStoreFallsBackToDefaultsAndSaysSoOnce)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const QByteArray notes("my notes\n");
    // The first case puts a plain file where the vendor folder must be created. The second puts
    // non-database text where the profile file goes, and that text must survive.
    const Case cases[] = {
        {"folder cannot be created", [this] { writeFile(QStringLiteral("config/BrambleWare"), "a file in the way"); }},
        {"file is not a database",
         [&] { writeFile(QStringLiteral("config/BrambleWare/Marshfield/profile.db"), notes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These calls clear the previous case's leftovers. QFile::remove cannot delete a
        // directory, so the second call only succeeds when the first case left a file there.
        QFile::remove(path(QStringLiteral("config/BrambleWare/Marshfield/profile.db")));
        QFile::remove(path(QStringLiteral("config/BrambleWare")));
        c.breakIt();
        // Messages are cleared after the store is broken and before the fresh AppProfile is built,
        // so the count covers only this profile's reads and writes.
        m_messages.clear();
        AppProfile profile;
        profile.SetRegistryKey(AppProfile::companyName());

        EXPECT_EQ(profile.GetProfileInt(QString(), QStringLiteral("NumGroups"), 9), 9);
        EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("d")),
                  QStringLiteral("d"));
        EXPECT_FALSE(profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 1));
        EXPECT_FALSE(profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("x")));
        // Two failed writes still give a single warning.
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages.front().first, MessageIcon::Warning);
        EXPECT_TRUE(m_messages.front().second.contains(QStringLiteral("cannot save")));
    }
    // After the loop, the second case's file must still hold exactly its original bytes, so an
    // unusable file is never replaced by a new database.
    QFile left(path(QStringLiteral("config/BrambleWare/Marshfield/profile.db")));
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), notes);
}

TEST_F(AppProfileTest, LockedStoreRefusesWritesButKeepsReading)
{
    m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("stored"));
    // Shortens the wait before a write blocked by the other connection gives up.
    Registry::user().setBusyTimeout(50);
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(profileFile()).constData(), &other);
    // BEGIN IMMEDIATE gives the second connection SQLite's reserved lock. This process can still
    // read, but it cannot start a write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("new")));
    EXPECT_FALSE(m_profile.WriteProfileInt(QStringLiteral("S"), QStringLiteral("F"), 1));
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E"), QString()),
              QStringLiteral("stored"));
    EXPECT_EQ(m_messages.size(), 1u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is released, writes succeed again without reopening the profile.
    EXPECT_TRUE(m_profile.WriteProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("new")));
}

TEST_F(AppProfileTest, AfterAFailedReadNothingIsWrittenOverTheUsersData)
{
    m_profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 4);
    Registry::setUserTreeFile(QString()); // the program is not running yet
    // Another process holds the file exclusively, so even reading fails.
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(profileFile()).constData(), &other);
    // BEGIN EXCLUSIVE in exclusive locking mode takes the lock that keeps other connections from
    // reading. The update matches no row, so nothing changes.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE vals SET data = data WHERE 0;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    AppProfile profile; // as at start-up: the file is opened afresh
    profile.SetRegistryKey(AppProfile::companyName());
    Registry::user().setBusyTimeout(50);
    // The read gives the default 0 instead of the stored 4.
    EXPECT_EQ(profile.GetProfileInt(QString(), QStringLiteral("NumGroups"), 0), 0);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Even after the lock is gone, this profile refuses writes. Writing 0 after a failed read
    // would replace the stored 4 with a value the user never saw.
    EXPECT_FALSE(profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 0));
    EXPECT_EQ(m_messages.size(), 1u);

    AppProfile later;
    later.SetRegistryKey(AppProfile::companyName());
    // A profile opened afresh still reads the untouched 4.
    EXPECT_EQ(later.GetProfileInt(QString(), QStringLiteral("NumGroups"), 0), 4);
}

TEST_F(AppProfileTest, AProfileOnAReadOnlyFileSystemIsReadAndOnlyWritesAreRefused)
{
    Registry::setUserTreeFile(QString());
    // The test is skipped where the scratch file system cannot be mounted over the config folder.
    ScratchMount config(path(QStringLiteral("config")));
    SKIP_UNLESS_MOUNTED(config);
    {
        AppProfile writer;
        writer.SetRegistryKey(AppProfile::companyName());
        ASSERT_TRUE(writer.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"),
                                              QStringLiteral("Jones")));
        Registry::setUserTreeFile(QString()); // closed as the program closes it at exit
    }
    // From here on, the mounted config tree is read-only, so the profile can only be opened for
    // reading.
    ASSERT_TRUE(config.makeReadOnly());

    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QString()),
              QStringLiteral("Jones"));
    // readProblem stays empty because a read-only file is read normally and does not count as a
    // failed read.
    EXPECT_TRUE(profile.readProblem().isEmpty()) << profile.readProblem().toStdString();
    EXPECT_TRUE(m_messages.empty());

    // The single write and the transaction's commit both fail, yet the user is warned only once.
    EXPECT_FALSE(profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 1));
    {
        ProfileTransaction transaction(profile);
        profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 2);
        EXPECT_FALSE(transaction.commit());
    }
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages.front().second.contains(QStringLiteral("cannot save")))
        << m_messages.front().second.toStdString();
    // The refused writes left the stored value readable as before.
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QString()),
              QStringLiteral("Jones"));
}

TEST_F(AppProfileTest, AFullDiskRefusesTheChangeWholeAndKeepsWhatWasStored)
{
    Registry::setUserTreeFile(QString());
    // A small scratch file system, so filling it takes little time.
    ScratchMount config(path(QStringLiteral("config")), 512);
    SKIP_UNLESS_MOUNTED(config);
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    ASSERT_TRUE(
        profile.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QStringLiteral("Jones")));
    // Nearly full: what is left cannot take the change below.
    QFile filler(path(QStringLiteral("config/filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Fills the file system in 4096-byte blocks until a write or flush falls short. Then 64 KiB is
    // given back, so the profile has a little room but not enough for the group below.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QFile::resize(filler.fileName(), filler.size() - 64 * 1024);

    bool committed = true;
    {
        ProfileTransaction transaction(profile);
        // 400 sections of 1000 characters each come to about 400 000 characters. That is far more
        // than the 64 KiB freed, so the commit has to run out of space.
        for (int i = 0; i < 400; ++i)
            profile.WriteProfileString(QStringLiteral("Group%1").arg(i), QStringLiteral("Family0"),
                                       QString(1000, QLatin1Char('x')));
        committed = transaction.commit();
    }
    EXPECT_FALSE(committed);
    ASSERT_FALSE(m_messages.empty());
    // The last message must name the full disk, not just a generic save failure.
    EXPECT_TRUE(m_messages.back().second.contains(QStringLiteral("full"), Qt::CaseInsensitive))
        << m_messages.back().second.toStdString();

    // Drops the open user tree so that later reopens the file as a new process would.
    Registry::setUserTreeFile(QString());
    AppProfile later;
    later.SetRegistryKey(AppProfile::companyName());
    EXPECT_EQ(later.GetProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QString()),
              QStringLiteral("Jones"));
    // None of the group's writes remain, not even the first one.
    EXPECT_EQ(later.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Family0"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_TRUE(later.readProblem().isEmpty()) << later.readProblem().toStdString();
}
