#include "TemplateStyles.h"

#include <QDir>
#include <QFileInfo>

QStringList StyleTitles(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList titles;
    for (const QFileInfo& file : dir.entryInfoList())
        titles.append(file.completeBaseName());
    return titles;
}
