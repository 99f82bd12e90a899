#pragma once

#include <QString>
#include <QStringList>

// The texts of the File Download dialog, made from the string table of the interface language.
namespace DownloadProgressText {

// The text with %1, %2 ... replaced by the arguments as plain text, every other % left alone.
QString Fill(const QString& text, const QStringList& arguments);

// "1023 Bytes", "1.0 KB", "2.50 MB".
QString Size(quint64 bytes);
// "59 sec", "2 min", "2 min 5 sec".
QString TimeLeft(quint64 seconds);
// "%1 (%2 copied)" with the time left and "so far of total".
QString TimeLeftAndCopied(quint64 seconds, quint64 soFar, quint64 total);
// A rate in bytes per millisecond, shown as the kilobytes per second it nearly is: "512 Bytes/Sec",
// "2.50 KB/Sec", "25 KB/Sec".
QString Rate(double bytesPerMillisecond);
// The caption: "42% of MarshfieldSetup.deb Completed".
QString Caption(int percentage, const QString& fileName);

} // namespace DownloadProgressText
