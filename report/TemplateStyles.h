#pragma once

#include <QList>
#include <QStringList>

// File-name patterns of each rota's templates.
namespace TemplatePatterns {
inline const QString ElderlyInfirmStyles = QStringLiteral("ElderlyInfirm-Schedule*.xsl");
inline const QString ShepherdingStyles = QStringLiteral("Shepherd-Schedule*.xsl");
inline const QString ElderlyInfirmImportPrefix = QStringLiteral("ElderlyInfirm-");
inline const QString ShepherdingImportPrefix = QStringLiteral("Shepherd-");
} // namespace TemplatePatterns

// A report template as the pages list it: its title (the file name without its extension) and
// the name of its file as it is on disk. The extension may be in any case (".XSL" from a system
// that ignores case), so the file name is kept rather than made again from the title.
struct ReportStyle {
    QString title;
    QString fileName;
};
using ReportStyles = QList<ReportStyle>;

// The templates in `folder` whose names match the wildcard `pattern` without regard to case,
// sorted by name as a directory listing shows them.
ReportStyles ListReportStyles(const QString& folder, const QString& pattern);
QStringList TitlesOf(const ReportStyles& styles);
