#include "CsvFile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kByteOrderMark = u'\uFEFF';

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isApostrophe(QChar c)
{
    return c == u'\'';
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isSeparator(QChar c)
{
    return c == u',' || c == u';' || c == u'\t';
}

// What makes a spreadsheet take a cell for a formula. A CR is among them, and so is LF, because a CR
// in a field is written as LF.
bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || isLineBreak(c);
}

// A field that a spreadsheet would run as a formula, or one that would read as such after its
// guard is taken off: apostrophes, then a character that starts a formula.
bool looksLikeFormula(QStringView field)
{
    const auto text = std::find_if_not(field.begin(), field.end(), isApostrophe);
    return text != field.end() && startsFormula(*text);
}

// Written as U+FFFD: raw, they reach a terminal (escape sequences) or confuse the spreadsheet.
// Tab and line breaks are text a field may hold.
bool isForbiddenControl(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t' && !isLineBreak(c);
}

// The line of the first byte that does not belong to well-formed UTF-8, or is NUL, or 0 when there is
// none. Checked by hand rather than left to the decoder because the user needs to be told where to
// look, and because overlong forms, encoded surrogates and NUL (a UTF-16 file read as bytes) must
// not slip through as text.
int firstLineNotUtf8(const QByteArray& bytes, qsizetype from)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    int line = 1;
    qsizetype i = from;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            if (lead == 0)
                return line;
            if (lead == '\n' || (lead == '\r' && (i + 1 == size || data[i + 1] != '\n')))
                ++line;
            ++i;
            continue;
        }
        int length = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0; // overlong
            else if (lead == 0xED)
                secondHigh = 0x9F; // U+D800..U+DFFF belong to UTF-16 only
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90; // overlong
            else if (lead == 0xF4)
                secondHigh = 0x8F; // beyond U+10FFFF
        } else {
            return line;
        }
        if (size - i < length || data[i + 1] < secondLow || data[i + 1] > secondHigh)
            return line;
        for (int k = 2; k < length; ++k) {
            if (data[i + k] < 0x80 || data[i + k] > 0xBF)
                return line;
        }
        i += length;
    }
    return 0;
}

// Steps over the line end at `pos`, if there is one, keeping count of lines.
bool skipLineEnd(QStringView text, qsizetype& pos, int& line)
{
    if (pos >= text.size() || !isLineBreak(text[pos]))
        return false;
    if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        ++pos;
    ++pos;
    ++line;
    return true;
}

// Whether the tab at `tab` only pads a field rather than separates two: nothing but blanks stand
// between it and the line's start, a comma, a semicolon or the line's end.
bool tabPadsAField(QStringView text, qsizetype tab, bool afterContent)
{
    if (!afterContent)
        return true;
    qsizetype next = tab + 1;
    while (next < text.size() && isBlank(text[next]))
        ++next;
    return next == text.size() || isLineBreak(text[next]) || text[next] == u',' || text[next] == u';';
}

// Spreadsheets save with a semicolon wherever the comma is the decimal sign, or with tabs, and the
// file does not say which it used; the first line that has something on it decides. Lines of only
// separators and blanks are what a spreadsheet writes for an empty row, so they decide nothing. A
// tab beside a comma or semicolon, or at either end of the line, is taken for padding.
QChar detectSeparator(QStringView text)
{
    bool inQuotes = false;
    bool hasContent = false;
    bool afterContent = false; // since the line's start or the last comma or semicolon
    QChar first;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kQuote) {
            // A doubled quote inside quotes leaves and re-enters them, which comes to the same.
            inQuotes = !inQuotes;
            hasContent = afterContent = true;
        } else if (inQuotes) {
            continue;
        } else if (c == u'\t') {
            if (first.isNull() && !tabPadsAField(text, i, afterContent))
                first = c;
        } else if (isSeparator(c)) {
            if (first.isNull())
                first = c;
            afterContent = false;
        } else if (isLineBreak(c)) {
            if (hasContent)
                break;
            first = QChar();
            afterContent = false;
        } else if (!isBlank(c)) {
            hasContent = afterContent = true;
        }
    }
    return hasContent && !first.isNull() ? first : QChar(u',');
}

// The field as it was before WriteCsv guarded it, and as the user typed it into a spreadsheet
// cell: one leading apostrophe off where a formula follows ("'t Hart" keeps its own).
QString withoutFormulaGuard(QString field)
{
    if (field.startsWith(u'\'') && looksLikeFormula(QStringView(field).sliced(1)))
        field.remove(0, 1);
    return field;
}

class CsvReader {
public:
    CsvReader(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {}

    std::optional<std::vector<CsvRow>> read(CsvError* error);

private:
    bool atFieldEnd() const
    {
        return m_pos == m_text.size() || m_text[m_pos] == m_separator || isLineBreak(m_text[m_pos]);
    }
    // Blanks around an unquoted field are dropped, but a tab that separates is no blank.
    bool isPadding(QChar c) const { return c != m_separator && isBlank(c); }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isPadding(m_text[m_pos]))
            ++m_pos;
    }
    QString readUnquoted();
    std::optional<QString> readQuoted(CsvError* error);

    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
};

std::optional<std::vector<CsvRow>> CsvReader::read(CsvError* error)
{
    std::vector<CsvRow> rows;
    qsizetype lastWidth = 0;
    while (m_pos < m_text.size()) {
        CsvRow row;
        row.line = m_line;
        // Rows of a name list are alike, so one allocation usually holds the next row's fields.
        row.fields.reserve(lastWidth);
        bool anyQuoted = false;
        bool anyText = false;
        for (;;) {
            skipBlanks();
            if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
                std::optional<QString> field = readQuoted(error);
                if (!field)
                    return std::nullopt;
                row.fields.append(withoutFormulaGuard(*field));
                anyQuoted = true;
            } else {
                row.fields.append(readUnquoted());
                anyText = anyText || !row.fields.constLast().isEmpty();
            }
            if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
                ++m_pos;
                continue;
            }
            skipLineEnd(m_text, m_pos, m_line);
            break;
        }
        // ",,," is how a spreadsheet saves an empty row; a quoted empty field is a deliberate one.
        if (anyQuoted || anyText) {
            lastWidth = row.fields.size();
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

QString CsvReader::readUnquoted()
{
    const qsizetype start = m_pos;
    while (!atFieldEnd())
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isPadding(m_text[end - 1]))
        --end;
    return withoutFormulaGuard(m_text.mid(start, end - start).toString());
}

std::optional<QString> CsvReader::readQuoted(CsvError* error)
{
    const int startLine = m_line;
    ++m_pos;
    QString field;
    for (;;) {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != kQuote && !isLineBreak(m_text[m_pos]))
            ++m_pos;
        field.append(m_text.mid(start, m_pos - start));
        if (m_pos == m_text.size()) {
            if (error) {
                *error = {startLine,
                          QCoreApplication::translate(
                              "CsvFile", "Line %1: a field opens with a quotation mark that is never closed.")
                              .arg(startLine)};
            }
            return std::nullopt;
        }
        if (skipLineEnd(m_text, m_pos, m_line)) {
            // Whatever the file's line ends, a name with a line break reads the same everywhere.
            field.append(u'\n');
            continue;
        }
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
            field.append(kQuote);
            ++m_pos;
            continue;
        }
        break;
    }
    skipBlanks();
    if (!atFieldEnd()) {
        if (error) {
            *error = {m_line, QCoreApplication::translate("CsvFile", "Line %1: a field has more text after its closing "
                                                                     "quotation mark. Put the whole field inside the "
                                                                     "quotation marks.")
                                  .arg(m_line)};
        }
        return std::nullopt;
    }
    return field;
}

bool needsQuotes(const QString& field, bool rowOtherwiseEmpty)
{
    if (field.isEmpty())
        return rowOtherwiseEmpty;
    if (isBlank(field.front()) || isBlank(field.back()) || field.front() == kByteOrderMark)
        return true;
    return std::any_of(field.cbegin(), field.cend(),
                       [](QChar c) { return c == kQuote || isSeparator(c) || isLineBreak(c); });
}

// What a spreadsheet shows as text: an apostrophe before a formula, and no raw control characters.
QString neutralised(const QString& field)
{
    QString text = field;
    if (std::any_of(field.cbegin(), field.cend(), isForbiddenControl))
        std::replace_if(text.begin(), text.end(), isForbiddenControl, QChar(QChar::ReplacementCharacter));
    if (looksLikeFormula(text))
        text.prepend(u'\'');
    return text;
}

void appendQuoted(QString& out, const QString& field)
{
    out.append(kQuote);
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == kQuote) {
            out.append(kQuote).append(kQuote);
        } else if (c == u'\r') {
            if (i + 1 < field.size() && field[i + 1] == u'\n')
                ++i;
            out.append(u'\n');
        } else {
            out.append(c);
        }
    }
    out.append(kQuote);
}

} // namespace

std::optional<std::vector<CsvRow>> ReadCsv(const QByteArray& bytes, CsvError* error)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (const int badLine = firstLineNotUtf8(bytes, start)) {
        if (error) {
            *error = {badLine, QCoreApplication::translate("CsvFile", "Line %1 is not UTF-8 text. Save the file from "
                                                                      "the spreadsheet as CSV in UTF-8 and try again.")
                                   .arg(badLine)};
        }
        return std::nullopt;
    }
    // The decoder would drop a second byte order mark as well; past the first one it is text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(start));
    return CsvReader(text, detectSeparator(text)).read(error);
}

QByteArray WriteCsv(const std::vector<QStringList>& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        const bool allEmpty = std::all_of(row.cbegin(), row.cend(), [](const QString& f) { return f.isEmpty(); });
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out.append(u',');
            const QString field = neutralised(row[i]);
            if (needsQuotes(field, allEmpty))
                appendQuoted(out, field);
            else
                out.append(field);
        }
        out.append(u"\r\n");
    }
    return out.toUtf8();
}
