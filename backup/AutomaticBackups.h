#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class AppProfile;
class QDateTime;

// The safety net behind Backup Settings: after a run that changed the profile, the program leaves
// a settings archive in Backups/ of the user data folder, named by the moment it was written
// ("Marshfield-2026-12-31-1830.zip"), and keeps only the newest few. Other files in the folder
// are never touched.
class AutomaticBackups {
public:
    static constexpr int Kept = 10;

    // `folder` ends in "/".
    explicit AutomaticBackups(QString folder = defaultFolder());
    static QString defaultFolder();
    const QString& folder() const { return m_folder; }

    // The archive's name for a moment; a second archive in the same minute gets "-2", and so on.
    static QString fileNameFor(const QDateTime& when, int sameMinute = 1);

    // The automatic archives in the folder, newest first, as full paths.
    QStringList list() const;

    // Writes an archive of the profile and the templates, as Backup Settings does, then removes all
    // but the newest Kept. False with the reason in `error` when no archive was written (removing
    // old ones is only tried after a success, and its failures do no harm).
    bool write(AppProfile& profile, const QDateTime& when, QString* error) const;

private:
    void removeAllButNewest() const;

    QString m_folder;
};

// What of the profile a change is judged by: a digest of every value a backup holds, except
// those that only remember where the main window was (`windowSection`) and which page it showed
// (`windowEntry`, a value of the profile root). Equal digests, no change.
QByteArray ProfileFingerprint(AppProfile& profile, const QString& windowSection, const QString& windowEntry);
