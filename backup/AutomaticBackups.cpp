#include "AutomaticBackups.h"

#include "CRegBackup.h"
#include "SettingsArchive.h"

#include "core/AppProfile.h"
#include "core/WindowPlacementRules.h"
#include "platform/AtomicFile.h"
#include "platform/ErrorLog.h"
#include "report/DataFolders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>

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
    QString name;
    QDateTime written;
};

// Newest first, by the moment each was written as its file records it; the name decides between
// archives of one moment ("-1830-2.zip" is the later of that minute).
std::vector<Found> archivesIn(const QString& folder)
{
    std::vector<Found> found;
    QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("Marshfield-*.zip")}, QDir::Files)) {
        const QRegularExpressionMatch match = archiveName().match(file.fileName());
        if (match.hasMatch())
            found.push_back({file.fileName(), file.lastModified()});
    }
    const auto sameMinute = [](const QString& name) {
        const QRegularExpressionMatch match = archiveName().match(name);
        return match.hasCaptured(2) ? match.captured(2).toInt() : 1;
    };
    std::sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        if (a.written != b.written)
            return a.written > b.written;
        return sameMinute(a.name) != sameMinute(b.name) ? sameMinute(a.name) > sameMinute(b.name) : a.name > b.name;
    });
    return found;
}

// The moment an archive was written, recorded on its file.
void recordWritten(const QString& path, const QDateTime& when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(when.toSecsSinceEpoch()), 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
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
    const QString name = fileNameFor(when, sameMinute);
    if (!SettingsArchive::Backup(profile, m_folder + name, collect, &archiveError)) {
        if (error)
            *error = reason.isEmpty() ? archiveError : archiveError + QLatin1Char(' ') + reason;
        return false;
    }
    recordWritten(m_folder + name, when);
    removeUnneeded(name, when);
    return true;
}

void AutomaticBackups::removeUnneeded(const QString& justWritten, const QDateTime& when) const
{
    const std::vector<Found> archives = archivesIn(m_folder);
    QSet<QString> kept{justWritten};
    QSet<QDate> daysSeen;
    QSet<int> monthsSeen;
    const QDate today = when.date();
    const QDate firstDay = today.addDays(-(KeptDays - 1));
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(-(KeptMonths - 1));
    for (size_t i = 0; i < archives.size(); ++i) {
        const Found& archive = archives[i];
        const QDate day = archive.written.date();
        if (static_cast<int>(i) < KeptLast)
            kept.insert(archive.name);
        // The newest of a day or month is the first one met, as the list runs newest first.
        if (day >= firstDay && day <= today && !daysSeen.contains(day)) {
            daysSeen.insert(day);
            kept.insert(archive.name);
        }
        const int month = day.year() * 12 + day.month();
        if (day >= firstMonth && day <= today && !monthsSeen.contains(month)) {
            monthsSeen.insert(month);
            kept.insert(archive.name);
        }
    }
    for (const Found& archive : archives) {
        if (!kept.contains(archive.name))
            QFile::remove(m_folder + archive.name);
    }
}

void AutomaticBackups::logFailure(const QString& dataFolder, const QString& line)
{
    const QString path = dataFolder + LogFileName;
    ErrorLog::appendLine(path, line);
    // Kept short: only the newest lines are of use, and the log must never fill the disk.
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = log.readAll().split('\n');
    log.close();
    // The text ends with a line break, so the last piece is empty.
    if (lines.size() - 1 <= LogLinesKept)
        return;
    QByteArray newest;
    for (qsizetype i = lines.size() - 1 - LogLinesKept; i < lines.size() - 1; ++i)
        newest += lines[i] + '\n';
    writeFileAtomically(path, newest);
}

bool BackUpBeforeRestore(AppProfile& profile, QString* error)
{
    return AutomaticBackups().write(profile, QDateTime::currentDateTime(), error);
}

QByteArray SettingsFingerprint(AppProfile& profile, const QString& windowEntry, const QString& templatesFolder)
{
    // A profile that does not exist yet (or cannot be read) counts as an empty one, so that a first
    // run that only places its window is no change either.
    CRegBackup capture(profile, [](MessageIcon, const QString&) {});
    std::vector<RegBackupEntry> entries;
    if (capture.CaptureKey(profile.applicationKey()))
        entries = capture.entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const RegBackupEntry& e) {
                                     return e.section.isEmpty() ? e.entry == windowEntry : IsPlacementEntry(e.entry);
                                 }),
                  entries.end());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(CRegBackup::Encode(entries));
    QDir templates(templatesFolder);
    templates.setNameFilters({QStringLiteral("*.xsl"), QStringLiteral("*.css")});
    templates.setFilter(QDir::Files | QDir::Hidden);
    templates.setSorting(QDir::Name);
    for (const QFileInfo& file : templates.entryInfoList())
        digest.addData(QStringLiteral("%1|%2|%3\n")
                           .arg(file.fileName())
                           .arg(file.size())
                           .arg(file.lastModified().toMSecsSinceEpoch())
                           .toUtf8());
    return digest.result();
}
