#include "SettingsArchive.h"

#include "CRegBackup.h"

#include "core/AppProfile.h"
#include "core/ScheduleDocument.h"
#include "platform/FileError.h"
#include "platform/SystemError.h"
#include "platform/Temporaries.h"
#include "platform/ZipArchive.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// Removes the extracted profile file whatever way the restore ends.
struct RemovedAtTheEnd {
    QString path;
    ~RemovedAtTheEnd()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

namespace SettingsArchive {

bool Backup(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages, QString* error)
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
            archive.addFiles(dataFolder, QStringLiteral("*.CSS"));
            archive.addFiles(dataFolder, QStringLiteral("*.XSL"));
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
    for (int i = 0; i < count; ++i) {
        const QString stored = archive.entryName(i);
        if (archive.entrySize(i) > static_cast<quint64>(ZipArchive::MaxEntrySize))
            return fail(error,
                        SettingsArchiveTexts::tr("The archive holds a file larger than a settings archive can (%1).")
                            .arg(stored));
        const QString name = ZipArchive::plainFileName(stored);
        // A name with a folder part lands under its plain name; one that names no file, or would
        // take the place of the profile file being restored, is left out.
        if (name.isEmpty() || (name == ProfileEntry && stored != ProfileEntry))
            continue;
        plan.push_back(PlannedEntry{i, name, stored == ProfileEntry});
    }
    return true;
}

RestoreOutcome Restore(AppProfile& profile, const QString& archivePath, const UserMessages::Handler& messages,
                       QString* error)
{
    const auto failed = [error](const QString& reason) {
        fail(error, reason);
        return RestoreOutcome::Failed;
    };
    ZipArchive archive;
    try {
        archive.openReadOnly(archivePath);
        // The whole archive is judged before anything is extracted.
        std::vector<PlannedEntry> plan;
        QString problem;
        if (!PlanRestore(archive, plan, &problem))
            return problem.isEmpty() ? RestoreOutcome::NotABackup : failed(problem);

        const QString dataFolder = GetUserDataFolder();
        if (!QDir().mkpath(dataFolder))
            return failed(FileWriteFailureText(dataFolder, errno));
        for (const PlannedEntry& entry : plan) {
            if (!entry.isProfile) {
                archive.extract(entry.index, dataFolder);
                continue;
            }
            // The profile file is read from a folder of this run's own, so an interrupted restore
            // leaves nothing of it in the data folder.
            QTemporaryDir work(Temporaries::workFolderTemplate());
            if (!work.isValid())
                return failed(work.errorString());
            RemovedAtTheEnd extracted{archive.extract(entry.index, work.path())};
            CRegBackup backup(profile, messages);
            if (!backup.RestoreFromFile(extracted.path))
                return failed(SettingsArchiveTexts::tr("The settings in the archive could not be restored."));
        }
        InstallDefaultTemplates();
        archive.close();
    } catch (const ZipError& zipError) {
        return failed(zipError.message());
    } catch (const FileError& fileError) {
        return failed(fileError.message());
    }
    return RestoreOutcome::Restored;
}

} // namespace SettingsArchive
