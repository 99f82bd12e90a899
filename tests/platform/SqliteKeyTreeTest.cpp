/*
 * Checks SqliteKeyTree, which keeps registry-style keys and typed values in an SQLite file. The
 * tests cover exact round trips of every type, replacement and case-sensitive names, key creation,
 * listing and recursive deletion, and nested transactions. They also check failure paths: a write
 * rejected mid-group, a foreign file, a folder that cannot be made and a lock held elsewhere.
 * RawConnection opens a separate sqlite3 connection on the same file to add a trigger or hold a
 * lock. It must come after the tree has first written, so that the tree's tables exist.
 */
#include "platform/SqliteKeyTree.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QFile>

#include <sqlite3.h>

namespace {

const QString kKey = QStringLiteral("Software\\BrambleWare\\Marshfield");

// A second connection to the same file, as another process would hold it.
class RawConnection {
public:
    // Runs outside SqliteKeyTree, so the locks and triggers it sets act on the file as another
    // process's would.
    explicit RawConnection(const QString& file) { sqlite3_open(QFile::encodeName(file).constData(), &m_db); }
    ~RawConnection() { sqlite3_close(m_db); }
    int exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

class SqliteKeyTreeTest : public IsolatedEnvironment {
protected:
    // The database sits in the fixture's config folder under BrambleWare/Marshfield, a folder that
    // SqliteKeyTree creates itself when it is missing.
    QString file() const { return path(QStringLiteral("config/BrambleWare/Marshfield/profile.db")); }
};

} // namespace

TEST_F(SqliteKeyTreeTest, EveryTypeRoundTripsExactlyAndSurvivesReopening)
{
    // An unpaired high surrogate followed by x must come back unchanged, which a text conversion
    // that replaces unpaired surrogates would not do.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
    // Covers each type at its edges: the qint32 extremes, empty and very long text, and text in
    // several scripts with a character beyond the BMP. It also covers expanding text that must
    // stay unexpanded, and empty and binary bytes including a zero.
    const std::vector<RegistryValue> values = {
        RegistryValue::fromInt(-1),
        RegistryValue::fromInt(std::numeric_limits<qint32>::min()),
        RegistryValue::fromInt(std::numeric_limits<qint32>::max()),
        RegistryValue::fromText(QString()),
        RegistryValue::fromText(QStringLiteral("Smith \u0416\u0443\u043A \u0633\u0644\u0627\u0645 \U0001F600")),
        RegistryValue::fromText(lone),
        RegistryValue::fromText(QString(100000, QLatin1Char('x'))),
        RegistryValue::fromText(QStringLiteral("%SystemRoot%"), RegExpandText),
        RegistryValue::fromBytes(QByteArray()),
        RegistryValue::fromBytes(QByteArray("\0\1\2\xff", 4)),
    };
    {
        // The inner scope destroys this tree, so reading through reopened proves the values
        // reached the file and were not only held in memory.
        SqliteKeyTree tree(file());
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("v%1").arg(i), values[i])) << i;
    }
    SqliteKeyTree reopened(file());
    for (size_t i = 0; i < values.size(); ++i) {
        const std::optional<RegistryValue> read = reopened.readValue(kKey, QStringLiteral("v%1").arg(i));
        ASSERT_TRUE(read.has_value()) << i;
        EXPECT_EQ(*read, values[i]) << i;
    }
    // A missing value is an empty optional, not a default value.
    EXPECT_FALSE(reopened.readValue(kKey, QStringLiteral("missing")).has_value());
}

TEST_F(SqliteKeyTreeTest, WriteReplacesAValueOfAnyTypeAndNamesAreExact)
{
    SqliteKeyTree tree(file());
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("Language"), RegistryValue::fromInt(3)));
    // Rewriting Language with a text value replaces the number rather than adding a second entry
    // of another type.
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("Language"), RegistryValue::fromText(QStringLiteral("three"))));
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("language"), RegistryValue::fromInt(4)));

    const auto values = tree.values(kKey);
    ASSERT_TRUE(values.has_value());
    // Names are case-sensitive: Language and language are two values, so the key holds exactly
    // two.
    EXPECT_EQ(values->size(), 2u);
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("Language"))->type, RegText);
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("language"))->number, 4);
}

TEST_F(SqliteKeyTreeTest, KeysAreCreatedOnWriteListedAndDeletedWithEverythingBelow)
{
    SqliteKeyTree tree(file());
    ASSERT_TRUE(tree.writeValue(kKey + QStringLiteral("\\Group0"), QStringLiteral("Group"),
                                RegistryValue::fromText(QStringLiteral("A"))));
    ASSERT_TRUE(
        tree.writeValue(kKey + QStringLiteral("\\Group0\\Deeper"), QStringLiteral("x"), RegistryValue::fromInt(1)));
    // The trailing backslash is tolerated, and the key Empty is made with no values.
    ASSERT_TRUE(tree.createKey(kKey + QStringLiteral("\\Empty\\")));

    // Empty is listed before Group0 although it was made after it, so sub-keys come back sorted;
    // only direct children appear, not Deeper.
    EXPECT_EQ(tree.subKeys(kKey), (QStringList{QStringLiteral("Empty"), QStringLiteral("Group0")}));
    EXPECT_EQ(tree.subKeys(kKey + QStringLiteral("\\Empty")), QStringList());
    // An existing key with no children gives an empty list; a missing key gives no list at all.
    EXPECT_FALSE(tree.subKeys(kKey + QStringLiteral("\\Missing")).has_value());

    // Deleting Group0 takes Deeper and its values with it while its sibling Empty stays; a second
    // delete of the now missing key returns false.
    EXPECT_TRUE(tree.deleteKey(kKey + QStringLiteral("\\Group0")));
    EXPECT_FALSE(tree.keyExists(kKey + QStringLiteral("\\Group0\\Deeper")));
    EXPECT_FALSE(tree.readValue(kKey + QStringLiteral("\\Group0\\Deeper"), QStringLiteral("x")).has_value());
    EXPECT_TRUE(tree.keyExists(kKey + QStringLiteral("\\Empty")));
    EXPECT_FALSE(tree.deleteKey(kKey + QStringLiteral("\\Group0")));

    // Writing again after the delete recreates the key from nothing.
    EXPECT_TRUE(
        tree.writeValue(kKey + QStringLiteral("\\Group0\\Deeper"), QStringLiteral("x"), RegistryValue::fromInt(2)));
    EXPECT_EQ(tree.readValue(kKey + QStringLiteral("\\Group0\\Deeper"), QStringLiteral("x"))->number, 2);
}

TEST_F(SqliteKeyTreeTest, TransactionsCommitTogetherOrNotAtAll)
{
    SqliteKeyTree tree(file());
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("kept"), RegistryValue::fromInt(1)));

    ASSERT_TRUE(tree.beginTransaction());
    tree.writeValue(kKey, QStringLiteral("kept"), RegistryValue::fromInt(2));
    tree.writeValue(kKey, QStringLiteral("new"), RegistryValue::fromInt(2));
    // Both writes since beginTransaction are undone, the replacement of kept and the new value
    // alike.
    tree.rollbackTransaction();
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("kept"))->number, 1);
    EXPECT_FALSE(tree.readValue(kKey, QStringLiteral("new")).has_value());

    // An inner group that gives up takes the outer one with it.
    ASSERT_TRUE(tree.beginTransaction());
    tree.writeValue(kKey, QStringLiteral("kept"), RegistryValue::fromInt(3));
    ASSERT_TRUE(tree.beginTransaction());
    // After the inner rollback, later writes and the outer commit are refused, and kept returns to
    // 1, losing the 3 written before the inner group began.
    tree.rollbackTransaction();
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("new"), RegistryValue::fromInt(3)));
    EXPECT_FALSE(tree.commitTransaction());
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("kept"))->number, 1);

    ASSERT_TRUE(tree.beginTransaction());
    tree.writeValue(kKey, QStringLiteral("kept"), RegistryValue::fromInt(4));
    ASSERT_TRUE(tree.beginTransaction());
    tree.writeValue(kKey, QStringLiteral("new"), RegistryValue::fromInt(4));
    // Each begin is matched by a commit; after both, both writes are visible and both calls report
    // success.
    EXPECT_TRUE(tree.commitTransaction());
    EXPECT_TRUE(tree.commitTransaction());
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("kept"))->number, 4);
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("new"))->number, 4);
}

TEST_F(SqliteKeyTreeTest, AFailedWriteInsideAGroupLeavesTheFileAsBefore)
{
    SqliteKeyTree tree(file());
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(1)));
    {
        // Stands in for a full disk: the file refuses one particular write.
        RawConnection other(file());
        // The connection closes at the end of the block, before tree writes; the trigger aborts
        // any insert into vals whose name is poison.
        ASSERT_EQ(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON vals WHEN NEW.name = 'poison' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
                  SQLITE_OK);
    }
    ASSERT_TRUE(tree.beginTransaction());
    // This write succeeds because the trigger's condition matches only poison.
    EXPECT_TRUE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(2)));
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("poison"), RegistryValue::fromInt(2)));
    // After one failed write the group is spoiled: b is refused although the trigger would allow
    // it, the commit fails, and a is back at 1.
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("b"), RegistryValue::fromInt(2)));
    EXPECT_FALSE(tree.commitTransaction());
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("a"))->number, 1);
    EXPECT_FALSE(tree.readValue(kKey, QStringLiteral("b")).has_value());
    // The trigger's message reaches lastError.
    EXPECT_TRUE(tree.lastError().contains(QStringLiteral("disk full"))) << tree.lastError().toStdString();
}

TEST_F(SqliteKeyTreeTest, AFileThatIsNotADatabaseIsNeverWritten)
{
    const QByteArray content("These are somebody's notes, not settings.\n");
    writeFile(QStringLiteral("config/BrambleWare/Marshfield/profile.db"), content);

    SqliteKeyTree tree(file());
    // Every read, write and transaction call reports failure, rollback with no group open does no
    // harm, and lastError carries SQLite's not a database message.
    EXPECT_FALSE(tree.isAvailable());
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(1)));
    EXPECT_FALSE(tree.readValue(kKey, QStringLiteral("a")).has_value());
    EXPECT_FALSE(tree.beginTransaction());
    tree.rollbackTransaction();
    EXPECT_TRUE(tree.lastError().contains(QStringLiteral("not a database"))) << tree.lastError().toStdString();

    QFile check(file());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // The foreign file is left byte for byte as it was.
    EXPECT_EQ(check.readAll(), content);
}

TEST_F(SqliteKeyTreeTest, AFolderThatCannotBeCreatedFailsCleanly)
{
    // A file where the folder should be stops even root, who ignores permissions.
    writeFile(QStringLiteral("config/BrambleWare"), "in the way");
    SqliteKeyTree tree(file());
    // The tree is unavailable and lastError is set, though its wording is not checked here.
    EXPECT_FALSE(tree.isAvailable());
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(1)));
    EXPECT_FALSE(tree.lastError().isEmpty());
}

TEST_F(SqliteKeyTreeTest, ALockedFileRefusesWritesButStillReads)
{
    SqliteKeyTree tree(file());
    // A 50 ms wait keeps the locked write below from stalling the test for long.
    tree.setBusyTimeout(50);
    ASSERT_TRUE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(1)));

    RawConnection other(file());
    // BEGIN IMMEDIATE takes the write lock on the other connection and keeps it, so readers still
    // get through but a second writer does not.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_EQ(tree.readValue(kKey, QStringLiteral("a"))->number, 1);
    EXPECT_FALSE(tree.writeValue(kKey, QStringLiteral("a"), RegistryValue::fromInt(2)));
    EXPECT_TRUE(tree.lastError().contains(QStringLiteral("locked"))) << tree.lastError().toStdString();
    // Releases the lock before the other connection closes.
    other.exec("ROLLBACK");
}
