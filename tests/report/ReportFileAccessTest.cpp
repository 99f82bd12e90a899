/*
 * Checks the gate that decides which local files a rendered report may load, and the custom URL
 * scheme reports are served from. The first test fills a data folder with a report, templates, an
 * image, other files, a subfolder, a symbolic link and hard links, and adds a common folder and a
 * secret outside both. It then expects resolve to map each request to the real file or refuse it,
 * with read agreeing. The second test checks that addresses round-trip any path and that other
 * schemes and hosts give no file. It also checks that a report's stylesheet reference is rewritten
 * onto the scheme.
 */
#include "report/ReportFileAccess.h"
#include "report/DataFolders.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

using ReportFileAccessTest = IsolatedEnvironment;

TEST_F(ReportFileAccessTest, OnlyTheReportAndTheTemplateFoldersFilesOfTemplateKinds)
{
    const QString data = dataHome() + QStringLiteral("/Marshfield/");
    const QString report = writeFile(QStringLiteral("data/Marshfield/VRE1A2B.XML"), "<ScheduleData/>");
    const QString xsl = writeFile(QStringLiteral("data/Marshfield/Mine.XSL"), "<xsl/>");
    const QString css = writeFile(QStringLiteral("data/Marshfield/Mine.CSS"), "p{}");
    writeFile(QStringLiteral("data/Marshfield/logo.png"), "png");
    writeFile(QStringLiteral("data/Marshfield/Registry.BIN"), "settings");
    writeFile(QStringLiteral("data/Marshfield/VRE9999.XML"), "<other/>");
    writeFile(QStringLiteral("data/Marshfield/Backups/old.css"), "in a subfolder");
    const QString common = writeFile(QStringLiteral("common/Marshfield/Shepherd-Schedule-v1.css"), "common");
    const QString secret = writeFile(QStringLiteral("home/.ssh/id.css"), "KEY");
    // A symbolic link in the data folder that points at the secret must be refused even though its
    // name has a template extension.
    QFile::link(secret, data + QStringLiteral("linked.css"));
    // A second name of a file is another file under a template's name, wherever the first one is.
    ASSERT_EQ(
        ::link(QFile::encodeName(secret).constData(), QFile::encodeName(data + QStringLiteral("hard.css")).constData()),
        0);
    const QString twice = writeFile(QStringLiteral("data/Marshfield/Twice.css"), "p{}");
    // This file also gets a second name inside the data folder, and the case list expects even its
    // first name to be refused.
    ASSERT_EQ(
        ::link(QFile::encodeName(twice).constData(), QFile::encodeName(data + QStringLiteral("Again.css")).constData()),
        0);

    const ReportFileAccess access = ReportFileAccess::forReport(report);
    struct Case {
        QString path;
        // An empty resolved value means the path must be refused and read must give no value.
        QString resolved; // empty: refused
    };
    // Requests that differ only in case resolve to the spelling on disk, so mine.xsl gives
    // Mine.XSL. Another report, files in a subfolder, paths climbing out with '..', a relative
    // path and a missing file all resolve to nothing.
    const Case cases[] = {
        {report, report},
        {xsl, xsl},
        {data + QStringLiteral("mine.xsl"), xsl}, // named as on a system that ignores case
        {data + QStringLiteral("Mine.css"), css},
        {data + QStringLiteral("logo.png"), data + QStringLiteral("logo.png")},
        {common, common},
        {data + QStringLiteral("Registry.BIN"), QString()},
        {data + QStringLiteral("VRE9999.XML"), QString()},
        {data + QStringLiteral("Backups/old.css"), QString()},
        {data + QStringLiteral("../../home/.ssh/id.css"), QString()},
        {data + QStringLiteral("linked.css"), QString()},
        {data + QStringLiteral("hard.css"), QString()},
        {data + QStringLiteral("HARD.CSS"), QString()},
        {twice, QString()},
        {secret, QString()},
        {QStringLiteral("/etc/passwd"), QString()},
        {QStringLiteral("Mine.XSL"), QString()},
        {data + QStringLiteral("missing.css"), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(access.resolve(c.path), c.resolved) << c.path.toStdString();
        EXPECT_EQ(access.read(c.path).has_value(), !c.resolved.isEmpty()) << c.path.toStdString();
    }
    // Reading uses the same lookup that ignores case, so the lower-case name yields the content of
    // Mine.CSS.
    EXPECT_EQ(access.read(data + QStringLiteral("mine.css")), QByteArray("p{}"));
}

TEST_F(ReportFileAccessTest, ReportAddressesCarryAnyPathAndNameTheTemplateOnTheirOwnOrigin)
{
    const QString odd = QStringLiteral("/home/Anne Marie/My #1 100%/Jörg?.xsl");
    const QUrl url = ReportAddress::forFile(odd);
    EXPECT_EQ(url.scheme(), QStringLiteral("marshfield-report"));
    // The address is encoded and parsed again, showing that spaces, '#', '%', '?' and non-ASCII
    // letters in the path survive the trip.
    EXPECT_EQ(ReportAddress::fileOf(QUrl(QString::fromUtf8(url.toEncoded()))), odd);
    EXPECT_TRUE(ReportAddress::fileOf(QUrl(QStringLiteral("file:///etc/passwd"))).isEmpty());
    EXPECT_TRUE(ReportAddress::fileOf(QUrl(QStringLiteral("marshfield-report://elsewhere/etc/passwd"))).isEmpty());
    // Enough '..' segments climb to the root, so the relative address yields an absolute path
    // outside the data folder.
    EXPECT_EQ(ReportAddress::fileOf(url.resolved(QUrl(QStringLiteral("../../../etc/passwd")))),
              QStringLiteral("/etc/passwd")); // judged by ReportFileAccess, like any other path

    const QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<?xml-stylesheet type=\"text/xsl\" href=\"file:///home/Anne%20Marie/S%23.xsl\"?>\n"
                                "<ScheduleData Version=\"1\"/>\n";
    // Only the xml-stylesheet href is rewritten: its file URL becomes the same percent-encoded
    // path under the scheme's local host. A document without that instruction comes back as it
    // was.
    const QByteArray served = ReportAddress::servedReport(document);
    EXPECT_TRUE(served.contains("href=\"marshfield-report://local/home/Anne%20Marie/S%23.xsl\"?>\n<ScheduleData"))
        << served.constData();
    EXPECT_EQ(ReportAddress::servedReport("<ScheduleData/>"), QByteArray("<ScheduleData/>"));

    // Content types follow the extension regardless of its case.
    EXPECT_EQ(ReportAddress::contentTypeOf(QStringLiteral("a.XSL")), QByteArray("text/xsl"));
    EXPECT_EQ(ReportAddress::contentTypeOf(QStringLiteral("a.xml")), QByteArray("text/xml"));
    EXPECT_EQ(ReportAddress::contentTypeOf(QStringLiteral("a.css")), QByteArray("text/css"));
}
