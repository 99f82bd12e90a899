#include "ReportFileAccess.h"

#include "DataFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// What templates are made of. Anything else in the folders (settings archives, logs, the
// settings backup while it is made) is not for a report to read.
const QStringList kTemplateKinds = {
    QStringLiteral("xsl"),  QStringLiteral("xslt"), QStringLiteral("css"),   QStringLiteral("png"),
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),   QStringLiteral("svg"),
    QStringLiteral("webp"), QStringLiteral("woff"), QStringLiteral("woff2"), QStringLiteral("ttf"),
    QStringLiteral("otf"),
};

// A template file with a second name (a hard link) may be another file under a template's name,
// one the user never meant to hand to a report: only a file that is the template alone is served.
bool isTemplateAlone(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

bool isTemplateAlone(const QString& file)
{
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 && isTemplateAlone(info);
}

QString canonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QString() : QDir::cleanPath(canonical);
}

} // namespace

ReportFileAccess::ReportFileAccess(const QString& reportFile, const QStringList& templateFolders)
    : m_reportFile(QFileInfo(reportFile).canonicalFilePath())
{
    for (const QString& folder : templateFolders) {
        const QString canonical = canonicalFolder(folder);
        if (!canonical.isEmpty() && !m_folders.contains(canonical))
            m_folders.append(canonical);
    }
}

ReportFileAccess ReportFileAccess::forReport(const QString& reportFile)
{
    return ReportFileAccess(reportFile, {GetUserDataFolder(), GetCommonDataFolder()});
}

QString ReportFileAccess::resolve(const QString& path) const
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QString();
    const QFileInfo requested(QDir::cleanPath(path));
    // Links are followed before the folder is judged, so a link in a template folder cannot
    // point out of it.
    QString canonical = requested.canonicalFilePath();
    if (!canonical.isEmpty() && canonical == m_reportFile)
        return canonical;
    if (canonical.isEmpty()) {
        const QString folder = canonicalFolder(requested.absolutePath());
        if (!m_folders.contains(folder))
            return QString();
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            if (name.compare(requested.fileName(), Qt::CaseInsensitive) == 0) {
                canonical = QFileInfo(folder + QLatin1Char('/') + name).canonicalFilePath();
                break;
            }
        }
        if (canonical.isEmpty())
            return QString();
    }
    const QFileInfo file(canonical);
    if (!file.isFile() || !m_folders.contains(file.absolutePath()) ||
        !kTemplateKinds.contains(file.suffix().toLower()) || !isTemplateAlone(canonical))
        return QString();
    return canonical;
}

std::optional<QByteArray> ReportFileAccess::read(const QString& path) const
{
    const QString file = resolve(path);
    if (file.isEmpty())
        return std::nullopt;
    QFile in(file);
    if (in.size() > MaxFileSize || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Looked at again once open: the name may have been given to another file meanwhile.
    struct stat opened {};
    if (file != m_reportFile && (::fstat(in.handle(), &opened) != 0 || !isTemplateAlone(opened)))
        return std::nullopt;
    QByteArray bytes = in.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return std::nullopt;
    return bytes;
}

namespace ReportAddress {

QUrl forFile(const QString& path)
{
    QUrl url;
    url.setScheme(Scheme);
    url.setHost(QStringLiteral("local"));
    url.setPath(QDir::cleanPath(path));
    return url;
}

QString fileOf(const QUrl& url)
{
    if (url.scheme() != Scheme || url.host() != QLatin1String("local"))
        return QString();
    const QString path = url.path(QUrl::FullyDecoded);
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

QByteArray contentTypeOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const std::pair<const char*, const char*> types[] = {
        {"xml", "text/xml"},      {"xsl", "text/xsl"},    {"xslt", "text/xsl"},   {"css", "text/css"},
        {"png", "image/png"},     {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
        {"svg", "image/svg+xml"}, {"webp", "image/webp"}, {"woff", "font/woff"},  {"woff2", "font/woff2"},
        {"ttf", "font/ttf"},      {"otf", "font/otf"},
    };
    for (const auto& [extension, type] : types) {
        if (suffix == QLatin1String(extension))
            return type;
    }
    return "application/octet-stream";
}

QByteArray servedReport(const QByteArray& document)
{
    static const QRegularExpression instruction(
        QStringLiteral(R"((<\?xml-stylesheet\s[^?]*?href\s*=\s*)(["'])(file://[^"']*)\2)"));
    const QString head = QString::fromUtf8(document.left(4096));
    const QRegularExpressionMatch match = instruction.match(head);
    if (!match.hasMatch())
        return document;
    const QString file = QUrl(match.captured(3), QUrl::StrictMode).toLocalFile();
    if (file.isEmpty())
        return document;
    const QByteArray before = head.left(match.capturedStart(3)).toUtf8();
    const QByteArray after = document.mid(head.left(match.capturedEnd(3)).toUtf8().size());
    return before + forFile(file).toEncoded() + after;
}

} // namespace ReportAddress
