#pragma once

#include <QString>

// Why the template a report names cannot make a page of it: the report or the template is
// missing or is not well-formed XML. Empty when nothing is wrong that can be seen beforehand.
QString ReportTemplateProblem(const QString& reportFile);

// The file behind a report's xml-stylesheet reference (a file URL or a path relative to the
// report); empty when the report names none or names something that is not a local file.
QString StylesheetFileOf(const QString& reportFile);
