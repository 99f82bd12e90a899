#pragma once

#include <QStringList>

class QTextStream;

// "marshfield backup FILE.zip" and "marshfield restore FILE.zip": Backup Settings and Restore
// Settings without dialogs. 0 done, 1 refused or failed (the reason on `err`), 2 bad usage.
int runBackupCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runRestoreCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString backupCommandUsage();
QString restoreCommandUsage();
