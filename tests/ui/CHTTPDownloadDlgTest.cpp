#include "UiFixture.h"

#include "TestServer.h"

#include <QFileInfo>

#include "ui/CCredentialsDlg.h"
#include "ui/CHTTPDownloadDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class CHTTPDownloadDlgTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_TRUE(m_server.start(path(QStringLiteral("site"))));
    }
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
    dialog.urlToDownload = m_server.url(QStringLiteral("/file?size=300000"));
    dialog.fileToDownloadInto = target();
    QString shownFile;
    QObject::connect(&dialog, &QDialog::finished, [&] { shownFile = label(dialog, "fileFrom"); });
    EXPECT_EQ(dialog.run(), QDialog::Accepted);
    EXPECT_EQ(shownFile, QStringLiteral("file from 127.0.0.1"));
    EXPECT_EQ(QFileInfo(target()).size(), 300000);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("100% of file Completed"));
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CHTTPDownloadDlgTest, ReplacingAFileIsAskedFirstAndNoEndsWithoutATransfer)
{
    writeFile(QStringLiteral("Setup.deb"), "the one there");
    CHTTPDownloadDlg dialog(nullptr);
    dialog.urlToDownload = m_server.url(QStringLiteral("/file?size=10"));
    dialog.fileToDownloadInto = target();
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
    QTimer::singleShot(1500, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        statusAfterCancel = label(dialog, "status");
        cancelEnabled = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->isEnabled();
    });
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
    refused.fileToDownloadInto = path(QStringLiteral("Other.deb"));
    whenShown<CCredentialsDlg>([](CCredentialsDlg* credentials) { credentials->reject(); });
    EXPECT_EQ(refused.run(), QDialog::Rejected);
    EXPECT_TRUE(m_prompts.shown.empty());
}
