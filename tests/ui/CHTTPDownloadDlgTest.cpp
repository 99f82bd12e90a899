/*
 * Runs the HTTP download dialog and the Check for Update command against local test servers, then
 * checks their results, the files they leave and the messages they show. CHTTPDownloadDlg is given
 * a URL, a target path and an optional size limit, and run() waits in its own event loop until it
 * ends Accepted or Rejected. Tests act during that loop through timers, signals and whenShown
 * handlers. CheckForUpdate runs against a TestUpdateSite whose options make it trickle, stall or
 * send without end, and returns true only in the test where the window is closed during the check.
 * Message boxes are answered from m_prompts.answers and recorded in m_prompts.shown, in the order
 * they appear.
 */
#include "UiFixture.h"

#include "TestServer.h"
#include "TestUpdateSite.h"

#include "ui/CCredentialsDlg.h"
#include "ui/CHTTPDownloadDlg.h"
#include "ui/UpdateCommand.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QWindow>

#include <memory>

namespace {

class CHTTPDownloadDlgTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The server serves the test's site folder; the ASSERT ends the test at once if it cannot
        // start.
        ASSERT_TRUE(m_server.start(path(QStringLiteral("site"))));
    }
    // Every download writes into the test's own folder, so a file left by one case is seen by
    // later checks in the same test.
    QString target() const { return path(QStringLiteral("Setup.deb")); }
    static QString label(CHTTPDownloadDlg& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    TestServer m_server;
};

} // namespace

TEST_F(CHTTPDownloadDlgTest, ADownloadEndsWithOkAndShowsTheFileAndItsServer)
{
    CHTTPDownloadDlg dialog(nullptr);
    // The requested size matches the 300000-byte file expected below.
    dialog.urlToDownload = m_server.url(QStringLiteral("/file?size=300000"));
    dialog.fileToDownloadInto = target();
    QString shownFile;
    // The label is read when the dialog finishes, since run() has already closed the dialog by the
    // time it returns.
    QObject::connect(&dialog, &QDialog::finished, [&] { shownFile = label(dialog, "fileFrom"); });
    EXPECT_EQ(dialog.run(), QDialog::Accepted);
    // The label names the file and the host of the URL, here the loopback address the test server
    // listens on.
    EXPECT_EQ(shownFile, QStringLiteral("file from 127.0.0.1"));
    EXPECT_EQ(QFileInfo(target()).size(), 300000);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("100% of file Completed"));
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CHTTPDownloadDlgTest, ReplacingAFileIsAskedFirstAndNoEndsWithoutATransfer)
{
    // A file already at the target brings up the replace question before anything is fetched.
    writeFile(QStringLiteral("Setup.deb"), "the one there");
    CHTTPDownloadDlg dialog(nullptr);
    dialog.urlToDownload = m_server.url(QStringLiteral("/file?size=10"));
    dialog.fileToDownloadInto = target();
    // No to the replace question makes run() end Rejected and leaves the old content as it was.
    m_prompts.answers = {Prompts::Answer::No};
    EXPECT_EQ(dialog.run(), QDialog::Rejected);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text,
              QStringLiteral("The file '%1' already exists.\nDo you want to replace it?").arg(target()));
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::None);
    QFile kept(target());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the one there");
}

TEST_F(CHTTPDownloadDlgTest, AFailureIsShownAfterTheTransferAndEndsWithCancel)
{
    CHTTPDownloadDlg dialog(nullptr);
    // A path the server does not serve answers 404; the message appears after the transfer, and
    // the target is not created.
    dialog.urlToDownload = m_server.url(QStringLiteral("/missing"));
    dialog.fileToDownloadInto = target();
    EXPECT_EQ(dialog.run(), QDialog::Rejected);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text,
              QStringLiteral("Failed to receive a valid HTTP response from the server, Response Code:404"));
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_F(CHTTPDownloadDlgTest, CancelStopsAStalledTransferAndTheDialogWaitsForItsWorker)
{
    CHTTPDownloadDlg dialog(nullptr);
    dialog.urlToDownload = m_server.url(QStringLiteral("/stall"));
    dialog.fileToDownloadInto = target();
    QString statusAfterCancel;
    bool cancelEnabled = true;
    // The timer is parented to the dialog and fires inside run()'s event loop after 1.5 seconds,
    // while the stalled transfer is still waiting; it records the status text and the Cancel
    // button's state right after the click.
    QTimer::singleShot(1500, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        statusAfterCancel = label(dialog, "status");
        cancelEnabled = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->isEnabled();
    });
    // Rejected, with no message and no file: a cancelled transfer leaves nothing at the target.
    EXPECT_EQ(dialog.run(), QDialog::Rejected);
    EXPECT_EQ(statusAfterCancel, QStringLiteral("Aborting transfer"));
    EXPECT_FALSE(cancelEnabled);
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_F(CHTTPDownloadDlgTest, AServerThatWantsCredentialsGetsThemFromTheUser)
{
    CHTTPDownloadDlg dialog(nullptr);
    dialog.urlToDownload = m_server.url(QStringLiteral("/auth?size=5000"));
    dialog.fileToDownloadInto = target();
    // The credentials dialog is answered as it appears, and its password field must hide what is
    // typed.
    whenShown<CCredentialsDlg>([](CCredentialsDlg* credentials) {
        QTest::keyClicks(credentials->findChild<QLineEdit*>(QStringLiteral("userName")), QStringLiteral("user"));
        auto* password = credentials->findChild<QLineEdit*>(QStringLiteral("password"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(password, QStringLiteral("secret"));
        credentials->accept();
    });
    EXPECT_EQ(dialog.run(), QDialog::Accepted);
    EXPECT_EQ(QFileInfo(target()).size(), 5000);

    // Cancelling the question ends the download quietly.
    CHTTPDownloadDlg refused(nullptr);
    refused.urlToDownload = m_server.url(QStringLiteral("/auth?size=5000"));
    // A second target, because the first download created Setup.deb and would bring up the replace
    // question.
    refused.fileToDownloadInto = path(QStringLiteral("Other.deb"));
    // Rejecting the credentials ends the download Rejected, with no message.
    whenShown<CCredentialsDlg>([](CCredentialsDlg* credentials) { credentials->reject(); });
    EXPECT_EQ(refused.run(), QDialog::Rejected);
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CHTTPDownloadDlgTest, ADownloadLargerThanItsLimitEndsWithAMessageThatSaysWhy)
{
    // One address sends without end and the other sends a body one byte over the limit, so both
    // must be stopped the same way.
    for (const char* address : {"/endless", "/file?size=100001"}) {
        SCOPED_TRACE(address);
        // Cleared each round so that the one-message check counts only this case.
        m_prompts.shown.clear();
        CHTTPDownloadDlg dialog(nullptr);
        dialog.urlToDownload = m_server.url(QString::fromLatin1(address));
        dialog.fileToDownloadInto = target();
        dialog.sizeLimit = 100000;
        EXPECT_EQ(dialog.run(), QDialog::Rejected);
        ASSERT_EQ(m_prompts.shown.size(), 1u);
        // The 100000-byte limit is shown as 100000 / 1024 = 97.66, rounded to 97.7 KB.
        EXPECT_EQ(m_prompts.shown[0].text,
                  QStringLiteral("An error occurred while downloading the file, Error:The file is larger than the "
                                 "97.7 KB it may have; the download was stopped and not kept."));
        // Wildcards on both sides, together with QDir::Hidden, also catch partial or hidden copies
        // next to the target.
        EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral("*Setup.deb*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

namespace {

// Help > Check for Update in a window of its own, against an update site made for the test.
class UpdateCommandTest : public UiFixture {
protected:
    // Replaces any site already started in this test; the returned reference stays valid as long
    // as m_site holds it.
    TestUpdateSite& startSite(const QStringList& options = {})
    {
        m_site = std::make_unique<TestUpdateSite>(path(QStringLiteral("site")));
        EXPECT_TRUE(m_site->start(options));
        return *m_site;
    }
    // A version file that, 2 bytes a second, would take an hour to arrive.
    static QByteArray longVersionFile()
    {
        return TestUpdateSite::versionFile("23.0", "23.0", {QStringLiteral("ENG")}) + "; " + QByteArray(8000, 'x') +
               "\n";
    }
    // The command downloads into this folder under the test's data home; the error log read below
    // sits one level up from it.
    QString downloadFolder() const { return path(QStringLiteral("data/Marshfield/AutoUpdate")); }
    QStringList downloadFolderFiles() const
    {
        // Hidden and system entries are listed too, so a leftover partial file would show.
        return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QByteArray logged() const
    {
        // The error log the command writes to; the closing test expects it empty.
        return TestUpdateSite::read(path(QStringLiteral("data/Marshfield/MarshfieldErrorLog.txt")));
    }

    static const QString& notAvailable()
    {
        // The message every failed check shows; each test that reaches it answers its question No.
        static const QString text =
            QStringLiteral("Updates not currently available, please check again later.  View Error Log?");
        return text;
    }

    std::unique_ptr<TestUpdateSite> m_site;
};

} // namespace

TEST_F(UpdateCommandTest, TheWindowKeepsRunningButTakesNoInputWhileTheSiteIsAsked)
{
    // Only the version file trickles, and its 2-second limit ends the check long before that file
    // could arrive.
    TestUpdateSite& site = startSite({QStringLiteral("--trickle"), TestUpdateSite::VersionPath});
    site.publishVersionFile(longVersionFile());
    UpdateSite::Settings settings = site.settings();
    settings.versionFileTimeLimit = std::chrono::seconds(2);

    QWidget window;
    auto* other = new QPushButton(QStringLiteral("Another command"), &window);
    int otherCommands = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherCommands; });
    window.show();
    int ticks = 0;
    bool waitCursorShown = false;
    QTimer ticker;
    ticker.setInterval(100);
    // The ticker runs in the event loop the check keeps turning; on the third tick, about 300 ms
    // in, it tries a click and a Space on the other button, and neither may reach it.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        waitCursorShown = waitCursorShown || (QGuiApplication::overrideCursor() &&
                                              QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
        if (ticks == 3) {
            QTest::mouseClick(other, Qt::LeftButton);
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Space);
        }
    });
    ticker.start();
    // No to the question that comes with the failure message.
    m_prompts.answers = {Prompts::Answer::No};
    EXPECT_FALSE(CheckForUpdate(&window, settings));
    ticker.stop();

    // About twenty ticks of the two seconds given to the site ran while it was asked.
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(waitCursorShown);
    EXPECT_EQ(otherCommands, 0);
    // The wait cursor shown during the check is gone once it returns.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text, notAvailable());
    // The timeout is written to the log, which the failure message offers to show.
    EXPECT_TRUE(logged().contains(" Error: Operation timed out after ")) << logged().constData();
}

TEST_F(UpdateCommandTest, ClosingTheWindowStopsTheCheckAndClosesTheProgram)
{
    TestUpdateSite& site = startSite({QStringLiteral("--trickle"), TestUpdateSite::VersionPath});
    site.publishVersionFile(longVersionFile());
    QWidget window;
    window.show();
    // As the window system closes it, once the site has been asked.
    QTimer closer;
    closer.setInterval(50);
    // Polls every 50 ms until the site has seen a request for the version file, then closes
    // through the native window rather than QWidget::close.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (site.server().requests().contains(TestUpdateSite::VersionPath)) {
            closer.stop();
            window.windowHandle()->close();
        }
    });
    closer.start();
    // With the site's 30 seconds for the version file, only the close can end it sooner.
    QElapsedTimer clock;
    clock.start();
    // A close during the check shows no message, logs nothing and restores the cursor.
    EXPECT_TRUE(CheckForUpdate(&window, site.settings()));
    EXPECT_LT(clock.elapsed(), 25000);
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_EQ(logged(), QByteArray());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UpdateCommandTest, WhatTheSiteWritesIsShownAsPlainText)
{
    TestUpdateSite& site = startSite();
    QWidget window;
    // Markup, a link and already-escaped entities must each come through as the literal characters
    // the site wrote.
    for (const char* shown : {"<b>23.0</b>", "<a href=\"https://elsewhere.example/\">23.0</a>", "&lt;23.0&gt;"}) {
        SCOPED_TRACE(shown);
        site.publishVersionFile(TestUpdateSite::versionFile("23.0", shown, {QStringLiteral("ENG")}));
        m_prompts.shown.clear();
        // No declines the offered download, so the offer is the only message.
        m_prompts.answers = {Prompts::Answer::No};
        EXPECT_FALSE(CheckForUpdate(&window, site.settings()));
        ASSERT_EQ(m_prompts.shown.size(), 1u);
        QString text = m_prompts.shown[0].text;
        // A message box takes what might be rich text for rich text.
        EXPECT_FALSE(Qt::mightBeRichText(text)) << text.toStdString();
        // Every U+2060 is removed before comparing; what remains must be the offer with the site's
        // text unchanged.
        EXPECT_EQ(text.remove(QChar(0x2060)),
                  QStringLiteral("There is a newer version (%1) available for download.\nWould you like to download "
                                 "the new version now?")
                      .arg(QString::fromUtf8(shown)));
    }
}

TEST_F(UpdateCommandTest, AnEndlessPackageStopsAtItsLimitAndTheEarlierOneStays)
{
    // Only the package path sends without end; the version file is served normally.
    TestUpdateSite& site = startSite({QStringLiteral("--endless"), TestUpdateSite::PackagePath});
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0-1")));
    UpdateSite::Settings settings = site.settings();
    // 100000 bytes, shown in the message as 97.7 KB.
    settings.maxPackageBytes = 100000;
    const QString earlier =
        writeFile(QStringLiteral("data/Marshfield/AutoUpdate/MarshfieldSetup.deb"), "the earlier one");
    QWidget window;
    // Yes to the offer, then Yes to replacing the earlier package.
    m_prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Yes};
    EXPECT_FALSE(CheckForUpdate(&window, settings));
    ASSERT_EQ(m_prompts.shown.size(), 3u);
    EXPECT_EQ(m_prompts.shown[1].text,
              QStringLiteral("The file '%1' already exists.\nDo you want to replace it?").arg(earlier));
    EXPECT_EQ(m_prompts.shown[2].text,
              QStringLiteral("An error occurred while downloading the file, Error:The file is larger than the 97.7 KB "
                             "it may have; the download was stopped and not kept."));
    // Only the earlier file remains, with its old content, so the stopped download replaced
    // nothing and left no partial copy.
    EXPECT_EQ(downloadFolderFiles(), QStringList{QStringLiteral("MarshfieldSetup.deb")});
    EXPECT_EQ(TestUpdateSite::read(earlier), "the earlier one");
}

TEST_F(UpdateCommandTest, ASiteWithoutTlsIsRefusedInTheUsualMessage)
{
    TestUpdateSite& site = startSite();
    TestServer plain;
    // A plain HTTP server over the same files, so the scheme is the only difference from a working
    // site.
    ASSERT_TRUE(plain.start(site.file(QStringLiteral("/"))));
    site.offer("23.0");
    UpdateSite::Settings settings = site.settings();
    settings.root = plain.url(QStringLiteral("/"));
    QWidget window;
    m_prompts.answers = {Prompts::Answer::No};
    EXPECT_FALSE(CheckForUpdate(&window, settings));
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text, notAvailable());
    // The reason goes to the log, where each entry ends in CR LF, while the user sees only the
    // usual failure message.
    EXPECT_TRUE(logged().endsWith(" Error: Updates are fetched only over HTTPS, and the update site is not an https:// "
                                  "address.\r\n"))
        << logged().constData();
    EXPECT_EQ(plain.requests(), QStringList());
}

TEST_F(UpdateCommandTest, WithoutAProgramForPackagesTheUserIsToldWhereTheCheckedOneIsAndHowToInstallIt)
{
    TestUpdateSite& site = startSite();
    site.offer("23.0");
    ASSERT_TRUE(site.publishPackage(QStringLiteral("23.0")));
    // The offscreen platform opens no files: as on a desktop where nothing opens a package.
    QWidget window;
    // Yes to the offer downloads the package.
    m_prompts.answers = {Prompts::Answer::Yes};
    EXPECT_FALSE(CheckForUpdate(&window, site.settings()));
    // The offer, the notice that the setup will run, and then where the package is.
    ASSERT_EQ(m_prompts.shown.size(), 3u);
    const QString package = downloadFolder() + QStringLiteral("/MarshfieldSetup.deb");
    const QString told = m_prompts.shown.back().text;
    EXPECT_TRUE(told.contains(package)) << told.toStdString();
    // The last message names the package path and ends with the install command, with the path in
    // single quotes.
    EXPECT_TRUE(told.endsWith(QStringLiteral("sudo apt install '") + package + QLatin1Char('\''))) << told.toStdString();
    // The checked package left in the folder is byte for byte what the site published.
    EXPECT_EQ(TestUpdateSite::read(package), site.packageBytes());
}
