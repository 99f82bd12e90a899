#include "AtomicFile.h"

#include "Temporaries.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

bool isProtected(const struct stat& info)
{
    // Root may write anything, so the permission bits are what say "read-only" here.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A reader that goes away early must give the writer an error (EPIPE), not end the program with
// SIGPIPE: the window that saved to a FIFO would vanish. Holds the signal back on this thread
// while it lives and swallows one it caused.
class BrokenPipeAsError {
public:
    BrokenPipeAsError()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        m_wasPending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~BrokenPipeAsError()
    {
        sigset_t pending;
        if (!m_wasPending && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    BrokenPipeAsError(const BrokenPipeAsError&) = delete;
    BrokenPipeAsError& operator=(const BrokenPipeAsError&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

enum class DirectWrite { Written, Failed, BecameRegularFile };

// A character device or a FIFO takes the bytes as they come: there is nothing to replace, and a
// new file in its place would leave its reader (or the system's /dev/null) without them.
DirectWrite writeInPlace(const QByteArray& path, const QByteArray& bytes, int& error)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return DirectWrite::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        // It was swapped for a file between the look and the open: that one is replaced whole.
        ::close(fd);
        return DirectWrite::BecameRegularFile;
    }
    {
        const BrokenPipeAsError guard;
        error = writeAll(fd, bytes);
    }
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return error ? DirectWrite::Failed : DirectWrite::Written;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The kernel's rule for links in shared folders such as /tmp (fs.protected_symlinks): a link in a
// sticky folder that everyone may write is followed only for its owner, or when the folder's owner
// made it. Links followed by hand must keep that rule by hand, or another user's link there could
// send a write into this user's files.
bool mayFollow(const struct stat& link, const QByteArray& path)
{
    struct stat folder {};
    if (::stat(folderOf(path).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The file a chain of symbolic links at `path` ends in (`path` itself when it is no link), in a
// folder without links or "..", so that the new file is made beside the real one and renamed onto
// it. The end of the chain need not exist yet. Nothing, with `error` set, when it cannot be found.
std::optional<QByteArray> endOfLinks(QByteArray path, int& error)
{
    constexpr int kMaxLinks = 40; // as the kernel allows
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            char real[PATH_MAX];
            if (!::realpath(folderOf(path).constData(), real)) {
                error = errno;
                return std::nullopt;
            }
            const QByteArray folder(real);
            const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
            return (folder.endsWith('/') ? folder : folder + '/') + name;
        }
        if (!mayFollow(info, path)) {
            error = EACCES;
            return std::nullopt;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    error = ELOOP;
    return std::nullopt;
}

AtomicWriteResult replaceWhole(const QByteArray& target, const struct stat* existing, const QByteArray& bytes)
{
    const QString targetName = QFile::decodeName(target);
    // What a killed earlier write of this file left beside it goes first.
    Temporaries::removeStaleBeside(targetName);
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(Temporaries::siblingName(targetName));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return {AtomicWriteResult::WriteFailed, errno};
    }
    if (fd < 0)
        return {AtomicWriteResult::WriteFailed, EEXIST};

    int error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (existing && !error)
        ::fchmod(fd, existing->st_mode & 07777);
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (!error)
        return {};
    ::unlink(temporary.constData());
    return {AtomicWriteResult::WriteFailed, error};
}

} // namespace

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QByteArray named = QFile::encodeName(path);
    struct stat existing {};
    bool exists = ::stat(named.constData(), &existing) == 0;
    // Only a missing file (or a link to one) is made; what the kernel refuses to look at (a link
    // it will not follow, a folder that cannot be searched) is refused here too.
    if (!exists && errno != ENOENT)
        return {AtomicWriteResult::WriteFailed, errno};
    if (exists && isProtected(existing))
        return {AtomicWriteResult::ExistingFileProtected, EACCES};
    if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
        int error = 0;
        const DirectWrite written = writeInPlace(named, bytes, error);
        if (written != DirectWrite::BecameRegularFile)
            return written == DirectWrite::Written ? AtomicWriteResult{}
                                                   : AtomicWriteResult{AtomicWriteResult::WriteFailed, error};
        exists = ::stat(named.constData(), &existing) == 0;
        if (exists && isProtected(existing))
            return {AtomicWriteResult::ExistingFileProtected, EACCES};
    }
    // A folder, a disk, a socket: nothing a document can stand in for.
    if (exists && !S_ISREG(existing.st_mode))
        return {AtomicWriteResult::WriteFailed, S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP};

    int error = 0;
    const std::optional<QByteArray> target = endOfLinks(named, error);
    if (!target)
        return {AtomicWriteResult::WriteFailed, error};
    return replaceWhole(*target, exists ? &existing : nullptr, bytes);
}
