/*
 * Runs Backup Settings and Restore Settings from the command line. Each command first checks its
 * arguments. It then sends user messages to its error stream for as long as it runs, roots the
 * profile and loads the interface language. The work itself goes to SettingsArchive, and the
 * result comes back as text and an exit code. "backup --list" only prints what AutomaticBackups
 * lists and never opens the profile. Restore passes a callback that runs BackUpBeforeRestore, so
 * the present settings are saved before anything is replaced.
 */
#include "SettingsCommands.h"

#include "AutomaticBackups.h"
#include "SettingsArchive.h"

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "core/StartupLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Process exit codes, as the header states: 0 done, 1 refused or failed, 2 bad usage.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// These are ids of strings fetched with ResourceSource::LoadString, not exit codes.
constexpr int kSavedToZip = 37;
constexpr int kExportProblem = 40;
constexpr int kNotABackup = 42;
constexpr int kImportProblem = 43;

// The command's messages, and those of the layers below, go to its error stream.
class CommandMessages {
public:
    // Installs a handler that puts "marshfield <command>: " before each message and keeps the
    // handler it replaced. `err` is captured by reference, so the stream must outlive this object.
    CommandMessages(const char* command, QTextStream& err)
        : m_previous(UserMessages::setHandler([command, &err](MessageIcon, const QString& text) {
            err << "marshfield " << command << ": " << text << '\n';
        }))
    {}
    // Puts the previous handler back on every return path of the command.
    ~CommandMessages() { UserMessages::setHandler(m_previous); }
    // A copy would put the previous handler back a second time when it is destroyed.
    CommandMessages(const CommandMessages&) = delete;
    CommandMessages& operator=(const CommandMessages&) = delete;

private:
    UserMessages::Handler m_previous;
};

// The profile, rooted as the program roots it, and the interface language for the messages.
void prepare(AppProfile& profile)
{
    // Both commands call this before they read or replace anything, so they work on the key the
    // program uses.
    profile.SetRegistryKey(AppProfile::companyName());
    LoadInterfaceLanguage(profile);
}

} // namespace

QString backupCommandUsage()
{
    return QStringLiteral("Usage:\n"
                          "  marshfield backup FILE.zip\n"
                          "  marshfield backup --list\n"
                          "Writes the settings and both rotas (the profile, as Registry.BIN) and the report\n"
                          "templates of the data folder to a settings archive, as Options > Backup Settings does.\n"
                          "--list prints the archives the program wrote by itself after runs that changed the\n"
                          "settings (the newest ten, in Backups/ of the data folder), newest first.\n");
}

QString restoreCommandUsage()
{
    return QStringLiteral("Usage:\n"
                          "  marshfield restore FILE.zip\n"
                          "Puts a settings archive back, as Options > Restore Settings does: the templates into the\n"
                          "data folder, the profile in place of the current one. A Marshfield that is running must\n"
                          "be restarted afterwards.\n");
}

int runBackupCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Only the exact single argument "--list" lists. "--list x" falls through to the usage error
    // below, because its first argument starts with '-'.
    if (arguments == QStringList{QStringLiteral("--list")}) {
        for (const QString& archive : AutomaticBackups().list())
            out << QDir::toNativeSeparators(archive) << '\n';
        return kDone;
    }
    // Exactly one argument, not an option. "backup a.zip b.zip" and "backup -x" both print the
    // usage and return 2.
    if (arguments.size() != 1 || arguments.front().startsWith(QLatin1Char('-'))) {
        err << "marshfield backup: say which archive to write\n\n" << backupCommandUsage();
        return kUsage;
    }
    // Named, so the handler stays installed until the function returns. An unnamed temporary would
    // restore the old handler at once.
    const CommandMessages messages("backup", err);
    AppProfile profile;
    prepare(profile);
    // A profile that could not be read is refused here. Backup on its own looks for a missing key
    // only when there is no read problem.
    if (const QString problem = profile.readProblem(); !problem.isEmpty()) {
        err << "marshfield backup: " << ResourceSource::LoadString(kExportProblem) << ' ' << problem << '\n';
        return kFailed;
    }
    QString reason;
    QStringList leftOut;
    // `leftOut` collects templates that Backup skipped. They are reported as warnings after a
    // success, and the exit code stays 0.
    if (!SettingsArchive::Backup(profile, arguments.front(), UserMessages::defaultSink(), &reason, &leftOut)) {
        err << "marshfield backup: " << ResourceSource::LoadString(kExportProblem) << ' ' << reason << '\n';
        return kFailed;
    }
    out << ResourceSource::LoadString(kSavedToZip) << ' ' << QDir::toNativeSeparators(arguments.front()) << '\n';
    for (const QString& name : leftOut)
        err << "marshfield backup: "
            << QCoreApplication::translate(
                   "SettingsCommands", "%1 was left out: it is a link to another file or has other names elsewhere.")
                   .arg(name)
            << '\n';
    return kDone;
}

int runRestoreCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The same single-argument rule as for backup.
    if (arguments.size() != 1 || arguments.front().startsWith(QLatin1Char('-'))) {
        err << "marshfield restore: say which archive to restore\n\n" << restoreCommandUsage();
        return kUsage;
    }
    const CommandMessages messages("restore", err);
    AppProfile profile;
    prepare(profile);
    QString reason;
    QStringList notes;
    // Restore calls the lambda only after the archive is unpacked and checked, and not when the
    // profile file is damaged, which is set aside instead. A false result stops the restore with
    // nothing changed.
    const SettingsArchive::RestoreOutcome outcome = SettingsArchive::Restore(
        profile, arguments.front(), UserMessages::defaultSink(),
        [&profile](QString* error) { return BackUpBeforeRestore(profile, error); }, &reason, &notes);
    // Notes are printed before the outcome, so the name of a set-aside damaged file appears even
    // if the restore then fails.
    for (const QString& note : notes)
        err << "marshfield restore: " << note << '\n';
    switch (outcome) {
    case SettingsArchive::RestoreOutcome::NotABackup:
        err << "marshfield restore: " << ResourceSource::LoadString(kNotABackup) << '\n';
        return kFailed;
    case SettingsArchive::RestoreOutcome::Failed:
        err << "marshfield restore: " << ResourceSource::LoadString(kImportProblem) << ' ' << reason << '\n';
        return kFailed;
    // This exits 1 even though the profile was restored. The message says the settings are back.
    case SettingsArchive::RestoreOutcome::PartlyFailed:
        err << "marshfield restore: "
            << QCoreApplication::translate("SettingsCommands",
                                           "The settings are restored, but not every template could be put in place:")
            << ' ' << reason << '\n';
        return kFailed;
    // Only a full restore reaches the success message and exit 0.
    case SettingsArchive::RestoreOutcome::Restored:
        break;
    }
    out << QCoreApplication::translate("SettingsCommands", "The settings of %1 are restored. A Marshfield that is "
                                                           "running must be restarted to use them.")
               .arg(QDir::toNativeSeparators(arguments.front()))
        << '\n';
    return kDone;
}
