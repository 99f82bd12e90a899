/*
 * Checks the name rules: TidyName strips blanks around a name, IsSameName compares names ignoring
 * case and surrounding blanks, and FindSameName and SortedNameList::find give positions under
 * those same rules.
 */
#include "core/SortedNameList.h"

#include <gtest/gtest.h>

TEST(NameRules, ANameIsKeptWithoutItsSurroundingBlanks)
{
    // Inner runs of blanks are kept as typed; a string of blanks alone becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Robert Hughes", "Robert Hughes"},    {"  Robert Hughes \t", "Robert Hughes"},
        {"Anne  Marie", "Anne  Marie"},        {" \t\n ", ""},
        {"\xC2\xA0Zo\xC3\xAB\xC2\xA0", "Zoë"}, {"", ""},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(TidyName(QString::fromUtf8(typed)), QString::fromUtf8(kept)) << typed;
}

TEST(NameRules, TheSameNameIgnoresCaseAndSurroundingBlanksOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Inner blanks still count, so "Robert  Hughes" differs from "Robert Hughes", while an empty
    // name matches one made only of blanks.
    const Case cases[] = {
        {"Robert Hughes", "robert hughes", true},
        {"Robert Hughes", "  ROBERT HUGHES ", true},
        {"Robert Hughes", "Robert Hughes", true},
        {"J\xC3\xBCrgen", "J\xC3\x9CRGEN", true},
        {"Robert Hughes", "Robert  Hughes", false},
        {"Robert Hughes", "Robert Hughe", false},
        {"Anne", "Ann", false},
        {"", "   ", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSameName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
        // Each pair is also checked with its arguments swapped, so the comparison must give the
        // same answer both ways.
        EXPECT_EQ(IsSameName(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), c.same) << c.b << " / " << c.a;
    }
}

TEST(NameRules, FindingTheSameNameGivesTheFirstPosition)
{
    const QStringList names{QStringLiteral("Adams"), QStringLiteral("Robert Hughes"), QStringLiteral("robert hughes")};
    // Two entries match here; the lower index, 1, is returned.
    EXPECT_EQ(FindSameName(names, QStringLiteral(" ROBERT hughes")), 1);
    EXPECT_EQ(FindSameName(names, QStringLiteral("adams ")), 0);
    // A partial name or an empty list gives -1.
    EXPECT_EQ(FindSameName(names, QStringLiteral("Hughes")), -1);
    EXPECT_EQ(FindSameName({}, QStringLiteral("Adams")), -1);

    SortedNameList list;
    list.insert(QStringLiteral("Smith"));
    list.insert(QStringLiteral("adams"));
    // Smith is found at position 1, so "adams" sorts before it even though its initial is
    // lowercase.
    EXPECT_EQ(list.find(QStringLiteral("  SMITH ")), 1);
}
