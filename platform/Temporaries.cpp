#include "Temporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <signal.h>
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

void Temporaries::removeStale(const QString& folder, const QString& targetName)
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
