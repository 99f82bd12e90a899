#pragma once

#include <QString>

// The C library's text for an error number (what strerror gives), in the user's language when
// the system has it.
QString systemErrorText(int errorNumber);

// The program's own sentence, which says what happened and what to do, with the system's reason
// on a line after it: that reason is in the system's words, often English, and never fits
// inside a translated sentence.
inline QString WithReason(const QString& sentence, const QString& reason)
{
    return reason.trimmed().isEmpty() ? sentence : sentence + QLatin1Char('\n') + reason.trimmed();
}
