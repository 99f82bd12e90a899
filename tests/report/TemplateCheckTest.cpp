/*
 * Checks the problem text given when a report's xml-stylesheet instruction names a template that
 * would leave the preview blank. Each case writes the same report file into a folder whose name
 * holds a space, '#' and a non-ASCII letter. The report points, by file URL or by relative name,
 * at a good, missing, malformed or differently encoded template. The test expects either no
 * problem or a message containing a given phrase, with the parser's own words on a second line.
 */
#include "report/TemplateCheck.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QUrl>

using TemplateCheckTest = IsolatedEnvironment;

namespace {

// The href goes in as given, so callers choose between a relative name and an encoded file URL.
QByteArray reportNaming(const QString& href)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"" + href.toUtf8() +
           "\"?>\n<ScheduleData Version=\"1\" Direction=\"ltr\"/>\n";
}

} // namespace

TEST_F(TemplateCheckTest, FindsWhatWouldLeaveThePreviewBlank)
{
    const QString folder = path(QStringLiteral("data/My #1 Dünya"));
    const QString good = writeFile(QStringLiteral("data/My #1 Dünya/Good.xsl"), "<xsl:stylesheet/>");
    writeFile(QStringLiteral("data/My #1 Dünya/Broken.xsl"), "<xsl:stylesheet><unclosed></xsl:stylesheet>");
    // Writes the text as UTF-16 little-endian after a byte-order mark, low byte first for each
    // code unit.
    const auto utf16 = [](const QString& text) {
        QByteArray bytes("\xFF\xFE", 2);
        for (const QChar c : text)
            bytes.append(static_cast<char>(c.unicode() & 0xff)).append(static_cast<char>(c.unicode() >> 8));
        return bytes;
    };
    writeFile(
        QStringLiteral("data/My #1 Dünya/Wide.xsl"),
        utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<xsl:stylesheet>Jörg</xsl:stylesheet>")));
    writeFile(QStringLiteral("data/My #1 Dünya/WideBroken.xsl"),
              utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<xsl:stylesheet>")));
    // The ISO-8859-1 content holds a byte that is not valid UTF-8, so reading it correctly
    // requires the declared encoding.
    writeFile(QStringLiteral("data/My #1 Dünya/Latin.xsl"),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<xsl:stylesheet>J\xF6rg</xsl:stylesheet>");
    // Encoded file URLs percent-encode the space, '#' and non-ASCII letter of the folder name.
    const auto fileUrl = [](const QString& file) { return QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded()); };

    struct Case {
        const char* name;
        QByteArray report;
        const char* problem; // empty: none
    };
    const Case cases[] = {
        {"a good template by file URL", reportNaming(fileUrl(good)), ""},
        {"a good template beside the report", reportNaming(QStringLiteral("Good.xsl")), ""},
        {"a missing template", reportNaming(fileUrl(folder + QStringLiteral("/Gone.xsl"))), "cannot be found"},
        {"a broken template", reportNaming(QStringLiteral("Broken.xsl")), "cannot be read"},
        {"a UTF-16 template with its byte-order mark", reportNaming(QStringLiteral("Wide.xsl")), ""},
        {"a broken UTF-16 template", reportNaming(QStringLiteral("WideBroken.xsl")), "cannot be read"},
        {"a template in the encoding its declaration names", reportNaming(QStringLiteral("Latin.xsl")), ""},
        {"no template named", "<?xml version=\"1.0\"?>\n<ScheduleData/>\n", "names no report template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same report file is rewritten each round, so each case sees only its own stylesheet
        // reference.
        const QString report = writeFile(QStringLiteral("data/My #1 Dünya/VRE1.XML"), c.report);
        const QString problem = ReportTemplateProblem(report);
        if (*c.problem == '\0')
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
    // StylesheetFileOf decodes the file URL back to the template's local path.
    EXPECT_EQ(StylesheetFileOf(writeFile(QStringLiteral("data/My #1 Dünya/VRE2.XML"), reportNaming(fileUrl(good)))),
              good);
    EXPECT_TRUE(ReportTemplateProblem(path(QStringLiteral("nowhere.xml"))).contains(QStringLiteral("cannot be found")));

    // Where the fault is belongs to the program's sentence; the parser's own words, which no
    // catalog of ours translates, follow on their own line.
    const QStringList broken = ReportTemplateProblem(writeFile(QStringLiteral("data/My #1 Dünya/VRE3.XML"),
                                                               reportNaming(QStringLiteral("Broken.xsl"))))
                                   .split(QLatin1Char('\n'));
    ASSERT_EQ(broken.size(), 2);
    // The 16-character opening tag, the 10-character <unclosed> and the 17-character end tag add
    // up to 43, so the position reported is where the mismatched end tag finishes.
    EXPECT_TRUE(broken[0].contains(QStringLiteral("at line 1, column 43. Correct the template")))
        << broken[0].toStdString();
    EXPECT_FALSE(broken[1].isEmpty());
}
