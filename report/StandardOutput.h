#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

// "-o -": a command writes its file to its standard output instead, for a pipe or a terminal.
bool IsStandardOutput(const QString& output);

// Writes the bytes as they are (a PDF too) to the device behind `out`, after what `out` holds
// already. False with the reason in `error` when the output cannot take them.
bool WriteToStandardOutput(QTextStream& out, const QByteArray& bytes, QString* error);
