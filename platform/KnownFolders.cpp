/*
 * Resolves the XDG base directories from the environment on each call, using the XDG defaults when
 * a variable is unset, empty or relative. The runtime folder is also checked for whether files can
 * be created in it, and the program data folder is derived from the executable's folder.
 */
#include "KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Empty when the variable is unset or relative, so callers test isEmpty() to pick their default.
QString absoluteFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// Relative entries are dropped one by one, and the fallback is used only when no absolute entry
// remains: "rel:/opt/x" gives just "/opt/x", while "rel" alone gives the fallback.
QStringList absoluteListFromEnvironment(const char* name, const QStringList& fallback)
{
    QStringList dirs;
    for (const QString& dir : qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(QDir::cleanPath(dir));
    }
    return dirs.isEmpty() ? fallback : dirs;
}

// Needs write and search permission for this user and a file system not mounted read-only; a
// failed statvfs counts as unusable.
bool canCreateFilesIn(const QString& dir)
{
    const QByteArray path = QFile::encodeName(dir);
    struct statvfs fs {};
    if (::access(path.constData(), W_OK | X_OK) != 0 || ::statvfs(path.constData(), &fs) != 0)
        return false;
    return (fs.f_flag & ST_RDONLY) == 0;
}

} // namespace

namespace KnownFolders {

QString homeFolder()
{
    return QDir::homePath();
}

QString configHome()
{
    const QString dir = absoluteFromEnvironment("XDG_CONFIG_HOME");
    return dir.isEmpty() ? homeFolder() + QStringLiteral("/.config") : dir;
}

QStringList configDirs()
{
    return absoluteListFromEnvironment("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

QString dataHome()
{
    const QString dir = absoluteFromEnvironment("XDG_DATA_HOME");
    return dir.isEmpty() ? homeFolder() + QStringLiteral("/.local/share") : dir;
}

QStringList dataDirs()
{
    return absoluteListFromEnvironment("XDG_DATA_DIRS",
                                       {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

QString runtimeFolder()
{
    // A runtime folder where nothing can be created (read-only, or not ours) would silently
    // disable the locks and the instance channel, so the private fallback takes its place.
    const QString dir = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && canCreateFilesIn(dir))
        return dir;
    // The user id keeps users who share one temporary folder apart; owner-only permissions are set
    // even when the folder already existed.
    const QString fallback = QDir::tempPath() + QStringLiteral("/marshfield-") + QString::number(getuid());
    QDir().mkpath(fallback);
    QFile::setPermissions(fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return fallback;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the canonical target of /proc/self/exe with its last
    // component cut off gives the folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString programDataFolder()
{
    return QDir::cleanPath(executableFolder() + QStringLiteral("/../share/Marshfield")) + QLatin1Char('/');
}

} // namespace KnownFolders
