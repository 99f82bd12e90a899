/*
 * Checks how WriteShepherdingSchedule turns a ShepherdingScheduleRequest into an XML schedule, and
 * how MakeShepherdingScheduleRequest builds a request from a rota. Requests are built with a fixed
 * issue date and stylesheet href, written to a file under the fixture's path, and read back. The
 * worked example compares the whole file with a golden copy; the other tests reduce the XML with
 * summary() to one line per elder and month. The tests fix the rules for adopting families, for
 * months wrapping past December, and for turning the stored per-month index into a count.
 */
#include "ScheduleFixture.h"

#include "core/ShepherdingSchedule.h"

#include <tinyxml2.h>

#include <climits>

namespace {

// The defaults describe a family with no shepherd that needs a visit.
struct F {
    const char* name;
    const char* shepherd = "";
    bool needsVisit = true;
};

// Unlike the rota tests' helper, this one passes each family's visit flag through and leaves the
// assistant empty.
FieldServiceGroup group(const char* name, const char* overseer, bool isServant, std::initializer_list<F> families)
{
    FieldServiceGroup g;
    g.name = QString::fromUtf8(name);
    g.overseer = QString::fromUtf8(overseer);
    g.isServant = isServant;
    for (const F& f : families)
        g.families.push_back(FamilyEntry{QString::fromUtf8(f.name), QString::fromUtf8(f.shepherd), f.needsVisit});
    return g;
}

// One line per month: "Brown/North March: Abel Evans".
QStringList summary(const QByteArray& xml)
{
    // Walks ScheduleData, Elder, Calendar, Month and Families, then Family, joining each month's
    // family texts with spaces under the elder's Name and Group attributes and the month's Month
    // attribute.
    tinyxml2::XMLDocument doc;
    doc.Parse(xml.constData(), static_cast<size_t>(xml.size()));
    QStringList lines;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("ScheduleData");
    for (auto* elder = root->FirstChildElement("Elder"); elder; elder = elder->NextSiblingElement("Elder")) {
        for (auto* month = elder->FirstChildElement("Calendar")->FirstChildElement("Month"); month;
             month = month->NextSiblingElement("Month")) {
            QStringList families;
            for (auto* f = month->FirstChildElement("Families")->FirstChildElement("Family"); f;
                 f = f->NextSiblingElement("Family"))
                families.append(QString::fromUtf8(f->GetText()));
            lines.append(QStringLiteral("%1/%2 %3: %4")
                             .arg(QString::fromUtf8(elder->Attribute("Name")),
                                  QString::fromUtf8(elder->Attribute("Group")),
                                  QString::fromUtf8(month->Attribute("Month")), families.join(QLatin1Char(' '))));
        }
    }
    return lines;
}

class ShepherdingScheduleTest : public ScheduleFixture {
protected:
    // perMonth goes into familiesPerMonth as a count and not as a stored index; the fixed date and
    // href keep the output the same on every run, as the golden comparison needs.
    ShepherdingScheduleRequest request(std::vector<FieldServiceGroup> groups, int startMonth, int perMonth)
    {
        ShepherdingScheduleRequest r;
        r.groups = std::move(groups);
        r.startMonth = startMonth;
        r.monthNames = kMonths;
        r.familiesPerMonth = perMonth;
        r.issued = QDate(2025, 3, 1);
        r.stylesheetHref = QStringLiteral("file:///home/user/.local/share/Marshfield/Shepherd-Schedule-v1.xsl");
        r.outputPath = path(QStringLiteral("VRE0001.XML"));
        return r;
    }
    // EXPECT and not ASSERT, so a failed write still goes on to read whatever file exists.
    QByteArray write(const ShepherdingScheduleRequest& r)
    {
        EXPECT_TRUE(WriteShepherdingSchedule(r, sink()));
        return readAll(r.outputPath);
    }
};

} // namespace

TEST_F(ShepherdingScheduleTest, WorkedExampleMatchesItsDocumentExactly)
{
    // Start month index 2 and two families a month.
    const auto r = request({group("North", "Brown", false, {{"Abel"}, {"Baker"}, {"Clark"}}),
                            group("South", "Davis", true, {{"Evans", "Brown"}, {"Fox"}, {"Grant", "Brown", false}})},
                           2, 2);
    EXPECT_EQ(write(r), golden("shepherding-example.xml"));
}

TEST_F(ShepherdingScheduleTest, EdgeCases)
{
    struct Case {
        const char* name;
        ShepherdingScheduleRequest request;
        QStringList expected;
    };
    // Among these cases, a servant-led group lists only families with no shepherd, and a family
    // whose shepherd exactly matches the overseer of an elder-led group is listed there. With "o1
    // o2 o3" and five adopted families, own and adopted ones alternate until the own ones run out.
    // Matching is case-sensitive: "kim" does not match Kim. A count of 0 still gives one family a
    // month, and a start index of 11 goes from December on to January.
    const Case cases[] = {
        {"an empty rota", request({}, 0, 2), {}},
        {"a group with nothing to schedule still has its starting month",
         request({group("G", "O", false, {{"Away", "", false}})}, 5, 2),
         {QStringLiteral("O/G June: ")}},
        {"seven families at two a month from November",
         request({group("G", "O", false, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}})}, 10, 2),
         {QStringLiteral("O/G November: 1 2"), QStringLiteral("O/G December: 3 4"), QStringLiteral("O/G January: 5 6"),
          QStringLiteral("O/G February: 7")}},
        {"every group starts again at the starting month",
         request({group("A", "O1", false, {{"a1"}, {"a2"}}), group("B", "O2", false, {{"b1"}})}, 0, 1),
         {QStringLiteral("O1/A January: a1"), QStringLiteral("O1/A February: a2"), QStringLiteral("O2/B January: b1")}},
        {"own and adopted families interleave, surplus adopted last",
         request({group("E", "Elder", false, {{"o1"}, {"o2"}, {"o3"}}),
                  group("S", "Servant", true,
                        {{"a1", "Elder"}, {"a2", "Elder"}, {"a3", "Elder"}, {"a4", "Elder"}, {"a5", "Elder"}})},
                 0, 12),
         {QStringLiteral("Elder/E January: o1 a1 o2 a2 o3 a3 a4 a5"), QStringLiteral("Servant/S January: ")}},
        {"no own families: adopted ones in order",
         request({group("E", "Elder", false, {}), group("S", "Servant", true, {{"a1", "Elder"}, {"a2", "Elder"}})}, 0,
                 5),
         {QStringLiteral("Elder/E January: a1 a2"), QStringLiteral("Servant/S January: ")}},
        {"a shepherd is listed under every group with that overseer, and nowhere without one",
         request({group("X", "Kim", false, {}), group("Y", "Kim", false, {}),
                  group("S", "Lee", true, {{"twice", "Kim"}, {"nowhere", "nobody"}, {"own", "Lee"}, {"kim", "kim"}})},
                 0, 5),
         {QStringLiteral("Kim/X January: twice"), QStringLiteral("Kim/Y January: twice"),
          QStringLiteral("Lee/S January: ")}},
        {"a servant-led group does not adopt, and an empty overseer adopts nothing",
         request({group("T", "", true, {{"t1"}}), group("S", "Lee", true, {{"s1"}, {"s2", "Lee"}})}, 0, 5),
         {QStringLiteral("/T January: t1"), QStringLiteral("Lee/S January: s1")}},
        {"a negative index lists one family a month",
         request({group("G", "O", false, {{"1"}, {"2"}})}, 11, 0),
         {QStringLiteral("O/G December: 1"), QStringLiteral("O/G January: 2")}},
        {"an index of five or more is used as it is",
         request({group("G", "O", false, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}})}, 0, 6),
         {QStringLiteral("O/G January: 1 2 3 4 5 6"), QStringLiteral("O/G February: 7")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(summary(write(c.request)), c.expected);
    }
}

TEST_F(ShepherdingScheduleTest, MonthsContinuePastDecemberWithoutLimit)
{
    // Thirteen families at one a month from January need a thirteenth month.
    FieldServiceGroup g = group("G", "O", false, {});
    for (int i = 1; i <= 13; ++i)
        g.families.push_back(FamilyEntry{QString::number(i), QString(), true});
    const QStringList lines = summary(write(request({g}, 0, 1)));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[11], QStringLiteral("O/G December: 12"));
    // The thirteenth month goes back to January; the month list is not capped at twelve.
    EXPECT_EQ(lines[12], QStringLiteral("O/G January: 13"));
}

TEST_F(ShepherdingScheduleTest, TheRequestComesFromTheRotaInDisplayOrder)
{
    ShepherdingRota rota;
    // "south" is added before "North".
    rota.addGroup(group("south", "Davis", false, {{"S1"}}));
    rota.addGroup(group("North", "Brown", false, {{"N1"}}));
    rota.setFamiliesPerMonthIndex(0);
    const ShepherdingScheduleRequest r = MakeShepherdingScheduleRequest(rota, 3, kMonths);
    ASSERT_EQ(r.groups.size(), 2u);
    // The request takes the groups in the rota's order, which puts North first even though it was
    // added second.
    EXPECT_EQ(r.groups[0].name, QStringLiteral("North"));
    // Index 0 becomes one family a month.
    EXPECT_EQ(r.familiesPerMonth, 1);
    EXPECT_EQ(r.startMonth, 3);
}

TEST_F(ShepherdingScheduleTest, AFailedSaveIsReported)
{
    ShepherdingScheduleRequest r = request({}, 0, 2);
    // The folder does not exist, so saving must fail.
    r.outputPath = path(QStringLiteral("no/such/folder/x.xml"));
    EXPECT_FALSE(WriteShepherdingSchedule(r, sink()));
    // The sink gets two messages, and the last one reports the save problem.
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages.back().second, QStringLiteral("Problem saving the XML file"));
}

TEST_F(ShepherdingScheduleTest, StoredCountsAtTheIntegerLimitsFollowTheSameRuleAsAnyOther)
{
    struct Case {
        int storedIndex;
        int expectedCount;
        QStringList expected;
    };
    const QStringList allAtOnce = {QStringLiteral("O/G March: 1 2 3")};
    const QStringList oneAMonth = {QStringLiteral("O/G March: 1"), QStringLiteral("O/G April: 2"),
                                   QStringLiteral("O/G May: 3")};
    // The count is the index plus one, held at INT_MAX: INT_MAX-1 and INT_MAX both give INT_MAX,
    // and 2 gives 3, so three families fit into March. A count of 0 or below (index -1 gives 0,
    // INT_MIN gives INT_MIN+1) falls back to one family a month, as index 0 does.
    const Case cases[] = {
        {INT_MAX, INT_MAX, allAtOnce},
        {INT_MAX - 1, INT_MAX, allAtOnce},
        {2, 3, allAtOnce},
        {0, 1, oneAMonth},
        {-1, 0, oneAMonth},
        {INT_MIN, INT_MIN + 1, oneAMonth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedIndex);
        ShepherdingRota rota;
        rota.addGroup(group("G", "O", false, {{"1"}, {"2"}, {"3"}}));
        rota.setFamiliesPerMonthIndex(c.storedIndex);
        ShepherdingScheduleRequest r = MakeShepherdingScheduleRequest(rota, 2, kMonths);
        EXPECT_EQ(r.familiesPerMonth, c.expectedCount);
        r.outputPath = path(QStringLiteral("limits.xml"));
        EXPECT_EQ(summary(write(r)), c.expected);
    }
}
