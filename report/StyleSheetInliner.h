#pragma once

#include <QString>
#include <QUrl>

class ReportFileAccess;

// Makes a report's page stand alone: each <link rel="stylesheet"> is replaced by a <style> element
// holding that style sheet. References resolve against the page's report address, and only a
// style sheet that `access` lets the report read is taken in; a link to anything else (another
// local file, the network) is left out of the page.
QString InlineStyleSheets(const QString& html, const QUrl& pageAddress, const ReportFileAccess& access);
