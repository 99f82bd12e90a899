#include "SettingsBackupCommands.h"

#include "Prompts.h"
#include "WaitCursor.h"

#include "backup/SettingsArchive.h"
#include "core/AppProfile.h"
#include "core/ResourceSource.h"

namespace {

constexpr int kSavedToZip = 37;
constexpr int kSpecifyArchive = 38;
constexpr int kArchiveFilter = 39;
constexpr int kExportProblem = 40;
constexpr int kSelectArchive = 41;
constexpr int kNotABackup = 42;
constexpr int kImportProblem = 43;
constexpr int kRestartNotice = 107;

QString withReason(const QString& message, const QString& reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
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
    if (SettingsArchive::Backup(profile, *file, UserMessages::defaultSink(), &reason))
        Prompts::tell(parent, Prompts::Icon::Information, ResourceSource::LoadString(kSavedToZip));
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
    SettingsArchive::RestoreOutcome outcome;
    QString reason;
    {
        const WaitCursor wait;
        outcome = SettingsArchive::Restore(profile, *file, UserMessages::defaultSink(), &reason);
    }
    switch (outcome) {
    case SettingsArchive::RestoreOutcome::NotABackup:
        Prompts::tell(parent, Prompts::Icon::Error, ResourceSource::LoadString(kNotABackup));
        return false;
    case SettingsArchive::RestoreOutcome::Failed:
        Prompts::tell(parent, Prompts::Icon::Error, withReason(ResourceSource::LoadString(kImportProblem), reason));
        return false;
    case SettingsArchive::RestoreOutcome::Restored:
        break;
    }
    Prompts::tell(parent, Prompts::Icon::Information, ResourceSource::LoadString(kRestartNotice));
    return true;
}

} // namespace SettingsBackupCommands
