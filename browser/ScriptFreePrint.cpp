/*
 * Makes a PDF of a loaded report page while no script can run. The live page's HTML is taken, its
 * style sheets are inlined, and the profile serves the copy from memory under an address beside
 * the report. A second page with JavaScript off loads that copy under a watchdog of its own and is
 * printed only after the load succeeds, and the PDF then gets the live page's title. The served
 * page is withdrawn as soon as the copy's load is over, whether it worked or not.
 */
#include "ScriptFreePrint.h"

#include "RenderWatchdog.h"
#include "ReportProfile.h"
#include "report/PdfTitle.h"
#include "report/StyleSheetInliner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <memory>

namespace {

struct ScriptFreePrintTexts {
    // Uses the same translation context as ReportRendering.cpp.
    Q_DECLARE_TR_FUNCTIONS(ReportRendering)
};

// Where the copy is served: beside the report, so that its pictures and fonts resolve as in the
// report, under a name no file of the report has.
QUrl copyAddress(const QUrl& reportAddress)
{
    // resolved() with a relative file name replaces the last path segment of the report's address,
    // so the copy lands in the report's folder. The process id is part of its name.
    return reportAddress.resolved(
        QUrl(QStringLiteral(".marshfield-print-copy-%1.html").arg(QCoreApplication::applicationPid())));
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Waits for toHtml under the caller's watchdog. A stopped renderer gives the watchdog's reason,
// and any other failed wait gives a general message.
std::optional<QString> pageAsItStands(QWebEnginePage& page, RenderWatchdog& watchdog, QString* error)
{
    auto html = std::make_shared<QString>();
    QPointer<QWebEnginePage> live(&page);
    if (!watchdog.wait([live, html](const std::function<void()>& done) {
            live->toHtml([html, done](const QString& result) {
                *html = result;
                done();
            });
        })) {
        fail(error, watchdog.hasStoppedTheRenderer()
                        ? watchdog.reason()
                        : ScriptFreePrintTexts::tr("The report could not be laid out for printing."));
        return std::nullopt;
    }
    return *html;
}

} // namespace

std::optional<QByteArray> PrintWithoutScripts(QWebEnginePage& page, ReportProfile& profile,
                                              const ReportFileAccess& access, const QUrl& address,
                                              RenderWatchdog& watchdog, const QPageLayout& layout, QString* error)
{
    const std::optional<QString> html = pageAsItStands(page, watchdog, error);
    if (!html)
        return std::nullopt;
    // Read from the live page, because it is the copy that gets printed, and PdfWithTitle puts
    // this title on the PDF.
    const QString title = page.title();
    QString copy = InlineStyleSheets(*html, address, access);
    if (!copy.startsWith(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive))
        copy.prepend(QStringLiteral("<!DOCTYPE html>\n"));
    const QUrl served = copyAddress(address);
    // The byte order mark tells the engine the text is UTF-8 whatever the page declares.
    profile.setServedPage(served, QByteArrayLiteral("\xEF\xBB\xBF") + copy.toUtf8());

    // Scripts are switched off before the load, so none of the copy's scripts ever run.
    QWebEnginePage printed(profile.profile());
    printed.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    auto loaded = std::make_shared<bool>(false);
    QPointer<QWebEnginePage> target(&printed);
    // The caller's watchdog watches the live page, so this page needs its own.
    RenderWatchdog copyWatchdog(&printed, nullptr);
    const bool finished = copyWatchdog.wait([target, loaded, served](const std::function<void()>& done) {
        QObject::connect(target, &QWebEnginePage::loadFinished, target, [loaded, done](bool ok) {
            *loaded = ok;
            done();
        });
        target->load(served);
    });
    // Withdrawn before the result is checked, so a failed load leaves nothing served either.
    profile.setServedPage(QUrl(), QByteArray());
    if (!finished || !*loaded) {
        fail(error, copyWatchdog.hasStoppedTheRenderer()
                        ? copyWatchdog.reason()
                        : ScriptFreePrintTexts::tr("The report could not be laid out for printing."));
        return std::nullopt;
    }

    // Without scripts nothing can keep this page from printing, and it is never stopped while it
    // prints.
    auto pdf = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    // A plain event loop waits here instead of a watchdog, because the renderer must not be
    // stopped during printing. The callback may fire before exec() starts, which is why the done
    // flag exists, and the QPointer keeps quit() off a loop that is already gone.
    printed.printToPdf(
        [pdf, done, waiting](const QByteArray& bytes) {
            *pdf = bytes;
            *done = true;
            if (waiting)
                waiting->quit();
        },
        layout);
    if (!*done)
        loop.exec();
    // The engine hands back an empty byte array when printing failed.
    if (pdf->isEmpty()) {
        fail(error, ScriptFreePrintTexts::tr("The report could not be laid out for printing."));
        return std::nullopt;
    }
    return PdfWithTitle(*pdf, title);
}
