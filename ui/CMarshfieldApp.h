#pragma once

#include "CElderlyInfirmPage.h"
#include "ProgramRestart.h"

#include "core/AppProfile.h"

#include <QByteArray>
#include <QDateTime>

#include <functional>
#include <memory>

class InstanceChannel;
class NamedLock;

// The program's start and end: waits for an ending instance that restarted it, hands over to an
// instance that is already running, roots the profile, chooses the language, installs the
// default templates and runs the main window.
//
// Made and destroyed as the last thing the process does: a restart lock it took goes with it.
class CMarshfieldApp {
public:
    struct Options {
        bool restart = false;       // started by an ending instance ("--Restart")
        bool quitWhenShown = false; // close the main window as soon as it is shown (start-up timing)
        Clock today = [] { return QDate::currentDate(); };
        // Names the automatic backup written at the end of a run that changed the profile.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // How a restart starts the program again (tests watch the process).
        ProgramRestart::Starter startProgram = &ProgramRestart::startDetached;
    };

    static QString restartLockName();
    static QString instanceLockName();

    explicit CMarshfieldApp(Options options);
    ~CMarshfieldApp();
    CMarshfieldApp(const CMarshfieldApp&) = delete;
    CMarshfieldApp& operator=(const CMarshfieldApp&) = delete;

    // Starts, runs the main window until it closes, shuts down; returns the exit code.
    int run();

    AppProfile& profile() { return m_profile; }
    // Where the help pages are: help/<CODE>/ of the program's data folder (ending in "/") when the
    // interface language has its own, else help/. Ends with "/".
    static QString helpFolder(const QString& programDataFolder);

private:
    // False when the program is to end without a main window.
    bool InitInstance();
    int ExitInstance();
    void runMainWindow();
    QByteArray profileFingerprint();
    // After a run that changed the profile: an automatic backup.
    void backUpIfChanged();

    Options m_options;
    AppProfile m_profile;
    std::unique_ptr<NamedLock> m_instanceLock;
    std::unique_ptr<InstanceChannel> m_channel;
    ProgramRestart m_restart;
    int m_exitCode = 0;
    // The profile as the run found it, to tell whether it changed.
    QByteArray m_profileAtStart;
};
