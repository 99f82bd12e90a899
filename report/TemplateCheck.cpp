/*
 * Checks, before a report is shown, that the template named by its xml-stylesheet instruction
 * exists and is well-formed XML, and returns a translated message for the first problem found or
 * an empty string. StylesheetFileOf looks only at the report's opening bytes and takes the href
 * out with a pattern. ReportTemplateProblem calls it, then tests in this order: the report exists,
 * a template is named, the template exists, it can be opened, and it parses to the end. Open and
 * parse failures go through WithReason together with the file's or the parser's own message.
 */
#include "TemplateCheck.h"

#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// The texts of these functions translate under one context of their own.
struct TemplateCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(TemplateCheck)
};

// Gives at most the first 4096 bytes, or empty bytes if the file cannot be opened, so an
// instruction placed after that point is not found.
QByteArray readHead(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.read(4096) : QByteArray();
}

} // namespace

QString StylesheetFileOf(const QString& reportFile)
{
    // The backreference \1 makes the closing quote match the opening one, so href='a"b' yields
    // a"b; [^?]* keeps the match inside one processing instruction.
    static const QRegularExpression instruction(QStringLiteral(R"(<\?xml-stylesheet\s[^?]*href\s*=\s*(["'])(.*?)\1)"));
    // The head is decoded as UTF-8 whatever encoding the report declares.
    const QRegularExpressionMatch match = instruction.match(QString::fromUtf8(readHead(reportFile)));
    if (!match.hasMatch())
        return QString();
    const QString href = match.captured(2);
    const QUrl url(href);
    // A file: URL gives its local path directly.
    if (url.isLocalFile())
        return url.toLocalFile();
    // A relative href is percent-decoded and joined to the report's folder, so "my%20style.xsl"
    // beside /r/a.xml becomes /r/my style.xsl. The empty test is needed because an empty URL also
    // counts as relative.
    if (url.isRelative() && !href.isEmpty())
        return QFileInfo(reportFile).dir().filePath(QUrl::fromPercentEncoding(href.toUtf8()));
    return QString();
}

QString ReportTemplateProblem(const QString& reportFile)
{
    if (!QFileInfo(reportFile).isFile())
        return TemplateCheckTexts::tr("The report %1 cannot be found.").arg(QDir::toNativeSeparators(reportFile));
    const QString stylesheet = StylesheetFileOf(reportFile);
    if (stylesheet.isEmpty())
        return TemplateCheckTexts::tr("The report names no report template.");
    if (!QFileInfo(stylesheet).isFile())
        return TemplateCheckTexts::tr("The report template %1 cannot be found.")
            .arg(QDir::toNativeSeparators(stylesheet));
    // The template may be in any encoding XML allows (UTF-16 with its byte-order mark, or what its
    // declaration names), as the browser reads it; external entities are not followed.
    QFile file(stylesheet);
    const QString shown = QDir::toNativeSeparators(stylesheet);
    if (!file.open(QIODevice::ReadOnly)) {
        return WithReason(TemplateCheckTexts::tr("The report template %1 cannot be read. Check that you may read "
                                                 "it, or choose another style.")
                              .arg(shown),
                          file.errorString());
    }
    // Reading from the device, not from a decoded string, lets the reader detect the byte-order
    // mark or the declared encoding itself.
    QXmlStreamReader reader(&file);
    // Plain well-formedness, as before the browser's own XSLT checks take over.
    reader.setNamespaceProcessing(false);
    // Stops at the end or at the first error, because atEnd() is also true once an error is set.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        return WithReason(TemplateCheckTexts::tr("The report template %1 cannot be read: it has a fault at line %2, "
                                                 "column %3. Correct the template, or choose another style.")
                              .arg(shown)
                              .arg(reader.lineNumber())
                              .arg(reader.columnNumber()),
                          reader.errorString());
    }
    return QString();
}
