#pragma once

#include <QString>
#include <QStringList>

// Renders a schedule report through its template in a page of its own, without a window.
// Both wait until the engine has finished; false with the reason in `error` on failure.
bool RenderReportToHtml(const QString& reportFile, const QString& htmlFile, QString* error);
bool RenderReportToPdf(const QString& reportFile, const QString& pdfFile, QString* error);
// One PDF per elder or group of the report, each named after them (after the schedule for one
// without a name), in `folder` (made when missing). Every PDF is made before any is written, and
// each replaces an earlier file only when whole. The paths written are added to `written`.
bool RenderReportSectionsToPdfs(const QString& reportFile, const QString& folder, QStringList* written, QString* error);

// The page of a readable error: what went wrong, and what to try.
QString ErrorPageHtml(const QString& problem);
