/*
 * Lists the readable files in a folder that match a wildcard, keeping each title with its file
 * name as it is on disk, and gives the titles alone for display.
 */
#include "TemplateStyles.h"

#include <QDir>
#include <QFileInfo>

ReportStyles ListReportStyles(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::Readable);
    // IgnoreCase sorts "b.xsl" between "A.xsl" and "C.xsl".
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    ReportStyles styles;
    for (const QFileInfo& file : dir.entryInfoList())
        styles.append(ReportStyle{file.completeBaseName(), file.fileName()});
    return styles;
}

QStringList TitlesOf(const ReportStyles& styles)
{
    QStringList titles;
    for (const ReportStyle& style : styles)
        titles.append(style.title);
    return titles;
}
