/*
 * Declares the web-view ReportViewer, which overrides preview and the three exports, and the
 * C-linkage factory that makes one for the caller to own.
 */
#pragma once

#include "report/ReportViewer.h"

// The viewer the browser module provides.
class BrowserReportViewer : public ReportViewer {
public:
    void preview(QWidget* parent, AppProfile& profile, const QString& reportFile) override;
    bool exportHtml(const QString& reportFile, const QString& htmlFile, QString* error) override;
    bool exportPdf(const QString& reportFile, const QString& pdfFile, QString* error) override;
    bool exportPdfEach(const QString& reportFile, const QString& folder, QStringList* written, QString* error) override;
};

extern "C" ReportViewer* marshfield_create_report_viewer();
