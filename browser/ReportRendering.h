#pragma once

#include <QString>

// Renders a schedule report through its template in a page of its own, without a window.
// Both wait until the engine has finished; false with the reason in `error` on failure.
bool RenderReportToHtml(const QString& reportFile, const QString& htmlFile, QString* error);
bool RenderReportToPdf(const QString& reportFile, const QString& pdfFile, QString* error);

// The page of a readable error: what went wrong, and what to try.
QString ErrorPageHtml(const QString& problem);
