/*
 * Replaces a page's stylesheet links with their contents, reading every file only through
 * ReportFileAccess.
 */
#include "StyleSheetInliner.h"

#include "ReportFileAccess.h"

#include <QFileInfo>
#include <QRegularExpression>

QString InlineStyleSheets(const QString& html, const QUrl& pageAddress, const ReportFileAccess& access)
{
    static const QRegularExpression link(QStringLiteral(R"(<link\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stylesheet(QStringLiteral(R"(\brel\s*=\s*["']?stylesheet)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral(R"(\bhref\s*=\s*(["'])(.*?)\1)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    auto it = link.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString tag = match.captured();
        // A link whose `rel` is not stylesheet is left in the output as it is.
        if (!stylesheet.match(tag).hasMatch())
            continue;
        QString reference = href.match(tag).captured(2);
        reference.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QString file = ReportAddress::fileOf(pageAddress.resolved(QUrl(reference)));
        const std::optional<QByteArray> css =
            QFileInfo(file).suffix().compare(QLatin1String("css"), Qt::CaseInsensitive) == 0 ? access.read(file)
                                                                                             : std::nullopt;
        result += html.mid(done, match.capturedStart() - done);
        // A link that was refused or could not be read is dropped instead of kept, so the exported
        // page never points to that file.
        if (css)
            result += QStringLiteral("<style>\n") + QString::fromUtf8(*css) + QStringLiteral("\n</style>");
        done = match.capturedEnd();
    }
    result += html.mid(done);
    return result;
}
