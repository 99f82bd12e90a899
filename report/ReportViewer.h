#pragma once

#include <QString>
#include <QStringList>

class AppProfile;
class QWidget;

// What the embedded browser does with a schedule report: show it (with printing and saving as
// PDF), or render it to a file. The browser lives in a module of its own that is loaded on
// first use, so that the web engine costs nothing until a report is shown.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;

    // Shows the report modally, owned by `parent`, and returns when the user has closed it.
    virtual void preview(QWidget* parent, AppProfile& profile, const QString& reportFile) = 0;
    // Writes the page the browser makes of the report, its style sheets inlined so the file
    // stands alone. False with a reason when it could not.
    virtual bool exportHtml(const QString& reportFile, const QString& htmlFile, QString* error) = 0;
    // Writes the report as the preview's Save as PDF does.
    virtual bool exportPdf(const QString& reportFile, const QString& pdfFile, QString* error) = 0;
    // Writes one such PDF per elder or group into `folder`, each named after them; the files
    // written go into `written`. Nothing is written unless every PDF could be made.
    virtual bool exportPdfEach(const QString& reportFile, const QString& folder, QStringList* written,
                               QString* error) = 0;
};

// The browser module's viewer, loaded the first time; nothing (with the reason in `error`)
// when the module cannot be loaded.
ReportViewer* LoadReportViewer(QString* error);
// Where the module is: <executable folder>/../libexec/marshfield/ unless set here (tests, tools).
void SetReportViewerModule(const QString& path);

// The entry point the module exports.
extern "C" using CreateReportViewerFunction = ReportViewer * (*)();
// Makes LoadReportViewer use a viewer built into the executable instead of the module (tests and
// tools that link the browser code themselves).
void SetReportViewerFactory(CreateReportViewerFunction create);
#define MARSHFIELD_REPORT_VIEWER_ENTRY "marshfield_create_report_viewer"
