/*
 * Implements the per-user named lock as an flock on a lock file that the constructor opens once in
 * the runtime folder. m_locked records whether this object holds the lock, so repeated tryLock()
 * or lock() calls do not call flock again.
 */
#include "NamedLock.h"

#include "KnownFolders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString NamedLock::filePath(const QString& name)
{
    return KnownFolders::runtimeFolder() + QLatin1Char('/') + name + QStringLiteral(".lock");
}

NamedLock::NamedLock(const QString& name)
{
    m_fd = ::open(QFile::encodeName(filePath(name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

NamedLock::~NamedLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock too
}

bool NamedLock::tryLock()
{
    if (m_fd < 0)
        return false;
    if (!m_locked)
        m_locked = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    return m_locked;
}

bool NamedLock::lock()
{
    if (m_fd < 0)
        return false;
    while (!m_locked) {
        // A wait cut short by a signal is retried; any other error gives up.
        if (::flock(m_fd, LOCK_EX) == 0)
            m_locked = true;
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void NamedLock::unlock()
{
    if (m_locked)
        ::flock(m_fd, LOCK_UN);
    m_locked = false;
}
