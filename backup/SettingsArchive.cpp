#include "SettingsArchive.h"

#include "CRegBackup.h"

#include "core/AppProfile.h"
#include "core/ScheduleDocument.h"
#include "platform/FileError.h"
#include "platform/Registry.h"
#include "platform/SystemError.h"
#include "platform/Temporaries.h"
#include "platform/ZipArchive.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

struct SettingsArchiveTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsArchive)
};

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// A name beside `target` that nothing has yet.
// Named so that a later backup to the same file removes what a killed one left (libzip adds its own
// suffix to the file it writes).
QString partialName(const QString& target)
{
    Temporaries::removeStaleBeside(target);
    for (;;) {
        const QString candidate = Temporaries::siblingName(target);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Flushes a finished file to disk and puts it in the place of `target`.
int replaceWith(const QString& finished, const QString& target)
{
    const QByteArray from = QFile::encodeName(finished);
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (synced)
        return synced;
    return ::rename(from.constData(), QFile::encodeName(target).constData()) == 0 ? 0 : errno;
}

bool isTemplateName(const QString& name)
{
    return name.endsWith(QStringLiteral(".xsl"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".css"), Qt::CaseInsensitive);
}

// The templates a backup takes: plain files of their own, CSS first, then XSL. The others (links,
// files with other names elsewhere, anything that is not a plain file) go into `leftOut`.
QStringList templatesToBackUp(const QString& folder, QStringList* leftOut)
{
    QStringList styleSheets;
    QStringList templates;
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Unsorted);
    for (const QString& name : dir.entryList()) {
        if (!isTemplateName(name))
            continue;
        struct stat status {};
        const QString path = dir.filePath(name);
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
            if (leftOut)
                leftOut->push_back(name);
            continue;
        }
        (name.endsWith(QStringLiteral(".css"), Qt::CaseInsensitive) ? styleSheets : templates).push_back(path);
    }
    return styleSheets + templates;
}

// Writes a whole file and flushes it to disk.
int writeDurably(const QString& path, const QByteArray& bytes, qint64 modified)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        done += written;
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && synced == 0)
        return errno;
    if (synced)
        return synced;
    // The file takes the entry's time, so the default templates are refreshed over an old copy.
    if (modified > 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(modified), 0}};
        ::utimensat(AT_FDCWD, name.constData(), times, 0);
    }
    return 0;
}

// Room left for this user on the file system of `folder`; -1 when it cannot be told.
qint64 freeBytes(const QString& folder)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    return static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize);
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace SettingsArchive {

bool Backup(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages, QString* error,
            QStringList* leftOut)
{
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0 &&
        (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail(error, FileWriteFailureText(target, EACCES));

    // The profile goes into a folder of this run's own, so nothing of it is left behind.
    QTemporaryDir work(Temporaries::workFolderTemplate());
    if (!work.isValid())
        return fail(error, work.errorString());
    const QString profileFile = work.filePath(ProfileEntry);
    if (profile.readProblem().isEmpty() && !Registry::user().keyExists(profile.applicationKey()))
        return fail(error, SettingsArchiveTexts::tr("There are no settings to back up yet: nothing has been "
                                                    "entered or chosen in Marshfield."));
    CRegBackup backup(profile, messages);
    if (!backup.SaveKeyToFile(profile.applicationKey(), profileFile))
        return fail(error, SettingsArchiveTexts::tr("The settings could not be read for the backup."));

    const QString partial = partialName(target);
    ZipArchive archive;
    try {
        archive.create(partial);
        archive.setComment(Tag);
        const QString dataFolder = GetUserDataFolder();
        archive.setRootFolder(dataFolder);
        archive.addFile(profileFile);
        QFile::remove(profileFile);
        if (QFileInfo(dataFolder).isDir()) {
            for (const QString& file : templatesToBackUp(dataFolder, leftOut))
                archive.addFile(file);
        }
        archive.close();
    } catch (const ZipError& zipError) {
        archive.discard();
        QFile::remove(partial);
        return fail(error, zipError.message());
    }
    if (const int errorNumber = replaceWith(partial, target)) {
        QFile::remove(partial);
        return fail(error, FileWriteFailureText(target, errorNumber));
    }
    return true;
}

bool PlanRestore(const ZipArchive& archive, std::vector<PlannedEntry>& plan, QString* error)
{
    plan.clear();
    if (archive.comment() != Tag)
        return false;
    const int count = archive.entryCount();
    if (count > MaxEntries)
        return fail(error, SettingsArchiveTexts::tr("The archive holds more files than a settings archive can."));
    quint64 unpacked = 0;
    bool holdsProfile = false;
    for (int i = 0; i < count; ++i) {
        const QString stored = archive.entryName(i);
        const quint64 size = archive.entrySize(i);
        if (size > static_cast<quint64>(ZipArchive::MaxEntrySize))
            return fail(error,
                        SettingsArchiveTexts::tr("The archive holds a file larger than a settings archive can (%1).")
                            .arg(stored));
        unpacked += size;
        if (unpacked > static_cast<quint64>(MaxUnpackedBytes))
            return fail(error,
                        SettingsArchiveTexts::tr("The archive unpacks to more than a settings archive can hold."));
        if (stored == ProfileEntry) {
            holdsProfile = true;
            plan.push_back(PlannedEntry{i, ProfileEntry, true});
            continue;
        }
        // Only templates go into the data folder, under their plain names: never the folders and
        // files the program keeps there for itself, and nothing else an archive may carry.
        const QString name = ZipArchive::plainFileName(stored);
        if (!name.isEmpty() && isTemplateName(name))
            plan.push_back(PlannedEntry{i, name, false});
    }
    if (!holdsProfile)
        return fail(error, SettingsArchiveTexts::tr("The archive holds no settings."));
    return true;
}

RestoreOutcome Restore(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages,
                       const BeforeReplacing& beforeReplacing, QString* error, QStringList* notes)
{
    const auto failed = [error](const QString& reason) {
        fail(error, reason);
        return RestoreOutcome::Failed;
    };
    const QString dataFolder = GetUserDataFolder();
    std::vector<PlannedEntry> plan;
    QByteArray profileBytes;
    std::unique_ptr<QTemporaryDir> staging;
    try {
        ZipArchive archive;
        archive.openReadOnly(archivePath);
        // The whole archive is judged before anything is unpacked.
        QString problem;
        if (!PlanRestore(archive, plan, &problem))
            return problem.isEmpty() ? RestoreOutcome::NotABackup : failed(problem);

        if (!QDir().mkpath(dataFolder))
            return failed(FileWriteFailureText(dataFolder, errno));
        quint64 needed = 0;
        for (const PlannedEntry& entry : plan)
            needed += archive.entrySize(entry.index);
        if (const qint64 room = freeBytes(dataFolder); room >= 0 && static_cast<quint64>(room) < needed + (1 << 20))
            return failed(SettingsArchiveTexts::tr("There is not enough free space in %1 to unpack the archive.")
                              .arg(QDir::toNativeSeparators(dataFolder)));

        // Unpacked in full beside the data folder, on its file system, so that putting a template
        // in place is a rename that cannot half happen. Reading an entry checks its checksum and
        // its real size, whatever the archive claims.
        staging = std::make_unique<QTemporaryDir>(Temporaries::workFolderTemplate(dataFolder));
        if (!staging->isValid())
            return failed(staging->errorString());
        for (const PlannedEntry& entry : plan) {
            const QByteArray content = archive.read(entry.index, ZipArchive::MaxEntrySize);
            if (static_cast<quint64>(content.size()) != archive.entrySize(entry.index))
                return failed(SettingsArchiveTexts::tr("The archive is damaged: %1 is not the size it claims.")
                                  .arg(archive.entryName(entry.index)));
            if (entry.isProfile) {
                profileBytes = content;
                continue;
            }
            const QString staged = staging->filePath(entry.fileName);
            if (const int errorNumber = writeDurably(staged, content, archive.entryTime(entry.index)))
                return failed(FileWriteFailureText(QDir(dataFolder).filePath(entry.fileName), errorNumber));
        }
        archive.close();
    } catch (const ZipError& zipError) {
        return failed(zipError.message());
    }

    QString problem;
    if (!CRegBackup::Decode(profileBytes, &problem))
        return failed(SettingsArchiveTexts::tr("The settings in the archive could not be restored.") +
                      (problem.isEmpty() ? QString() : QLatin1Char(' ') + problem));
    QStringList templates;
    for (const PlannedEntry& entry : plan) {
        if (entry.isProfile || templates.contains(entry.fileName))
            continue;
        if (QFileInfo(QDir(dataFolder).filePath(entry.fileName)).isDir())
            return failed(FileWriteFailureText(QDir(dataFolder).filePath(entry.fileName), EISDIR));
        templates.push_back(entry.fileName);
    }

    // Only now is anything replaced. A profile that cannot be read at all is set aside, which keeps
    // it as well as any backup would; otherwise the present settings are saved first.
    if (profile.fileIsDamaged()) {
        const QString aside = profile.SetDamagedFileAside(QDateTime::currentDateTime());
        if (aside.isEmpty())
            return failed(SettingsArchiveTexts::tr("The damaged settings file could not be set aside."));
        if (notes)
            notes->push_back(SettingsArchiveTexts::tr("The damaged settings file was kept as %1.")
                                 .arg(QDir::toNativeSeparators(aside)));
    } else if (beforeReplacing && !beforeReplacing(&problem)) {
        return failed(SettingsArchiveTexts::tr("Nothing was restored, because the present settings could not be "
                                               "saved first.") +
                      QLatin1Char(' ') + problem);
    }
    const QString stagedProfile = staging->filePath(ProfileEntry);
    if (const int errorNumber = writeDurably(stagedProfile, profileBytes, 0))
        return failed(FileWriteFailureText(stagedProfile, errorNumber));
    CRegBackup backup(profile, messages);
    if (!backup.RestoreFromFile(stagedProfile))
        return failed(SettingsArchiveTexts::tr("The settings in the archive could not be restored."));

    // The profile is back: from here on a failure leaves it restored, and says so.
    QStringList notPlaced;
    for (const QString& name : templates) {
        const QByteArray from = QFile::encodeName(staging->filePath(name));
        const QByteArray to = QFile::encodeName(QDir(dataFolder).filePath(name));
        if (::rename(from.constData(), to.constData()) != 0)
            notPlaced.push_back(FileWriteFailureText(QDir(dataFolder).filePath(name), errno));
    }
    syncFolder(dataFolder);
    try {
        InstallDefaultTemplates();
    } catch (const FileError& fileError) {
        notPlaced.push_back(fileError.message());
    }
    if (notPlaced.isEmpty())
        return RestoreOutcome::Restored;
    fail(error, notPlaced.join(QLatin1Char(' ')));
    return RestoreOutcome::PartlyFailed;
}

} // namespace SettingsArchive
