#pragma once

#include "report/ReportFileAccess.h"

#include <QObject>
#include <QUrl>

class QWebEngineProfile;
class ReportSchemeHandler;
class LocalRequestInterceptor;

// Makes the report address scheme known to the web engine. Call once before the engine's first
// profile or page exists; later calls do nothing.
void RegisterReportScheme();

// An off-the-record web engine profile for showing reports: nothing of a report stays on disk,
// a report's files are loaded only through ReportFileAccess under their report address, local
// files cannot be read from the page, and nothing comes from the network.
class ReportProfile : public QObject {
    Q_OBJECT
public:
    explicit ReportProfile(QObject* parent = nullptr);
    ~ReportProfile() override;

    QWebEngineProfile* profile() const { return m_profile; }
    // Which files the report now being loaded may read.
    void setAccess(const ReportFileAccess& access);
    // A page served from memory under `address` (in the report's folder, so that what it refers
    // to resolves as in the report); an empty page takes it away again.
    void setServedPage(const QUrl& address, const QByteArray& html);

private:
    QWebEngineProfile* m_profile;
    ReportSchemeHandler* m_handler;
    LocalRequestInterceptor* m_interceptor;
};
