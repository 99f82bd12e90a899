/*
 * Tests the editor for one field-service group of a shepherding rota, and the PrintfFormat helper.
 * A GroupEditor is built from the rota and the group being edited, or nullptr for a new group. It
 * shows families sorted while remembering each one's place and visit flag in the group, offers
 * shepherd names drawn from the rota, and checks its name against the other groups. result() hands
 * back the edited group for replaceGroup, and each test sets up its own rota, so nothing is shared
 * between them.
 */
#include "core/GroupEditor.h"
#include "core/PrintfFormat.h"

#include <gtest/gtest.h>

namespace {

// Builds a group whose families all start as needing a visit; tests that need visited families
// change the flag afterwards.
FieldServiceGroup group(const char* name, const char* overseer, bool isServant,
                        std::vector<std::pair<const char*, const char*>> families = {})
{
    FieldServiceGroup g;
    g.name = QString::fromUtf8(name);
    g.overseer = QString::fromUtf8(overseer);
    g.isServant = isServant;
    for (const auto& [family, shepherd] : families)
        g.families.push_back(FamilyEntry{QString::fromUtf8(family), QString::fromUtf8(shepherd), true});
    return g;
}

QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

} // namespace

TEST(GroupEditor, ShepherdChoicesAreTheElderLedOverseersAfterAnEmptyOne)
{
    ShepherdingRota rota;
    // Choices come only from groups whose isServant is false, so Adams is left out; the rest
    // follow an empty entry, sorted ignoring case, with both Brown and brown kept.
    rota.addGroup(group("A", "Adams", true));
    rota.addGroup(group("C", "Clark", false));
    rota.addGroup(group("B", "Brown", false));
    rota.addGroup(group("D", "brown", false));
    EXPECT_EQ(GroupEditor(rota, nullptr).shepherdChoices(), list({"", "Brown", "brown", "Clark"}));
}

TEST(GroupEditor, FamiliesAreShownSortedAndComeBackInTheGroupsOrderWithShepherdsOnlyWhenServantLed)
{
    ShepherdingRota rota;
    rota.addGroup(group("G", "Overseer", true, {{"Zeta", "Brown"}, {"alpha", ""}, {"Beta", "Clark"}}));
    // families() lists names sorted ignoring case, and the indexes given to the editor refer to
    // that sorted view, so 2 is Zeta.
    GroupEditor editor(rota, rota.group(QStringLiteral("G")));
    EXPECT_EQ(editor.families(), list({"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(editor.shepherdOf(2), QStringLiteral("Brown"));

    // Renaming keeps the shepherd; the same text changes nothing.
    EXPECT_EQ(editor.renameFamily(2, QStringLiteral("Zeta")), -1);
    // Gamma still sorts last, so the rename returns 2, and the shepherd stays with the family.
    EXPECT_EQ(editor.renameFamily(2, QStringLiteral("Gamma")), 2);
    EXPECT_EQ(editor.families(), list({"alpha", "Beta", "Gamma"}));
    EXPECT_EQ(editor.shepherdOf(2), QStringLiteral("Brown"));
    EXPECT_EQ(editor.removeFamily(1), 1);
    editor.setShepherd(0, QStringLiteral("Clark"));

    // The group's own order: the renamed Zeta first, where it was.
    FieldServiceGroup result = editor.result();
    ASSERT_EQ(result.families.size(), 2u);
    EXPECT_EQ(result.families[0].name, QStringLiteral("Gamma"));
    EXPECT_EQ(result.families[0].shepherd, QStringLiteral("Brown"));
    EXPECT_EQ(result.families[1].shepherd, QStringLiteral("Clark"));

    // With isServant false, result() gives every family an empty shepherd, whatever was set.
    editor.isServant = false;
    result = editor.result();
    EXPECT_TRUE(result.families[0].shepherd.isEmpty() && result.families[1].shepherd.isEmpty());
}

// Editing a group must not undo the order the user gave its families or the ticks of those
// already visited; a family added in the dialog goes last and needs a visit.
TEST(GroupEditor, TheFamiliesThatStayKeepTheirOrderAndTicks)
{
    ShepherdingRota rota;
    FieldServiceGroup g =
        group("G", "Overseer", false, {{"Dunn", ""}, {"abel", ""}, {"Cole", ""}, {"Cole", ""}, {"Baker", ""}});
    rota.addGroup(g);
    g.families[1].needsVisit = false; // abel visited
    g.families[3].needsVisit = false; // the second Cole visited
    // The replaced group carries the visited flags, which the editor must read back.
    ASSERT_EQ(rota.replaceGroup(QStringLiteral("G"), g), GroupChange::Done);

    GroupEditor editor(rota, rota.group(QStringLiteral("G")));
    // Duplicate names both show; the two Coles are told apart by their place in the group, not by
    // name.
    EXPECT_EQ(editor.families(), list({"abel", "Baker", "Cole", "Cole", "Dunn"}));
    editor.removeFamily(1);                         // Baker
    editor.renameFamily(0, QStringLiteral("Abel")); // keeps its place and its tick
    // Evans sorts last in the view, leaving Abel, Cole, Cole, Dunn, Evans, so index 1 below is the
    // first Cole.
    editor.addFamily(QStringLiteral("Evans"));
    editor.removeFamily(1); // the first Cole: the visited second one stays
    ASSERT_EQ(rota.replaceGroup(QStringLiteral("G"), editor.result()), GroupChange::Done);

    QStringList stored;
    for (const FamilyEntry& family : rota.group(QStringLiteral("G"))->families)
        stored.append(family.name + (family.needsVisit ? QStringLiteral("+") : QStringLiteral("-")));
    // "+" marks a family needing a visit and "-" one visited: the survivors keep their group order
    // and flags, and Evans is appended needing a visit.
    EXPECT_EQ(stored, list({"Dunn+", "Abel-", "Cole-", "Evans+"}));
}

TEST(GroupEditor, AnotherGroupsNameIsRefused)
{
    ShepherdingRota rota;
    rota.addGroup(group("North", "A", false));
    rota.addGroup(group("South", "B", false));
    GroupEditor fresh(rota, nullptr);
    fresh.name = QStringLiteral("North");
    // The clash test is case-sensitive: North clashes, north does not.
    EXPECT_EQ(fresh.checkName(), GroupChange::DuplicateName);
    fresh.name = QStringLiteral("north");
    EXPECT_EQ(fresh.checkName(), GroupChange::Done);

    GroupEditor existing(rota, rota.group(QStringLiteral("South")));
    EXPECT_EQ(existing.checkName(), GroupChange::Done); // its own name
    existing.name = QStringLiteral("North");
    EXPECT_EQ(existing.checkName(), GroupChange::DuplicateName);
}

TEST(PrintfFormat, FillsPlaceholdersInOrder)
{
    // Each placeholder, whatever its length or precision flags, takes the next value as given. %%
    // gives a literal percent, a placeholder with no value left gives nothing, and values without
    // placeholders are dropped.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"Group: %s", {QStringLiteral("North")}, "Group: North"},
        {"Families: %d", {QStringLiteral("7")}, "Families: 7"},
        {"%s %s %d", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("3")}, "a b 3"},
        {"Unsupported registry type (%lu).  Contact author!",
         {QStringLiteral("2")},
         "Unsupported registry type (2).  Contact author!"},
        {"%0.2f MB and 100%%", {QStringLiteral("1.50")}, "1.50 MB and 100%"},
        {"no value: %s.", {}, "no value: ."},
        {"plain", {QStringLiteral("x")}, "plain"},
    };
    for (const auto& [pattern, values, expected] : cases)
        EXPECT_EQ(PrintfFormat(QString::fromUtf8(pattern), values), QString::fromUtf8(expected)) << pattern;
}
