#pragma once

#include <QString>

class AppProfile;
class QWidget;

// The Options menu's Backup Settings and Restore Settings, with their dialogs and messages.
namespace SettingsBackupCommands {

// Asks where to write the archive and writes it; says how it went.
void BackupSettings(QWidget* parent, AppProfile& profile);

// Asks for an archive and restores it. True when the settings were restored and the user has
// been told that the program restarts; the caller then restarts it.
bool RestoreSettings(QWidget* parent, AppProfile& profile, const QString& startFolder);

} // namespace SettingsBackupCommands
