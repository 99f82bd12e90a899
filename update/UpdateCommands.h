#pragma once

#include <QStringList>

class QTextStream;

// "marshfield update check" and "marshfield update download": the update check without dialogs,
// for administrators and scripts. 0 done, 1 failed (the reason on `err`), 2 bad usage.
int runUpdateCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
QString updateCommandUsage();

// Where packages are downloaded to (the per-user data folder's "AutoUpdate"); a start removes
// what a killed download left there.
QString updateDownloadFolder();
