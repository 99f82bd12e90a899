#pragma once

#include <QString>

// The program's error log in the user data folder: what failed where nobody could be told at the
// moment (an update check, a backup at exit). Text in UTF-8 with CR LF line ends, so the user's
// text viewer shows it as it was on the original platform.
namespace ErrorLog {

inline const QString FileName = QStringLiteral("MarshfieldErrorLog.txt");

// Adds one line at the end, creating the file (and its folder) when needed. False when the line
// could not be written; nothing more can be done about that.
bool appendLine(const QString& logPath, const QString& line);

} // namespace ErrorLog
