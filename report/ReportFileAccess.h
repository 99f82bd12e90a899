#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What a report may read from disk while it is shown or rendered: the schedule document itself,
// and the files that lie directly in a template folder (the user data folder, the program's own
// template folder), are of a kind templates are made of (style sheets, pictures, fonts) and have
// no second name (a hard link). Templates are passed from hand to hand; this keeps one from
// copying the user's other files (a key, a password store, the settings) into a preview, a page or
// a PDF.
class ReportFileAccess {
public:
    // Nothing larger is read: no template or schedule comes near it.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    ReportFileAccess() = default;
    ReportFileAccess(const QString& reportFile, const QStringList& templateFolders);
    // The access of a report: its own file and the user's and the program's template folders.
    static ReportFileAccess forReport(const QString& reportFile);

    // The file that a request for `path` may read, or empty when it may not. A name that matches
    // a file of a template folder only when case is ignored stands for that file, as it did on
    // the system where the template was written.
    QString resolve(const QString& path) const;
    // That file's content; nothing when it is refused, missing, too large or unreadable.
    std::optional<QByteArray> read(const QString& path) const;

    const QString& reportFile() const { return m_reportFile; }

private:
    QString m_reportFile;  // canonical
    QStringList m_folders; // canonical, without a trailing "/"
};

// The address under which the browser loads a local file of a report, so that every file the
// page asks for passes through ReportFileAccess: "marshfield-report://local/<path>".
namespace ReportAddress {
inline const QString Scheme = QStringLiteral("marshfield-report");
QUrl forFile(const QString& path);
// The local path behind such an address; empty for any other address.
QString fileOf(const QUrl& url);
// The content type a file of the report is served with, by its extension.
QByteArray contentTypeOf(const QString& path);
// The report document as the browser gets it: its xml-stylesheet reference, a file address,
// turned into the report address of the same file (the template must come from the report's
// own origin).
QByteArray servedReport(const QByteArray& document);
} // namespace ReportAddress
