#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct zip;

// A failure of the ZIP component: the archive cannot be made, read, added to or extracted from.
class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A ZIP archive (on libzip) with the operations a settings backup needs. Every failure throws
// ZipError. Files are stored under their bare file names, compressed with deflate.
class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // A new archive at `path`, replacing a file that is there when the archive is finished.
    void create(const QString& path);
    // An existing archive, for reading only.
    void openReadOnly(const QString& path);

    void setComment(const QString& comment);
    // The archive's comment; empty when it has none.
    QString comment() const;

    // Names of added files are made relative to this folder; as nothing below it is added, that
    // is always the bare file name.
    void setRootFolder(const QString& folder);
    // Adds one file, stored under its bare file name. Larger files than MaxEntrySize are refused.
    void addFile(const QString& path);
    // Adds every file directly in `folder` whose name matches `wildcard` without regard to case,
    // in the order the folder lists them; subfolders are not searched.
    void addFiles(const QString& folder, const QString& wildcard);

    int entryCount() const;
    // The stored name of an entry, with "/" turned into "\".
    QString entryName(int index) const;
    // The size of an entry once extracted.
    quint64 entrySize(int index) const;
    // When the entry's file was last changed, as the archive recorded it; 0 when it did not.
    qint64 entryTime(int index) const;
    // The entry's content, its checksum checked; more than `limit` bytes is refused.
    QByteArray read(int index, qint64 limit) const;
    // The file name an entry is extracted under: its stored name without any folder part; empty
    // when nothing is left that names a file ("", ".", "..").
    static QString plainFileName(const QString& entryName);
    // Extracts the entry into `folder` under its plain file name, replacing a file of that name
    // (also a read-only one) only once the whole entry has been written; returns the file's path.
    QString extract(int index, const QString& folder) const;

    // Finishes the archive (a created one gets its directory written) and closes it. Closing an
    // archive that failed part-way keeps what was added before the failure.
    void close();
    // Drops a created archive without writing anything.
    void discard();

    // Nothing larger is added or extracted: no template or profile comes near it.
    static constexpr qint64 MaxEntrySize = 64 * 1024 * 1024;

private:
    zip* archive() const;
    [[noreturn]] void fail(const QString& what) const;

    zip* m_zip = nullptr;
    QString m_path;
    QString m_root;
};
