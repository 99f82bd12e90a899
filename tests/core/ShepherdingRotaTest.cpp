/*
 * Checks how ShepherdingRota reads groups from the fixture's profile (m_profile), writes them
 * back, and changes them in memory through add, replace, remove, move, reorder and toggle calls.
 * Groups are built either directly with makeGroup or by writing numbered group sections into the
 * profile with storeGroupSection, so loading can be tried on hand-written or out-of-range data.
 * loaded() reads a new rota from the profile on every call, so it shows only what has been saved.
 * Several tests depend on edits staying in memory until SaveGroups is called.
 */
#include "ProfileFixture.h"

#include "core/ListChoice.h"
#include "core/ShepherdingProfileKeys.h"
#include "core/ShepherdingRota.h"

#include <climits>

using namespace ShepherdingKeys;

namespace {

// Builds a group in memory; the assistant is derived from the overseer ("O" gives "O junior"), and
// each family is given as FamilyEntry{name, shepherd, false}.
FieldServiceGroup makeGroup(const QString& name, const QString& overseer, bool isServant,
                            std::vector<std::pair<QString, QString>> families)
{
    FieldServiceGroup group;
    group.name = name;
    group.overseer = overseer;
    group.assistant = overseer + QStringLiteral(" junior");
    group.isServant = isServant;
    for (auto& [family, shepherd] : families)
        group.families.push_back(FamilyEntry{family, shepherd, false});
    return group;
}

// Keeps the families' order, so comparing these lists checks both membership and order.
QStringList familyNames(const FieldServiceGroup& group)
{
    QStringList names;
    for (const FamilyEntry& family : group.families)
        names.append(family.name);
    return names;
}

class ShepherdingRotaTest : public ProfileFixture {
protected:
    // A new rota filled from m_profile, so the result reflects the profile as it is now and not
    // another rota's unsaved edits.
    ShepherdingRota loaded() const
    {
        ShepherdingRota rota;
        rota.LoadGroups(m_profile);
        return rota;
    }
    // Writes one group section straight into the profile; it does not touch GroupCount, so callers
    // set the root count themselves. IsServant is written as an int so values other than 0 and 1
    // can be tried. Shepherd entries are written separately from family entries, so there may be
    // fewer shepherds than families.
    void storeGroupSection(int k, const QString& name, int isServant, QStringList families, QStringList shepherds = {})
    {
        const QString section = numberedName(GroupSectionStem, k);
        m_profile.WriteProfileString(section, GroupName, name);
        m_profile.WriteProfileString(section, Overseer, name + QStringLiteral(" overseer"));
        m_profile.WriteProfileInt(section, IsServant, isServant);
        m_profile.WriteProfileInt(section, FamilyCount, static_cast<int>(families.size()));
        for (int j = 0; j < families.size(); ++j)
            m_profile.WriteProfileString(section, numberedName(FamilyStem, j), families[j]);
        for (int j = 0; j < shepherds.size(); ++j)
            m_profile.WriteProfileString(section, numberedName(FamilyShepherdStem, j), shepherds[j]);
    }
    QString stored(int k, const QString& entry) const
    {
        return m_profile.GetProfileString(numberedName(GroupSectionStem, k), entry, QStringLiteral("<none>"));
    }
};

} // namespace

TEST_F(ShepherdingRotaTest, LoadingFollowsTheCountsAndLeavesTheRestAlone)
{
    // An empty profile loads no groups at all.
    EXPECT_TRUE(loaded().groups().empty());

    // Five sections are written but GroupCount says 2, so only G0 and G1 should load.
    for (int k = 0; k < 5; ++k)
        storeGroupSection(k, QStringLiteral("G%1").arg(k), 0, {QStringLiteral("F")});
    m_profile.WriteProfileInt(RootSection, GroupCount, 2);
    ShepherdingRota rota = loaded();
    ASSERT_EQ(rota.groups().size(), 2u);
    EXPECT_TRUE(rota.group(QStringLiteral("G0")) && rota.group(QStringLiteral("G1")));
    // Loading does not delete sections beyond the count; section 4 still holds its name.
    EXPECT_EQ(stored(4, GroupName), QStringLiteral("G4"));

    // Counts beyond what is stored give empty texts.
    m_profile.WriteProfileInt(QStringLiteral("Group0"), FamilyCount, 3);
    // FamilyCount is now 3 but only Family0 is stored, so the load gives "F" followed by two empty
    // names.
    rota = loaded();
    EXPECT_EQ(familyNames(*rota.group(QStringLiteral("G0"))), (QStringList{QStringLiteral("F"), QString(), QString()}));
    // Each loaded family is marked as needing a visit, including the padding entries.
    for (const FamilyEntry& family : rota.group(QStringLiteral("G0"))->families)
        EXPECT_TRUE(family.needsVisit);
}

// Stored counts far beyond any real data must be capped instead of being used as they are.
TEST_F(ShepherdingRotaTest, HugeStoredCountsLoadAtMostTheLimit)
{
    storeGroupSection(0, QStringLiteral("Real"), 1, {QStringLiteral("F")}, {QStringLiteral("S")});
    m_profile.WriteProfileInt(QStringLiteral("Group0"), FamilyCount, INT_MAX);
    m_profile.WriteProfileInt(RootSection, GroupCount, 2000000000);
    const ShepherdingRota rota = loaded();
    // Only section 0 holds data, yet the group count is capped at MaxGroups, not at 2000000000.
    EXPECT_EQ(rota.groups().size(), static_cast<size_t>(MaxGroups));
    const FieldServiceGroup* real = rota.group(QStringLiteral("Real"));
    ASSERT_TRUE(real);
    // INT_MAX families are cut to MaxListEntries entries.
    ASSERT_EQ(real->families.size(), static_cast<size_t>(MaxListEntries));
    // The group is servant-led (IsServant 1), so the stored shepherd of the first family is read.
    EXPECT_EQ(real->families.front().shepherd, QStringLiteral("S"));
    // The last entry is padding beyond the single stored family, so its name is empty.
    EXPECT_TRUE(real->families.back().name.isEmpty());
}

TEST_F(ShepherdingRotaTest, ShepherdsAreReadAndWrittenOnlyForServantLedGroups)
{
    // An elder-led group (IsServant 0) with a stored shepherd "Stale"; the loader must ignore that
    // entry.
    storeGroupSection(0, QStringLiteral("Elder-led"), 0, {QStringLiteral("C")}, {QStringLiteral("Stale")});
    // IsServant 5 is stored to show that any non-zero value counts as servant-led; no shepherd
    // entries are written for it.
    storeGroupSection(1, QStringLiteral("Servant-led"), 5, {QStringLiteral("A"), QStringLiteral("B")});
    m_profile.WriteProfileInt(RootSection, GroupCount, 2);

    ShepherdingRota rota = loaded();
    const FieldServiceGroup* servantLed = rota.group(QStringLiteral("Servant-led"));
    ASSERT_TRUE(servantLed && servantLed->isServant);
    EXPECT_EQ(servantLed->families.size(), 2u);
    EXPECT_TRUE(servantLed->families[0].shepherd.isEmpty() && servantLed->families[1].shepherd.isEmpty());
    // The stale shepherd is not read, because the group is not servant-led.
    EXPECT_TRUE(rota.group(QStringLiteral("Elder-led"))->families[0].shepherd.isEmpty());

    // SaveGroups writes shepherd entries only for servant-led groups, so section 0 keeps "Stale"
    // untouched.
    ASSERT_TRUE(rota.SaveGroups(m_profile));
    EXPECT_EQ(stored(0, GroupName), QStringLiteral("Elder-led"));
    EXPECT_EQ(stored(0, QStringLiteral("FamilyShepherd0")), QStringLiteral("Stale"));
    EXPECT_EQ(stored(1, QStringLiteral("FamilyShepherd0")), QString());
    EXPECT_EQ(stored(1, QStringLiteral("FamilyShepherd1")), QString());
    // The stored 5 is written back as 1.
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("Group1"), IsServant, 0), 1);
}

// Three groups are saved, then North is removed and the rota is saved again.
TEST_F(ShepherdingRotaTest, DeletingAGroupRenumbersTheSectionsAndLeavesTheLastOne)
{
    ShepherdingRota rota;
    for (const char* name : {"North", "South", "West"})
        ASSERT_EQ(rota.addGroup(makeGroup(QString::fromUtf8(name), QStringLiteral("O"), false, {})), GroupChange::Done);
    rota.SaveGroups(m_profile);
    EXPECT_TRUE(rota.removeGroup(QStringLiteral("North")));
    rota.SaveGroups(m_profile);

    // After the second save the count is 2; South and West move down to sections 0 and 1.
    EXPECT_EQ(m_profile.GetProfileInt(RootSection, GroupCount, 0), 2);
    EXPECT_EQ(stored(0, GroupName), QStringLiteral("South"));
    EXPECT_EQ(stored(1, GroupName), QStringLiteral("West"));
    // The old section 2 still holds West, but it lies beyond GroupCount, so a reload gives 2
    // groups.
    EXPECT_EQ(stored(2, GroupName), QStringLiteral("West"));
    EXPECT_EQ(loaded().groups().size(), 2u);
}

TEST_F(ShepherdingRotaTest, ShepherdsDropWhenAGroupStopsBeingServantLedAndDoNotComeBack)
{
    ShepherdingRota rota;
    rota.addGroup(
        makeGroup(QStringLiteral("G"), QStringLiteral("O"), true, {{QStringLiteral("F"), QStringLiteral("Elder E")}}));
    // A servant-led group keeps the shepherd given to addGroup, and the family is marked as
    // needing a visit.
    EXPECT_EQ(rota.group(QStringLiteral("G"))->families[0].shepherd, QStringLiteral("Elder E"));
    EXPECT_TRUE(rota.group(QStringLiteral("G"))->families[0].needsVisit);

    FieldServiceGroup edited = *rota.group(QStringLiteral("G"));
    edited.isServant = false;
    // Replacing the group with a copy that is no longer servant-led clears every shepherd.
    ASSERT_EQ(rota.replaceGroup(QStringLiteral("G"), edited), GroupChange::Done);
    EXPECT_TRUE(rota.group(QStringLiteral("G"))->families[0].shepherd.isEmpty());

    // This copy is taken after the clearing, so making it servant-led again brings back no
    // shepherd, and saving and reloading confirms it.
    edited = *rota.group(QStringLiteral("G"));
    edited.isServant = true;
    rota.replaceGroup(QStringLiteral("G"), edited);
    rota.SaveGroups(m_profile);
    EXPECT_TRUE(loaded().group(QStringLiteral("G"))->families[0].shepherd.isEmpty());
}

TEST_F(ShepherdingRotaTest, MovingAFamilyKeepsItsShepherdOnlyBetweenServantLedGroups)
{
    struct Case {
        bool sourceServant;
        bool targetServant;
        const char* expectedShepherd;
    };
    // Each source and target combination; the shepherd survives only when both groups are
    // servant-led.
    const Case cases[] = {{true, true, "Elder E"}, {true, false, ""}, {false, true, ""}, {false, false, ""}};
    for (const Case& c : cases) {
        ShepherdingRota rota;
        rota.addGroup(
            makeGroup(QStringLiteral("S"), QStringLiteral("O1"), c.sourceServant,
                      {{QStringLiteral("Smith"), QStringLiteral("Elder E")}, {QStringLiteral("Jones"), QString()}}));
        rota.addGroup(makeGroup(QStringLiteral("T"), QStringLiteral("O2"), c.targetServant,
                                {{QStringLiteral("Brown"), QString()}}));
        // The mark on Smith is changed before the move; the check below shows the state the moved
        // entry ends up in.
        rota.toggleNeedsVisit(QStringLiteral("S"), 0);

        ASSERT_TRUE(rota.moveFamily(QStringLiteral("S"), 0, QStringLiteral("T")));
        const FieldServiceGroup& target = *rota.group(QStringLiteral("T"));
        // The moved family is appended after the target's existing families.
        EXPECT_EQ(familyNames(target), (QStringList{QStringLiteral("Brown"), QStringLiteral("Smith")}));
        EXPECT_EQ(target.families.back().shepherd, QString::fromUtf8(c.expectedShepherd));
        EXPECT_TRUE(target.families.back().needsVisit);
        // Only Jones is left in the source.
        EXPECT_EQ(familyNames(*rota.group(QStringLiteral("S"))), QStringList{QStringLiteral("Jones")});
    }
    ShepherdingRota rota;
    rota.addGroup(makeGroup(QStringLiteral("S"), QStringLiteral("O"), false, {{QStringLiteral("A"), QString()}}));
    // A move is refused when the target is the source, when the target does not exist, or when the
    // index is past the end (index 1 in a one-family group).
    EXPECT_FALSE(rota.moveFamily(QStringLiteral("S"), 0, QStringLiteral("S")));
    EXPECT_FALSE(rota.moveFamily(QStringLiteral("S"), 0, QStringLiteral("Missing")));
    EXPECT_FALSE(rota.moveFamily(QStringLiteral("S"), 1, QStringLiteral("S")));
}

TEST_F(ShepherdingRotaTest, ReorderingMovesTheChosenFamilyWithItsShepherdAndMarks)
{
    ShepherdingRota rota;
    // Two families are both named B; moves work by index, so the second B (shepherd "second b")
    // can be moved on its own.
    rota.addGroup(makeGroup(QStringLiteral("G"), QStringLiteral("O"), true,
                            {{QStringLiteral("A"), QStringLiteral("a")},
                             {QStringLiteral("B"), QStringLiteral("b")},
                             {QStringLiteral("C"), QStringLiteral("c")},
                             {QStringLiteral("B"), QStringLiteral("second b")}}));
    const QString g = QStringLiteral("G");
    rota.toggleNeedsVisit(g, 3);

    // Moving index 3 to the top gives B(second b), A, B(b), C; the toggled mark and the shepherd
    // travel with the entry.
    EXPECT_TRUE(rota.moveFamilyToTop(g, 3));
    const FamilyEntry& top = rota.group(g)->families[0];
    EXPECT_EQ(top.shepherd, QStringLiteral("second b"));
    EXPECT_FALSE(top.needsVisit);
    EXPECT_EQ(familyNames(*rota.group(g)),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    // Nothing lies above the first entry or below the last, so both moves are refused.
    EXPECT_FALSE(rota.moveFamilyUp(g, 0));
    EXPECT_FALSE(rota.moveFamilyDown(g, 3));
    // Down from 0 gives A, B(second b), B(b), C; then up from 3 swaps C with B(b), giving A,
    // B(second b), C, B(b).
    EXPECT_TRUE(rota.moveFamilyDown(g, 0));
    EXPECT_TRUE(rota.moveFamilyUp(g, 3));
    EXPECT_EQ(familyNames(*rota.group(g)),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(rota.group(g)->families[1].shepherd, QStringLiteral("second b"));

    ShepherdingRota single;
    single.addGroup(makeGroup(g, QStringLiteral("O"), false, {{QStringLiteral("Only"), QString()}}));
    // With a single family, neither direction can move.
    EXPECT_FALSE(single.moveFamilyUp(g, 0));
    EXPECT_FALSE(single.moveFamilyDown(g, 0));
}

TEST_F(ShepherdingRotaTest, ANewOrderReachesTheProfileOnlyWithTheNextSave)
{
    ShepherdingRota rota;
    rota.addGroup(makeGroup(QStringLiteral("G"), QStringLiteral("O"), false,
                            {{QStringLiteral("A"), QString()}, {QStringLiteral("B"), QString()}}));
    rota.SaveGroups(m_profile);
    // The reorder changes only the rota in memory; the profile still holds A, B until the next
    // SaveGroups.
    rota.moveFamilyToTop(QStringLiteral("G"), 1);
    EXPECT_EQ(familyNames(*loaded().group(QStringLiteral("G"))),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    rota.SaveGroups(m_profile);
    EXPECT_EQ(familyNames(*loaded().group(QStringLiteral("G"))),
              (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

TEST_F(ShepherdingRotaTest, DuplicateGroupNamesAreRefusedSoEveryGroupIsSaved)
{
    ShepherdingRota rota;
    ASSERT_EQ(rota.addGroup(makeGroup(QStringLiteral("North"), QStringLiteral("A"), false, {})), GroupChange::Done);
    ASSERT_EQ(rota.addGroup(makeGroup(QStringLiteral("South"), QStringLiteral("B"), false, {})), GroupChange::Done);
    // A duplicate name is refused and the first North keeps its overseer A.
    EXPECT_EQ(rota.addGroup(makeGroup(QStringLiteral("North"), QStringLiteral("C"), false, {})),
              GroupChange::DuplicateName);
    EXPECT_EQ(rota.group(QStringLiteral("North"))->overseer, QStringLiteral("A"));
    // Names differing only in case are different groups.
    EXPECT_EQ(rota.addGroup(makeGroup(QStringLiteral("north"), QStringLiteral("D"), false, {})), GroupChange::Done);

    // Renaming South to an existing name is refused and leaves South as it was.
    EXPECT_EQ(
        rota.replaceGroup(QStringLiteral("South"), makeGroup(QStringLiteral("North"), QStringLiteral("B"), false, {})),
        GroupChange::DuplicateName);
    EXPECT_EQ(rota.group(QStringLiteral("South"))->overseer, QStringLiteral("B"));
    EXPECT_EQ(
        rota.replaceGroup(QStringLiteral("South"), makeGroup(QStringLiteral("East"), QStringLiteral("B2"), false, {})),
        GroupChange::Done);
    // A successful rename to East removes the South entry, so lookups must use the new name.
    EXPECT_EQ(rota.group(QStringLiteral("South")), nullptr);
    // Replacing a group that does not exist reports NoSuchGroup.
    EXPECT_EQ(rota.replaceGroup(QStringLiteral("Gone"), makeGroup(QStringLiteral("X"), QString(), false, {})),
              GroupChange::NoSuchGroup);
    // The message for a refused name includes that name.
    EXPECT_TRUE(ShepherdingRota::describe(GroupChange::DuplicateName, QStringLiteral("North"))
                    .contains(QStringLiteral("North")));

    rota.SaveGroups(m_profile);
    QStringList names;
    const ShepherdingRota reloaded = loaded();
    for (const auto& entry : reloaded.groups())
        names.append(entry.first);
    // The reload gives the three names in the rota's group order: East, North, then the lowercase
    // north.
    EXPECT_EQ(names, (QStringList{QStringLiteral("East"), QStringLiteral("North"), QStringLiteral("north")}));
}

TEST_F(ShepherdingRotaTest, AHandEditedDuplicateGroupIsKeptUnderAUniqueName)
{
    // Hand-written sections with a repeated name and a name that already looks like a renamed
    // copy.
    storeGroupSection(0, QStringLiteral("North"), 0, {QStringLiteral("First")});
    storeGroupSection(1, QStringLiteral("North"), 0, {QStringLiteral("Second")});
    storeGroupSection(2, QStringLiteral("North (2)"), 0, {QStringLiteral("Third")});
    m_profile.WriteProfileInt(RootSection, GroupCount, 3);

    ShepherdingRota rota = loaded();
    ASSERT_EQ(rota.groups().size(), 3u);
    // Names are made unique in section order: the second North becomes "North (2)", which then
    // collides with the stored "North (2)", so the third becomes "North (2) (2)".
    EXPECT_EQ(familyNames(*rota.group(QStringLiteral("North"))), QStringList{QStringLiteral("First")});
    EXPECT_EQ(familyNames(*rota.group(QStringLiteral("North (2)"))), QStringList{QStringLiteral("Second")});
    EXPECT_EQ(familyNames(*rota.group(QStringLiteral("North (2) (2)"))), QStringList{QStringLiteral("Third")});
    rota.SaveGroups(m_profile);
    // After saving, all three groups load again, because their names are now unique.
    EXPECT_EQ(loaded().groups().size(), 3u);
}

TEST_F(ShepherdingRotaTest, ReportSettingsHaveDefaultsAndAreStored)
{
    ShepherdingRota rota;
    rota.LoadReportSettings(m_profile);
    // Without stored values the index defaults to 1 and the stylesheet to an empty string.
    EXPECT_EQ(rota.familiesPerMonthIndex(), 1);
    EXPECT_EQ(rota.stylesheet(), QString());
    rota.setFamiliesPerMonthIndex(4);
    rota.setStylesheet(QStringLiteral("Shepherd-Schedule-v1"));
    // Each setting is saved by its own call.
    rota.SaveFamiliesPerMonth(m_profile);
    rota.SaveStylesheet(m_profile);
    // FamiliesPerMonth is stored under the section with an empty name, and Stylesheet under
    // "ShepherdSettings".
    EXPECT_EQ(m_profile.GetProfileInt(QString(), QStringLiteral("FamiliesPerMonth"), 0), 4);
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("ShepherdSettings"), QStringLiteral("Stylesheet"), QString()),
              QStringLiteral("Shepherd-Schedule-v1"));
}
