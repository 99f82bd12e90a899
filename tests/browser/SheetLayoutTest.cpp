// The printed sheets are readable in every language: on the PDF no two words overlap and every
// word lies inside the printable area; in the preview at its default size no caption leaves its
// cell and no table leaves its page.

#include "PreviewFixture.h"

#include "browser/ReportRendering.h"
#include "core/ElderlyInfirmSchedule.h"
#include "core/LanguageTable.h"
#include "core/MonthNames.h"
#include "core/ShepherdingSchedule.h"
#include "report/DataFolders.h"

#include <QRectF>
#include <QXmlStreamReader>

namespace {

// One word as pdftotext reports it: its text and the box spanned by its xMin/yMin and xMax/yMax
// corners.
struct Word {
    QString text;
    QRectF box;
};
// A page's size from its width and height attributes, with the words in the order pdftotext emits
// them.
struct Page {
    QSizeF size;
    std::vector<Word> words;
};

// Word boxes as pdftotext reads them from the PDF itself.
std::vector<Page> wordBoxes(const QString& pdf)
{
    // pdftotext writes the XHTML word layout to standard output ("-"). A timeout only records a
    // failure, and parsing goes on over whatever was read, so an empty result reaches the caller's
    // check for pages.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    std::vector<Page> pages;
    // Only start elements matter: each page element opens a new Page, and each word element goes
    // to the latest page.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // An absent attribute reads as an empty value, which converts to 0.
        const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            // readElementText consumes the word up to its end element, so the loop resumes after
            // it.
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    return pages;
}

// What is wrong with the layout of a PDF: words outside the printable area (A4 less the 0.2 inch
// margins) and words that overlap.
QStringList layoutFaults(const std::vector<Page>& pages)
{
    // The margin is 0.2 inch in points (14.4) less half a point, so 13.9; on a 595 by 842 point
    // page the printable area is 13.9,13.9 at 567.2 by 814.2, taken from each page's own size
    // rather than a fixed A4.
    constexpr double margin = 0.2 * 72 - 0.5; // points, with half a point for rounding
    QStringList faults;
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const QRectF printable(margin, margin, page.size.width() - 2 * margin, page.size.height() - 2 * margin);
        for (size_t i = 0; i < page.words.size(); ++i) {
            const Word& word = page.words[i];
            // The whole box must lie inside; a word crossing the margin by any amount is a fault.
            if (!printable.contains(word.box))
                faults << QStringLiteral("page %1: \"%2\" outside the page").arg(p + 1).arg(word.text);
            // Starting at i + 1 compares each pair of words once, so a page of n words costs
            // n(n-1)/2 tests.
            for (size_t j = i + 1; j < page.words.size(); ++j) {
                // Boxes that share only an edge are neighbours, not an overlap.
                const QRectF overlap = word.box.intersected(page.words[j].box);
                // Both sides of the intersection must exceed half a point, so boxes that touch, or
                // overlap by a sliver from rounding, pass.
                if (overlap.width() > 0.5 && overlap.height() > 0.5)
                    faults << QStringLiteral("page %1: \"%2\" overlaps \"%3\"")
                                  .arg(p + 1)
                                  .arg(word.text, page.words[j].text);
            }
        }
    }
    return faults;
}

// The names mix hyphens, accents, an apostrophe and long double-barrelled forms, so cells get wide
// and unusual text.
const QStringList kElders = {QStringLiteral("Robert Hughes"), QStringLiteral("Jean-Baptiste Dubois-Lefèvre"),
                             QStringLiteral("Maria Papadopoulou")};
const QStringList kPublishers = {QStringLiteral("Eleanor Whitfield"),  QStringLiteral("George Abernathy"),
                                 QStringLiteral("Margaret O'Connor"),  QStringLiteral("Harold Pemberton-Smythe"),
                                 QStringLiteral("Dorothy Lin"),        QStringLiteral("Walter Fitzgerald"),
                                 QStringLiteral("Edith Ramírez"),      QStringLiteral("Arthur Nkemelu"),
                                 QStringLiteral("Beatrice Hallworth"), QStringLiteral("Cyril Wojciechowski")};

class SheetLayoutTest : public PreviewFixture {
protected:
    void TearDown() override
    {
        // Language 0 with no data folder is loaded after each test, undoing what writeSchedule
        // loaded.
        ResourceSource::LoadLanguageLibrary(0, QString());
        PreviewFixture::TearDown();
    }

    // The schedule of a realistic rota in `language`, December 2026 to November 2027, written
    // into the data folder as Preview writes it.
    QString writeSchedule(int language, bool elderly, const QString& style = QStringLiteral("-v1"))
    {
        // The language comes from the staged data before the month names are read and the schedule
        // is written.
        ResourceSource::LoadLanguageLibrary(language, QStringLiteral(STAGE_DATA_DIR));
        const QStringList months = MonthNames(language, QStringLiteral(STAGE_DATA_DIR "/"));
        const QString folder = GetUserDataFolder();
        // The file name carries the language and kind; for example, language 3 elderly gives
        // "VRE3E.XML" in the user data folder.
        const QString report = folder + QStringLiteral("VRE%1%2.XML").arg(language).arg(elderly ? 'E' : 'S');
        bool written = false;
        if (elderly) {
            ElderlyInfirmScheduleRequest r;
            r.elders = kElders;
            r.publishers = kPublishers;
            r.startPublisher = 0;
            // The last index of the ten publishers, 9, so the rota runs through all of them.
            r.lastPublisher = static_cast<int>(kPublishers.size()) - 1;
            r.startMonth = 11;
            r.monthNames = months;
            r.perMonth = 3;
            r.months = 12;
            r.year = 2026;
            r.congregation = QStringLiteral("Marshfield North Congregation");
            r.issued = QDate(2026, 12, 13);
            // The template is named by kind plus the style suffix, e.g.
            // "ElderlyInfirm-Schedule-v1.xsl"; the suffix lets a test pick another template.
            r.stylesheetHref =
                StylesheetReference(folder + QStringLiteral("ElderlyInfirm-Schedule") + style + QStringLiteral(".xsl"));
            r.outputPath = report;
            written = WriteElderlyInfirmSchedule(r, UserMessages::defaultSink());
        } else {
            ShepherdingScheduleRequest r;
            FieldServiceGroup north{QStringLiteral("North"), kElders[0], QStringLiteral("Tom Green"), false, {}};
            // The North group takes the first seven publishers, each family named by the second
            // space-separated field, e.g. "Pemberton-Smythe" from "Harold Pemberton-Smythe".
            for (const QString& family : kPublishers.mid(0, 7))
                north.families.push_back({family.section(QLatin1Char(' '), 1), QString(), true});
            // A second group with a long name, and one of its families assigned to an elder, so
            // the sheet has more than one group.
            FieldServiceGroup riverside{
                QStringLiteral("Riverside and Old Town"), QStringLiteral("Paul Grant"), {}, true, {}};
            riverside.families.push_back({QStringLiteral("Castellanos-Rivera"), kElders[0], true});
            riverside.families.push_back({QStringLiteral("Hartmann"), QString(), true});
            r.groups = {north, riverside};
            r.startMonth = 11;
            r.monthNames = months;
            r.familiesPerMonth = 2;
            r.year = 2026;
            r.congregation = QStringLiteral("Marshfield North Congregation");
            r.issued = QDate(2026, 12, 13);
            r.stylesheetHref =
                StylesheetReference(folder + QStringLiteral("Shepherd-Schedule") + style + QStringLiteral(".xsl"));
            r.outputPath = report;
            written = WriteShepherdingSchedule(r, UserMessages::defaultSink());
        }
        // A failed write is only recorded; the path is still returned, and rendering it then fails
        // the caller's assertion.
        EXPECT_TRUE(written);
        return report;
    }
};

} // namespace

TEST_F(SheetLayoutTest, EveryWordOfBothPdfsFitsInEveryLanguage)
{
    // Every language is tried with both kinds of schedule, each written, rendered and checked
    // afresh.
    for (int language = 0; language < Languages::Count; ++language) {
        for (const bool elderly : {true, false}) {
            const QString report = writeSchedule(language, elderly);
            const QString pdf = path(QStringLiteral("sheet.pdf"));
            QString error;
            ASSERT_TRUE(RenderReportToPdf(report, pdf, &error)) << error.toStdString();
            const std::vector<Page> pages = wordBoxes(pdf);
            ASSERT_FALSE(pages.empty());
            size_t words = 0;
            for (const Page& page : pages)
                words += page.words.size();
            // Over fifty words rules out a blank or near-empty render, which would pass the fault
            // checks with nothing to check.
            EXPECT_GT(words, 50u);
            const QStringList faults = layoutFaults(pages);
            // At most ten faults are printed, tagged with the language code and the schedule kind.
            EXPECT_TRUE(faults.isEmpty())
                << Languages::info(language).code << (elderly ? " elderly: " : " shepherding: ")
                << faults.mid(0, 10).join(QStringLiteral("; ")).toStdString();
            // Removing the report keeps one language's file from standing in for the next.
            QFile::remove(report);
        }
    }
}

// Every language and both kinds are opened in a real preview, and a script measures the rendered
// page.
TEST_F(SheetLayoutTest, EveryCaptionFitsItsCellInThePreviewInEveryLanguage)
{
    // Every cell's text inside the cell, every table inside its section, nothing wider than the
    // window: a list of what does not fit.
    const QString check = QStringLiteral(R"JS(
        (function () {
            const faults = [];
            const width = document.documentElement.clientWidth;
            if (document.documentElement.scrollWidth > width + 1)
                faults.push('the page is wider than the window');
            for (const cell of document.querySelectorAll('th, td')) {
                if (cell.scrollWidth > cell.clientWidth + 1)
                    faults.push('"' + cell.textContent.trim() + '" leaves its cell');
            }
            for (const table of document.querySelectorAll('table')) {
                const section = table.closest('section').getBoundingClientRect();
                const box = table.getBoundingClientRect();
                if (box.right > section.right + 1 || box.left < section.left - 1)
                    faults.push('a table leaves its section');
            }
            return faults.join('; ');
        })())JS");
    for (int language = 0; language < Languages::Count; ++language) {
        for (const bool elderly : {true, false}) {
            const QString report = writeSchedule(language, elderly);
            CReportPreviewDlg dialog(nullptr, m_profile, report);
            bool shown = false;
            // The flag is set by reportShown and polled by waitUntil, so the check runs only once
            // the report is in the browser.
            QObject::connect(&dialog, &CReportPreviewDlg::reportShown, &dialog, [&shown] { shown = true; });
            dialog.show();
            ASSERT_TRUE(waitUntil([&] { return shown; }));
            const std::string where =
                std::string(Languages::info(language).code) + (elderly ? " elderly" : " shepherding");
            // The buttons fit the default size, so the page is checked at that size.
            EXPECT_LE(dialog.minimumSizeHint().width(), 900) << where;
            EXPECT_EQ(dialog.size(), QSize(900, 640)) << where;
            // The script joins its faults with "; ", so an empty string means everything fitted.
            EXPECT_EQ(evaluate(dialog.browser(), check), QString()) << where;
            QFile::remove(report);
        }
    }
}

TEST_F(SheetLayoutTest, OnePerPageTemplatesStartEveryGroupOnAPageOfItsOwn)
{
    // Language 0's shepherding schedule with the one-per-page template, whose two groups should
    // give two pages.
    const QString report = writeSchedule(0, false, QStringLiteral("-v1_One-Per-Page"));
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    QString error;
    ASSERT_TRUE(RenderReportToPdf(report, pdf, &error)) << error.toStdString();
    const std::vector<Page> pages = wordBoxes(pdf);
    // Exactly two pages: one per group, and no group spilling onto a page of its own.
    ASSERT_EQ(pages.size(), 2u);
    const auto text = [](const Page& page) {
        QStringList words;
        for (const Word& word : page.words)
            words << word.text;
        return words.join(QLatin1Char(' '));
    };
    // Each page opens with the title; page one holds North but not Paul Grant, who is only in
    // Riverside, and page two holds Riverside.
    EXPECT_TRUE(text(pages[0]).startsWith(QStringLiteral("Shepherding Visits"))) << text(pages[0]).toStdString();
    EXPECT_TRUE(text(pages[0]).contains(QStringLiteral("North")));
    EXPECT_FALSE(text(pages[0]).contains(QStringLiteral("Paul Grant")));
    EXPECT_TRUE(text(pages[1]).startsWith(QStringLiteral("Shepherding Visits"))) << text(pages[1]).toStdString();
    EXPECT_TRUE(text(pages[1]).contains(QStringLiteral("Riverside and Old Town")));
}
