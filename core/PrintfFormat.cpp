/*
 * Fills printf-style placeholders with ready-made texts in order. Each '%' is checked: "%%" gives
 * one '%', a run of flag, width, precision and length characters ending in a letter takes the next
 * value, and anything else is copied as it is.
 */
#include "PrintfFormat.h"

QString PrintfFormat(const QString& pattern, const QStringList& values)
{
    QString result;
    result.reserve(pattern.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A '%' at the very end has nothing after it and is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        if (pattern[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        // Flags, width, precision and length, then the conversion letter.
        qsizetype j = i + 1;
        // For "%5.2f" the digits and point are skipped and 'f' ends the placeholder.
        while (j < pattern.size() && QStringLiteral("-+ #0123456789.hlLqjzt").contains(pattern[j]))
            ++j;
        // Without a letter to end it this is no placeholder: only the '%' is copied, and the
        // characters after it are then read as ordinary text.
        if (j >= pattern.size() || !pattern[j].isLetter()) {
            result += c;
            continue;
        }
        if (next < values.size())
            result += values[next];
        // The count moves on even without a value, so "%d of %d" with only "3" gives "3 of ".
        ++next;
        i = j;
    }
    return result;
}
