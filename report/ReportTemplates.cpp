#include "ReportTemplates.h"

#include "DataFolders.h"
#include "platform/FileError.h"

#include "platform/FileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<struct stat> fileStatus(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

void copyOrThrow(const QString& source, const QString& target)
{
    if (const int error = copyFileKeepingAttributes(source, target))
        throw FileError(error);
}

} // namespace

QStringList DefaultTemplateFiles()
{
    // The one-page-per-section templates import the plain ones and add a style sheet of their own.
    return {QStringLiteral("ElderlyInfirm-Schedule-v1.css"),
            QStringLiteral("ElderlyInfirm-Schedule-v1.xsl"),
            QStringLiteral("ElderlyInfirm-Schedule-v1_One-Per-Page.css"),
            QStringLiteral("ElderlyInfirm-Schedule-v1_One-Per-Page.xsl"),
            QStringLiteral("Shepherd-Schedule-v1.css"),
            QStringLiteral("Shepherd-Schedule-v1.xsl"),
            QStringLiteral("Shepherd-Schedule-v1_One-Per-Page.css"),
            QStringLiteral("Shepherd-Schedule-v1_One-Per-Page.xsl")};
}

void InstallDefaultTemplates()
{
    const QString common = GetCommonDataFolder();
    const QString user = GetUserDataFolder();
    if (const int error = makeFolderPath(user))
        throw FileError(error);

    for (const QString& file : DefaultTemplateFiles()) {
        const QString source = common + file;
        const QString target = user + file;
        const std::optional<struct stat> targetStatus = fileStatus(target);
        if (!targetStatus) {
            if (!fileStatus(source))
                throw FileError(ENOENT);
            copyOrThrow(source, target);
            continue;
        }
        // A source that cannot be read counts as infinitely old.
        const std::optional<struct stat> sourceStatus = fileStatus(source);
        const time_t sourceTime = sourceStatus ? sourceStatus->st_mtim.tv_sec : 0;
        if (sourceTime <= targetStatus->st_mtim.tv_sec)
            continue;
        const QByteArray targetName = QFile::encodeName(target);
        if ((targetStatus->st_mode & S_IWUSR) == 0 &&
            ::chmod(targetName.constData(), targetStatus->st_mode | S_IWUSR) != 0)
            throw FileError(errno);
        // The copy takes the old one's place only when complete: a full disk leaves the old one.
        copyOrThrow(source, target);
    }
}

bool ImportTemplates(const QString& prefix, ReportStyles& styles, const ChooseFilesToOpen& chooseFiles)
{
    const QString user = GetUserDataFolder();
    const QString filter = QStringLiteral("Templates (%1*.xsl %1*.css)").arg(prefix);
    const std::optional<QStringList> chosen = chooseFiles(filter, QStringLiteral("xsl"));
    if (!chosen)
        return false;
    for (const QString& path : *chosen) {
        const QFileInfo info(path);
        // Only the plain file name is kept, so the copy always lands inside the data folder.
        const QString name = info.fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            throw FileError(EINVAL);
        copyOrThrow(path, user + name);
        if (info.suffix().toLower() == QLatin1String("xsl") &&
            !TitlesOf(styles).contains(info.completeBaseName(), Qt::CaseInsensitive))
            styles.append(ReportStyle{info.completeBaseName(), name});
    }
    return true;
}
