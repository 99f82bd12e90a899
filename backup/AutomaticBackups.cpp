#include "AutomaticBackups.h"

#include "CRegBackup.h"
#include "SettingsArchive.h"

#include "core/AppProfile.h"
#include "report/DataFolders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "Marshfield-2026-12-31-1830.zip", or "...-1830-2.zip" for the second of that minute.
const QRegularExpression& archiveName()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^Marshfield-(\d{4}-\d{2}-\d{2}-\d{4})(?:-(\d{1,4}))?\.zip$)"));
    return pattern;
}

struct Found {
    QString stamp;
    int sameMinute;
    QString name;
};

// Newest first: by the moment, then by the count within its minute. Names alone would not do:
// "-1830-2.zip" sorts before "-1830.zip".
std::vector<Found> archivesIn(const QString& folder)
{
    std::vector<Found> found;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("Marshfield-*.zip")}, QDir::Files)) {
        const QRegularExpressionMatch match = archiveName().match(name);
        if (match.hasMatch())
            found.push_back({match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1, name});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.sameMinute > b.sameMinute;
    });
    return found;
}

} // namespace

AutomaticBackups::AutomaticBackups(QString folder)
    : m_folder(std::move(folder))
{}

QString AutomaticBackups::defaultFolder()
{
    return GetUserDataFolder() + QStringLiteral("Backups/");
}

QString AutomaticBackups::fileNameFor(const QDateTime& when, int sameMinute)
{
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    return sameMinute <= 1 ? QStringLiteral("Marshfield-%1.zip").arg(stamp)
                           : QStringLiteral("Marshfield-%1-%2.zip").arg(stamp).arg(sameMinute);
}

QStringList AutomaticBackups::list() const
{
    QStringList paths;
    for (const Found& archive : archivesIn(m_folder))
        paths.append(m_folder + archive.name);
    return paths;
}

bool AutomaticBackups::write(AppProfile& profile, const QDateTime& when, QString* error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    // Never over an earlier archive: the one from a minute ago may be the good state a user wants back.
    int sameMinute = 1;
    while (QFile::exists(m_folder + fileNameFor(when, sameMinute)))
        ++sameMinute;
    QString reason;
    // Whatever the capture would tell the user goes into the reason instead: nobody is watching.
    const auto collect = [&reason](MessageIcon, const QString& text) {
        reason += (reason.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    };
    QString archiveError;
    if (!SettingsArchive::Backup(profile, m_folder + fileNameFor(when, sameMinute), collect, &archiveError)) {
        if (error)
            *error = reason.isEmpty() ? archiveError : archiveError + QLatin1Char(' ') + reason;
        return false;
    }
    removeAllButNewest();
    return true;
}

void AutomaticBackups::removeAllButNewest() const
{
    const std::vector<Found> archives = archivesIn(m_folder);
    for (size_t i = Kept; i < archives.size(); ++i)
        QFile::remove(m_folder + archives[i].name);
}

QByteArray ProfileFingerprint(AppProfile& profile, const QString& windowSection, const QString& windowEntry)
{
    // A profile that does not exist yet (or cannot be read) counts as an empty one, so that a first
    // run that only places its window is no change either.
    CRegBackup capture(profile, [](MessageIcon, const QString&) {});
    std::vector<RegBackupEntry> entries;
    if (capture.CaptureKey(profile.applicationKey()))
        entries = capture.entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const RegBackupEntry& e) {
                                     return e.section == windowSection ||
                                            (e.section.isEmpty() && e.entry == windowEntry);
                                 }),
                  entries.end());
    return QCryptographicHash::hash(CRegBackup::Encode(entries), QCryptographicHash::Sha256);
}
