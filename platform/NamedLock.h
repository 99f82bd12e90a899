#pragma once

#include <QString>

// A lock shared by the processes of one user and known by its name: an flock() on a file of
// that name in the runtime folder. The kernel releases it when the holding process ends, and
// the file is opened close-on-exec, so a program this process starts never inherits it.
class NamedLock {
public:
    explicit NamedLock(const QString& name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // Whether the lock file could be opened at all; without it no lock can be taken.
    bool isUsable() const { return m_fd >= 0; }
    // Takes the lock if nobody holds it; false when another holder has it or it is unusable.
    bool tryLock();
    // Waits for as long as it takes to get the lock.
    bool lock();
    void unlock();

    static QString filePath(const QString& name);

private:
    int m_fd = -1;
    bool m_locked = false;
};
