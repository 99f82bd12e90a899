/*
 * Appends one UTF-8 line ending in CR LF after making the log's folder; mkpath's result goes
 * unchecked, and the open reports any failure.
 */
#include "ErrorLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ErrorLog::appendLine(const QString& logPath, const QString& line)
{
    QDir().mkpath(QFileInfo(logPath).absolutePath());
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    return log.write(bytes) == bytes.size() && log.flush();
}
