#pragma once

#include <QStringList>

// File-name patterns of each rota's templates.
namespace TemplatePatterns {
inline const QString ElderlyInfirmStyles = QStringLiteral("ElderlyInfirm-Schedule*.xsl");
inline const QString ShepherdingStyles = QStringLiteral("Shepherd-Schedule*.xsl");
inline const QString ElderlyInfirmImportPrefix = QStringLiteral("ElderlyInfirm-");
inline const QString ShepherdingImportPrefix = QStringLiteral("Shepherd-");
} // namespace TemplatePatterns

// Titles (file names without ".xsl") of the templates in `folder` whose names match the
// wildcard `pattern` without regard to case, sorted by name as a directory listing shows them.
QStringList StyleTitles(const QString& folder, const QString& pattern);
