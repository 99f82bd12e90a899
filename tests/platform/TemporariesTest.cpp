/*
 * Checks the clean-up of what killed runs leave behind. Temporary files named
 * .<target>.<pid>.<tag>.tmp, with or without a further suffix, and work folders named
 * marshfield-work-<pid>-<tag> are removed only when that process number has no running process.
 * removeStaleBeside clears one target's leftovers, removeStale a whole folder, and
 * writeFileAtomically those of the file it writes. Files with no process number go through
 * removeIfAlone, only while no other run holds a shared lock on marshfield-running.lock in the
 * runtime folder. Target names full of pattern and control characters must be matched literally
 * and without any logged warning.
 */
#include "platform/Temporaries.h"
#include "platform/AtomicFile.h"
#include "platform/KnownFolders.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <unistd.h>

namespace {

QStringList hiddenFiles(const QString& folder)
{
    // The listing includes hidden files, since the leftovers start with a dot, and is sorted so
    // that lists compare regardless of directory order.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// The process numbers in the names decide their order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Readable in a failure: "/" cannot be part of a name.
std::string listed(const QStringList& names)
{
    return names.join(QLatin1Char('/')).toStdString();
}

// The id of a process that has ended, for the names of what a killed run left.
qint64 endedProcessId()
{
    // The number of a program that has run and exited is free. kill with signal 0 only tests
    // existence, so a nonzero result confirms that nothing took the number meanwhile; otherwise,
    // or if the program does not start, 0 is returned.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    if (!ended.waitForStarted())
        return 0;
    const qint64 gone = ended.processId();
    ended.waitForFinished();
    return ::kill(static_cast<pid_t>(gone), 0) != 0 ? gone : 0;
}

QStringList warningsSeen;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Keeps warnings, criticals and fatals, so the test can require that cleaning logs none.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warningsSeen.append(message);
}

} // namespace

using StaleTemporaries = IsolatedEnvironment;

TEST_F(StaleTemporaries, OnlyWhatAnEndedProcessLeftIsRemoved)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ended.waitForFinished();
    ASSERT_NE(::kill(static_cast<pid_t>(gone), 0), 0) << "process " << gone << " is still there";
    // The parent of the test process is still running, so its number stands for a live run; the
    // test's own number must also be spared.
    const QString alive = QString::number(::getppid());
    const QString dead = QString::number(gone);
    const QString mine = QString::number(QCoreApplication::applicationPid());
    for (const QString& name :
         {QStringLiteral(".report.xml.") + dead + QStringLiteral(".k3x9.tmp"),
          QStringLiteral(".Backup.zip.") + dead + QStringLiteral(".a1.tmp.Xy12Zq"), // libzip's own suffix
          QStringLiteral(".report.xml.") + alive + QStringLiteral(".k3x9.tmp"),
          QStringLiteral(".report.xml.") + mine + QStringLiteral(".k3x9.tmp"), QStringLiteral("report.xml"),
          QStringLiteral(".notes.tmp"), QStringLiteral(".other.") + dead + QStringLiteral(".zz.tmp")})
        writeFile(QStringLiteral("out/") + name, "x");

    // Only leftovers of report.xml go: of the seven files, just the one with the ended process
    // number is removed, and the Backup.zip and .other leftovers belong to other targets.
    Temporaries::removeStaleBeside(path(QStringLiteral("out/report.xml")));
    EXPECT_EQ(
        hiddenFiles(path(QStringLiteral("out"))),
        sorted({QStringLiteral(".Backup.zip.") + dead + QStringLiteral(".a1.tmp.Xy12Zq"), QStringLiteral(".notes.tmp"),
                QStringLiteral(".other.") + dead + QStringLiteral(".zz.tmp"),
                QStringLiteral(".report.xml.") + alive + QStringLiteral(".k3x9.tmp"),
                QStringLiteral(".report.xml.") + mine + QStringLiteral(".k3x9.tmp"), QStringLiteral("report.xml")}));
    // Across the folder, leftovers of any target with an ended process go, including the one with
    // the library's extra suffix; .notes.tmp has no process number and stays.
    Temporaries::removeStale(path(QStringLiteral("out")));
    EXPECT_EQ(
        hiddenFiles(path(QStringLiteral("out"))),
        sorted({QStringLiteral(".notes.tmp"), QStringLiteral(".report.xml.") + alive + QStringLiteral(".k3x9.tmp"),
                QStringLiteral(".report.xml.") + mine + QStringLiteral(".k3x9.tmp"), QStringLiteral("report.xml")}));

    // A write of a file clears what a killed write of it left.
    writeFile(QStringLiteral("out/.new.xml.") + dead + QStringLiteral(".q.tmp"), "half");
    // Before writing new.xml, writeFileAtomically removes the half-written leftover of new.xml
    // from the ended process.
    ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("out/new.xml")), "whole").ok());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out/.new.xml.")) + dead + QStringLiteral(".q.tmp")));

    // Work folders in the temporary folder, likewise.
    QTemporaryDir own(Temporaries::workFolderTemplate());
    ASSERT_TRUE(own.isValid());
    // The sub-folder checks that a stale work folder is removed with its contents.
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/marshfield-work-") + dead + QStringLiteral("-AbC123/sub"));
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/marshfield-work-") + alive + QStringLiteral("-AbC123"));
    Temporaries::removeStaleWorkFolders();
    EXPECT_TRUE(QFileInfo::exists(own.path()));
    EXPECT_FALSE(
        QFileInfo::exists(QDir::tempPath() + QStringLiteral("/marshfield-work-") + dead + QStringLiteral("-AbC123")));
    EXPECT_TRUE(
        QFileInfo::exists(QDir::tempPath() + QStringLiteral("/marshfield-work-") + alive + QStringLiteral("-AbC123")));
}

TEST_F(StaleTemporaries, FilesWithoutAProcessIdGoOnlyWhenNoOtherRunIsAlive)
{
    // The test takes its own share of the running marker first, so removeIfAlone must disregard
    // this process's share and look only for others.
    Temporaries::joinRunningPrograms();
    const QString data = path(QStringLiteral("data/Marshfield"));
    writeFile(QStringLiteral("data/Marshfield/VRE1A2B.XML"), "a report of a killed run");
    writeFile(QStringLiteral("data/Marshfield/Mine.XML"), "not a report file");

    // Another run is alive (it holds its share of the marker): nothing goes.
    QProcess other;
    // flock holds a shared lock on the marker while sleep runs, standing for a second live run;
    // the pause lets it take the lock before the check.
    other.start(QStringLiteral("flock"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                          KnownFolders::runtimeFolder() + QStringLiteral("/marshfield-running.lock"),
                                          QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    QThread::msleep(300);
    Temporaries::removeIfAlone(data, QStringLiteral("VRE*.XML"));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/VRE1A2B.XML")));
    // Killing flock frees its share of the lock, leaving this run alone.
    other.kill();
    other.waitForFinished();

    Temporaries::removeIfAlone(data, QStringLiteral("VRE*.XML"));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/VRE1A2B.XML")));
    // Mine.XML does not match VRE*.XML and stays.
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Mine.XML")));
}

TEST_F(StaleTemporaries, TargetsNamedWithPatternCharactersOrControlCharactersAreCleanedQuietly)
{
    const qint64 gone = endedProcessId();
    ASSERT_NE(gone, 0);
    const QString dead = QString::number(gone);
    const QString alive = QString::number(::getppid());
    const QString targets[] = {
        QStringLiteral("Rota [May].xml"),     QStringLiteral("half [open.csv"),  QStringLiteral("a*b?.csv"),
        QStringLiteral("{x,y}.pdf"),          QStringLiteral("line\nbreak.csv"), QStringLiteral("bell\x07.csv"),
        QStringLiteral("back\\slash(1).csv"),
    };
    warningsSeen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        // Each target gets three leftovers: one of the ended process, one of a live one, and the
        // ended one with a further random suffix.
        const QString killed = QLatin1Char('.') + target + QLatin1Char('.') + dead + QStringLiteral(".k3x9.tmp");
        const QString running = QLatin1Char('.') + target + QLatin1Char('.') + alive + QStringLiteral(".k3x9.tmp");
        writeFile(QStringLiteral("out/") + killed, "half");
        writeFile(QStringLiteral("out/") + running, "being written");
        writeFile(QStringLiteral("out/") + killed + QStringLiteral(".Ab12Cd"), "half, as a library names it");
        // Before the write of this target: only what the killed run left of it goes.
        writeFile(QStringLiteral("out/.other.") + dead + QStringLiteral(".zz.tmp"), "another file's");

        // The write clears both leftovers of the ended process for this target, yet keeps the live
        // one and the other target's.
        ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("out/")) + target, "whole").ok());
        EXPECT_EQ(listed(hiddenFiles(path(QStringLiteral("out")))),
                  listed(sorted({QStringLiteral(".other.") + dead + QStringLiteral(".zz.tmp"), running, target})));
        // The live leftover is removed by hand, so the next check expects only the target.
        QFile::remove(path(QStringLiteral("out/")) + running);

        // At a start: whatever a killed run left.
        writeFile(QStringLiteral("out/") + killed, "half");
        // removeStale clears the recreated killed leftover and the other target's leftover
        // together.
        Temporaries::removeStale(path(QStringLiteral("out")));
        EXPECT_EQ(listed(hiddenFiles(path(QStringLiteral("out")))), listed({target}));
        QFile::remove(path(QStringLiteral("out/")) + target);
    }
    // The handler is restored before the check, so a failure here prints normally; every target
    // above must have been cleaned without a single warning.
    qInstallMessageHandler(previous);
    EXPECT_EQ(listed(warningsSeen), "");
}
