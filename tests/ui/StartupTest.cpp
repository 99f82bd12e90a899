/*
 * Drives the program's start-up paths end to end: missing templates, the machine-wide language,
 * handing over to an instance already running, restarts that wait on a lock, and the automatic
 * backup written when a run ends. Most tests build a CMarshfieldApp in this process on top of
 * UiFixture's isolated folders and scripted prompts. They queue work with a zero-delay timer, so
 * it runs once run() has started its event loop, and check the exit code, prompts and files
 * afterwards. Tests that need a second instance start the built executable through
 * startMarshfield. This process takes the instance or restart lock before that start, so the order
 * matters.
 */
#include "UiFixture.h"
#include "report/ReportTemplates.h"

#include "backup/AutomaticBackups.h"
#include "platform/InstanceChannel.h"
#include "platform/NamedLock.h"
#include "ui/CMarshfieldApp.h"
#include "ui/CMarshfieldPropertySheet.h"
#include "ui/ProgramRestart.h"

#include "tests/support/ScratchMount.h"

#include <QAction>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Adds to UiFixture only a way to launch the built executable as a separate process.
class StartupTest : public UiFixture {
protected:
    // The program as the user starts it, in this test's folders, on the offscreen platform.
    void startMarshfield(QProcess& process, const QStringList& args)
    {
        // Copies this process's environment, so the child reads the same variables the test runs
        // under, and overrides only the platform, so the child needs no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MARSHFIELD_EXECUTABLE), args);
        // As an ASSERT inside a void helper, a failed launch fails the test but returns only from
        // this helper, not from the test body.
        ASSERT_TRUE(process.waitForStarted());
    }
};

} // namespace

TEST_F(StartupTest, AMissingDefaultTemplateEndsWithAWarningAndNoWindow)
{
    // Neither the user's folder nor a common folder holds the templates.
    writeFile(QStringLiteral("common/Marshfield/placeholder"), "");
    // Removes the user's data folder, including the .xsl files UiFixture::SetUp wrote, so no
    // template is found in either place.
    QDir(dataHome() + QStringLiteral("/Marshfield")).removeRecursively();
    CMarshfieldApp app(CMarshfieldApp::Options{});
    // Stopping on a missing template is not an error exit: run() still returns 0.
    EXPECT_EQ(app.run(), 0);
    // Exactly one prompt. ScriptedPrompts answers Ok-only messages itself, so the warning consumes
    // no scripted answer.
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Warning);
    // It names the file that is missing and says what to do.
    EXPECT_TRUE(
        m_prompts.shown[0].text.startsWith(QStringLiteral("Marshfield cannot start, because the report template ") +
                                           path(QStringLiteral("common/Marshfield/ElderlyInfirm-Schedule-v1.css"))))
        << m_prompts.shown[0].text.toStdString();
    // After a blank line, the text ends with the system's error text for the missing file.
    EXPECT_TRUE(m_prompts.shown[0].text.endsWith(QStringLiteral("\n\nNo such file or directory")));
    // No property sheet may be among the top-level widgets, because start-up stopped before the
    // window.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<CMarshfieldPropertySheet*>(window), nullptr);
}

TEST_F(StartupTest, TheMachineWideLanguageIsUsedButNotCopied)
{
    // All default templates are present, so start-up gets past the check that the previous test
    // trips.
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, "x");
    // The value comes only from the machine-wide configuration; the user's profile has no Language
    // entry.
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=11\n");
    CMarshfieldApp::Options options;
    // quitWhenShown ends run() as soon as the window is up, so nothing in the test has to close
    // it.
    options.quitWhenShown = true;
    CMarshfieldApp app(options);
    int languageWhileRunning = -1;
    // The timer fires only inside run()'s event loop, so it reads the language the running program
    // chose rather than the one UiFixture selected.
    QTimer::singleShot(0, [&] { languageWhileRunning = ResourceSource::CurrentLanguage(); });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(languageWhileRunning, 11);
    // -12345 is storedInt's fallback, so this checks that the user's profile still has no Language
    // entry: the machine-wide value was read but not written back.
    EXPECT_EQ(storedInt(QString(), QStringLiteral("Language")), -12345);
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(StartupTest, ASecondStartActivatesTheFirstAndEnds)
{
    // This test plays the running instance: it holds the instance lock and answers.
    NamedLock running(CMarshfieldApp::instanceLockName());
    // Holding the instance lock makes this process the running instance. If tryLock fails,
    // something else already holds the lock, and the test stops here.
    ASSERT_TRUE(running.tryLock());
    InstanceChannel channel(CMarshfieldApp::instanceLockName());
    int activations = 0;
    // Counts each activation request that arrives on the channel.
    ASSERT_TRUE(channel.listen([&activations] { ++activations; }));

    QProcess second;
    // No arguments, as when a user starts the program a second time.
    startMarshfield(second, {});
    QElapsedTimer clock;
    clock.start();
    // Polls instead of calling waitForFinished, so Qt's event loop keeps running and the channel
    // can take the activation; gives up after 20 seconds.
    while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000)
        QTest::qWait(20);
    EXPECT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitCode(), 0);
    // One activation only. The second process then ended with 0 and showed no prompt.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(StartupTest, ARestartedInstanceWaitsForTheOneThatStartedIt)
{
    NamedLock ending(CMarshfieldApp::restartLockName());
    // The test holds the restart lock, as the instance that asked for the restart would, before it
    // starts the child.
    ASSERT_TRUE(ending.tryLock());
    QProcess restarted;
    startMarshfield(restarted, {QStringLiteral("--Restart"), QStringLiteral("--quit-when-shown")});
    // No exit within 1.5 seconds means the child is held at the lock, not started and already
    // gone.
    EXPECT_FALSE(restarted.waitForFinished(1500)); // still waiting for the lock
    ending.unlock();
    // Once the lock is free, the child goes on to its window and quits because of
    // --quit-when-shown.
    EXPECT_TRUE(restarted.waitForFinished(30000));
    EXPECT_EQ(restarted.exitCode(), 0) << restarted.readAllStandardError().constData();
    // It went on to its window: the profile it opened exists.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("config/BrambleWare/Marshfield/profile.db"))));
}

TEST_F(StartupTest, TheRunningInstanceComesBackWhenStartedAgain)
{
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, "x");
    // The app runs in this process. The second instance is the real executable, which meets this
    // instance's lock and channel.
    CMarshfieldApp app(CMarshfieldApp::Options{});
    QProcess second;
    int secondExit = -1;
    bool restored = false;
    // Runs once the event loop is up and the property sheet exists.
    QTimer::singleShot(0, [&] {
        CMarshfieldPropertySheet* sheet = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            sheet = sheet ? sheet : qobject_cast<CMarshfieldPropertySheet*>(window);
        ASSERT_NE(sheet, nullptr);
        // Minimizing first lets the test see whether the activation brought the window back.
        sheet->showMinimized();
        // The check waits for the second process to finish, by which time its activation has come
        // in. Accepting the sheet then lets this instance's run() return.
        QObject::connect(&second, &QProcess::finished, sheet, [&, sheet](int exitCode) {
            secondExit = exitCode;
            restored = !sheet->isMinimized();
            sheet->accept();
        });
        // Started from inside the running loop, so this instance is already listening when the
        // second one looks for it.
        startMarshfield(second, {});
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(secondExit, 0);
    EXPECT_TRUE(restored);
}

TEST_F(StartupTest, ChoosingALanguageRestartsIntoItOnceThisInstanceHasEnded)
{
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, "x");
    QProcess restarted;
    QStringList startedWith;
    int starts = 0;
    CMarshfieldApp::Options options;
    // The program started again is the real one, told to close as soon as its window shows.
    options.startProgram = [&](const QString&, const QStringList& arguments) {
        ++starts;
        startedWith = arguments;
        startMarshfield(restarted, arguments + QStringList{QStringLiteral("--quit-when-shown")});
        // Returning true tells the app that the start succeeded.
        return true;
    };
    {
        // The app lives in this inner scope. Until the closing brace this instance counts as still
        // there, so the successor must still be waiting.
        CMarshfieldApp app(options);
        QTimer::singleShot(0, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Triggers the action named language11 on the property sheet, which stores the
                // choice and asks for a restart.
                if (auto* sheet = qobject_cast<CMarshfieldPropertySheet*>(window))
                    sheet->findChild<QAction*>(QStringLiteral("language11"))->trigger();
            }
        });
        // A restart ends run() with ProgramRestart::ExitCode instead of 0.
        EXPECT_EQ(app.run(), ProgramRestart::ExitCode);
        EXPECT_EQ(starts, 1);
        // The successor gets only --Restart, which is what makes it wait on the restart lock.
        EXPECT_EQ(startedWith, QStringList{QStringLiteral("--Restart")});
        EXPECT_EQ(storedInt(QString(), QStringLiteral("Language")), 11);
        // The new instance waits in its start-up for as long as this one is there.
        EXPECT_FALSE(restarted.waitForFinished(1500));
        // The successor prints shown-at-ns once its window is up, so having no such output yet
        // means it has not passed its wait.
        EXPECT_FALSE(restarted.readAllStandardOutput().contains("shown-at-ns"));
    }
    // Outside the scope the app has been destroyed, so the successor may go on to its window and
    // quit.
    ASSERT_TRUE(restarted.waitForFinished(30000));
    EXPECT_EQ(restarted.exitCode(), 0) << restarted.readAllStandardError().constData();
    EXPECT_TRUE(restarted.readAllStandardOutput().contains("shown-at-ns"));
}

TEST_F(StartupTest, ARestartWhileAnotherInstanceRestartsStartsNothingAndWaitsForIt)
{
    // Another process holds the restart lock for a moment, then leaves a mark and ends.
    const QString lockFile = NamedLock::filePath(CMarshfieldApp::restartLockName());
    const QString mark = path(QStringLiteral("other-ended"));
    QProcess other;
    // flock holds the lock file while its shell runs: one second of sleep, then it writes the mark
    // and the lock is let go.
    other.start(QStringLiteral("flock"), {lockFile, QStringLiteral("sh"), QStringLiteral("-c"),
                                          QStringLiteral("sleep 1; touch '%1'").arg(mark)});
    ASSERT_TRUE(other.waitForStarted());
    // Probes up to 500 times, 10 ms apart, until the lock can no longer be taken, so the test goes
    // on only while flock holds it. A probe that did get the lock releases it at once, so flock is
    // not kept out.
    for (int tries = 0; tries < 500; ++tries) {
        NamedLock probe(CMarshfieldApp::restartLockName());
        if (!probe.tryLock())
            break;
        probe.unlock();
        QTest::qWait(10);
    }
    int starts = 0;
    {
        // The launcher only counts its calls, so nothing is really started.
        ProgramRestart restart([&starts](const QString&, const QStringList&) { return ++starts, true; });
        // With the lock held elsewhere, RestartProgram waits until it is free and then returns
        // false without starting anything.
        EXPECT_FALSE(restart.RestartProgram());
        EXPECT_TRUE(QFile::exists(mark)); // it returned only once the other had let go
        // The lock is free again: this run may restart later.
        EXPECT_TRUE(restart.RestartProgram());
        // But only once.
        EXPECT_FALSE(restart.RestartProgram());
    }
    // One start in all, from the only call that returned true.
    EXPECT_EQ(starts, 1);
    // Collects the flock process, whose mark shows it has already let go.
    other.waitForFinished(10000);
}

namespace {

// Runs the whole program several times in this process with a fixed clock, to check the archive
// written as each run ends.
class AutomaticBackupAtExit : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        // Every run needs the templates, so they are written once for each test.
        for (const QString& name : DefaultTemplateFiles())
            writeFile(QStringLiteral("common/Marshfield/") + name, "x");
    }
    // One run of the program; `change` runs while its window is up.
    int runOnce(const QDateTime& now, std::function<void()> change = {})
    {
        CMarshfieldApp::Options options;
        options.quitWhenShown = true;
        // The injected clock fixes the time the program sees, and with it the archive's name.
        options.now = [now] { return now; };
        CMarshfieldApp app(options);
        // The change runs as the first event of run(), while the window is still up.
        if (change)
            QTimer::singleShot(0, change);
        return app.run();
    }
    // Lists archives through the same class the program uses, so names and folder match.
    QStringList archives() const { return AutomaticBackups().list(); }
    void renameGroup(const QString& name)
    {
        // A separate profile opened under the program's company key writes into the store the
        // running program uses, which counts as a change to the profile.
        AppProfile profile;
        profile.SetRegistryKey(AppProfile::companyName());
        profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), name);
    }
};

} // namespace

TEST_F(AutomaticBackupAtExit, ARunThatChangedTheProfileLeavesOneArchiveAndARunThatDidNotLeavesNone)
{
    // The first run only places its window: no change.
    EXPECT_EQ(runOnce(QDateTime(QDate(2026, 12, 31), QTime(18, 0))), 0);
    // A run that changed nothing writes no archive.
    EXPECT_TRUE(archives().isEmpty());

    EXPECT_EQ(runOnce(QDateTime(QDate(2026, 12, 31), QTime(18, 30)), [this] { renameGroup(QStringLiteral("North")); }),
              0);
    ASSERT_EQ(archives().size(), 1);
    // The name follows the injected clock down to the minute: 18:30 gives the 1830 at its end.
    EXPECT_TRUE(archives().front().endsWith(QStringLiteral("/Backups/Marshfield-2026-12-31-1830.zip")));

    EXPECT_EQ(runOnce(QDateTime(QDate(2026, 12, 31), QTime(19, 0))), 0);
    // The third run changed nothing, so there is still only the one archive.
    EXPECT_EQ(archives().size(), 1);
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(AutomaticBackupAtExit, ABackupFolderThatCannotBeWrittenGoesIntoTheErrorLogAndTheProgramEnds)
{
    // A small mount over the backup folder lets the test make that folder read-only. Where no such
    // mount can be made, the test is skipped.
    ScratchMount mount(dataHome() + QStringLiteral("/Marshfield/Backups"), 256);
    SKIP_UNLESS_MOUNTED(mount);
    ASSERT_TRUE(mount.makeReadOnly());
    // The run still ends with 0 and no prompt, even though the backup cannot be written.
    EXPECT_EQ(runOnce(QDateTime(QDate(2026, 12, 31), QTime(18, 30)), [this] { renameGroup(QStringLiteral("North")); }),
              0);
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_TRUE(archives().isEmpty());
    // The failure is recorded in a log file in the data folder.
    QFile log(dataHome() + QStringLiteral("/Marshfield/MarshfieldBackupLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    // The log line begins with the run's time and names the backup's target.
    EXPECT_TRUE(line.contains(QStringLiteral("18:30 Automatic backup to "))) << line.toStdString();
    // Log lines end with CR LF.
    EXPECT_TRUE(line.endsWith(QStringLiteral("\r\n")));
}
