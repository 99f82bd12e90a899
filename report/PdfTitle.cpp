/*
 * Gives a finished PDF a document title by appending an incremental update: a new information
 * dictionary object, a one-entry cross-reference section and a trailer that points back to the
 * previous one with /Prev. The existing trailer supplies /Size, /Root, /ID and /Info, and the
 * entries of an existing information dictionary are copied into the new one. When the file lacks
 * the expected classic trailer, or already has a title, the input comes back unchanged.
 */
#include "PdfTitle.h"

#include <QRegularExpression>

#include <optional>

namespace {

// PDF white-space bytes, skipped between the startxref keyword and its offset.
bool isPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The inside of the dictionary that starts at `from` ("<<"), or nothing when it does not close.
// Strings may hold any bytes, so they are skipped as strings.
std::optional<QByteArray> dictionaryBody(const QByteArray& pdf, qsizetype from)
{
    int depth = 0;
    // Stops one byte short of the end so the two-byte "<<" and ">>" checks can read i + 1.
    for (qsizetype i = from; i + 1 < pdf.size(); ++i) {
        const char c = pdf[i];
        if (c == '(') {
            int parentheses = 1;
            // A literal string: a backslash skips the next byte and nested parentheses are
            // counted, so "(a(b)c)" is skipped whole.
            for (++i; i < pdf.size() && parentheses > 0; ++i) {
                if (pdf[i] == '\\')
                    ++i;
                else if (pdf[i] == '(')
                    ++parentheses;
                else if (pdf[i] == ')')
                    --parentheses;
            }
            // Steps back one so the outer loop's ++i lands on the byte after the closing
            // parenthesis.
            --i;
        } else if (c == '<' && pdf[i + 1] == '<') {
            ++depth;
            ++i;
        } else if (c == '>' && pdf[i + 1] == '>') {
            if (--depth == 0)
                return pdf.mid(from + 2, i - from - 2);
            ++i;
        }
    }
    return std::nullopt;
}

QByteArray utf16HexString(const QString& text)
{
    // A UTF-16BE byte order mark, then each code unit high byte first, written as a hex string:
    // "A" gives <FEFF0041>.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

QByteArray PdfWithTitle(const QByteArray& pdf, const QString& title)
{
    if (title.isEmpty())
        return pdf;
    // Only the classic cross-reference table and trailer the engine writes are read.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = startxref < 0 ? -1 : pdf.lastIndexOf("trailer", startxref);
    if (trailerAt < 0)
        return pdf;
    // 9 is the length of "startxref"; the number after it is the previous cross-reference offset.
    qsizetype at = startxref + 9;
    while (at < pdf.size() && isPdfSpace(pdf[at]))
        ++at;
    qsizetype end = at;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9')
        ++end;
    bool ok = false;
    const qint64 previousXref = pdf.mid(at, end - at).toLongLong(&ok);
    if (!ok)
        return pdf;
    const qsizetype trailerDict = pdf.indexOf("<<", trailerAt);
    const std::optional<QByteArray> trailer = trailerDict < 0 ? std::nullopt : dictionaryBody(pdf, trailerDict);
    if (!trailer)
        return pdf;

    const QString trailerText = QString::fromLatin1(*trailer);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral(R"(/Size\s+(\d+))")).match(trailerText);
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))")).match(trailerText);
    if (!size.hasMatch() || !root.hasMatch())
        return pdf;
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral(R"(/ID\s*\[[^\]]*\])")).match(trailerText);
    const QRegularExpressionMatch info =
        QRegularExpression(QStringLiteral(R"(/Info\s+(\d+)\s+(\d+)\s+R)")).match(trailerText);

    // The entries of the present information dictionary (creator, producer, dates) are kept.
    QByteArray entries;
    if (info.hasMatch()) {
        const QRegularExpression objectStart(
            QStringLiteral(R"((^|[\s>])%1\s+%2\s+obj\s*<<)").arg(info.captured(1), info.captured(2)));
        qsizetype dictionaryAt = -1;
        // Latin-1 keeps one character per byte, so match positions are byte offsets; the last
        // definition of the object is used, and capturedEnd() - 2 is its "<<".
        for (auto it = objectStart.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
            dictionaryAt = it.next().capturedEnd() - 2;
        const std::optional<QByteArray> body = dictionaryAt < 0 ? std::nullopt : dictionaryBody(pdf, dictionaryAt);
        if (!body)
            return pdf;
        // A title already present is left as it is.
        if (body->contains("/Title"))
            return pdf;
        entries = body->trimmed();
    }

    // The new object takes the number /Size gave: /Size 12 makes object 12 and a new trailer /Size
    // 13.
    const QByteArray number = QByteArray::number(size.captured(1).toLongLong());
    QByteArray result = pdf;
    if (!result.endsWith('\n'))
        result.append('\n');
    const qsizetype objectAt = result.size();
    result += number + " 0 obj\n<<" + entries + "\n/Title " + utf16HexString(title) + ">>\nendobj\n";
    const qsizetype xrefAt = result.size();
    // Each cross-reference entry is a ten-digit offset, generation 00000 and "n", 20 bytes with
    // the space and newline.
    result += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    result += "trailer\n<</Size " + QByteArray::number(number.toLongLong() + 1) + "\n/Root " +
              root.captured(1).toLatin1() + "\n/Info " + number + " 0 R\n";
    if (id.hasMatch())
        result += id.captured(0).toLatin1() + '\n';
    result +=
        "/Prev " + QByteArray::number(previousXref) + ">>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return result;
}
