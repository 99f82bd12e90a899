#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <optional>

class QWebEnginePage;
class RenderWatchdog;
class ReportFileAccess;
class ReportProfile;

// Prints what a report page shows without letting its scripts run while it prints. The page is
// taken as it stands (its style sheets inlined) and loaded into a page of its own with scripts
// switched off, which is printed. A template's script that loops in "beforeprint", or that keeps
// the renderer busy, then cannot hold the print: the engine cannot have its renderer stopped
// while it prints (it aborts the whole program), so nothing that could hang may run then. A
// renderer that is caught before printing is stopped by `watchdog` (nothing prints yet).
// Nothing, with the reason in `error`, when the page could not be printed.
std::optional<QByteArray> PrintWithoutScripts(QWebEnginePage& page, ReportProfile& profile,
                                              const ReportFileAccess& access, const QUrl& address,
                                              RenderWatchdog& watchdog, const QPageLayout& layout, QString* error);
