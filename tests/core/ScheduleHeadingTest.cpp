// What a schedule says about itself: title, period, congregation, issue date and language, the
// leader's role and where an adopted family comes from; and cutting a schedule into one document
// per elder or group with file names for each.

#include "ProfileFixture.h"
#include "ScheduleFixture.h"

#include "core/CongregationName.h"
#include "core/ElderlyInfirmSchedule.h"
#include "core/MonthNames.h"
#include "core/ScheduleHeading.h"
#include "core/ScheduleSections.h"
#include "core/ShepherdingSchedule.h"

#include <QLocale>

#include <tinyxml2.h>

namespace {

// Keeps an element's attributes by name and in document order, so tests can check both the values
// and the order they were written.
struct Attributes {
    QMap<QString, QString> values;
    QStringList order;
};

// Walks the attribute list from FirstAttribute through Next, converting names and values from
// UTF-8.
Attributes attributesOf(const tinyxml2::XMLElement* element)
{
    Attributes result;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        result.values.insert(QString::fromUtf8(a->Name()), QString::fromUtf8(a->Value()));
        result.order.push_back(QString::fromUtf8(a->Name()));
    }
    return result;
}

class ScheduleHeadingTest : public ScheduleFixture {
protected:
    // Two elders and three publishers using the whole range 0 to 2, one per month, with English
    // month names and a fixed issue date; tests then vary only start month, year and length.
    ElderlyInfirmScheduleRequest elderly(int startMonth, int year, int months)
    {
        ElderlyInfirmScheduleRequest r;
        r.elders = {QStringLiteral("Jones"), QStringLiteral("King")};
        r.publishers = {QStringLiteral("Adams"), QStringLiteral("Brown"), QStringLiteral("Clark")};
        r.startPublisher = 0;
        r.lastPublisher = 2;
        r.startMonth = startMonth;
        r.monthNames = kMonths;
        r.perMonth = 1;
        r.months = months;
        r.year = year;
        r.issued = QDate(2026, 12, 13);
        r.stylesheetHref = QStringLiteral("file:///t/ElderlyInfirm-Schedule-v1.xsl");
        return r;
    }
    static QByteArray print(const ScheduleDocument& schedule) { return PrintScheduleDocument(*schedule.document); }
    static const tinyxml2::XMLElement* root(const tinyxml2::XMLDocument& doc)
    {
        return doc.FirstChildElement("ScheduleData");
    }
};

} // namespace

// startMonth is a zero-based index into kMonths. The last month is startMonth + months − 1 and its
// year adds one per wrap past December. For example, 10 with 15 months gives index 24, which is
// January, two wraps, so 2028. Ranges are joined by an en dash, while one month, or zero, gives
// the start month alone.
TEST_F(ScheduleHeadingTest, PeriodsNameTheirMonthsWithTheirYears)
{
    struct Case {
        int startMonth, year, months;
        const char* expected;
    } const cases[] = {
        {11, 2026, 12, "December 2026 \u2013 November 2027"},
        {2, 2026, 1, "March 2026"},
        {0, 2026, 12, "January 2026 \u2013 December 2026"},
        {10, 2026, 15, "November 2026 \u2013 January 2028"},
        {10, 2026, 0, "November 2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchedulePeriodText(kMonths, c.startMonth, c.year, c.months), QString::fromUtf8(c.expected))
            << c.startMonth << " " << c.months;
}

TEST_F(ScheduleHeadingTest, AnElderlyScheduleAcrossTheYearEndSaysWhatWhenAndForWhom)
{
    ElderlyInfirmScheduleRequest r = elderly(11, 2026, 12);
    r.congregation = QStringLiteral("Marshfield & Fen <North>");
    const std::optional<ScheduleDocument> schedule = BuildElderlyInfirmSchedule(r, sink());
    ASSERT_TRUE(schedule);
    // The heading is the element directly after the labels.
    const tinyxml2::XMLElement* heading = schedule->labels->NextSiblingElement();
    ASSERT_STREQ(heading->Name(), "Heading");
    const Attributes attributes = attributesOf(heading);
    // Attributes are written in a fixed order, Congregation between Period and Issued.
    EXPECT_EQ(attributes.order,
              (QStringList{QStringLiteral("Title"), QStringLiteral("Period"), QStringLiteral("Congregation"),
                           QStringLiteral("Issued"), QStringLiteral("Language")}));
    EXPECT_EQ(attributes.values[QStringLiteral("Title")], QStringLiteral("Elderly & Infirm Visits"));
    EXPECT_EQ(attributes.values[QStringLiteral("Period")], QStringLiteral("December 2026 \u2013 November 2027"));
    EXPECT_EQ(attributes.values[QStringLiteral("Congregation")], r.congregation);
    // For the English interface, the issue date uses the en_US long date format.
    EXPECT_EQ(attributes.values[QStringLiteral("Issued")],
              QLocale(QStringLiteral("en_US")).toString(r.issued, QLocale::LongFormat));
    EXPECT_EQ(attributes.values[QStringLiteral("Language")], QStringLiteral("en"));
    EXPECT_FALSE(heading->FirstChild()) << "the heading carries attributes only";
    // The Issued label is a template with %1 standing for the date.
    EXPECT_EQ(attributesOf(schedule->labels).values[QStringLiteral("Issued")], QStringLiteral("Issued %1"));
    // The congregation is stored as given and escaped only when printed.
    EXPECT_TRUE(print(*schedule).contains("Congregation=\"Marshfield &amp; Fen &lt;North&gt;\""));

    // No congregation: no attribute, not an empty one.
    r.congregation.clear();
    // An empty congregation leaves the attribute out altogether.
    EXPECT_FALSE(BuildElderlyInfirmSchedule(r, sink())->root->FirstChildElement("Heading")->Attribute("Congregation"));
}

TEST_F(ScheduleHeadingTest, AShepherdingScheduleCountsItsMonthsAndMarksLeadersAndAdoptedFamilies)
{
    // South's boolean is true and Davis, its leader, gets ServantLed below; Gray's second field
    // names Brown, so Gray is listed among Brown's families and marked as from South.
    FieldServiceGroup north{QStringLiteral("North"), QStringLiteral("Brown"), QString(), false, {}};
    for (const char* family : {"Abel", "Baker", "Clark", "Dunn", "Eden"})
        north.families.push_back({QString::fromUtf8(family), QString(), true});
    FieldServiceGroup south{QStringLiteral("South"), QStringLiteral("Davis"), QString(), true, {}};
    south.families.push_back({QStringLiteral("Fox"), QString(), true});
    south.families.push_back({QStringLiteral("Gray"), QStringLiteral("Brown"), true});

    ShepherdingScheduleRequest r;
    r.groups = {north, south};
    r.startMonth = 10;
    r.monthNames = kMonths;
    // Brown's six families at two per month fill three months, starting from month index 10,
    // November.
    r.familiesPerMonth = 2;
    r.year = 2026;
    r.issued = QDate(2026, 12, 13);
    const ScheduleDocument schedule = BuildShepherdingSchedule(r);

    // Brown has six families (five and Gray from South): three months from November.
    const tinyxml2::XMLElement* heading = schedule.root->FirstChildElement("Heading");
    EXPECT_STREQ(heading->Attribute("Title"), "Shepherding Visits");
    // Three months from November end in January, whose year moves on to 2027.
    EXPECT_STREQ(heading->Attribute("Period"), "November 2026 \u2013 January 2027");
    // As in the elderly schedule, the heading comes directly after the labels.
    EXPECT_EQ(heading->PreviousSiblingElement(), schedule.labels);
    const Attributes labels = attributesOf(schedule.labels);
    EXPECT_EQ(labels.values[QStringLiteral("Overseer")], QStringLiteral("Overseer"));
    EXPECT_EQ(labels.values[QStringLiteral("Servant")], QStringLiteral("Servant"));
    // FromGroup is a template with %1 standing for the group name.
    EXPECT_EQ(labels.values[QStringLiteral("FromGroup")], QStringLiteral("from %1"));

    // Elders follow group order, so the first is North's Brown and the next is South's Davis.
    const tinyxml2::XMLElement* brown = schedule.root->FirstChildElement("Elder");
    const tinyxml2::XMLElement* davis = brown->NextSiblingElement("Elder");
    // When the group's flag is false, ServantLed is left out rather than written as 0.
    EXPECT_FALSE(brown->Attribute("ServantLed"));
    EXPECT_STREQ(davis->Attribute("ServantLed"), "1");
    // Collects Brown's families in calendar order as name/FromGroup; a missing FromGroup gives a
    // null pointer, which fromUtf8 turns into an empty suffix.
    QStringList marked;
    for (const tinyxml2::XMLElement* month = brown->FirstChildElement("Calendar")->FirstChildElement("Month"); month;
         month = month->NextSiblingElement("Month")) {
        for (const tinyxml2::XMLElement* f = month->FirstChildElement("Families")->FirstChildElement("Family"); f;
             f = f->NextSiblingElement("Family"))
            marked << QString::fromUtf8(f->GetText()) + QLatin1Char('/') + QString::fromUtf8(f->Attribute("FromGroup"));
    }
    // Gray comes second, between Abel and Baker, not after North's own five.
    EXPECT_EQ(marked.join(QLatin1Char(' ')), QStringLiteral("Abel/ Gray/South Baker/ Clark/ Dunn/ Eden/"));

    // No families at all: the period is the starting month alone.
    r.groups.clear();
    EXPECT_STREQ(BuildShepherdingSchedule(r).root->FirstChildElement("Heading")->Attribute("Period"), "November 2026");
}

TEST_F(ScheduleHeadingTest, AnArabicInterfaceGivesArabicMonthsDateAndLanguage)
{
    // Switching language before building changes Direction, the Language tag and the date locale;
    // the month names are read from the resource folder for that language.
    ResourceSource::LoadLanguageLibrary(19, QString());
    ElderlyInfirmScheduleRequest r = elderly(11, 2026, 2);
    r.monthNames = MonthNames(19, QStringLiteral(RES_DIR));
    const std::optional<ScheduleDocument> schedule = BuildElderlyInfirmSchedule(r, sink());
    ASSERT_TRUE(schedule);
    EXPECT_STREQ(schedule->root->Attribute("Direction"), "rtl");
    const tinyxml2::XMLElement* heading = schedule->root->FirstChildElement("Heading");
    EXPECT_STREQ(heading->Attribute("Language"), "ar");
    // Only the month names change; years and the en dash are the same as in English.
    EXPECT_EQ(QString::fromUtf8(heading->Attribute("Period")),
              r.monthNames[11] + QStringLiteral(" 2026 \u2013 ") + r.monthNames[0] + QStringLiteral(" 2027"));
    // The date follows the ar_SA long format.
    EXPECT_EQ(QString::fromUtf8(heading->Attribute("Issued")),
              QLocale(QStringLiteral("ar_SA")).toString(r.issued, QLocale::LongFormat));
}

TEST_F(ScheduleHeadingTest, LanguageTagsAreBcp47)
{
    // Number 3 yields a tag with a region subtag, and an unknown number such as 99 falls back to
    // en.
    EXPECT_EQ(LanguageTag(0), QStringLiteral("en"));
    EXPECT_EQ(LanguageTag(17), QStringLiteral("el"));
    EXPECT_EQ(LanguageTag(19), QStringLiteral("ar"));
    EXPECT_EQ(LanguageTag(3), QStringLiteral("pt-BR"));
    EXPECT_EQ(LanguageTag(99), QStringLiteral("en"));
}

TEST_F(ScheduleHeadingTest, ASavedScheduleSplitsIntoOneDocumentPerElder)
{
    ElderlyInfirmScheduleRequest r = elderly(0, 2026, 2);
    r.elders = {QStringLiteral("Jones"), QStringLiteral("King"), QStringLiteral("Lee")};
    // The printed whole holds one Elder element for each of the three elders.
    const QByteArray whole = print(*BuildElderlyInfirmSchedule(r, sink()));

    // An empty optional means the input could not be split, so a value here shows the printed
    // document was accepted.
    const std::optional<std::vector<ScheduleSection>> sections = SplitScheduleSections(whole);
    ASSERT_TRUE(sections);
    ASSERT_EQ(sections->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const ScheduleSection& section = (*sections)[i];
        EXPECT_EQ(section.name, r.elders[static_cast<qsizetype>(i)]);
        // The same frame, only this elder's part.
        EXPECT_TRUE(section.document.startsWith(whole.left(whole.indexOf("<Elder "))));
        EXPECT_EQ(section.document.count("<Elder "), 1);
        // The elder's element is found in the whole document by its Name attribute and cut through
        // its closing tag, 8 being the length of </Elder>.
        const qsizetype at = whole.indexOf("<Elder Name=\"" + section.name.toUtf8() + "\"");
        const qsizetype end = whole.indexOf("</Elder>", at) + 8;
        EXPECT_TRUE(section.document.contains(whole.mid(at, end - at)));
    }
    // A section's heading reads like the whole one's; the display name is Title, a comma, then
    // Period.
    const std::optional<ScheduleHeading> heading = ReadScheduleHeading((*sections)[1].document);
    ASSERT_TRUE(heading);
    EXPECT_EQ(ScheduleDisplayName(*heading),
              QStringLiteral("Elderly & Infirm Visits, January 2026 \u2013 February 2026"));

    // Truncated markup, another root element, and a document without a Heading all give an empty
    // optional.
    EXPECT_FALSE(SplitScheduleSections("<ScheduleData><Elder"));
    EXPECT_FALSE(SplitScheduleSections("<Other/>"));
    EXPECT_FALSE(ReadScheduleHeading("<ScheduleData Version=\"1\"><Labels/></ScheduleData>"));
}

TEST_F(ScheduleHeadingTest, SectionFileNamesAreValidAndDistinct)
{
    // 300 copies of é take 600 UTF-8 bytes, beyond the 255-byte limit checked below.
    const QString longName(300, QChar(0x00e9));
    const QStringList names = {QStringLiteral("Jones"),
                               QStringLiteral("jones"),
                               QStringLiteral("A/B: \"C\"?"),
                               QString(),
                               QStringLiteral(".."),
                               QStringLiteral("  .hidden. "),
                               QStringLiteral("Tab\there"),
                               QStringLiteral("Jones"),
                               longName};
    const QStringList files = DistinctFileNames(names, QStringLiteral("Schedule"), QStringLiteral(".pdf"));
    ASSERT_EQ(files.size(), names.size());
    // Repeats are counted ignoring case, so jones gets (2) and the second Jones (3). The / : " ?
    // characters and the tab become _. An empty name and .. take the fallback Schedule, and the
    // second use is numbered (2). Surrounding spaces and dots are stripped from "  .hidden. ".
    EXPECT_EQ(files.mid(0, 8), (QStringList{QStringLiteral("Jones.pdf"), QStringLiteral("jones (2).pdf"),
                                            QStringLiteral("A_B_ _C__.pdf"), QStringLiteral("Schedule.pdf"),
                                            QStringLiteral("Schedule (2).pdf"), QStringLiteral("hidden.pdf"),
                                            QStringLiteral("Tab_here.pdf"), QStringLiteral("Jones (3).pdf")}));
    // The long name is cut so that the whole file name, .pdf included, fits in 255 UTF-8 bytes.
    EXPECT_LE(files[8].toUtf8().size(), 255);
    EXPECT_TRUE(files[8].endsWith(QStringLiteral(".pdf")));
}

namespace {
class CongregationNameTest : public ProfileFixture {};
} // namespace

TEST_F(CongregationNameTest, StoredTrimmedAsARootTextValueAndCutAtItsLimit)
{
    // With nothing stored, load gives an empty name.
    EXPECT_EQ(CongregationName::load(m_profile), QString());
    // store trims surrounding white space, tabs included, and writes a text value under
    // CongregationName in the root section.
    ASSERT_TRUE(CongregationName::store(m_profile, QStringLiteral("  Marshfield North \t")));
    EXPECT_EQ(m_profile.GetProfileString(QString(), QStringLiteral("CongregationName"), QString()),
              QStringLiteral("Marshfield North"));
    EXPECT_EQ(CongregationName::load(m_profile), QStringLiteral("Marshfield North"));

    // A hand-set value longer than the limit is read cut too; a cut never splits a character.
    const QString longName = QString(99, QLatin1Char('x')) + QString::fromUtf8("\U0001F600") + QStringLiteral("yyy");
    ASSERT_TRUE(m_profile.WriteProfileString(QString(), QStringLiteral("CongregationName"), longName));
    EXPECT_EQ(CongregationName::load(m_profile), QString(99, QLatin1Char('x')));
    // A plain 150-character name is cut to exactly 100.
    EXPECT_EQ(CongregationName::normalized(QString(150, QLatin1Char('z'))).size(), 100);
}
