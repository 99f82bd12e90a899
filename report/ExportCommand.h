#pragma once

#include <QDate>
#include <QStringList>

class QTextStream;

// "marshfield export elderly|shepherding ...": writes the schedule of the stored rota as the
// Preview command makes it, as XML, HTML or PDF. HTML and PDF need a QApplication (any platform,
// offscreen included). Returns 0 done, 1 failed (message on `err`), 2 bad usage.
int runExportCommand(const QStringList& arguments, const QDate& today, QTextStream& out, QTextStream& err);

QString exportCommandUsage();
// Whether these export arguments need the browser (and so a QApplication).
bool exportNeedsBrowser(const QStringList& arguments);
