/*
 * Checks that stylesheet links in a rendered page become inline style blocks only when the access
 * gate lets the linked file be read, and are removed otherwise. The links differ in case, quoting,
 * query string, attribute order and target. The targets are a file beside the report, a file that
 * is not a style sheet, a path climbing out with '..', a file URL and a remote address.
 */
#include "report/StyleSheetInliner.h"
#include "report/ReportFileAccess.h"

#include "tests/support/IsolatedEnvironment.h"

using StyleSheetInlinerTest = IsolatedEnvironment;

TEST_F(StyleSheetInlinerTest, OnlyTheTemplatesOwnStyleSheetsAreTakenIn)
{
    const QString report = writeFile(QStringLiteral("data/Marshfield/VRE1.XML"), "<ScheduleData/>");
    writeFile(QStringLiteral("data/Marshfield/Mine.CSS"), "p { color: green }");
    writeFile(QStringLiteral("data/Marshfield/notes.txt"), "NOT A STYLE SHEET");
    writeFile(QStringLiteral("home/.ssh/key.css"), "PRIVATE KEY");
    const ReportFileAccess access = ReportFileAccess::forReport(report);
    const QUrl page = ReportAddress::forFile(report);

    const QString html = QStringLiteral("<html><head>"
                                        "<link rel=\"stylesheet\" href=\"mine.css\">"
                                        "<link href='Mine.CSS?v=1&amp;x=2' rel='stylesheet'/>"
                                        "<link rel=\"stylesheet\" href=\"notes.txt\">"
                                        "<link rel=\"stylesheet\" href=\"../../home/.ssh/key.css\">"
                                        "<link rel=\"stylesheet\" href=\"file://%1/home/.ssh/key.css\">"
                                        "<link rel=\"stylesheet\" href=\"https://example.org/remote.css\">"
                                        "<link rel=\"icon\" href=\"favicon.png\">"
                                        "</head><body>text</body></html>")
                             .arg(path(QString()));
    // Both spellings of Mine.CSS are inlined and the query string is ignored. Every other
    // stylesheet link vanishes without its content, while the icon link and the body stay as they
    // were.
    const QString inlined = InlineStyleSheets(html, page, access);
    EXPECT_EQ(inlined.count(QStringLiteral("<style>\np { color: green }\n</style>")), 2) << inlined.toStdString();
    EXPECT_FALSE(inlined.contains(QStringLiteral("NOT A STYLE SHEET")));
    EXPECT_FALSE(inlined.contains(QStringLiteral("PRIVATE KEY")));
    EXPECT_FALSE(inlined.contains(QStringLiteral("stylesheet"))) << inlined.toStdString();
    EXPECT_TRUE(inlined.contains(QStringLiteral("<link rel=\"icon\" href=\"favicon.png\">")));
    EXPECT_TRUE(inlined.endsWith(QStringLiteral("<body>text</body></html>")));
}
