#include "Temporaries.h"

#include "KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QString kWorkFolderPrefix = QStringLiteral("marshfield-work-");

bool processHasEnded(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    // EPERM: the process exists but belongs to someone else.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString Temporaries::siblingName(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.') +
           QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
}

namespace {

void removeStaleIn(const QString& folder, const QString& targetName)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\.(.+)\.(\d+)\.[0-9a-z]+\.tmp(\.[A-Za-z0-9]{6})?$)"));
    const QDir dir(folder);
    const QString filter =
        targetName.isEmpty() ? QStringLiteral(".*.tmp*") : QLatin1Char('.') + targetName + QStringLiteral(".*.tmp*");
    for (const QString& name : dir.entryList({filter}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || (!targetName.isEmpty() && match.captured(1) != targetName))
            continue;
        if (processHasEnded(match.captured(2).toLongLong()))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

void Temporaries::removeStale(const QString& folder)
{
    removeStaleIn(folder, QString());
}

void Temporaries::removeStaleBeside(const QString& target)
{
    const QFileInfo info(target);
    removeStaleIn(info.absolutePath(), info.fileName());
}

namespace {

// Held shared by every running program, for its whole life; the kernel lets go of it when a
// process ends however it ends.
int& runningMarker()
{
    static int descriptor = -1;
    return descriptor;
}

} // namespace

void Temporaries::joinRunningPrograms()
{
    int& marker = runningMarker();
    if (marker >= 0)
        return;
    const QByteArray path =
        QFile::encodeName(KnownFolders::runtimeFolder() + QStringLiteral("/marshfield-running.lock"));
    marker = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (marker >= 0 && ::flock(marker, LOCK_SH) != 0) {
        ::close(marker);
        marker = -1;
    }
}

void Temporaries::removeIfAlone(const QString& folder, const QString& pattern)
{
    const int marker = runningMarker();
    if (marker < 0 || ::flock(marker, LOCK_EX | LOCK_NB) != 0)
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        QFile::remove(dir.filePath(name));
    ::flock(marker, LOCK_SH);
}

QString Temporaries::workFolderTemplate()
{
    return QDir::tempPath() + QLatin1Char('/') + kWorkFolderPrefix +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

void Temporaries::removeStaleWorkFolders()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^marshfield-work-(\d+)-[A-Za-z0-9]{6}$)"));
    QDir temporary(QDir::tempPath());
    for (const QString& name : temporary.entryList({kWorkFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && processHasEnded(match.captured(1).toLongLong()))
            QDir(temporary.filePath(name)).removeRecursively();
    }
}
