#pragma once

#include "UiFixture.h"

#include "browser/CReportPreviewDlg.h"
#include "browser/CWebBrowser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QWebEnginePage>
#include <QWebEngineView>

// The real report templates in the user data folder, and ways to wait for the browser.
class PreviewFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        installTemplates(dataHome() + QStringLiteral("/Marshfield/"));
    }

    static void installTemplates(const QString& folder)
    {
        QDir().mkpath(folder);
        for (const QString& file : QDir(QStringLiteral(TEMPLATE_DIR)).entryList(QDir::Files)) {
            QFile::remove(folder + file);
            QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + file, folder + file);
        }
    }

    // Spins the event loop until `done` holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // The result of a script in the browser's page, as text.
    static QString evaluate(CWebBrowser* browser, const QString& script)
    {
        QString result;
        bool answered = false;
        browser->view()->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value.toString();
            answered = true;
        });
        waitUntil([&] { return answered; });
        return result;
    }
    static QString pageText(CWebBrowser* browser)
    {
        return evaluate(browser, QStringLiteral("document.body ? document.body.innerText : ''"));
    }

    static QString pdfText(const QString& file)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        pdftotext.waitForFinished(30000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
};
