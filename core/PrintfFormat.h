#pragma once

#include <QString>
#include <QStringList>

// Fills the printf-style placeholders of a string-table text (%s, %d, %i, %u, %lu, %ld, %x and
// the like; %% is a percent sign) with `values` in order, each already written as text. A
// placeholder without a value is left out; a text without placeholders comes back unchanged.
QString PrintfFormat(const QString& pattern, const QStringList& values);
