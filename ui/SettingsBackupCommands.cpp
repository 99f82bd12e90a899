/*
 * Runs the Backup Settings and Restore Settings commands. Each asks for an archive through
 * Prompts, lets SettingsArchive do the work, and reports the outcome in a message box whose texts
 * come from the string table, with any reason or notes added after a blank line. Restore first
 * asks the user to confirm, keeps a wait cursor up while it runs, and hands SettingsArchive a
 * callback that runs BackUpBeforeRestore on the profile. Its return value tells the caller whether
 * the program must now restart.
 */
#include "SettingsBackupCommands.h"

#include "Prompts.h"
#include "WaitCursor.h"

#include "backup/AutomaticBackups.h"
#include "backup/SettingsArchive.h"
#include "core/AppProfile.h"
#include "core/ResourceSource.h"

#include <QCoreApplication>

namespace {

// Indices of texts in the string table, read with ResourceSource::LoadString.
constexpr int kSavedToZip = 37;
constexpr int kSpecifyArchive = 38;
constexpr int kArchiveFilter = 39;
constexpr int kExportProblem = 40;
constexpr int kSelectArchive = 41;
constexpr int kNotABackup = 42;
constexpr int kImportProblem = 43;
constexpr int kRestartNotice = 107;

// An empty reason adds nothing, so a success with nothing left out shows the bare message without
// a trailing blank line.
QString withReason(const QString& message, const QString& reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}

// Gives this file's free functions a tr() under the SettingsBackupCommands context, as a QObject
// class would have.
struct BackupCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsBackupCommands)
};

// Returns an empty string for an empty list, so withReason leaves the success message alone. Two
// templates A and B come out as "…elsewhere: A, B".
QString leftOutText(const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return QString();
    return BackupCommandTexts::tr("These templates were left out, because they are links to other files or have "
                                  "other names elsewhere: %1")
        .arg(leftOut.join(QStringLiteral(", ")));
}

} // namespace

namespace SettingsBackupCommands {

void BackupSettings(QWidget* parent, AppProfile& profile)
{
    const std::optional<QString> file =
        Prompts::current().saveFile(parent, ResourceSource::LoadString(kSpecifyArchive),
                                    Prompts::nameFilterFromTable(ResourceSource::LoadString(kArchiveFilter)),
                                    QStringLiteral("zip"), true, QString());
    if (!file)
        return;
    QString reason;
    QStringList leftOut;
    // leftOut is read only when the backup succeeds, and reason only when it fails.
    if (SettingsArchive::Backup(profile, *file, UserMessages::defaultSink(), &reason, &leftOut))
        Prompts::tell(parent, Prompts::Icon::Information,
                      withReason(ResourceSource::LoadString(kSavedToZip), leftOutText(leftOut)));
    else
        Prompts::tell(parent, Prompts::Icon::Error, withReason(ResourceSource::LoadString(kExportProblem), reason));
}

bool RestoreSettings(QWidget* parent, AppProfile& profile, const QString& startFolder)
{
    const std::optional<QString> file = Prompts::current().openFile(
        parent, ResourceSource::LoadString(kSelectArchive),
        Prompts::nameFilterFromTable(ResourceSource::LoadString(kArchiveFilter)), QStringLiteral("zip"), startFolder);
    if (!file)
        return false;
    // Asked after the file is chosen but before Restore is called, so cancelling at either step
    // leaves the settings untouched and returns false.
    if (!Prompts::ask(parent, BackupCommandTexts::tr("Replace the rotas and templates you have now with those in "
                                                     "the archive?")))
        return false;
    SettingsArchive::RestoreOutcome outcome;
    QString reason;
    QStringList notes;
    {
        const WaitCursor wait;
        // The lambda holds the profile by reference and is handed to Restore, which decides when
        // to run it; its error text goes out through the QString* it receives.
        outcome = SettingsArchive::Restore(
            profile, *file, UserMessages::defaultSink(),
            [&profile](QString* error) { return BackUpBeforeRestore(profile, error); }, &reason, &notes);
    }
    switch (outcome) {
    case SettingsArchive::RestoreOutcome::NotABackup:
        Prompts::tell(parent, Prompts::Icon::Error, ResourceSource::LoadString(kNotABackup));
        return false;
    case SettingsArchive::RestoreOutcome::Failed:
        Prompts::tell(parent, Prompts::Icon::Error, withReason(ResourceSource::LoadString(kImportProblem), reason));
        return false;
    // A partial restore still counts as restored. Its reason joins the notes, the final message
    // gets a warning icon, and true is returned so the caller restarts.
    case SettingsArchive::RestoreOutcome::PartlyFailed:
        notes.push_back(BackupCommandTexts::tr("The settings are restored, but not every template could be put in "
                                               "place:") +
                        QLatin1Char(' ') + reason);
        break;
    case SettingsArchive::RestoreOutcome::Restored:
        break;
    }
    // The pages still hold the rotas from before: the program must start again in any case.
    Prompts::tell(parent,
                  outcome == SettingsArchive::RestoreOutcome::Restored ? Prompts::Icon::Information
                                                                       : Prompts::Icon::Warning,
                  withReason(ResourceSource::LoadString(kRestartNotice), notes.join(QStringLiteral("\n\n"))));
    return true;
}

} // namespace SettingsBackupCommands
