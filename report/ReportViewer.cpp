/*
 * Finds the ReportViewer that reports use. A viewer factory set in code takes precedence;
 * otherwise a module is loaded from the path that was set, or from the default path beside the
 * executable. Both setters must be called before the first LoadReportViewer, because the first
 * viewer obtained is kept for the whole run.
 */
#include "ReportViewer.h"

#include "platform/KnownFolders.h"

#include <QDir>
#include <QLibrary>

namespace {

QString& modulePath()
{
    static QString path;
    return path;
}

CreateReportViewerFunction& builtInFactory()
{
    static CreateReportViewerFunction create = nullptr;
    return create;
}

} // namespace

void SetReportViewerModule(const QString& path)
{
    modulePath() = path;
}

void SetReportViewerFactory(CreateReportViewerFunction create)
{
    builtInFactory() = create;
}

ReportViewer* LoadReportViewer(QString* error)
{
    // Kept for the rest of the run: the module, and the web engine in it, cannot be unloaded.
    static ReportViewer* viewer = nullptr;
    // A failed load leaves `viewer` null, so the next call tries again.
    if (viewer)
        return viewer;
    if (builtInFactory()) {
        viewer = builtInFactory()();
        return viewer;
    }
    const QString path =
        modulePath().isEmpty()
            ? QDir::cleanPath(KnownFolders::executableFolder() + QStringLiteral("/../libexec/marshfield/"
                                                                                "marshfield_browser.so"))
            : modulePath();
    QLibrary library(path);
    // Makes the module's symbols available to libraries loaded after it.
    library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    const auto create = reinterpret_cast<CreateReportViewerFunction>(library.resolve(MARSHFIELD_REPORT_VIEWER_ENTRY));
    if (!create) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    // The QLibrary object going out of scope does not unload the module, so `create` and the
    // viewer remain valid.
    viewer = create();
    return viewer;
}
