#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

// A prepared statement that is kept for reuse: prepare once, then bind, step and reset.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement() { sqlite3_finalize(m_stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Prepares on first use; returns the SQLite result code.
    int prepare(sqlite3* db, const char* sql)
    {
        if (m_stmt)
            return SQLITE_OK;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    }

    void bind(int index, const QString& text)
    {
        sqlite3_bind_text16(m_stmt, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 number) { sqlite3_bind_int64(m_stmt, index, number); }
    void bindBlob(int index, const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            sqlite3_bind_zeroblob(m_stmt, index, 0);
        else
            sqlite3_bind_blob(m_stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    void bindNull(int index) { sqlite3_bind_null(m_stmt, index); }

    int step() { return sqlite3_step(m_stmt); }

    QString columnText(int column) const
    {
        const void* data = sqlite3_column_text16(m_stmt, column);
        const int bytes = sqlite3_column_bytes16(m_stmt, column);
        return QString(static_cast<const QChar*>(data), bytes / 2);
    }
    qint64 columnInt(int column) const { return sqlite3_column_int64(m_stmt, column); }
    QByteArray columnBlob(int column) const
    {
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int bytes = sqlite3_column_bytes(m_stmt, column);
        return QByteArray(static_cast<const char*>(data), bytes);
    }

    // Ready for the next use; bindings are cleared so no stale value leaks into it.
    void reset()
    {
        if (!m_stmt)
            return;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Resets a statement when the scope that used it ends, however it ends.
class SqliteStatementUse {
public:
    explicit SqliteStatementUse(SqliteStatement& statement)
        : m_statement(statement)
    {}
    ~SqliteStatementUse() { m_statement.reset(); }
    SqliteStatementUse(const SqliteStatementUse&) = delete;
    SqliteStatementUse& operator=(const SqliteStatementUse&) = delete;

private:
    SqliteStatement& m_statement;
};
