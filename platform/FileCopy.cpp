/*
 * Copies a regular file through a temporary file beside the target. The temporary is created with
 * owner-only access, filled, given the source's permission bits and times, flushed, and then
 * renamed over the target, so the target is either untouched or the whole copy. FileDescriptor
 * closes whatever an early return leaves open. makeFolderPath creates each folder of a path in
 * turn, from the top down.
 */
#include "FileCopy.h"

#include "Temporaries.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failing close can be reported.
    int close()
    {
        const int result = ::close(m_fd);
        // Marking it closed keeps the destructor from closing the same number a second time.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

int copyContent(int from, int to)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // write may take fewer bytes than offered, so the rest is written until the whole piece is
        // out; EINTR retries the same write.
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += written;
        }
    }
}

} // namespace

int copyFileKeepingAttributes(const QString& source, const QString& target)
{
    FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return errno;
    struct stat attributes {};
    if (::fstat(in.get(), &attributes) != 0)
        return errno;
    // A folder, device or FIFO is refused with EINVAL.
    if (!S_ISREG(attributes.st_mode))
        return EINVAL;

    Temporaries::removeStaleBeside(target);
    const QByteArray temporary = QFile::encodeName(Temporaries::siblingName(target));
    // O_EXCL fails with EEXIST when the name is taken, and there is only one attempt; 0600 keeps
    // others from reading the copy before fchmod sets the source's bits.
    FileDescriptor out(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return errno;
    int error = copyContent(in.get(), out.get());
    const struct timespec times[2] = {attributes.st_atim, attributes.st_mtim};
    if (!error && ::fchmod(out.get(), attributes.st_mode & 07777) != 0)
        error = errno;
    if (!error && ::futimens(out.get(), times) != 0)
        error = errno;
    // The data is flushed before the rename, so the name never leads to a copy whose data is not
    // yet on disk.
    if (!error && ::fsync(out.get()) != 0)
        error = errno;
    if (out.close() != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    // On any failure the temporary is removed and the target stays as it was.
    if (error)
        ::unlink(temporary.constData());
    return error;
}

int makeFolderPath(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Starting the search at 1 skips a leading slash: "/a/b" makes "/a" then "/a/b", and "a/b"
    // makes "a" then "a/b".
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            break;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno;
    // EEXIST was accepted for any kind of file, so the full path is checked to be a folder.
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}
