#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class AppProfile;
class QDateTime;

// The safety net behind Backup Settings: after a run that changed the settings, the program leaves
// a settings archive in Backups/ of the user data folder, named by the moment it was written
// ("Marshfield-2026-12-31-1830.zip"). It keeps a spread, as backup tools do: the newest ten, and
// besides them the newest of each of the last 14 days and of each of the last 12 months, so that
// a mistake noticed weeks later can still be undone. Other files in the folder are never touched.
class AutomaticBackups {
public:
    static constexpr int KeptLast = 10;
    static constexpr int KeptDays = 14;
    static constexpr int KeptMonths = 12;
    // Where failures of the automatic backups are written down (appended; the newest lines kept).
    static inline const QString LogFileName = QStringLiteral("MarshfieldBackupLog.txt");
    static constexpr int LogLinesKept = 1000;

    // `folder` ends in "/".
    explicit AutomaticBackups(QString folder = defaultFolder());
    static QString defaultFolder();
    const QString& folder() const { return m_folder; }

    // The archive's name for a moment; a second archive in the same minute gets "-2", and so on.
    static QString fileNameFor(const QDateTime& when, int sameMinute = 1);

    // The automatic archives in the folder, newest first (by the moment each was written, as
    // recorded on the file), as full paths.
    QStringList list() const;

    // Writes an archive of the profile and the templates, as Backup Settings does, then removes the
    // archives the spread no longer needs, never the one just written (the clock may have been set
    // back since others were written). False with the reason in `error` when no archive was written
    // (removing old ones is only tried after a success, and its failures do no harm).
    bool write(AppProfile& profile, const QDateTime& when, QString* error) const;

    // Adds a line about a failure to the backups' own log, keeping its newest LogLinesKept lines.
    static void logFailure(const QString& dataFolder, const QString& line);

private:
    void removeUnneeded(const QString& justWritten, const QDateTime& when) const;

    QString m_folder;
};

// Saves the present settings as an automatic archive, so that a restore about to replace them can
// be undone; false with the reason when it could not.
bool BackUpBeforeRestore(AppProfile& profile, QString* error);

// What a change of the settings is judged by: a digest of every value a backup holds, except those
// that only remember where a window was and which page the main window showed (`windowEntry`, a
// value of the profile root), and of the templates in `templatesFolder` (names, sizes, times).
// Equal digests, no change.
QByteArray SettingsFingerprint(AppProfile& profile, const QString& windowEntry, const QString& templatesFolder);
