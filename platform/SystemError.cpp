#include "SystemError.h"

#include <cstring>

QString systemErrorText(int errorNumber)
{
    char buffer[512] = {};
    // The GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}
