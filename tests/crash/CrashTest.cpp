// Kills the program (SIGKILL, which nothing can catch) at random moments of its largest writes, 50
// times each, and checks what a user would find afterwards: a sound profile that is exactly the
// old one or the new one, a report that is the old one or the whole new one, and, after the next
// start, no temporary file of the killed run.

#include "backup/SettingsArchive.h"
#include "core/AppProfile.h"
#include "platform/Registry.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace {

// Number of killed runs per test; each run kills the child once at a random moment, so the runs
// sample that many points of the write.
constexpr int kRuns = 50;

// Snapshot of the profile database that tells the old state from the new: `check` holds SQLite's
// integrity_check answer, `values` the number of values, and it stays -1 when the file could not
// be opened at all.
struct ProfileState {
    QString check;
    QByteArray digest; // of every value with its key, type and data
    qint64 values = -1;
};

class KilledRuns : public IsolatedEnvironment {
protected:
    // The base environment is set up before m_profile gets its registry key; the tests then write
    // through m_profile and read the result back from profileFile().
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        m_profile.SetRegistryKey(AppProfile::companyName());
    }

    QString profileFile() const { return path(QStringLiteral("config/BrambleWare/Marshfield/profile.db")); }

    // Opens the file read-only, so taking a snapshot never changes it; when the open fails the
    // default state comes back, with an empty check, an empty digest and -1 values, which fails
    // every "ok" comparison.
    ProfileState profileState() const
    {
        ProfileState state;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(profileFile()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db);
            return state;
        }
        sqlite3_stmt* st = nullptr;
        // Only the first row of integrity_check is read; SQLite answers with the single row "ok"
        // when it finds no damage, and otherwise with the first problem it lists.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            state.check = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // `values` starts at 0 here, so a database whose query cannot be prepared reads as 0
        // values rather than as the -1 of an unopened file.
        state.values = 0;
        // Rows are sorted by key path and value name, so two databases holding the same values
        // give the same digest, whatever order their rows were stored in.
        if (sqlite3_prepare_v2(db,
                               "SELECT k.path, v.name, v.type, v.data FROM vals v JOIN keys k ON k.id = v.key "
                               "ORDER BY k.path, v.name",
                               -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int column = 0; column < 4; ++column) {
                    // Each column is hashed as the bytes SQLite gives for it, followed by a
                    // separator byte, so that columns "ab","c" and "a","bc" feed different input
                    // to the hash.
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
                    hash.addData(QByteArrayView(bytes, sqlite3_column_bytes(st, column)));
                    hash.addData(QByteArrayView("\x1F", 1));
                }
                ++state.values;
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        state.digest = hash.result();
        return state;
    }

    // Puts the profile file back as `saved` holds it, with no journal beside it.
    void putProfileBack(const QByteArray& saved) const
    {
        // SQLite's -wal and -shm files left by a killed run are removed first: a write-ahead log
        // beside the restored file would be applied to it on the next open, and the run would not
        // start from the old state.
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(profileFile() + QLatin1String(suffix));
        QFile file(profileFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(saved);
    }

    // Captures the profile as raw bytes for putProfileBack to restore before each killed run; an
    // unreadable file gives an empty array.
    QByteArray savedProfile() const
    {
        Registry::setUserTreeFile(QString()); // closes this process's connection, so the journal is folded in
        QFile file(profileFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // How long a whole run takes.
    qint64 timeRun(const QString& program, const QStringList& args) const
    {
        // The measured time covers the start-up of the process as well as the write, which is why
        // runAndKill starts its window at a third of it.
        QElapsedTimer clock;
        clock.start();
        QProcess process;
        process.start(program, args);
        // A run longer than two minutes counts as failed, and a nonzero exit code is reported
        // together with the run's standard error.
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return clock.elapsed();
    }

    // Starts the program and kills it at a random moment between a third of `spanMs` (most of the
    // time before is start-up) and a little after it; true when it was still running then.
    bool runAndKill(const QString& program, const QStringList& args, qint64 spanMs) const
    {
        QProcess process;
        process.start(program, args);
        if (!process.waitForStarted())
            return false;
        // Example: a span of 3000 ms gives from = 1000 and to = 3300, and bounded(2301) adds 0 to
        // 2300 ms, so the kill comes between 1000 and 3300 ms after the start.
        const qint64 from = spanMs / 3;
        const qint64 to = spanMs + spanMs / 10;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(from + QRandomGenerator::global()->bounded(to - from + 1)));
        // A zero wait only polls. True means the child had not finished, so SIGKILL hits it during
        // its work; a child that has already ended is not signalled, and the run does not count as
        // killed midway.
        const bool running = !process.waitForFinished(0);
        if (running)
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        // Waits until the killed child has been reaped before the judge reads the files, so no
        // part of it is still writing.
        process.waitForFinished(120000);
        return running;
    }

    // Kills `kRuns` runs; before each, `reset` puts the old state back; after each, `judge` checks
    // what is left and says whether it is the new state. Records how many were killed while running
    // and how many left the new state.
    void killRepeatedly(const QString& program, const QStringList& args, qint64 spanMs,
                        const std::function<void()>& reset, const std::function<bool(int run)>& judge)
    {
        // killedMidway counts kills that hit a running child; endedNew counts runs that the judge
        // found in the new state.
        int killedMidway = 0;
        int endedNew = 0;
        for (int run = 0; run < kRuns; ++run) {
            // reset runs before every kill, so each run starts from the same old state, even after
            // a run that finished its write.
            reset();
            killedMidway += runAndKill(program, args, spanMs) ? 1 : 0;
            endedNew += judge(run) ? 1 : 0;
        }
        // At least one kill must land in a running child; otherwise the loop has tested only
        // finished writes.
        EXPECT_GT(killedMidway, 0);
        // Both counts go into the test's recorded properties, which show how the kills split
        // between old and new outcomes.
        RecordProperty("killed_midway", killedMidway);
        RecordProperty("ended_new", endedNew);
    }

    // Files a run makes only for itself: hidden temporaries beside what it writes, and work
    // folders in the temporary folder.
    QStringList temporariesIn(const QStringList& folders) const
    {
        QStringList found;
        for (const QString& folder : folders) {
            // Only files count here, hidden ones included, whose names start with a dot and
            // contain ".tmp"; folders beside the written files are not looked at.
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                if (name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".tmp")))
                    found.append(folder + QLatin1Char('/') + name);
            }
        }
        // Work folders are matched by their fixed name prefix in the system temporary folder,
        // whichever run made them.
        for (const QString& name :
             QDir(QDir::tempPath()).entryList({QStringLiteral("marshfield-work-*")}, QDir::Dirs | QDir::Hidden))
            found.append(QDir::tempPath() + QLatin1Char('/') + name);
        return found;
    }

    // The next start of the program, which tidies up after killed runs.
    void startAgain() const
    {
        QProcess process;
        // Runs a profile listing, so that the program starts once more before the tests look at
        // the folders.
        process.start(QStringLiteral(MARSHFIELD_EXECUTABLE),
                      {QStringLiteral("profile"), QStringLiteral("list"), QStringLiteral("Nothing")});
        EXPECT_TRUE(process.waitForFinished(60000));
    }

    // The tests write the old state through this object; savedProfile and profileState read the
    // result straight from the file.
    AppProfile m_profile;
};

} // namespace

TEST_F(KilledRuns, ALargeSaveOfTheGroupsLeavesTheOldGroupsOrTheNew)
{
    // The old state holds a single group, far from the 200 groups the driver saves.
    m_profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 1);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Old"));
    // savedProfile closes this process's connection first, so the bytes it takes hold every write
    // just made and can be put back as they are before each killed run.
    const QByteArray old = savedProfile();
    const ProfileState before = profileState();
    ASSERT_EQ(before.check, QStringLiteral("ok"));

    const QString driver = QStringLiteral(SAVE_GROUPS_DRIVER);
    // The timed run measures the span and also leaves the new state on disk, which `after`
    // captures as the other acceptable outcome.
    const qint64 span = timeRun(driver, {});
    const ProfileState after = profileState();
    ASSERT_EQ(after.check, QStringLiteral("ok"));
    // 200 groups of 40 families must give more than 8000 values, so the save is long enough for
    // kills to land inside it.
    ASSERT_GT(after.values, 200 * 40);

    killRepeatedly(
        driver, {}, span, [&] { putProfileBack(old); },
        [&](int run) {
            const ProfileState state = profileState();
            EXPECT_EQ(state.check, QStringLiteral("ok")) << "run " << run;
            // Any third digest means a half-written save; the message gives the number of values
            // to show how far that save got.
            EXPECT_TRUE(state.digest == before.digest || state.digest == after.digest)
                << "run " << run << ": a mix of " << state.values << " values";
            return state.digest == after.digest;
        });
    startAgain();
    // The number of files in the profile folder must equal the number whose names contain
    // "profile.db", so after the next start nothing but the database and its companion files is
    // left there.
    EXPECT_EQ(QDir(path(QStringLiteral("config/BrambleWare/Marshfield")))
                  .entryList(QDir::Files | QDir::Hidden)
                  .filter(QStringLiteral("profile.db"))
                  .size(),
              QDir(path(QStringLiteral("config/BrambleWare/Marshfield"))).entryList(QDir::Files | QDir::Hidden).size());
}

TEST_F(KilledRuns, ARestoreOfTenThousandValuesLeavesTheOldProfileOrTheNew)
{
    // Each default template file is written to the common data folder with placeholder text before
    // the profile is filled.
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, "installed");
    // 100 groups of 100 values, each group committed in its own transaction, make the 10000 values
    // the archive will hold.
    for (int g = 0; g < 100; ++g) {
        ProfileTransaction transaction(m_profile);
        for (int v = 0; v < 100; ++v)
            m_profile.WriteProfileString(QStringLiteral("Group%1").arg(g), QStringLiteral("Family%1").arg(v),
                                         QStringLiteral("New family %1-%2").arg(g).arg(v));
        ASSERT_TRUE(transaction.commit());
    }
    // The state a finished restore has to reproduce exactly.
    const ProfileState restored = profileState();
    const QString archive = path(QStringLiteral("Big.zip"));
    QString error;
    ASSERT_TRUE(SettingsArchive::Backup(
        m_profile, archive, [](MessageIcon, const QString&) {}, &error))
        << error.toStdString();
    // The application key is deleted and one unrelated value is written, so the old state is small
    // and cannot be mistaken for the restored one.
    Registry::user().deleteKey(m_profile.applicationKey());
    m_profile.WriteProfileString(QStringLiteral("Old"), QStringLiteral("Value"), QStringLiteral("old"));
    const QByteArray old = savedProfile();
    const ProfileState before = profileState();

    const QString program = QStringLiteral(MARSHFIELD_EXECUTABLE);
    const QStringList restore{QStringLiteral("restore"), archive};
    const qint64 span = timeRun(program, restore);
    // The kill window means something only once a full restore rebuilds exactly the backed-up
    // values.
    ASSERT_EQ(profileState().digest, restored.digest);

    killRepeatedly(
        program, restore, span, [&] { putProfileBack(old); },
        [&](int run) {
            const ProfileState state = profileState();
            EXPECT_EQ(state.check, QStringLiteral("ok")) << "run " << run;
            EXPECT_TRUE(state.digest == before.digest || state.digest == restored.digest)
                << "run " << run << ": a mix of " << state.values << " values";
            return state.digest == restored.digest;
        });
    startAgain();
    // Both the user data folder and the profile folder are searched, along with work folders in
    // the system temporary folder.
    const QStringList left =
        temporariesIn({GetUserDataFolder(), path(QStringLiteral("config/BrambleWare/Marshfield"))});
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(KilledRuns, AnExportOverAReportLeavesTheOldReportOrTheWholeNewOne)
{
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-v1.xsl"), "<xsl/>");
    for (const char* name : {"ElderlyInfirm-Schedule-v1.css", "Shepherd-Schedule-v1.css", "Shepherd-Schedule-v1.xsl"})
        writeFile(QStringLiteral("data/Marshfield/") + QString::fromLatin1(name), "x");
    // The largest schedule the page allows: 100 elders, 300 publishers, 5 a month, 12 months.
    {
        ProfileTransaction transaction(m_profile);
        m_profile.WriteProfileInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), 100);
        for (int e = 0; e < 100; ++e)
            m_profile.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder%1").arg(e),
                                         QStringLiteral("Elder %1").arg(e, 3, 10, QLatin1Char('0')));
        m_profile.WriteProfileInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), 300);
        for (int p = 0; p < 300; ++p)
            m_profile.WriteProfileString(QStringLiteral("PublisherElderly"), QStringLiteral("Publisher%1").arg(p),
                                         QStringLiteral("Publisher %1").arg(p, 3, 10, QLatin1Char('0')));
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 4);
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 11);
        ASSERT_TRUE(transaction.commit());
    }
    const QString reports = path(QStringLiteral("reports"));
    const QString report = reports + QStringLiteral("/Schedule.xml");
    // The old report is short and distinct, so a partly written new report can equal neither the
    // old one nor the new one.
    const QByteArray oldReport = "<ScheduleData>the report printed last month</ScheduleData>\n";
    const QString program = QStringLiteral(MARSHFIELD_EXECUTABLE);
    const QStringList exportArgs{QStringLiteral("export"),
                                 QStringLiteral("elderly"),
                                 QStringLiteral("--start-month"),
                                 QStringLiteral("1"),
                                 QStringLiteral("--year"),
                                 QStringLiteral("2027"),
                                 QStringLiteral("-o"),
                                 report};
    // The old report is also in place for the timed run, so the span measures an export over an
    // existing file, the same case every killed run faces.
    writeFile(QStringLiteral("reports/Schedule.xml"), oldReport);
    const qint64 span = timeRun(program, exportArgs);
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray newReport = written.readAll();
    written.close();
    // More than 100000 bytes, so the write lasts long enough for some kills to land inside it.
    ASSERT_GT(newReport.size(), 100000);

    killRepeatedly(
        program, exportArgs, span, [&] { writeFile(QStringLiteral("reports/Schedule.xml"), oldReport); },
        [&](int run) {
            QFile file(report);
            // A missing report fails the run: the path must hold either the old report or the new
            // one at every moment.
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "run " << run << ": the report is gone";
                return false;
            }
            const QByteArray content = file.readAll();
            EXPECT_TRUE(content == oldReport || content == newReport)
                << "run " << run << ": " << content.size() << " bytes, neither the old report nor the new one";
            return content == newReport;
        });

    // The next export of that report clears what killed ones left beside it.
    timeRun(program, exportArgs);
    // Hidden temporaries are looked for in the reports folder and the user data folder, and work
    // folders in the system temporary folder.
    const QStringList left = temporariesIn({reports, GetUserDataFolder()});
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}
