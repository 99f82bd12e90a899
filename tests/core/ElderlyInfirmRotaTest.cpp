/*
 * Tests that the elderly-and-infirm rota reads its elder and publisher lists, starting publisher,
 * count indexes and stylesheet from a profile and writes them back. The fixture's m_profile is the
 * shared store. Helpers write raw entries into it, and loaded() builds a fresh rota from it each
 * time, so a test can save through one rota and check the result through a new one. A list lives
 * in a section as a count entry plus one name per numbered key, and several tests write that
 * layout directly to set up counts the rota itself would not produce.
 */
#include "ProfileFixture.h"

#include "core/ElderlyInfirmProfileKeys.h"
#include "core/ElderlyInfirmRota.h"
#include "core/ListChoice.h"

#include <climits>

using namespace ElderlyInfirmKeys;

namespace {

class ElderlyInfirmRotaTest : public ProfileFixture {
protected:
    // Writes the count first and then each name under its numbered key, the same layout the rota
    // saves, so a test can plant a list, or overwrite the count afterwards, without going through
    // the rota.
    void storeList(const QString& section, const QString& countEntry, const QString& stem, const QStringList& names)
    {
        m_profile.WriteProfileInt(section, countEntry, static_cast<int>(names.size()));
        for (int i = 0; i < names.size(); ++i)
            m_profile.WriteProfileString(section, numberedName(stem, i), names[i]);
    }
    void storePublishers(const QStringList& names)
    {
        storeList(PublisherSection, PublisherCount, PublisherStem, names);
    }
    // The fallback of -99 is not a value the rota stores, so a test can tell "no entry written"
    // apart from -1, which means no starting publisher.
    int storedStartPublisher() const { return m_profile.GetProfileInt(SettingsSection, StartPublisher, -99); }
    ElderlyInfirmRota loaded() const
    {
        // The styles are set before loading because loading matches the stored stylesheet against
        // them; a rota loaded without any, as in the style test, has no style to choose.
        ElderlyInfirmRota rota;
        rota.setAvailableStyles({QStringLiteral("ElderlyInfirm-Schedule-v1"), QStringLiteral("ElderlyInfirm-Large")});
        rota.LoadElderlyInfirmRota(m_profile);
        return rota;
    }
};

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

} // namespace

TEST_F(ElderlyInfirmRotaTest, AFreshProfileLoadsTheDefaults)
{
    // An empty profile gives empty lists, no starting publisher, the first available style and
    // count indexes 1 and 11, which the schedule request turns into two publishers a month and
    // twelve months.
    const ElderlyInfirmRota rota = loaded();
    EXPECT_TRUE(rota.elders().isEmpty());
    EXPECT_TRUE(rota.publishers().isEmpty());
    EXPECT_EQ(rota.startPublisher(), -1);
    EXPECT_EQ(rota.pubPerMonthIndex(), 1);
    EXPECT_EQ(rota.numMonthsIndex(), 11);
    EXPECT_EQ(rota.stylesheet(), QStringLiteral("ElderlyInfirm-Schedule-v1"));
}

TEST_F(ElderlyInfirmRotaTest, ListsLoadInSortedOrderAndMissingEntriesAsTheirOwnNames)
{
    storeList(ElderSection, ElderCount, ElderStem, names({"Smith", "adams", "Jones"}));
    // The count is raised to 4 after three names, so key index 3 has no entry and loads as its own
    // key name, Elder3; the sort ignores case, giving adams, Elder3, Jones, Smith.
    m_profile.WriteProfileInt(ElderSection, ElderCount, 4);
    const ElderlyInfirmRota rota = loaded();
    EXPECT_EQ(rota.elders(), names({"adams", "Elder3", "Jones", "Smith"}));
}

TEST_F(ElderlyInfirmRotaTest, TheStartingPublisherFollowsItsName)
{
    storePublishers(names({"Brown", "Clark", "Evans"}));
    // Index 1 is Clark in the sorted list Brown, Clark, Evans.
    m_profile.WriteProfileInt(SettingsSection, StartPublisher, 1);
    ElderlyInfirmRota rota = loaded();
    ASSERT_EQ(rota.startPublisher(), 1);

    // Adams sorts first and pushes Clark from 1 to 2; the saved index follows the name, so the
    // profile must now hold 2 rather than the stale 1.
    rota.addPublisher(QStringLiteral("Adams"));
    rota.SavePublisherChange(m_profile);
    EXPECT_EQ(rota.startingPublisherChoices().at(rota.startPublisher()), QStringLiteral("Clark"));
    EXPECT_EQ(storedStartPublisher(), 2);
    EXPECT_EQ(loaded().publishers(), names({"Adams", "Brown", "Clark", "Evans"}));

    // Renaming the chosen one falls back to the first publisher.
    EXPECT_EQ(rota.renamePublisher(2, QStringLiteral("Clarke")), 2);
    rota.SavePublisherChange(m_profile);
    EXPECT_EQ(storedStartPublisher(), 0);

    // Index 3 is Evans; removing the chosen publisher also falls back to the first one, index 0.
    rota.setStartPublisher(3);
    rota.removePublisher(3);
    rota.SavePublisherChange(m_profile);
    EXPECT_EQ(storedStartPublisher(), 0);

    // Once the list is empty there is no first publisher to fall back to, so -1 is stored.
    while (!rota.publishers().isEmpty())
        rota.removePublisher(0);
    rota.SavePublisherChange(m_profile);
    EXPECT_EQ(storedStartPublisher(), -1);
}

TEST_F(ElderlyInfirmRotaTest, AStoredStartingPublisherOutOfRangeChoosesNone)
{
    storePublishers(names({"Brown", "Clark", "Evans"}));
    // Seven is past the last index, 2, so the loaded rota chooses none rather than clamping.
    m_profile.WriteProfileInt(SettingsSection, StartPublisher, 7);
    EXPECT_EQ(loaded().startPublisher(), -1);
}

TEST_F(ElderlyInfirmRotaTest, AddRenameAndRemoveKeepTheListSorted)
{
    ElderlyInfirmRota rota = loaded();
    // addElder returns the sorted position of the new name: duplicates are allowed and go after
    // the equal entry (the second Smith lands at 2), and an empty name sorts to 0.
    EXPECT_EQ(rota.addElder(QStringLiteral("Smith")), 0);
    EXPECT_EQ(rota.addElder(QStringLiteral("adams")), 0);
    EXPECT_EQ(rota.addElder(QStringLiteral("Smith")), 2);
    EXPECT_EQ(rota.addElder(QString()), 0);
    EXPECT_EQ(rota.elders(), names({"", "adams", "Smith", "Smith"}));

    // Same text, or a name the list holds ignoring case, changes nothing.
    EXPECT_EQ(rota.renameElder(1, QStringLiteral("adams")), -1);
    EXPECT_EQ(rota.renameElder(2, QStringLiteral("smith")), -1);
    EXPECT_EQ(rota.renameElder(1, QStringLiteral("ADAMS")), -1);
    // A real rename returns the entry's new sorted position: Young moves from 1 to the end, 3,
    // once adams has left.
    EXPECT_EQ(rota.renameElder(1, QStringLiteral("Young")), 3);
    EXPECT_EQ(rota.elders(), names({"", "Smith", "Smith", "Young"}));

    // removeElder returns the index to select next: the same index if it still exists, else the
    // new last one, and -1 once the list is empty. Removing 3 from four entries leaves three, so
    // 2; removing from an empty list also gives -1.
    EXPECT_EQ(rota.removeElder(3), 2);
    EXPECT_EQ(rota.removeElder(0), 0);
    EXPECT_EQ(rota.removeElder(0), 0);
    EXPECT_EQ(rota.removeElder(0), -1);
    EXPECT_EQ(rota.removeElder(0), -1);
}

TEST_F(ElderlyInfirmRotaTest, NamesAreKeptWithoutSurroundingBlanksAndRenamesJudgeTheSameNameSo)
{
    ElderlyInfirmRota rota = loaded();
    // Added names are trimmed of blanks and tabs before they are sorted and stored.
    EXPECT_EQ(rota.addElder(QStringLiteral("  Robert Hughes \t")), 0);
    EXPECT_EQ(rota.addPublisher(QStringLiteral(" Evans ")), 0);
    EXPECT_EQ(rota.addElder(QStringLiteral("Adams")), 0);
    EXPECT_EQ(rota.elders(), names({"Adams", "Robert Hughes"}));
    EXPECT_EQ(rota.publishers(), names({"Evans"}));
    EXPECT_EQ(rota.startingPublisherChoices(), names({"Evans"}));

    // Renames compare the trimmed text ignoring case, so " robert HUGHES " clashes with the
    // existing Robert Hughes, and a name of only blanks is refused too.
    EXPECT_EQ(rota.renameElder(0, QStringLiteral(" robert HUGHES ")), -1);
    EXPECT_EQ(rota.renameElder(1, QStringLiteral("Robert Hughes  ")), -1);
    EXPECT_EQ(rota.renameElder(0, QStringLiteral("   ")), -1);
    // A real rename is trimmed as well; the single publisher stays at 0.
    EXPECT_EQ(rota.renamePublisher(0, QStringLiteral("  Evans Jr. ")), 0);
    EXPECT_EQ(rota.elders(), names({"Adams", "Robert Hughes"}));
    EXPECT_EQ(rota.publishers(), names({"Evans Jr."}));
}

TEST_F(ElderlyInfirmRotaTest, AShrunkListKeepsItsOldEntriesButLoadsOnlyTheCount)
{
    ElderlyInfirmRota rota = loaded();
    for (const char* name : {"A", "B", "C", "D", "E"})
        rota.addElder(QString::fromUtf8(name));
    // The second argument asks for the elder list and the third, left false, skips the publishers,
    // as the saving test below shows.
    rota.SaveElderlyInfirmRota(m_profile, true, false);
    rota.removeElder(4);
    rota.removeElder(3);
    // After D and E are removed, the save writes a count of 3 but does not clear the keys for
    // indexes 3 and 4.
    rota.SaveElderlyInfirmRota(m_profile, true, false);

    EXPECT_EQ(m_profile.GetProfileInt(ElderSection, ElderCount, 0), 3);
    EXPECT_EQ(m_profile.GetProfileString(ElderSection, QStringLiteral("Elder3"), QString()), QStringLiteral("D"));
    EXPECT_EQ(m_profile.GetProfileString(ElderSection, QStringLiteral("Elder4"), QString()), QStringLiteral("E"));
    // Loading reads only as many keys as the count says, so the stale D and E stay hidden.
    EXPECT_EQ(loaded().elders(), names({"A", "B", "C"}));
}

TEST_F(ElderlyInfirmRotaTest, SavingWritesOnlyTheListsAskedForAndAlwaysTheStyle)
{
    ElderlyInfirmRota rota = loaded();
    rota.addElder(QStringLiteral("Elder A"));
    rota.addPublisher(QStringLiteral("Publisher P"));
    rota.chooseStyle(1);
    // With both list flags false only the stylesheet is written; the count entries stay absent and
    // read back as the fallback -1.
    rota.SaveElderlyInfirmRota(m_profile, false, false);
    EXPECT_EQ(m_profile.GetProfileInt(ElderSection, ElderCount, -1), -1);
    EXPECT_EQ(m_profile.GetProfileInt(PublisherSection, PublisherCount, -1), -1);
    EXPECT_EQ(m_profile.GetProfileString(SettingsSection, Stylesheet, QString()),
              QStringLiteral("ElderlyInfirm-Large"));

    // Setting the first flag writes the elder count but still not the publishers.
    rota.SaveElderlyInfirmRota(m_profile, true, false);
    EXPECT_EQ(m_profile.GetProfileInt(ElderSection, ElderCount, -1), 1);
    EXPECT_EQ(m_profile.GetProfileInt(PublisherSection, PublisherCount, -1), -1);
}

TEST_F(ElderlyInfirmRotaTest, TheStoredStyleIsMatchedIgnoringCaseElseTheFirstIsChosen)
{
    // Each case is a stored stylesheet name and the available style the rota should choose for it:
    // a case-only difference still matches, while an unknown or empty name falls back to the
    // first.
    const std::pair<const char*, const char*> cases[] = {
        {"elderlyinfirm-large", "ElderlyInfirm-Large"},
        {"Gone", "ElderlyInfirm-Schedule-v1"},
        {"", "ElderlyInfirm-Schedule-v1"},
    };
    for (const auto& [stored, chosen] : cases) {
        m_profile.WriteProfileString(SettingsSection, Stylesheet, QString::fromUtf8(stored));
        EXPECT_EQ(loaded().stylesheet(), QString::fromUtf8(chosen)) << stored;
    }
    // A rota whose available styles were never set has nothing to fall back to, so it reports
    // index -1 and an empty stylesheet.
    ElderlyInfirmRota none;
    none.LoadElderlyInfirmRota(m_profile);
    EXPECT_EQ(none.styleIndex(), -1);
    EXPECT_EQ(none.stylesheet(), QString());
}

TEST_F(ElderlyInfirmRotaTest, CountIndexesLoadUnchangedAndAreStored)
{
    // Values 3 and 5 are stored as indexes and come back without any bounding or conversion.
    m_profile.WriteProfileInt(SettingsSection, PubPerMonth, 3);
    m_profile.WriteProfileInt(SettingsSection, NumMonths, 5);
    ElderlyInfirmRota rota = loaded();
    EXPECT_EQ(rota.pubPerMonthIndex(), 3);
    EXPECT_EQ(rota.numMonthsIndex(), 5);
    rota.setPubPerMonthIndex(0);
    rota.setNumMonthsIndex(11);
    rota.SavePubPerMonth(m_profile);
    rota.SaveNumMonths(m_profile);
    EXPECT_EQ(loaded().pubPerMonthIndex(), 0);
    EXPECT_EQ(loaded().numMonthsIndex(), 11);
}

TEST_F(ElderlyInfirmRotaTest, HugeStoredCountsLoadAtMostTheLimitWithPlaceholders)
{
    // One real name with a count of INT_MAX: loading stops at MaxListEntries entries and fills
    // each key without a name with its placeholder, up to the last one, Elder at MaxListEntries -
    // 1.
    storeList(ElderSection, ElderCount, ElderStem, names({"Smith"}));
    m_profile.WriteProfileInt(ElderSection, ElderCount, INT_MAX);
    // The publisher count has no names at all, so that list is made only of placeholders, again
    // cut to the limit.
    m_profile.WriteProfileInt(PublisherSection, PublisherCount, 500000);
    const ElderlyInfirmRota rota = loaded();
    ASSERT_EQ(rota.elders().size(), MaxListEntries);
    EXPECT_TRUE(rota.elders().contains(QStringLiteral("Smith")));
    EXPECT_TRUE(rota.elders().contains(QStringLiteral("Elder%1").arg(MaxListEntries - 1)));
    EXPECT_EQ(rota.publishers().size(), MaxListEntries);
}
