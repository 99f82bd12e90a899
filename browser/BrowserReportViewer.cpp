/*
 * Implements ReportViewer by forwarding each call. preview opens a modal CReportPreviewDlg and
 * returns once it closes; the three exports hand the report file to the ReportRendering functions
 * and return their results and error text unchanged.
 */
#include "BrowserReportViewer.h"

#include "CReportPreviewDlg.h"
#include "ReportRendering.h"

void BrowserReportViewer::preview(QWidget* parent, AppProfile& profile, const QString& reportFile)
{
    CReportPreviewDlg dialog(parent, profile, reportFile);
    dialog.exec();
}

bool BrowserReportViewer::exportHtml(const QString& reportFile, const QString& htmlFile, QString* error)
{
    return RenderReportToHtml(reportFile, htmlFile, error);
}

bool BrowserReportViewer::exportPdf(const QString& reportFile, const QString& pdfFile, QString* error)
{
    return RenderReportToPdf(reportFile, pdfFile, error);
}

bool BrowserReportViewer::exportPdfEach(const QString& reportFile, const QString& folder, QStringList* written,
                                        QString* error)
{
    return RenderReportSectionsToPdfs(reportFile, folder, written, error);
}

// C linkage gives the factory a plain exported name; the viewer it makes with new belongs to the
// caller.
extern "C" Q_DECL_EXPORT ReportViewer* marshfield_create_report_viewer()
{
    return new BrowserReportViewer;
}
