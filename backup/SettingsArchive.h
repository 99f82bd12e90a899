#pragma once

#include "platform/UserMessages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class AppProfile;
class ZipArchive;

// The settings archive: a ZIP file whose comment is the tag below, holding "Registry.BIN" (the
// whole profile, see CRegBackup) and then the report templates, every *.CSS and *.XSL file of the
// user data folder. Backup Settings writes one, Restore Settings puts one back, all or nothing.
namespace SettingsArchive {

inline const QString Tag = QStringLiteral("Marshfield Settings Archive 1.00");
inline const QString ProfileEntry = QStringLiteral("Registry.BIN");
// An archive with more entries, or that unpacks to more bytes, is not a settings archive and is
// refused whole.
constexpr int MaxEntries = 10000;
constexpr qint64 MaxUnpackedBytes = 256 * 1024 * 1024;

// Writes an archive of the current settings to `archivePath`. It is made beside that file under
// another name and takes its place only when complete, so a failure never harms an earlier archive
// of that name; an existing file without write permission is left alone. Only templates that are
// plain files of their own go in: one that is a link, or has other names elsewhere, may be any file
// of the user's, and its name is added to `leftOut` instead. False with the reason in `error`
// (CRegBackup's own messages go to `messages`).
bool Backup(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages, QString* error,
            QStringList* leftOut = nullptr);

// What a restore would do with an archive's entries, in order: each entry's index, the file name it
// is extracted under, and whether it is the profile.
struct PlannedEntry {
    int index;
    QString fileName;
    bool isProfile;
};

enum class RestoreOutcome {
    Restored,    // the templates and the profile are back; the program must restart
    NotABackup,  // the archive does not carry the tag: nothing was touched
    Failed,      // see `error`: nothing was changed
    PartlyFailed // the profile is back (the program must restart), but see `error` for templates
};

// Judges an opened archive before anything is extracted: its tag (false without an error when it
// is not a settings archive), the number and sizes of its entries, that it holds the profile, and
// where each entry would land. Only the profile and templates (*.xsl, *.css in any case) are
// planned; every other entry is left out. Throws ZipError when the archive cannot be read.
bool PlanRestore(const ZipArchive& archive, std::vector<PlannedEntry>& plan, QString* error);

// Called once the whole archive is unpacked and checked, before anything is replaced; false (with
// the reason) stops the restore with nothing changed. The program saves the present settings here.
using BeforeReplacing = std::function<bool(QString* error)>;

// All or nothing: the whole archive is judged, unpacked beside the data folder (on its file system)
// and the profile in it decoded before anything is replaced; any failure up to then leaves the
// profile and the data folder exactly as they were. Then `beforeReplacing` runs, a damaged profile
// file is set aside (named in `notes`), the profile is rebuilt in one transaction, and each template
// is moved into place (a link there is replaced, never written through). Finally the default
// templates are refreshed.
RestoreOutcome Restore(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages,
                       const BeforeReplacing& beforeReplacing, QString* error, QStringList* notes = nullptr);

} // namespace SettingsArchive
