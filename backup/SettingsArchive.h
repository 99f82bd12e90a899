#pragma once

#include "platform/UserMessages.h"

#include <QString>

#include <vector>

class AppProfile;
class ZipArchive;

// The settings archive: a ZIP file whose comment is the tag below, holding "Registry.BIN" (the
// whole profile, see CRegBackup) and then the report templates, every *.CSS and *.XSL file of the
// user data folder. Backup Settings writes one, Restore Settings puts one back.
namespace SettingsArchive {

inline const QString Tag = QStringLiteral("Marshfield Settings Archive 1.00");
inline const QString ProfileEntry = QStringLiteral("Registry.BIN");
// An archive with more entries is not a settings archive and is refused whole.
constexpr int MaxEntries = 10000;

// Writes an archive of the current settings to `archivePath`. It is made beside that file under
// another name and takes its place only when complete, so a failure never harms an earlier archive
// of that name; an existing file without write permission is left alone. False with the reason in
// `error` (CRegBackup's own messages go to `messages`).
bool Backup(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages, QString* error);

// What a restore would do with an archive's entries, in order: each entry's index, the file name it
// is extracted under, and whether it is the profile.
struct PlannedEntry {
    int index;
    QString fileName;
    bool isProfile;
};

enum class RestoreOutcome {
    Restored,   // the files and the profile are back; the program must restart
    NotABackup, // the archive does not carry the tag: nothing was touched
    Failed,     // see `error`; the profile is as it was unless its restore had finished
};

// Judges an opened archive before anything is extracted: its tag (false without an error when it
// is not a settings archive), the number and sizes of its entries, and where each would land.
// Throws ZipError when the archive cannot be read.
bool PlanRestore(const ZipArchive& archive, std::vector<PlannedEntry>& plan, QString* error);

// Checks the whole archive first (the tag, at most MaxEntries entries, none larger than the ZIP
// component takes); then extracts every entry into the user data folder under its plain file name
// (each written whole before it replaces a file), rebuilds the profile from "Registry.BIN" in one
// transaction and removes that file again, and finally refreshes the default templates.
RestoreOutcome Restore(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages,
                       QString* error);

} // namespace SettingsArchive
