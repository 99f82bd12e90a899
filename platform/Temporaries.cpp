/*
 * Removes temporaries left by processes that have ended. Files and work folders carry their
 * maker's id in the name, and processHasEnded decides from that id. For names that cannot carry an
 * id, every live run holds a shared lock on one marker file, and removeIfAlone acts only when it
 * can take that lock exclusively. siblingName builds the names that parseTemporaryName takes
 * apart, so the two formats must change together.
 */
#include "Temporaries.h"

#include "KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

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
    // Zero, negative and this process's own id count as alive, so a parse yielding 0 or a file
    // this run made is never removed.
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    // EPERM: the process exists but belongs to someone else.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString Temporaries::siblingName(const QString& target)
{
    const QFileInfo info(target);
    // Base 36 gives lowercase letters and digits, which is exactly what isBase36 accepts when the
    // name is read back.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.') +
           QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
}

namespace {

struct TemporaryName {
    QString target;
    qint64 pid = 0;
};

bool allOf(QStringView text, bool (*belongs)(char16_t))
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [belongs](QChar c) { return belongs(c.unicode()); });
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isBase36(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z');
}

bool isLibrarySuffix(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Takes ".<target>.<pid>.<random>.tmp" (and ".tmp.XXXXXX" as a library leaves it) apart by hand:
// a pattern would stumble over targets named with brackets, and "." does not match a line break.
std::optional<TemporaryName> parseTemporaryName(QStringView name)
{
    const QStringView tmp = QStringView(u".tmp");
    // For ".data.db.42.k3.tmp.aB9xYz" the seventh character from the end is a dot, the part before
    // it ends in ".tmp" and the last six are letters or digits, so the suffix is dropped and
    // parsing continues on ".data.db.42.k3.tmp".
    if (name.size() > 7 && name.at(name.size() - 7) == u'.' && name.chopped(7).endsWith(tmp) &&
        allOf(name.last(6), isLibrarySuffix))
        name.chop(7);
    if (!name.startsWith(u'.') || !name.endsWith(tmp))
        return std::nullopt;
    // This leaves "data.db.42.k3": the last dot splits off the random part, the one before it the
    // pid, giving target "data.db" and pid 42.
    name = name.sliced(1).chopped(tmp.size());
    const qsizetype randomDot = name.lastIndexOf(u'.');
    if (randomDot < 0 || !allOf(name.sliced(randomDot + 1), isBase36))
        return std::nullopt;
    name.truncate(randomDot);
    const qsizetype pidDot = name.lastIndexOf(u'.');
    const QStringView pid = pidDot < 0 ? QStringView() : name.sliced(pidDot + 1);
    // pidDot < 1 also rejects an empty target: "..42.k3.tmp" leaves ".42", whose dot is at 0.
    if (pidDot < 1 || !allOf(pid, isDigit))
        return std::nullopt;
    return TemporaryName{name.first(pidDot).toString(), pid.toLongLong()};
}

void removeStaleIn(const QString& folder, const QString& targetName)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<TemporaryName> temporary = parseTemporaryName(name);
        // An empty targetName admits every parsable temporary in the folder.
        if (!temporary || (!targetName.isEmpty() && temporary->target != targetName))
            continue;
        if (processHasEnded(temporary->pid))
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
    // Stays -1 until joinRunningPrograms succeeds, and is not closed afterwards, so the shared
    // lock lasts until the process ends.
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
    // When the lock cannot be taken, -1 is restored, so removeIfAlone does nothing for a run that
    // is not counted.
    if (marker >= 0 && ::flock(marker, LOCK_SH) != 0) {
        ::close(marker);
        marker = -1;
    }
}

void Temporaries::removeIfAlone(const QString& folder, const QString& pattern)
{
    const int marker = runningMarker();
    // Converting to an exclusive lock without blocking fails while any other run holds its shared
    // lock; after removing, the lock goes back to shared so later runs can join.
    if (marker < 0 || ::flock(marker, LOCK_EX | LOCK_NB) != 0)
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        QFile::remove(dir.filePath(name));
    ::flock(marker, LOCK_SH);
}

QString Temporaries::workFolderTemplate(const QString& folder)
{
    // For pid 1234 in /tmp this gives "/tmp/marshfield-work-1234-XXXXXX"; QTemporaryDir fills the
    // six Xs, the six-character tail the pattern below expects.
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(kWorkFolderPrefix) +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

void Temporaries::removeStaleWorkFolders(const QString& folder)
{
    // The wildcard listing only narrows the search; this pattern checks the whole name and
    // captures the pid.
    static const QRegularExpression pattern(QStringLiteral(R"(^marshfield-work-(\d+)-[A-Za-z0-9]{6}$)"));
    QDir temporary(folder.isEmpty() ? QDir::tempPath() : folder);
    for (const QString& name : temporary.entryList({kWorkFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && processHasEnded(match.captured(1).toLongLong()))
            QDir(temporary.filePath(name)).removeRecursively();
    }
}
