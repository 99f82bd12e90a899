#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// "marshfield import elderly|shepherding FILE.csv" and "marshfield export-names ...": Import Names
// and Export Names without a display. 0 done, 1 refused or failed (the reason, naming the line,
// on `err`), 2 bad usage.
int runImportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runExportNamesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString importCommandUsage();
QString exportNamesCommandUsage();
