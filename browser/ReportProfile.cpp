#include "ReportProfile.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

// Serves the files of a report under their report address.
class ReportSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    ReportFileAccess access;
    QUrl servedAddress;
    QByteArray servedPage;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        if (!servedPage.isEmpty() && job->requestUrl() == servedAddress) {
            auto* body = new QBuffer(job);
            body->setData(servedPage);
            body->open(QIODevice::ReadOnly);
            job->reply("text/html", body);
            return;
        }
        const QString path = ReportAddress::fileOf(job->requestUrl());
        const std::optional<QByteArray> content = access.read(path);
        if (!content) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const bool isReport = access.resolve(path) == access.reportFile();
        auto* body = new QBuffer(job);
        body->setData(isReport ? ReportAddress::servedReport(*content) : *content);
        body->open(QIODevice::ReadOnly);
        job->reply(ReportAddress::contentTypeOf(path), body);
    }
};

// Lets through only what a report is made of: its own addresses, the program's pages (data and
// blob addresses, about:blank) and a file the program itself asked to show. A page's request for
// the network or for a local file never leaves the engine.
class LocalRequestInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme == ReportAddress::Scheme || scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
            scheme == QLatin1String("about"))
            return;
        const bool programNavigation = scheme == QLatin1String("file") &&
                                       info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
                                       info.initiator().isEmpty();
        info.block(!programNavigation);
    }
};

void RegisterReportScheme()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(ReportAddress::Scheme.toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so the page may use what browsers keep for secure origins; not local, so it gets no
    // access to file addresses.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

ReportProfile::ReportProfile(QObject* parent)
    : QObject(parent)
{
    RegisterReportScheme();
    // A profile without a storage name is off the record: no cache or cookies on disk.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings* settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    m_handler = new ReportSchemeHandler(this);
    m_interceptor = new LocalRequestInterceptor(this);
    m_profile->installUrlSchemeHandler(ReportAddress::Scheme.toLatin1(), m_handler);
    m_profile->setUrlRequestInterceptor(m_interceptor);
}

ReportProfile::~ReportProfile()
{
    // Pages of the profile are gone by now; the profile must go before its handler.
    delete m_profile;
}

void ReportProfile::setServedPage(const QUrl& address, const QByteArray& html)
{
    m_handler->servedAddress = address;
    m_handler->servedPage = html;
}

void ReportProfile::setAccess(const ReportFileAccess& access)
{
    m_handler->access = access;
}
