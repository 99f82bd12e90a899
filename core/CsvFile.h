#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CsvRow {
    int line = 0; // where the row starts, counting from 1; rows with line breaks in quotes span more
    QStringList fields;
};

struct CsvError {
    int line = 0;
    QString message; // translated and naming the line, ready to show as it is
};

// Reads what spreadsheets save as CSV: UTF-8 with or without a byte order mark; comma, semicolon or
// tab as separator, whichever comes first on the first line with something on it (a tab next to a
// comma or semicolon, or at an end of the line, only pads a field); fields in double quotes may hold
// separators, line breaks (read as "\n") and doubled quotes; CR LF, LF and a lone CR all end a line.
// Unquoted fields lose the spaces (and, unless the tab separates, the tabs) around them. An
// apostrophe that guards a formula (one or more apostrophes, then "=", "+", "-", "@", a tab or a line
// break) is taken off, one apostrophe only: "'=1+1" reads as "=1+1", "'t Hart" stays. Lines with
// nothing but separators and blanks are skipped, yet counted in the line numbers. Rows keep the
// number of fields they had. Returns std::nullopt and fills `error` (when not null) if the bytes are
// not UTF-8 text, hold a NUL byte, or a quoted field is never closed or is followed by more text.
std::optional<std::vector<CsvRow>> ReadCsv(const QByteArray& bytes, CsvError* error);

// Writes rows as UTF-8 without a byte order mark, comma-separated, each row ended by CR LF, for
// spreadsheets to open: a field that a spreadsheet would take for a formula gets a leading
// apostrophe (which ReadCsv takes off again), and control characters other than tab and line breaks
// are written as U+FFFD. Fields are quoted only where ReadCsv would otherwise not give them back as
// they were; line breaks inside a field are written as LF. A row without any fields is written as an
// empty line, which ReadCsv skips.
QByteArray WriteCsv(const std::vector<QStringList>& rows);
