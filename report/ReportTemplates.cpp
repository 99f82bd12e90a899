#include "ReportTemplates.h"

#include "DataFolders.h"
#include "platform/FileError.h"

#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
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
        throw FileError(error, target);
}

struct ReportTemplatesTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTemplates)
};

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
        throw FileError(error, user);

    for (const QString& file : DefaultTemplateFiles()) {
        const QString source = common + file;
        const QString target = user + file;
        const std::optional<struct stat> targetStatus = fileStatus(target);
        if (!targetStatus) {
            if (!fileStatus(source))
                throw FileError(ENOENT, source);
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
            throw FileError(errno, target);
        // The copy takes the old one's place only when complete. When it cannot be made (a full
        // disk, a folder that has become read-only) the older template is still whole and serves:
        // that is no reason to keep the user from the rotas.
        const int error = copyFileKeepingAttributes(source, target);
        if (error != 0 && error != ENOSPC && error != EDQUOT && error != EROFS && error != EACCES)
            throw FileError(error, target);
    }
}

QString TemplateInstallationProblem(const FileError& error)
{
    const QString where = QDir::toNativeSeparators(error.path().isEmpty() ? GetUserDataFolder() : error.path());
    QString text;
    switch (error.code()) {
    case ENOSPC:
    case EDQUOT:
        text = ReportTemplatesTexts::tr("Marshfield cannot start, because the disk that holds %1 is full. Make room on "
                                        "it (empty the wastebasket, remove files you no longer need), then start "
                                        "Marshfield again.")
                   .arg(where);
        break;
    case ENOENT:
        text = ReportTemplatesTexts::tr("Marshfield cannot start, because the report template %1 it comes with is "
                                        "missing. Install Marshfield again, then start it.")
                   .arg(where);
        break;
    default:
        text = ReportTemplatesTexts::tr("Marshfield cannot start, because it cannot put its report templates in "
                                        "place (%1). Check that you may write there, then start Marshfield again.")
                   .arg(where);
        break;
    }
    return text + QStringLiteral("\n\n") + error.message();
}

bool ImportTemplates(const QString& prefix, ReportStyles& styles, const ChooseFilesToOpen& chooseFiles)
{
    const QString user = GetUserDataFolder();
    const QString filter = QStringLiteral("Templates (%1*.xsl %1*.css)").arg(prefix);
    const std::optional<QStringList> chosen = chooseFiles(filter, QStringLiteral("xsl"));
    if (!chosen)
        return false;
    // The Style list reads "<prefix>Schedule*.xsl" at every start; a template under another name
    // would show until the program closes and be gone after.
    const QString listedStem = prefix + QStringLiteral("Schedule");
    for (const QString& path : *chosen) {
        const QFileInfo info(path);
        // Only the plain file name is kept, so the copy always lands inside the data folder.
        QString name = info.fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            throw FileError(EINVAL);
        const bool isTemplate = info.suffix().toLower() == QLatin1String("xsl");
        if (isTemplate && !name.startsWith(listedStem, Qt::CaseInsensitive)) {
            const QString rest = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
            name = listedStem + QLatin1Char('-') + rest;
        }
        copyOrThrow(path, user + name);
        const QString title = QFileInfo(name).completeBaseName();
        if (isTemplate && !TitlesOf(styles).contains(title, Qt::CaseInsensitive))
            styles.append(ReportStyle{title, name});
    }
    return true;
}
