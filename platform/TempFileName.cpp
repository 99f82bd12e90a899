/*
 * Picks a name for a new file by trying up to 65535 hexadecimal numbers from a random start,
 * skipping names that exist and claiming each candidate by exclusively creating its ".tmp" twin,
 * which is removed at once.
 */
#include "TempFileName.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString MakeTempFilePath(const QString& folder, const QString& prefix, const QString& extension)
{
    constexpr quint32 kNumbers = 0xFFFF;
    const quint32 first = QRandomGenerator::global()->bounded(kNumbers);
    for (quint32 i = 0; i < kNumbers; ++i) {
        // The number runs 1 to FFFF and wraps: with first 0xFFFE, i 0 gives FFFF and i 1 gives 1.
        const QString stem = folder + prefix + QString::number((first + i) % kNumbers + 1, 16).toUpper();
        const QString result = stem + QLatin1Char('.') + extension;
        if (QFile::exists(result))
            continue;
        const QByteArray reserved = QFile::encodeName(stem + QStringLiteral(".tmp"));
        const int fd = ::open(reserved.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return QString(); // the folder cannot take a file at all
        }
        ::close(fd);
        ::unlink(reserved.constData());
        return result;
    }
    return QString();
}
