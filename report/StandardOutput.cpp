/*
 * Handles "-" as an output name that means standard output, and writes raw bytes to the device
 * behind a text stream.
 */
#include "StandardOutput.h"

#include <QFileDevice>
#include <QTextStream>

bool IsStandardOutput(const QString& output)
{
    return output == QLatin1String("-");
}

bool WriteToStandardOutput(QTextStream& out, const QByteArray& bytes, QString* error)
{
    // Bytes, not text: a text stream would re-encode a PDF.
    out.flush();
    // A stream that writes into a string has no device.
    QIODevice* device = out.device();
    if (!device) {
        if (error)
            *error = QStringLiteral("the output is text only");
        return false;
    }
    auto* file = qobject_cast<QFileDevice*>(device);
    // A short write counts as a failure; a file device is also flushed, so its buffered bytes
    // reach the descriptor before success is reported.
    if (device->write(bytes) == bytes.size() && (!file || file->flush()))
        return true;
    if (error)
        *error = device->errorString();
    return false;
}
