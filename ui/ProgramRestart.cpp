#include "ProgramRestart.h"

#include "platform/NamedLock.h"

#include <QCoreApplication>
#include <QProcess>

bool ProgramRestart::startDetached(const QString& program, const QStringList& arguments)
{
    // No shell is involved, so a program folder with spaces in its path needs no quoting.
    return QProcess::startDetached(program, arguments);
}

ProgramRestart::ProgramRestart(Starter start)
    : m_start(std::move(start))
{}

ProgramRestart::~ProgramRestart() = default;

bool ProgramRestart::RestartProgram()
{
    // This run already holds the lock: it has restarted (or tried to) once, and that is all.
    if (m_lock)
        return false;
    auto lock = std::make_unique<NamedLock>(lockName());
    if (!lock->tryLock()) {
        // Another instance is restarting; this one starts nothing and goes on once it has ended.
        if (lock->lock())
            lock->unlock();
        return false;
    }
    m_lock = std::move(lock);
    return m_start(QCoreApplication::applicationFilePath(), {QStringLiteral("--Restart")});
}
