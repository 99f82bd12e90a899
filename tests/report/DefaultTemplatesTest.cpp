// The default templates turn the worked examples into pages that show every caption, elder or
// group, month, name and date, in order. Transformed with xsltproc, the XSLT 1.0 processor the
// browser engine also uses (libxslt).

#include "tests/support/IsolatedEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

// An unreadable file gives an empty array, so a missing golden file shows up in the later checks
// rather than here.
QByteArray readFile(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class DefaultTemplatesTest : public IsolatedEnvironment {
protected:
    // The page the template makes of the document, as HTML.
    QString transform(const char* templateName, const QByteArray& document)
    {
        // TEMPLATE_DIR holds the shipped templates; transformWith accepts any template path.
        return transformWith(QStringLiteral(TEMPLATE_DIR "/") + QString::fromUtf8(templateName), document);
    }
    QString transformWith(const QString& templateFile, const QByteArray& document)
    {
        // Every call rewrites the same input.xml in the fixture folder, so calls must not overlap.
        const QString input = writeFile(QStringLiteral("input.xml"), document);
        QProcess xsltproc;
        xsltproc.start(QStringLiteral("xsltproc"), {templateFile, input});
        // Waits up to 30 seconds; on a nonzero exit xsltproc's error output goes into the failure
        // message, and only standard output, the HTML, is returned.
        EXPECT_TRUE(xsltproc.waitForFinished(30000));
        EXPECT_EQ(xsltproc.exitCode(), 0) << xsltproc.readAllStandardError().constData();
        return QString::fromUtf8(xsltproc.readAllStandardOutput());
    }
    // What a reader sees: the text of the body, tags and extra spaces removed.
    static QString visibleText(const QString& html)
    {
        // Text before <body is dropped, so the title and links in the head do not count as
        // visible.
        QString body = html.mid(html.indexOf(QStringLiteral("<body")));
        // Tags become spaces so that the text of adjacent cells cannot run together; only &amp; is
        // decoded, so &lt; stays as written, which the markup test relies on.
        body.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
        body.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        return body.simplified();
    }
    // Every word appears, in this order.
    static void expectInOrder(const QString& text, const QStringList& words)
    {
        qsizetype at = 0;
        for (const QString& word : words) {
            // A word must be bounded by spaces or the ends of the text, so Week 1 does not match
            // inside Week 10, nor 3 inside 31.
            const qsizetype found =
                text.indexOf(QRegularExpression(QStringLiteral("(^| )") + QRegularExpression::escape(word) +
                                                QStringLiteral("( |$)")),
                             at);
            ASSERT_GE(found, 0) << "missing after position " << at << ": " << word.toStdString()
                                << "\nin: " << text.toStdString();
            // The match starts at the space before the word, so at lands on the word's last
            // character; the next word needs a space before it and so cannot match inside this
            // one.
            at = found + word.size();
        }
    }
};

// Turns UTF-8 literals into a list for expectInOrder.
QStringList words(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* w : list)
        result.append(QString::fromUtf8(w));
    return result;
}

} // namespace

TEST_F(DefaultTemplatesTest, ElderlyInfirmShowsEveryElderMonthPublisherAndMonday)
{
    const QString html =
        transform("ElderlyInfirm-Schedule-v1.xsl", readFile(QStringLiteral(GOLDEN_DIR "/elderly-example-1.xml")));
    // The page links its own style sheet and is marked left to right, in English.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"ElderlyInfirm-Schedule-v1.css\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<html dir=\"ltr\" lang=\"en\">")));

    QStringList expected;
    const char* const months[] = {"March", "April", "May"};
    // The Mondays of each month, in the same order as months.
    const QStringList mondays[] = {words({"3", "10", "17", "24", "31"}), words({"7", "14", "21", "28"}),
                                   words({"5", "12", "19", "26"})};
    // Each elder's six publishers are two per month at index m * 2 + p, so April (m = 1) lists
    // publishers 2 and 3, for Jones Brown and Clark.
    const std::pair<const char*, QStringList> elders[] = {
        {"Jones", words({"Evans", "Adams", "Brown", "Clark", "Davis", "Evans"})},
        {"King", words({"Adams", "Brown", "Clark", "Davis", "Evans", "Adams"})},
        {"Lee", words({"Clark", "Davis", "Evans", "Adams", "Brown", "Clark"})},
    };
    // Per elder, the expected order is the name, then the column headings, then each month's name,
    // with each of its two publishers followed by every Monday of that month.
    for (const auto& [elder, publishers] : elders) {
        expected << QString::fromUtf8(elder)
                 << words({"Month", "Name", "Week 1", "Week 2", "Week 3", "Week 4", "Week 5"});
        for (int m = 0; m < 3; ++m) {
            expected << QString::fromUtf8(months[m]);
            for (int p = 0; p < 2; ++p)
                expected << publishers[m * 2 + p] << mondays[m];
        }
    }
    expectInOrder(visibleText(html), expected);
}

TEST_F(DefaultTemplatesTest, ShepherdingShowsEveryGroupOverseerMonthAndFamily)
{
    const QString html =
        transform("Shepherd-Schedule-v1.xsl", readFile(QStringLiteral(GOLDEN_DIR "/shepherding-example.xml")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"Shepherd-Schedule-v1.css\"")));
    // Group North with Brown and group South with Davis, each followed by its headings, months and
    // names, all in document order.
    expectInOrder(visibleText(html),
                  words({"North", "Brown", "Month", "Name",  "Date",  "Notes", "March", "Abel",  "Evans", "April",
                         "Baker", "Clark", "South", "Davis", "Month", "Name",  "Date",  "Notes", "March", "Fox"}));
}

TEST_F(DefaultTemplatesTest, RightToLeftDocumentsGiveRightToLeftPages)
{
    for (const char* pair :
         {"ElderlyInfirm-Schedule-v1.xsl|elderly-example-2.xml", "Shepherd-Schedule-v1.xsl|shepherding-example.xml"}) {
        const QStringList parts = QString::fromUtf8(pair).split(QLatin1Char('|'));
        QByteArray document = readFile(QStringLiteral(GOLDEN_DIR "/") + parts[1]);
        // Only the document's Direction attribute changes, so the page's dir attribute must follow
        // it.
        document.replace("Direction=\"ltr\"", "Direction=\"rtl\"");
        EXPECT_TRUE(transform(parts[0].toUtf8().constData(), document).contains(QStringLiteral("<html dir=\"rtl\"")))
            << pair;
    }
}

TEST_F(DefaultTemplatesTest, NamesWithMarkupAndEmptyGroupsStillRender)
{
    // A name with & and a group with < must survive escaping, and a month with no families must
    // still render.
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ScheduleData Version=\"1\" Direction=\"ltr\">\n"
        "<Labels><Month>Month</Month><Name>Name</Name><Date>Date</Date><Notes>Notes</Notes></Labels>\n"
        "<Elder Name=\"Smith &amp; Sons\" Group=\"A&lt;B\"><Calendar><Month Month=\"June\"><Families/>"
        "</Month></Calendar></Elder>\n"
        "</ScheduleData>\n";
    const QString html = transform("Shepherd-Schedule-v1.xsl", document);
    // The raw HTML keeps the < of the group escaped, and visibleText leaves &lt; alone, so the
    // word list also expects it escaped.
    EXPECT_TRUE(html.contains(QStringLiteral("A&lt;B")));
    expectInOrder(visibleText(html), words({"A&lt;B", "Smith & Sons", "Month", "Name", "Date", "Notes", "June"}));
}

TEST_F(DefaultTemplatesTest, EverySheetSaysWhatWhenAndForWhomAndScreenReadersKnowWhoseVisitItIs)
{
    QByteArray elderly = readFile(QStringLiteral(GOLDEN_DIR "/elderly-example-1.xml"));
    // Adds a Congregation attribute to the Heading element of the elderly example only.
    elderly.replace("<Heading ", "<Heading Congregation=\"Marshfield North\" ");
    const QString html = transform("ElderlyInfirm-Schedule-v1.xsl", elderly);
    // In the raw HTML the & of the title stays escaped; the dash between the months is U+2013.
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("<title>Elderly &amp; Infirm Visits, March 2025 \u2013 May 2025</title>")));
    // Each elder's table is captioned with the elder's name as a heading, and each publisher's row
    // starts with a row header, so screen readers can name whose visit a cell is.
    EXPECT_TRUE(html.contains(QStringLiteral("<caption><h1>King</h1></caption>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th scope=\"row\" class=\"name\">Evans</th>")));
    // Each elder's section repeats the heading, so that it stands alone on paper.
    QStringList expected;
    for (const char* elder : {"Jones", "King", "Lee"})
        expected << words({"Elderly & Infirm Visits", "Marshfield North", "March 2025 \u2013 May 2025", elder, "Month",
                           "Issued Saturday, March 1, 2025"});
    expectInOrder(visibleText(html), expected);

    const QString shepherding = visibleText(
        transform("Shepherd-Schedule-v1.xsl", readFile(QStringLiteral(GOLDEN_DIR "/shepherding-example.xml"))));
    expectInOrder(shepherding, words({"Shepherding Visits", "March 2025 \u2013 April 2025", "North", "Overseer Brown",
                                      "Month", "Abel", "Evans (from South)", "Issued Saturday, March 1, 2025",
                                      "Shepherding Visits", "South", "Servant Davis", "Fox", "Issued"}));
    // The shepherding example gets no congregation, so that name must not appear; North there is
    // only the group.
    EXPECT_FALSE(shepherding.contains(QStringLiteral("Marshfield North")));
}

TEST_F(DefaultTemplatesTest, AUsersGenericTemplatePrintsNothingNew)
{
    for (const char* golden : {"elderly-example-1", "elderly-example-2", "shepherding-example"}) {
        const QString name = QStringLiteral(GOLDEN_DIR "/") + QString::fromUtf8(golden);
        // The same user template runs on each example with and without its heading; the outputs
        // must match exactly, so the added heading prints nothing for a template that does not
        // know it.
        const QString before = transformWith(QStringLiteral(DATA_DIR "/generic-template.xsl"),
                                             readFile(name + QStringLiteral("-without-heading.xml")));
        const QString after =
            transformWith(QStringLiteral(DATA_DIR "/generic-template.xsl"), readFile(name + QStringLiteral(".xml")));
        // Requiring more than 100 characters keeps two empty outputs from passing as equal.
        EXPECT_GT(before.size(), 100) << golden;
        EXPECT_EQ(after, before) << golden;
    }
}

TEST_F(DefaultTemplatesTest, OnePerPageTemplatesAreThePlainOnesWithAPageBreakStyleSheet)
{
    for (const char* pair :
         {"ElderlyInfirm-Schedule-v1|elderly-example-1.xml", "Shepherd-Schedule-v1|shepherding-example.xml"}) {
        const QStringList parts = QString::fromUtf8(pair).split(QLatin1Char('|'));
        const QByteArray document = readFile(QStringLiteral(GOLDEN_DIR "/") + parts[1]);
        const QString plain = transform((parts[0] + QStringLiteral(".xsl")).toUtf8().constData(), document);
        const QString onePerPage =
            transform((parts[0] + QStringLiteral("_One-Per-Page.xsl")).toUtf8().constData(), document);
        // The one-per-page page must carry this extra style sheet link; with the link removed, its
        // visible text must equal the plain page's.
        const QString extraLink =
            QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1_One-Per-Page.css\">").arg(parts[0]);
        EXPECT_TRUE(onePerPage.contains(extraLink)) << pair;
        QString withoutLink = onePerPage;
        withoutLink.remove(extraLink);
        // visibleText starts at <body, so this compares body text only.
        EXPECT_EQ(visibleText(withoutLink), visibleText(plain)) << pair;
        // The linked style sheet must exist beside the templates.
        EXPECT_TRUE(QFile(QStringLiteral(TEMPLATE_DIR "/") + parts[0] + QStringLiteral("_One-Per-Page.css"))
                        .open(QIODevice::ReadOnly))
            << pair;
    }
}

TEST_F(DefaultTemplatesTest, CellBordersAreDarkEnoughToPrint)
{
    // WCAG's contrast of a colour against white paper; lines need at least 3:1.
    const auto contrastOnWhite = [](const QString& hex) {
        // Each channel of #rrggbb is scaled to 0..1 and linearised, then weighted into a luminance
        // L; the ratio is 1.05 / (L + 0.05). Black gives 21 and white 1, while #808080 gives L
        // about 0.216 and a ratio about 3.95, just over the line.
        double luminance = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = hex.mid(1 + 2 * i, 2).toInt(nullptr, 16) / 255.0;
            luminance += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return 1.05 / (luminance + 0.05);
    };
    for (const char* css : {"ElderlyInfirm-Schedule-v1.css", "Shepherd-Schedule-v1.css"}) {
        const QString text = QString::fromUtf8(readFile(QStringLiteral(TEMPLATE_DIR "/") + QString::fromUtf8(css)));
        // Matches border, or one-word border properties such as border-left, up to the first
        // semicolon and captures a six-digit hex colour; colours written with three digits, by
        // name, or in border-top-color are not seen.
        const QRegularExpression border(QStringLiteral(R"(border(?:-[a-z]+)?:[^;]*(#[0-9a-fA-F]{6}))"));
        int borders = 0;
        for (auto it = border.globalMatch(text); it.hasNext(); ++borders) {
            const QString colour = it.next().captured(1);
            EXPECT_GE(contrastOnWhite(colour), 3.0) << css << " " << colour.toStdString();
        }
        // At least three coloured borders must be found per sheet, so a sheet whose borders the
        // pattern misses does not pass unchecked.
        EXPECT_GE(borders, 3) << css;
    }
}
