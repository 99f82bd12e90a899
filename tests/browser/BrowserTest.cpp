/*
 * Checks MakeNavigableAddress on paths and web addresses, then drives a CWebBrowser through the
 * PreviewFixture. Callbacks must arrive after StartWebView returns, navigation resets the zoom,
 * script dialogs stay suppressed, and PrintToPDF reports its outcome through a callback. Each step
 * waits with waitUntil for the browser's event before making the next call. The PDF test covers
 * permissions taken from the umask, a read-only target, a missing folder and a full file system.
 */
#include "PreviewFixture.h"

#include "tests/support/ScratchMount.h"

#include <QDir>

#include <sys/stat.h>

using BrowserTest = PreviewFixture;

TEST(MakeNavigableAddress, FilesWebAddressesAndAddressesAsTheyAre)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/a", "https://example.org/a"},
        {"file:///tmp/a.xml", "file:///tmp/a.xml"},
        {"C:\\Users\\Ann\\report.xml", "file://C:\\Users\\Ann\\report.xml"},
        {"/home/ann/report.xml", "file:///home/ann/report.xml"},
        {"/home/Ann Marie/#1 100%/Jörg.xml", "file:///home/Ann%20Marie/%231%20100%25/J%C3%B6rg.xml"},
        {"example.org", "http://example.org"},
        {"x", "http://x"},
    };
    for (const auto& [text, address] : cases)
        EXPECT_EQ(MakeNavigableAddress(QString::fromUtf8(text)), QString::fromUtf8(address)) << text;
}

TEST_F(BrowserTest, CallbacksArriveLaterOnTheUserInterfaceThread)
{
    CWebBrowser browser(nullptr);
    browser.resize(400, 300);
    int created = 0;
    int titles = 0;
    browser.SetCallback(BrowserEvent::Created, [&] { ++created; });
    browser.SetCallback(BrowserEvent::TitleChanged, [&] { ++titles; });
    browser.StartWebView();
    EXPECT_EQ(created, 0); // not from inside StartWebView
    ASSERT_TRUE(waitUntil([&] { return created == 1; }));
    EXPECT_TRUE(browser.hasWebView());

    const QString page =
        writeFile(QStringLiteral("page.html"), "<html><head><title>First</title></head><body>Hello <b>there</b>"
                                               "<script>alert('no box may appear')</script></body></html>");
    browser.DisableScriptDialogs();
    // Zoom is set to 2.0 before navigating; the check after loading shows that navigation sets it
    // back to 1.0.
    browser.view()->page()->setZoomFactor(2.0);
    bool done = false;
    browser.Navigate(page, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(browser.lastLoadSucceeded());
    EXPECT_DOUBLE_EQ(browser.view()->page()->zoomFactor(), 1.0);
    // No active modal widget means the page's alert raised no dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pageText(&browser), QStringLiteral("Hello there"));

    const int before = titles;
    browser.RunScript(QStringLiteral("document.title = 'Second';"));
    // Waits for the TitleChanged callback count to grow past its earlier value, since the change
    // is reported asynchronously.
    ASSERT_TRUE(waitUntil([&] { return titles > before; }));
    EXPECT_EQ(browser.title(), QStringLiteral("Second"));

    // After the release, script and navigation calls must be accepted without a web view and
    // without crashing.
    browser.ReleaseWebView();
    EXPECT_FALSE(browser.hasWebView());
    browser.RunScript(QStringLiteral("document.title = 'nothing happens';"));
    browser.Navigate(page);
}

TEST_F(BrowserTest, PrintsTheCurrentPageToPdf)
{
    CWebBrowser browser(nullptr);
    bool created = false;
    browser.SetCallback(BrowserEvent::Created, [&] { created = true; });
    browser.StartWebView();
    ASSERT_TRUE(waitUntil([&] { return created; }));
    bool loaded = false;
    browser.Navigate(writeFile(QStringLiteral("page.html"), "<html><body><h1>Printed words</h1></body></html>"),
                     [&] { loaded = true; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }));

    const QString pdf = path(QStringLiteral("out.pdf"));
    // The mask is saved and restored around the check so later tests keep their own.
    const mode_t previousMask = ::umask(022);
    std::optional<QString> error;
    browser.PrintToPDF(pdf, [&](const QString& file, const QString& problem) {
        EXPECT_EQ(file, pdf);
        error = problem;
    });
    ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
    EXPECT_TRUE(error->isEmpty()) << error->toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Printed words")));
    // Written like every other file: a new file follows the umask, not the engine's 0600.
    EXPECT_EQ(QFileInfo(pdf).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadGroup | QFile::ReadOther);
    ::umask(previousMask);

    // A read-only PDF is left alone, as a read-only schedule is.
    QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray before = [&] {
        QFile in(pdf);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    browser.Navigate(writeFile(QStringLiteral("page2.html"), "<html><body><h1>Other words</h1></body></html>"),
                     [&] { loaded = false; });
    ASSERT_TRUE(waitUntil([&] { return !loaded; }));
    error.reset();
    browser.PrintToPDF(pdf, [&](const QString&, const QString& problem) { error = problem; });
    ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
    EXPECT_TRUE(error->contains(QStringLiteral("Permission denied"))) << error->toStdString();
    QFile again(pdf);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);

    error.reset();
    // A folder that does not exist yields a "could not be written" problem rather than a silent
    // failure.
    browser.PrintToPDF(path(QStringLiteral("no/such/folder/out.pdf")),
                       [&](const QString&, const QString& problem) { error = problem; });
    ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
    EXPECT_TRUE(error->contains(QStringLiteral("could not be written"))) << error->toStdString();

    // A disk too full for the new PDF keeps the earlier one, and leaves nothing of the new one.
    ScratchMount disk(path(QStringLiteral("disk")), 64);
    if (!disk.isMounted())
        return; // the rest needs a file system of its own
    const QString onDisk = disk.folder() + QStringLiteral("/out.pdf");
    writeFile(QStringLiteral("disk/out.pdf"), "the earlier PDF");
    // The filler leaves too little room on the small file system for the new PDF.
    writeFile(QStringLiteral("disk/filler"), QByteArray(62 * 1024, 'f'));
    error.reset();
    browser.PrintToPDF(onDisk, [&](const QString&, const QString& problem) { error = problem; });
    ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
    EXPECT_TRUE(error->contains(QStringLiteral("No space left on device"))) << error->toStdString();
    QFile earlier(onDisk);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the earlier PDF"));
    // Exactly two files, the earlier PDF and the filler, remain, with no partial output beside
    // them.
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
