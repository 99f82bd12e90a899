#pragma once

#include "KeyTree.h"

#include <QElapsedTimer>

#include <memory>
#include <optional>

struct sqlite3;
class SqliteStatement;

// The user tree: a KeyTree kept in one SQLite database file (WAL journal, text stored as UTF-16
// so any name or text round-trips exactly).
//
// The file is opened on first use. A file that is not a database, or is damaged, is never
// written to: every operation on it fails, so the user's data stays as it was. A file that can
// only be read is opened for reading. A locked file or
// a folder that cannot be created is retried later, after a short pause so that a burst of reads
// does not wait for the lock again and again.
class SqliteKeyTree final : public KeyTree {
public:
    explicit SqliteKeyTree(QString file);
    ~SqliteKeyTree() override;
    SqliteKeyTree(const SqliteKeyTree&) = delete;
    SqliteKeyTree& operator=(const SqliteKeyTree&) = delete;

    const QString& filePath() const { return m_file; }
    // How long a statement waits for another process's lock before it fails.
    void setBusyTimeout(int milliseconds);
    // Opens the file when it is not open yet; false when it cannot be used now.
    bool isAvailable();
    // Whether the open file can only be read (it lies on a read-only file system or in a folder
    // the user cannot write to): reads work, writes fail.
    bool isReadOnly() const { return m_readOnly; }

    bool keyExists(const QString& path) override;
    bool createKey(const QString& path) override;
    bool deleteKey(const QString& path) override;
    std::optional<QStringList> subKeys(const QString& path) override;
    std::optional<ValueList> values(const QString& path) override;
    std::optional<RegistryValue> readValue(const QString& path, const QString& name) override;
    // Every value of a key at once; nothing when the key is missing or cannot be read.
    std::optional<std::vector<std::pair<QString, RegistryValue>>> readValues(const QString& path);
    bool writeValue(const QString& path, const QString& name, const RegistryValue& value) override;
    QString lastError() const override { return m_error; }
    // Whether a read has failed (as opposed to finding nothing) since this tree was made: what
    // the program showed may then be defaults rather than the user's data.
    bool readFailureSeen() const { return m_readFailureSeen; }
    // SQLite's count of changes that other connections (other programs) committed to the file,
    // as this connection sees it; nothing when the file cannot be opened.
    std::optional<qint64> dataVersion();

    // Keeps one read snapshot for a run of reads, so loading a whole rota takes the file's lock
    // once instead of once per value. Nests with itself; inside a write group it does nothing.
    void beginReading();
    void endReading();

    // Groups writes into one transaction. Groups nest; only the outermost one reaches the file,
    // and a failed or abandoned inner group makes the outer commit roll everything back.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();
    // A write of the current group failed before it reached the tree: the group must not commit.
    void markTransactionFailed()
    {
        if (m_transactionDepth > 0)
            m_transactionDoomed = true;
    }

private:
    struct Statements;
    RegistryValue valueOf(SqliteStatement& st, int typeColumn);

    bool ensureOpen();
    bool openWritable();
    bool openReadOnly();
    // The file exists but this user cannot change it or create files beside it.
    bool cannotWriteHere() const;
    bool ensureSchema();
    // True (with the reason in lastError()) when the file is open for reading only.
    bool refuseWriteWhenReadOnly();
    void close();
    bool execute(const char* sql);
    void recordFailure(int resultCode, const QString& context);
    std::optional<qint64> keyId(const QString& normalizedPath);

    QString m_file;
    QString m_error;
    sqlite3* m_db = nullptr;
    std::unique_ptr<Statements> m_statements;
    int m_busyTimeoutMs = 1000;
    bool m_unusable = false;
    bool m_readOnly = false;
    bool m_readFailureSeen = false;
    QElapsedTimer m_sinceTransientFailure;
    int m_transactionDepth = 0;
    int m_readingDepth = 0;
    bool m_readingOpen = false;
    bool m_transactionDoomed = false;
};
