#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class NamedLock;

// Starts the running program again with "--Restart" and keeps the restart lock until this object
// goes, which the application makes the last thing it does, so the new instance, waiting for that
// lock in its start-up, begins its work only when this one has finished. The language commands
// and the settings restore use it.
class ProgramRestart {
public:
    // The exit code of a run that ended for a restart.
    static constexpr int ExitCode = 3011;
    // The named lock an ending instance holds until it is gone, so that the one it started waits.
    static QString lockName() { return QStringLiteral("MARSHFIELD_{70136F42-C25E-4C51-883B-F11708C3316C}"); }

    // Starts a program detached from this one; false when it could not be started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static bool startDetached(const QString& program, const QStringList& arguments);

    explicit ProgramRestart(Starter start = &ProgramRestart::startDetached);
    ~ProgramRestart();
    ProgramRestart(const ProgramRestart&) = delete;
    ProgramRestart& operator=(const ProgramRestart&) = delete;

    // True when a new instance was started: the caller then ends this run with ExitCode. False
    // when nothing was started: another instance is restarting (this waits until it has ended),
    // this one already restarted, or the program could not be started (the run goes on, and a
    // stored change takes effect at the next start).
    bool RestartProgram();

private:
    Starter m_start;
    std::unique_ptr<NamedLock> m_lock;
};
