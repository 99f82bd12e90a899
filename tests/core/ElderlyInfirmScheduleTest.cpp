/*
 * Tests the writer of the elderly-and-infirm visiting schedule, an XML document in which each
 * elder has one calendar per month listing the visiting publishers and the Monday dates of that
 * month. Requests are built by hand through the fixture's request() or from a rota by
 * MakeElderlyInfirmScheduleRequest, written to a file by WriteElderlyInfirmSchedule and read back.
 * Two worked examples are compared byte for byte with stored documents. The other cases go through
 * summary(), which reduces the XML to one line per elder and month so expectations stay short, and
 * messages the writer reports land in the fixture's m_messages.
 */
#include "ScheduleFixture.h"

#include "core/ElderlyInfirmRota.h"
#include "core/ElderlyInfirmSchedule.h"

#include <QDate>

#include <tinyxml2.h>

#include <climits>

namespace {

QStringList list(std::initializer_list<const char*> names)
{
    QStringList result;
    for (const char* n : names)
        result.append(QString::fromUtf8(n));
    return result;
}

// One line per month of an elder: "Jones March: Evans Adams | 3 10 17 24 31".
QStringList summary(const QByteArray& xml)
{
    // Walks ScheduleData, Elder, Calendars, Calendar, Publishers, Publisher, Weeks and Week in
    // document order, so the lines keep the order the writer used.
    tinyxml2::XMLDocument doc;
    doc.Parse(xml.constData(), static_cast<size_t>(xml.size()));
    QStringList lines;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("ScheduleData");
    for (auto* elder = root->FirstChildElement("Elder"); elder; elder = elder->NextSiblingElement("Elder")) {
        for (auto* cal = elder->FirstChildElement("Calendars")->FirstChildElement("Calendar"); cal;
             cal = cal->NextSiblingElement("Calendar")) {
            QStringList names;
            QStringList days;
            for (auto* pub = cal->FirstChildElement("Publishers")->FirstChildElement("Publisher"); pub;
                 pub = pub->NextSiblingElement("Publisher")) {
                names.append(QString::fromUtf8(pub->Attribute("Name")));
                QStringList theseDays;
                for (auto* week = pub->FirstChildElement("Weeks")->FirstChildElement("Week"); week;
                     week = week->NextSiblingElement("Week"))
                    theseDays.append(QString::fromUtf8(week->Attribute("Day")));
                // The Monday days are listed once for the month when every publisher in it has the
                // same days; if any publisher's list differs, the line shows "differ", which no
                // expectation holds, so such a document fails the test.
                if (days.isEmpty())
                    days = theseDays;
                else if (days != theseDays)
                    days = QStringList{QStringLiteral("differ")};
            }
            lines.append(QStringLiteral("%1 %2: %3 | %4")
                             .arg(QString::fromUtf8(elder->Attribute("Name")),
                                  QString::fromUtf8(cal->Attribute("Month")), names.join(QLatin1Char(' ')),
                                  days.join(QLatin1Char(' '))));
        }
    }
    return lines;
}

class ElderlyInfirmScheduleTest : public ScheduleFixture {
protected:
    ElderlyInfirmScheduleRequest request(const QStringList& elders, const QStringList& publishers, int start,
                                         int startMonth, int perMonth, int months, int year = 2025)
    {
        ElderlyInfirmScheduleRequest r;
        r.elders = elders;
        r.publishers = publishers;
        r.startPublisher = start;
        // lastPublisher is the last index of the list, so -1 when there are no publishers.
        r.lastPublisher = static_cast<int>(publishers.size()) - 1;
        r.startMonth = startMonth;
        r.monthNames = kMonths;
        r.perMonth = perMonth;
        r.months = months;
        r.year = year;
        // A fixed issue date and stylesheet link keep the written bytes the same from run to run,
        // which the comparisons with stored documents need.
        r.issued = QDate(2025, 3, 1);
        r.stylesheetHref = QStringLiteral("file:///home/user/.local/share/Marshfield/ElderlyInfirm-Schedule-v1.xsl");
        r.outputPath = path(QStringLiteral("VRE1A2B.XML"));
        return r;
    }
    QByteArray write(const ElderlyInfirmScheduleRequest& r)
    {
        // Records a failure if the writer reports one, then returns whatever the output path
        // holds.
        EXPECT_TRUE(WriteElderlyInfirmSchedule(r, sink()));
        return readAll(r.outputPath);
    }
};

} // namespace

TEST_F(ElderlyInfirmScheduleTest, WorkedExamplesMatchTheirDocumentsExactly)
{
    const QStringList five = list({"Adams", "Brown", "Clark", "Davis", "Evans"});
    // The arguments after the lists are the starting publisher, the start month counted from 0,
    // publishers a month and months: the first example starts at Evans, index 4, in March, for
    // three months with two publishers each.
    EXPECT_EQ(write(request(list({"Jones", "King", "Lee"}), five, 4, 2, 2, 3)), golden("elderly-example-1.xml"));
    EXPECT_EQ(write(request(list({"Jones", "King"}), list({"Adams", "Brown", "Clark"}), 1, 10, 2, 2)),
              golden("elderly-example-2.xml"));
    // Neither example may report a message.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ElderlyInfirmScheduleTest, EdgeCases)
{
    struct Case {
        const char* name;
        ElderlyInfirmScheduleRequest request;
        QStringList expected;
    };
    const QStringList abc = list({"A", "B", "C"});
    // Each case lists the expected summary lines. The start month counts from 0, so 8 is September
    // and 11 December, and publishers are handed out in order, wrapping to the start of the list
    // and carrying on from one month and elder to the next: with no start, E gets A and B and F
    // goes on with C and A. Counts are bounded, so nine publishers a month come out as five and
    // zero months as one. With no elders nothing is listed, even without publishers.
    const Case cases[] = {
        {"a month starting on a Monday, and five Mondays",
         request(list({"E"}), abc, 0, 8, 1, 1),
         {QStringLiteral("E September: A | 1 8 15 22 29")}},
        {"December runs into the next year's January and February",
         request(list({"E"}), abc, 0, 11, 1, 3),
         {QStringLiteral("E December: A | 1 8 15 22 29"), QStringLiteral("E January: B | 5 12 19 26"),
          QStringLiteral("E February: C | 2 9 16 23")}},
        {"fewer publishers than a month needs",
         request(list({"E"}), list({"Only"}), 0, 0, 2, 2),
         {QStringLiteral("E January: Only Only | 6 13 20 27"), QStringLiteral("E February: Only Only | 3 10 17 24")}},
        {"no starting publisher starts at the first",
         request(list({"E", "F"}), abc, -1, 0, 2, 1),
         {QStringLiteral("E January: A B | 6 13 20 27"), QStringLiteral("F January: C A | 6 13 20 27")}},
        {"counts beyond the lists are brought into range",
         request(list({"E"}), list({"A", "B", "C", "D", "E", "F"}), 0, 0, 9, 0),
         {QStringLiteral("E January: A B C D E | 6 13 20 27")}},
        {"next year's January, chosen in November",
         request(list({"E"}), abc, 0, 0, 1, 1, 2027),
         {QStringLiteral("E January: A | 4 11 18 25")}},
        {"a leap year's February has a fifth Monday on the 29th",
         request(list({"E"}), abc, 0, 1, 1, 2, 2044),
         {QStringLiteral("E February: A | 1 8 15 22 29"), QStringLiteral("E March: B | 7 14 21 28")}},
        {"December of a chosen year runs into January of the year after",
         request(list({"E"}), abc, 0, 11, 1, 2, 2027),
         {QStringLiteral("E December: A | 6 13 20 27"), QStringLiteral("E January: B | 3 10 17 24 31")}},
        {"no elders", request({}, abc, 0, 0, 2, 12), {}},
        {"no elders and no publishers", request({}, {}, -1, 0, 2, 12), {}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(summary(write(c.request)), c.expected);
    }
    // Zero publishers a month is raised to one and thirteen months is cut to twelve; with A, B and
    // C handed out one a month, the twelfth month gets index 11 mod 3 = 2, C.
    const QStringList perMonthZero = summary(write(request(list({"E"}), abc, 0, 0, 0, 13)));
    EXPECT_EQ(perMonthZero.size(), 12);
    EXPECT_EQ(perMonthZero.front(), QStringLiteral("E January: A | 6 13 20 27"));
    EXPECT_EQ(perMonthZero.back(), QStringLiteral("E December: C | 1 8 15 22 29"));
}

TEST_F(ElderlyInfirmScheduleTest, ElderWithoutPublishersIsRefusedAndNothingIsWritten)
{
    // One elder but no publishers: the writer refuses, leaves no file behind and reports exactly
    // one message naming the lack of publishers, whereas with no elders as well the edge cases
    // above show a document is still written.
    const ElderlyInfirmScheduleRequest r = request(list({"E"}), {}, -1, 0, 2, 12);
    EXPECT_FALSE(WriteElderlyInfirmSchedule(r, sink()));
    EXPECT_FALSE(QFile::exists(r.outputPath));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages.front().second.contains(QStringLiteral("no publishers")));
}

TEST_F(ElderlyInfirmScheduleTest, TheRequestComesFromTheRotaAndTwoReportsAreTheSame)
{
    ElderlyInfirmRota rota;
    rota.addElder(QStringLiteral("Jones"));
    for (const char* name : {"Clark", "Adams", "Brown"})
        rota.addPublisher(QString::fromUtf8(name));
    rota.setStartPublisher(2);
    rota.setPubPerMonthIndex(3);
    rota.setNumMonthsIndex(5);
    // The rota sorts its publishers, so Clark, Adams, Brown become Adams, Brown, Clark and start
    // index 2 is Clark. The request turns each stored count index into a count by adding one (3
    // gives four publishers a month, 5 gives six months) and takes the start month and year from
    // its arguments.
    const ElderlyInfirmScheduleRequest r = MakeElderlyInfirmScheduleRequest(rota, 4, 2031, kMonths);
    EXPECT_EQ(r.publishers, list({"Adams", "Brown", "Clark"}));
    EXPECT_EQ(r.startPublisher, 2);
    EXPECT_EQ(r.lastPublisher, 2);
    EXPECT_EQ(r.perMonth, 4);
    EXPECT_EQ(r.months, 6);
    EXPECT_EQ(r.year, 2031);
    EXPECT_EQ(r.startMonth, 4);

    // The same request written twice must give the same bytes and leave the rota's starting
    // publisher at 2, so writing does not move the rotation on.
    ElderlyInfirmScheduleRequest out = r;
    out.outputPath = path(QStringLiteral("first.xml"));
    const QByteArray first = write(out);
    out.outputPath = path(QStringLiteral("second.xml"));
    EXPECT_EQ(write(out), first);
    EXPECT_EQ(rota.startPublisher(), 2);
    // May is start month 4, and four publishers from Clark wrap round the three names to Clark
    // again.
    EXPECT_EQ(summary(first).front(), QStringLiteral("Jones May: Clark Adams Brown Clark | 5 12 19 26"));
}

TEST_F(ElderlyInfirmScheduleTest, StoredCountsAtTheIntegerLimitsFollowTheSameRuleAsAnyOther)
{
    struct Case {
        int storedIndex;
        int expectedCount; // what the request carries
        int perMonth;      // publishers a month in the schedule, when stored as "PubPerMonth"
        int months;        // months in the schedule, when stored as "NumMonths"
    };
    // The index-to-count step adds one but stops at INT_MAX, so INT_MAX and INT_MAX - 1 both give
    // INT_MAX and INT_MIN gives INT_MIN + 1. The writer then bounds both counts, publishers a
    // month to 1 through 5 and months to 1 through 12: 4 gives five of each, while 0, -1 and
    // INT_MIN all give one.
    const Case cases[] = {
        {INT_MAX, INT_MAX, 5, 12},    {INT_MAX - 1, INT_MAX, 5, 12}, {4, 5, 5, 5}, {0, 1, 1, 1}, {-1, 0, 1, 1},
        {INT_MIN, INT_MIN + 1, 1, 1},
    };
    const QStringList six = list({"A", "B", "C", "D", "E", "F"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedIndex);
        // Each case uses a fresh rota with one elder and six publishers, more than the five a
        // month the schedule can hold.
        ElderlyInfirmRota rota;
        rota.addElder(QStringLiteral("E"));
        for (const QString& name : six)
            rota.addPublisher(name);
        rota.setPubPerMonthIndex(c.storedIndex);
        rota.setNumMonthsIndex(c.storedIndex);
        ElderlyInfirmScheduleRequest r = MakeElderlyInfirmScheduleRequest(rota, 0, 2025, kMonths);
        EXPECT_EQ(r.perMonth, c.expectedCount);
        EXPECT_EQ(r.months, c.expectedCount);
        r.outputPath = path(QStringLiteral("limits.xml"));
        const QStringList lines = summary(write(r));
        ASSERT_EQ(lines.size(), c.months);
        // The publisher names are the text between the first ':' and the '|' of the first line;
        // splitting on spaces counts them.
        const QString names = lines.front().section(QLatin1Char(':'), 1).section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(names.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), c.perMonth) << lines.front().toStdString();
    }
}
