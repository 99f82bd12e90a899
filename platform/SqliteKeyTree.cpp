/*
 * Stores the key tree in an SQLite file. A keys table holds, for each key, its parent's id and its
 * full normalized path, and a vals table holds typed values by key id and name; both are joined by
 * cascading foreign keys. Every public call first runs ensureOpen(), which opens the file on
 * demand: read-write when possible, and read-only when the existing file cannot be written here.
 * recordFailure() sorts errors into damaged, transient and other, and dooms an open write group.
 * Nested begin, commit and rollback calls share one SQLite transaction through a depth counter.
 */
#include "SqliteKeyTree.h"

#include "SqliteStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/statvfs.h>

namespace {

// A failed statvfs counts as writable, so only a set read-only flag makes this true.
bool isOnReadOnlyFileSystem(const QString& folder)
{
    struct statvfs fs {};
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

// After a lock or an unreachable folder stopped the file from opening, further attempts fail at
// once for this long instead of each one waiting for the busy timeout again.
constexpr int kRetryPauseMs = 3000;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    path TEXT NOT NULL UNIQUE);
CREATE INDEX IF NOT EXISTS keys_parent ON keys(parent);
CREATE TABLE IF NOT EXISTS vals(
    key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data,
    PRIMARY KEY(key, name)) WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";
// Must equal the user_version that kSchema sets; openReadOnly() refuses files below it.
constexpr int kSchemaVersion = 1;

bool isPermanentFailure(int resultCode)
{
    // Extended result codes are switched on, so the low byte is masked off to get the primary
    // code, and extended variants of corrupt or not-a-database still match.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

// Statements reused across calls on one connection; close() drops them before it closes the
// database they were prepared on.
struct SqliteKeyTree::Statements {
    SqliteStatement keyId;
    SqliteStatement insertKey;
    SqliteStatement topKeys;
    SqliteStatement childKeys;
    SqliteStatement deleteKey;
    SqliteStatement valuesOfKey;
    SqliteStatement readValue;
    SqliteStatement readValues;
    SqliteStatement writeValue;
};

// Nothing is opened here; with an empty file name, every call fails with the no-location error.
SqliteKeyTree::SqliteKeyTree(QString file)
    : m_file(std::move(file))
{}

SqliteKeyTree::~SqliteKeyTree()
{
    // Setting the depth to one lets a single rollbackTransaction() end the whole nest, so an
    // unfinished group is rolled back rather than committed when the tree is destroyed.
    if (m_transactionDepth > 0) {
        m_transactionDepth = 1;
        rollbackTransaction();
    }
    close();
}

// Applied at once to an open connection and kept for the connections opened later.
void SqliteKeyTree::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

bool SqliteKeyTree::isAvailable()
{
    return ensureOpen();
}

bool SqliteKeyTree::ensureOpen()
{
    // Once a file is marked damaged, this object never reopens it; the close happens here rather
    // than where the failure was recorded.
    if (m_unusable) {
        close();
        return false;
    }
    if (m_db)
        return true;
    // Within kRetryPauseMs of a busy, locked or unopenable file, calls fail at once, and m_error
    // still holds that failure's text.
    if (m_sinceTransientFailure.isValid() && !m_sinceTransientFailure.hasExpired(kRetryPauseMs))
        return false;
    if (m_file.isEmpty()) {
        m_error = QStringLiteral("No location has been set for the settings file.");
        return false;
    }

    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
        m_sinceTransientFailure.start();
        return false;
    }

    // The read-only open is tried only when the file exists and cannot be written here; a write
    // failure for any other reason, such as a lock, stays a failure.
    if (!openWritable() && !(cannotWriteHere() && openReadOnly())) {
        close();
        return false;
    }
    // Fresh statements for the new connection; clearing the timer ends any retry pause.
    m_statements = std::make_unique<Statements>();
    m_error.clear();
    m_sinceTransientFailure.invalidate();
    return true;
}

bool SqliteKeyTree::openWritable()
{
    // NOMUTEX puts the connection in SQLite's multi-thread mode: it must not be used from two
    // threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_file).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        recordFailure(rc, QString());
        close();
        return false;
    }
    // Extended codes let recordFailure() match on the primary code and still keep the detailed
    // message.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    m_readOnly = false;
    // The encoding only takes effect when the file is new; an existing file keeps its own.
    if (!execute("PRAGMA encoding = 'UTF-16le'") || !execute("PRAGMA foreign_keys = ON") ||
        !execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = FULL") || !ensureSchema() ||
        sqlite3_db_readonly(m_db, "main") == 1) {
        close();
        return false;
    }
    return true;
}

bool SqliteKeyTree::openReadOnly()
{
    // A profile on a read-only file system (or in a folder that is not the user's) can still be
    // read, so the user sees the rota instead of an empty one; only writes are refused. A WAL
    // database needs its shared-memory file beside it, which cannot be made there: when nobody
    // can write to the folder, nobody can change the file either, and it is read as immutable.
    if (m_unusable)
        return false;
    const QString folder = QFileInfo(m_file).absolutePath();
    const bool folderReadOnly = !QFileInfo(folder).isWritable() || isOnReadOnlyFileSystem(folder);
    QUrl uri = QUrl::fromLocalFile(m_file);
    // immutable=1 tells SQLite that the file cannot change, so it takes no locks and needs no
    // shared-memory file; plain mode=ro is used where another process could still write.
    uri.setQuery(folderReadOnly ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    // The caller sees the writable attempt's error, because the read-only open is only a fallback.
    const QString writableError = m_error;
    const int rc = sqlite3_open_v2(uri.toEncoded().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        recordFailure(rc, QString());
        close();
        m_error = writableError;
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    m_readOnly = true;
    sqlite3_stmt* version = nullptr;
    int step = sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &version, nullptr);
    if (step == SQLITE_OK)
        step = sqlite3_step(version);
    // A user_version below kSchemaVersion means the tables may be missing, and a read-only
    // connection cannot create them, so the file is refused.
    const bool hasSchema = step == SQLITE_ROW && sqlite3_column_int(version, 0) >= kSchemaVersion;
    sqlite3_finalize(version);
    if (!hasSchema) {
        if (step != SQLITE_ROW)
            recordFailure(step, QString());
        close();
        // A damaged-file message set by recordFailure() is kept, since it explains why the file
        // stays refused.
        if (!m_unusable)
            m_error = writableError;
        return false;
    }
    execute("PRAGMA foreign_keys = ON");
    return true;
}

bool SqliteKeyTree::cannotWriteHere() const
{
    const QFileInfo file(m_file);
    // Only an existing file counts, because a missing file must be created, which a read-only open
    // cannot do.
    return file.isFile() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable() ||
                             isOnReadOnlyFileSystem(file.absolutePath()));
}

// Returns true when the write must be refused; it also dooms an open group, so that group's commit
// fails.
bool SqliteKeyTree::refuseWriteWhenReadOnly()
{
    if (!m_readOnly)
        return false;
    m_error = QCoreApplication::translate("SqliteKeyTree", "the file can only be read here");
    if (m_transactionDepth > 0)
        m_transactionDoomed = true;
    return true;
}

bool SqliteKeyTree::ensureSchema()
{
    // A file that already has the tables is not asked to parse their definitions again.
    sqlite3_stmt* version = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &version, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(version);
    // -1 marks a failed query; that case returns before `current` is used.
    const int current = rc == SQLITE_ROW ? sqlite3_column_int(version, 0) : -1;
    sqlite3_finalize(version);
    if (rc != SQLITE_ROW) {
        recordFailure(rc, QString());
        return false;
    }
    // A file at kSchemaVersion or above skips the schema script; a new file, with user_version 0,
    // gets it.
    return current >= kSchemaVersion || execute(kSchema);
}

void SqliteKeyTree::close()
{
    // Statements go first, because sqlite3_close_v2 leaves the connection as a zombie until every
    // statement is finalized.
    m_statements.reset();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

std::optional<qint64> SqliteKeyTree::dataVersion()
{
    if (!ensureOpen())
        return std::nullopt;
    SqliteStatement statement;
    // data_version changes when another connection commits to the file, but not for this
    // connection's own writes, so comparing two results shows outside changes.
    if (statement.prepare(m_db, "PRAGMA data_version") != SQLITE_OK || statement.step() != SQLITE_ROW)
        return std::nullopt;
    return statement.columnInt(0);
}

bool SqliteKeyTree::execute(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return false;
    }
    return true;
}

void SqliteKeyTree::recordFailure(int resultCode, const QString& context)
{
    // With no connection, only the generic text for the code is available.
    QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    m_error = message;
    // A damaged file is closed by the next ensureOpen(), not here: a statement of the caller may
    // still be in use.
    if (isPermanentFailure(resultCode)) {
        m_unusable = true;
    } else if ((resultCode & 0xff) == SQLITE_BUSY || (resultCode & 0xff) == SQLITE_LOCKED ||
               (resultCode & 0xff) == SQLITE_CANTOPEN) {
        m_sinceTransientFailure.start();
    }
    // Any failure inside a group dooms it, so every later write of the group is refused and the
    // outermost commit rolls back.
    if (m_transactionDepth > 0)
        m_transactionDoomed = true;
}

// Looks up an already normalized path. A missing key sets m_error directly, so it neither dooms a
// group nor starts the retry pause.
std::optional<qint64> SqliteKeyTree::keyId(const QString& normalizedPath)
{
    SqliteStatement& st = m_statements->keyId;
    if (const int rc = st.prepare(m_db, "SELECT id FROM keys WHERE path = ?1"); rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return std::nullopt;
    }
    SqliteStatementUse use(st);
    st.bind(1, normalizedPath);
    const int rc = st.step();
    if (rc == SQLITE_ROW)
        return st.columnInt(0);
    if (rc == SQLITE_DONE)
        m_error = QStringLiteral("The key %1 does not exist.").arg(normalizedPath);
    else
        recordFailure(rc, QString());
    return std::nullopt;
}

bool SqliteKeyTree::keyExists(const QString& path)
{
    if (!ensureOpen())
        return false;
    const QString key = normalizedPath(path);
    // The empty path is the root, which exists whenever the file is open.
    return key.isEmpty() || keyId(key).has_value();
}

bool SqliteKeyTree::createKey(const QString& path)
{
    if (!ensureOpen() || refuseWriteWhenReadOnly())
        return false;
    if (m_transactionDepth > 0 && m_transactionDoomed)
        return false;
    SqliteStatement& st = m_statements->insertKey;
    // DO NOTHING makes existing ancestors harmless, so the loop can insert every level of the path
    // and then read back each level's id.
    if (const int rc = st.prepare(m_db, "INSERT INTO keys(parent, name, path) VALUES(?1, ?2, ?3) "
                                        "ON CONFLICT(path) DO NOTHING");
        rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return false;
    }
    QString prefix;
    std::optional<qint64> parent;
    // For "A\B" the loop inserts A with a null parent and path "A", then B with A's id as parent
    // and path "A\B".
    for (const QString& part : splitPath(path)) {
        prefix = prefix.isEmpty() ? part : prefix + QLatin1Char('\\') + part;
        {
            SqliteStatementUse use(st);
            if (parent)
                st.bind(1, *parent);
            else
                st.bindNull(1);
            st.bind(2, part);
            st.bind(3, prefix);
            if (const int rc = st.step(); rc != SQLITE_DONE) {
                recordFailure(rc, QString());
                return false;
            }
        }
        // The id is read back because an insert skipped by DO NOTHING gives no new row id for an
        // existing key.
        parent = keyId(prefix);
        if (!parent)
            return false;
    }
    return true;
}

bool SqliteKeyTree::deleteKey(const QString& path)
{
    if (!ensureOpen() || refuseWriteWhenReadOnly())
        return false;
    if (m_transactionDepth > 0 && m_transactionDoomed)
        return false;
    const QString key = normalizedPath(path);
    SqliteStatement& st = m_statements->deleteKey;
    // Child keys and values go with their key through the foreign keys' cascade.
    if (const int rc = st.prepare(m_db, "DELETE FROM keys WHERE path = ?1 OR ?1 = ''"); rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return false;
    }
    SqliteStatementUse use(st);
    st.bind(1, key);
    if (const int rc = st.step(); rc != SQLITE_DONE) {
        recordFailure(rc, QString());
        return false;
    }
    // Zero changes for a named key means that key did not exist; deleting the root of an empty
    // tree still succeeds.
    if (sqlite3_changes(m_db) == 0 && !key.isEmpty()) {
        m_error = QStringLiteral("The key %1 does not exist.").arg(key);
        return false;
    }
    return true;
}

std::optional<QStringList> SqliteKeyTree::subKeys(const QString& path)
{
    if (!ensureOpen())
        return std::nullopt;
    const QString key = normalizedPath(path);
    std::optional<qint64> id;
    if (!key.isEmpty()) {
        id = keyId(key);
        if (!id)
            return std::nullopt;
    }
    // Top keys have a null parent, which "= ?1" cannot match, so the root needs its own statement.
    SqliteStatement& st = id ? m_statements->childKeys : m_statements->topKeys;
    const char* sql = id ? "SELECT name FROM keys WHERE parent = ?1 ORDER BY name"
                         : "SELECT name FROM keys WHERE parent IS NULL ORDER BY name";
    if (const int rc = st.prepare(m_db, sql); rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return std::nullopt;
    }
    SqliteStatementUse use(st);
    if (id)
        st.bind(1, *id);
    QStringList names;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        names.append(st.columnText(0));
    if (rc != SQLITE_DONE) {
        recordFailure(rc, QString());
        return std::nullopt;
    }
    return names;
}

std::optional<KeyTree::ValueList> SqliteKeyTree::values(const QString& path)
{
    if (!ensureOpen())
        return std::nullopt;
    // Unlike subKeys(), the empty root path goes to keyId() and fails, so the root has no values
    // to list.
    const std::optional<qint64> id = keyId(normalizedPath(path));
    if (!id)
        return std::nullopt;
    SqliteStatement& st = m_statements->valuesOfKey;
    if (const int rc = st.prepare(m_db, "SELECT name, type FROM vals WHERE key = ?1"); rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return std::nullopt;
    }
    SqliteStatementUse use(st);
    st.bind(1, *id);
    ValueList list;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        list.emplace_back(st.columnText(0), static_cast<quint32>(st.columnInt(1)));
    if (rc != SQLITE_DONE) {
        recordFailure(rc, QString());
        return std::nullopt;
    }
    return list;
}

std::optional<RegistryValue> SqliteKeyTree::readValue(const QString& path, const QString& name)
{
    if (!ensureOpen()) {
        // m_readFailureSeen is set only by real failures; a missing key or value returns nothing
        // without setting it.
        m_readFailureSeen = true;
        return std::nullopt;
    }
    SqliteStatement& st = m_statements->readValue;
    if (const int rc = st.prepare(m_db, "SELECT v.type, v.data FROM vals v JOIN keys k ON k.id = v.key "
                                        "WHERE k.path = ?1 AND v.name = ?2");
        rc != SQLITE_OK) {
        recordFailure(rc, QString());
        m_readFailureSeen = true;
        return std::nullopt;
    }
    SqliteStatementUse use(st);
    st.bind(1, normalizedPath(path));
    st.bind(2, name);
    const int rc = st.step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) {
            recordFailure(rc, QString());
            m_readFailureSeen = true;
        }
        return std::nullopt;
    }
    // The join finds the value in one step without a separate keyId() lookup; a missing key and a
    // missing value both end as SQLITE_DONE.
    return valueOf(st, 0);
}

// typeColumn is the type's column and the data follows it, so readValue() passes 0 and
// readValues() passes 1.
RegistryValue SqliteKeyTree::valueOf(SqliteStatement& st, int typeColumn)
{
    RegistryValue value;
    value.type = static_cast<quint32>(st.columnInt(typeColumn));
    if (value.type == RegInteger)
        value.number = static_cast<qint32>(st.columnInt(typeColumn + 1));
    else if (RegistryValue::isTextType(value.type))
        value.text = st.columnText(typeColumn + 1);
    else
        value.bytes = st.columnBlob(typeColumn + 1);
    return value;
}

std::optional<std::vector<std::pair<QString, RegistryValue>>> SqliteKeyTree::readValues(const QString& path)
{
    if (!ensureOpen()) {
        m_readFailureSeen = true;
        return std::nullopt;
    }
    SqliteStatement& st = m_statements->readValues;
    if (const int rc = st.prepare(m_db, "SELECT v.name, v.type, v.data FROM vals v JOIN keys k ON k.id = v.key "
                                        "WHERE k.path = ?1");
        rc != SQLITE_OK) {
        recordFailure(rc, QString());
        m_readFailureSeen = true;
        return std::nullopt;
    }
    SqliteStatementUse use(st);
    st.bind(1, normalizedPath(path));
    std::vector<std::pair<QString, RegistryValue>> values;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        values.emplace_back(st.columnText(0), valueOf(st, 1));
    if (rc != SQLITE_DONE) {
        recordFailure(rc, QString());
        m_readFailureSeen = true;
        return std::nullopt;
    }
    return values;
}

bool SqliteKeyTree::writeValue(const QString& path, const QString& name, const RegistryValue& value)
{
    if (!ensureOpen() || refuseWriteWhenReadOnly())
        return false;
    if (m_transactionDepth > 0 && m_transactionDoomed)
        return false; // lastError() keeps the reason of the write that failed
    const QString key = normalizedPath(path);
    if (key.isEmpty()) {
        m_error = QStringLiteral("Values cannot be stored above the application key.");
        return false;
    }
    SqliteStatement& st = m_statements->writeValue;
    // One statement for the common case of an existing key; a missing key is created and the
    // statement run again.
    if (const int rc =
            st.prepare(m_db, "INSERT INTO vals(key, name, type, data) "
                             "SELECT id, ?2, ?3, ?4 FROM keys WHERE path = ?1 "
                             "ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
        rc != SQLITE_OK) {
        recordFailure(rc, QString());
        return false;
    }
    // When the key is missing, the first run's SELECT finds no row and inserts nothing;
    // createKey() then adds the key, and the second run stores the value.
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            SqliteStatementUse use(st);
            st.bind(1, key);
            st.bind(2, name);
            st.bind(3, static_cast<qint64>(value.type));
            if (value.type == RegInteger)
                st.bind(4, static_cast<qint64>(value.number));
            else if (RegistryValue::isTextType(value.type))
                st.bind(4, value.text);
            else
                st.bindBlob(4, value.bytes);
            if (const int rc = st.step(); rc != SQLITE_DONE) {
                recordFailure(rc, QString());
                return false;
            }
        }
        // The upsert counts as a change whether it inserted or updated, so any stored value shows
        // here.
        if (sqlite3_changes(m_db) > 0)
            return true;
        if (attempt == 0 && !createKey(key))
            return false;
    }
    // Reached only when the key still had no row after createKey() succeeded.
    m_error = QStringLiteral("The value %1 could not be stored.").arg(name);
    return false;
}

void SqliteKeyTree::beginReading()
{
    // Only the outermost call opens a snapshot, and never inside a write group or a transaction
    // that is already open. The depth is counted even when no snapshot opens, so endReading()
    // stays balanced.
    if (m_readingDepth++ > 0 || m_transactionDepth > 0 || !ensureOpen() || !sqlite3_get_autocommit(m_db))
        return;
    // DEFERRED takes no lock until the first read, which then fixes the snapshot that every read
    // of the run sees.
    m_readingOpen = sqlite3_exec(m_db, "BEGIN DEFERRED", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteKeyTree::endReading()
{
    // Only the call that brings the depth back to zero commits, and only when a snapshot was
    // really opened.
    if (m_readingDepth == 0 || --m_readingDepth > 0 || !m_readingOpen)
        return;
    m_readingOpen = false;
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

bool SqliteKeyTree::beginTransaction()
{
    // A nested begin starts nothing; it reports whether the outer group can still succeed.
    if (m_transactionDepth++ > 0)
        return !m_transactionDoomed;
    m_transactionDoomed = false;
    if (m_readingOpen) {
        // A write group inside a run of reads: the reads give up their snapshot.
        m_readingOpen = false;
        if (m_db && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // IMMEDIATE takes the write lock now, so no statement of the group can meet a lock later.
    if (!ensureOpen() || refuseWriteWhenReadOnly() || !execute("BEGIN IMMEDIATE")) {
        // A failed begin still counts in the depth, so the caller's commit or rollback stays
        // paired and ends the group.
        m_transactionDoomed = true;
        return false;
    }
    return true;
}

bool SqliteKeyTree::commitTransaction()
{
    if (m_transactionDepth == 0)
        return false;
    // Inner commits only count down; the outermost one decides.
    if (--m_transactionDepth > 0)
        return !m_transactionDoomed;
    const bool doomed = m_transactionDoomed;
    m_transactionDoomed = false;
    if (!m_db)
        return false;
    // A doomed group is rolled back instead of committed, and the error of the step that doomed it
    // stays in m_error.
    if (!doomed && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (!doomed)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    // A failed COMMIT can leave the transaction open, so it is rolled back rather than left for
    // the next group.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void SqliteKeyTree::rollbackTransaction()
{
    if (m_transactionDepth == 0)
        return;
    // An inner rollback dooms the outer group, so the outermost commit rolls everything back as
    // well.
    m_transactionDoomed = true;
    if (--m_transactionDepth > 0)
        return;
    // Cleared at the outermost level so that the next group starts undoomed.
    m_transactionDoomed = false;
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
