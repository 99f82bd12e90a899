/*
 * Wraps a libzip archive handle and turns each libzip failure into a ZipError carrying a readable
 * reason. create or openReadOnly comes first; every other member reaches the handle through
 * archive(), which throws when none is open. Added files are copied into memory at once, and
 * nothing reaches the disk until close() finishes the archive, while discard() drops it. Reading
 * checks an entry's size against a limit before and during decompression, and extract writes only
 * the entry's bare file name into the target folder.
 */
#include "ZipArchive.h"

#include "AtomicFile.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

ZipError::ZipError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

ZipArchive::~ZipArchive()
{
    // An archive still open when the object goes is finished, as the component promises.
    if (m_zip && zip_close(m_zip) != 0)
        zip_discard(m_zip);
}

zip* ZipArchive::archive() const
{
    if (!m_zip)
        throw ZipError(QStringLiteral("No archive is open."));
    return m_zip;
}

void ZipArchive::fail(const QString& what) const
{
    // zip_strerror gives the last error recorded on this archive; without an open archive only the
    // caller's text is thrown.
    const QString reason = m_zip ? QString::fromUtf8(zip_strerror(m_zip)) : QString();
    throw ZipError(reason.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, reason));
}

void ZipArchive::create(const QString& path)
{
    // An archive already open is finished first; if that throws, no new one is opened.
    if (m_zip)
        close();
    int error = 0;
    // ZIP_TRUNCATE treats an existing file as empty, so entries of an older archive are not kept.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip) {
        zip_error_t reason;
        // zip_open reports failure only as a code, so a zip_error_t is built from it to get the
        // text.
        zip_error_init_with_code(&reason, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw ZipError(QStringLiteral("%1 cannot be created: %2").arg(QDir::toNativeSeparators(path), text));
    }
    m_path = path;
}

void ZipArchive::openReadOnly(const QString& path)
{
    if (m_zip)
        close();
    int error = 0;
    // ZIP_CHECKCONS has libzip run extra consistency checks, so a damaged archive fails here
    // rather than part way through reading.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!m_zip) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw ZipError(QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), text));
    }
    m_path = path;
}

void ZipArchive::setComment(const QString& comment)
{
    const QByteArray bytes = comment.toUtf8();
    if (zip_set_archive_comment(archive(), bytes.constData(), static_cast<zip_uint16_t>(bytes.size())) != 0)
        fail(QStringLiteral("The archive's comment cannot be set"));
}

QString ZipArchive::comment() const
{
    int length = 0;
    // ZIP_FL_ENC_RAW returns the stored bytes unconverted; they are read as UTF-8, as setComment
    // writes them.
    const char* text = zip_get_archive_comment(archive(), &length, ZIP_FL_ENC_RAW);
    return text ? QString::fromUtf8(text, length) : QString();
}

void ZipArchive::setRootFolder(const QString& folder)
{
    m_root = folder;
}

void ZipArchive::addFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ZipError(QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > MaxEntrySize)
        throw ZipError(QStringLiteral("%1 is too large for a settings archive.").arg(QDir::toNativeSeparators(path)));
    const QByteArray content = file.readAll();
    // The bytes are handed over now: libzip reads its sources only when the archive is finished,
    // by which time the file may be gone (the settings file is deleted right after it is added).
    void* copy = std::malloc(static_cast<size_t>(content.size()) + 1);
    if (!copy)
        throw ZipError(QStringLiteral("Out of memory."));
    std::memcpy(copy, content.constData(), static_cast<size_t>(content.size()));
    // The final 1 hands the malloc'ed copy to libzip, which frees it with the source; only when no
    // source is made is it freed here.
    zip_source_t* source = zip_source_buffer(archive(), copy, static_cast<zip_uint64_t>(content.size()), 1);
    if (!source) {
        std::free(copy);
        fail(QStringLiteral("%1 cannot be added").arg(QDir::toNativeSeparators(path)));
    }
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    // ZIP_FL_OVERWRITE replaces an entry of the same name, so adding a file twice leaves one
    // entry; on failure the source still belongs to this code and is freed.
    const zip_int64_t index = zip_file_add(archive(), name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("%1 cannot be added").arg(QDir::toNativeSeparators(path)));
    }
    // The entry keeps the file's time, so a restored template is as old as the one backed up.
    struct stat info {};
    // The time comes from the same open file whose bytes were copied; if fstat fails the entry
    // keeps libzip's default time.
    if (::fstat(file.handle(), &info) == 0)
        zip_file_set_mtime(archive(), static_cast<zip_uint64_t>(index), info.st_mtim.tv_sec, 0);
}

void ZipArchive::addFiles(const QString& folder, const QString& wildcard)
{
    QDir dir(folder);
    dir.setNameFilters({wildcard});
    // QDir matches name filters without regard to case unless told otherwise.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    dir.setSorting(QDir::Unsorted);
    for (const QFileInfo& file : dir.entryInfoList())
        addFile(file.filePath());
}

int ZipArchive::entryCount() const
{
    const zip_int64_t count = zip_get_num_entries(archive(), 0);
    if (count < 0)
        fail(QStringLiteral("The archive's entries cannot be counted"));
    // Counts above INT_MAX are clamped, so int indexes stay in range.
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

QString ZipArchive::entryName(int index) const
{
    const char* name = zip_get_name(archive(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    if (!name)
        fail(QStringLiteral("Entry %1 has no name").arg(index));
    // "templates/a.xml" becomes "templates\a.xml"; plainFileName accepts either separator.
    return QString::fromUtf8(name).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

quint64 ZipArchive::entrySize(int index) const
{
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive(), static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        fail(QStringLiteral("Entry %1 cannot be examined").arg(index));
    return info.size;
}

QByteArray ZipArchive::read(int index, qint64 limit) const
{
    // An entry whose stated size is over the limit is refused without being opened.
    if (entrySize(index) > static_cast<quint64>(limit))
        throw ZipError(QStringLiteral("Entry %1 is too large.").arg(index));
    zip_file_t* file = zip_fopen_index(archive(), static_cast<zip_uint64_t>(index), 0);
    if (!file)
        fail(QStringLiteral("Entry %1 cannot be read").arg(index));
    QByteArray content;
    char buffer[64 * 1024];
    zip_int64_t got = 0;
    // The stored size is only a claim: reading stops at the limit whatever it says.
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) {
        // With limit 100 and 96 bytes read, a chunk of 8 gives 104, so reading stops before
        // appending it.
        if (content.size() + got > limit) {
            zip_fclose(file);
            throw ZipError(QStringLiteral("Entry %1 is too large.").arg(index));
        }
        content.append(buffer, static_cast<qsizetype>(got));
    }
    // got is 0 at the end of the data and negative on a read error; the file is closed either way
    // before failing.
    const bool failed = got < 0;
    zip_fclose(file);
    if (failed)
        fail(QStringLiteral("Entry %1 cannot be read").arg(index));
    return content;
}

qint64 ZipArchive::entryTime(int index) const
{
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive(), static_cast<zip_uint64_t>(index), 0, &info) == 0 && (info.valid & ZIP_STAT_MTIME))
        return static_cast<qint64>(info.mtime);
    // 0 means no time is known, and extract then leaves the file's time alone.
    return 0;
}

QString ZipArchive::plainFileName(const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last component is kept: "../x/a.xml" gives "a.xml", so an entry cannot place a file
    // outside the folder; an empty, "." or ".." result names no file.
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString ZipArchive::extract(int index, const QString& folder) const
{
    const QString name = plainFileName(entryName(index));
    if (name.isEmpty())
        throw ZipError(QStringLiteral("Entry %1 names no file.").arg(index));
    const QByteArray content = read(index, MaxEntrySize);
    const QString target = QDir(folder).filePath(name);
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isWritable())
        QFile::setPermissions(target, existing.permissions() | QFileDevice::WriteOwner);
    const AtomicWriteResult written = writeFileAtomically(target, content);
    if (!written.ok())
        throw ZipError(QStringLiteral("%1 cannot be written: %2")
                           .arg(QDir::toNativeSeparators(target), systemErrorText(written.errorNumber)));
    // The file takes the entry's time, so the default templates are refreshed over an old copy.
    if (const qint64 time = entryTime(index)) {
        // UTIME_OMIT leaves the access time as it is; only the modification time is set, in whole
        // seconds.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time), 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0);
    }
    return target;
}

void ZipArchive::close()
{
    if (!m_zip)
        return;
    zip* z = m_zip;
    // The reason is read before zip_discard frees the handle, and m_zip is cleared before throwing
    // so the destructor does not close it again.
    if (zip_close(z) != 0) {
        const QString reason = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        m_zip = nullptr;
        throw ZipError(QStringLiteral("%1 cannot be finished: %2").arg(QDir::toNativeSeparators(m_path), reason));
    }
    m_zip = nullptr;
}

void ZipArchive::discard()
{
    // Pending changes are dropped; with nothing open only the pointer is cleared.
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}
