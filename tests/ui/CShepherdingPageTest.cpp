/*
 * Drives the shepherding page through its widgets as a user would. The fixture writes groups to
 * the profile through a ShepherdingRota and opens the page with a fixed clock. Tests then select
 * tree items, press command buttons found by object name, and answer dialogs and prompts queued
 * before the action. The tree has one root whose children are groups; each group's third child
 * holds its families, which the helpers reach as family(g, f). Assertions read back tree texts,
 * tick icons, enabled commands, stored profile values, the schedule request, accessibility data
 * and rendered pixels.
 */
#include "AccessibleTree.h"
#include "UiFixture.h"

#include "core/ShepherdingRota.h"
#include "ui/CGroupDlg.h"
#include "ui/CMoveFamilyDlg.h"
#include "ui/CShepherdingPage.h"
#include "ui/Icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// Button object names in the order enabledCommands reports them, so every expected list must
// follow this order.
const char* const kCommands[] = {"addGroup",   "editGroup", "deleteGroup", "moveFamily",
                                 "needsVisit", "moveToTop", "moveUp",      "moveDown"};

QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

bool showsImage(const QTreeWidgetItem* item, Icons::TreeImage image)
{
    // QIcon has no equality operator, so both icons are rendered at 16 by 16 and the images
    // compared.
    return item->icon(0).pixmap(16, 16).toImage() == Icons::treeImage(image).pixmap(16, 16).toImage();
}

class CShepherdingPageTest : public UiFixture {
protected:
    void storeGroup(const QString& name, const QString& overseer, bool isServant, const QStringList& families,
                    const QStringList& shepherds = {})
    {
        // Loads what is already stored and saves it all back, so successive calls add groups
        // instead of replacing them.
        ShepherdingRota rota;
        rota.LoadGroups(m_profile);
        // The assistant is always the group name plus " assistant"; the export check expects
        // exactly that text.
        FieldServiceGroup group{name, overseer, name + QStringLiteral(" assistant"), isServant, {}};
        for (int i = 0; i < families.size(); ++i)
            group.families.push_back(FamilyEntry{families[i], shepherds.value(i), true});
        rota.addGroup(group);
        rota.SaveGroups(m_profile);
    }
    void openPage()
    {
        // The clock is fixed so the page's default start month is predictable; the first test
        // expects November.
        m_page = std::make_unique<CShepherdingPage>(m_profile, [] { return QDate(2025, 11, 2); });
        m_page->resize(900, 500);
        m_page->show();
    }
    QTreeWidgetItem* root() const { return m_page->tree()->topLevelItem(0); }
    QTreeWidgetItem* group(int i) const { return root()->child(i); }
    // Child 2 is the families node, after the overseer or servant line and the assistant line.
    QTreeWidgetItem* families(int g) const { return group(g)->child(2); }
    QTreeWidgetItem* family(int g, int f) const { return families(g)->child(f); }
    QPushButton* button(const char* name) const { return m_page->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QStringList enabledCommands() const
    {
        QStringList enabled;
        for (const char* name : kCommands) {
            if (button(name)->isEnabled())
                enabled.append(QString::fromUtf8(name));
        }
        return enabled;
    }
    void select(QTreeWidgetItem* item) { m_page->tree()->setCurrentItem(item); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Fills the group dialog's details (those given) and confirms it.
    void fillGroupDialog(const QString& name, const QString& overseer = QString(), bool servant = false)
    {
        // Must be queued before the click that opens the modal dialog, because that click returns
        // only after the dialog closes. Only the name field is replaced by select-all and typing;
        // overseer text is appended to whatever the field already holds.
        whenShown<CGroupDlg>([name, overseer, servant](CGroupDlg* dialog) {
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("groupName"));
            nameEdit->selectAll();
            QTest::keyClicks(nameEdit, name);
            if (!overseer.isEmpty())
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("overseer")), overseer);
            dialog->findChild<QCheckBox*>(QStringLiteral("isServant"))->setChecked(servant);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }

    // The page shown and active, so that keys reach the focused control.
    void openActivePage()
    {
        openPage();
        m_page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    }
    // Keys go where the user's would: to the widget with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    QAccessible::State accessibleState(QTreeWidgetItem* item) const
    {
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(m_page->tree());
        // The row comes from counting visible rows, so the item's parents must be expanded first.
        QAccessibleInterface* cell = tree->tableInterface()->cellAt(accessibleRow(item), 0);
        EXPECT_NE(cell, nullptr);
        // Comparing the cell's name with the item's text catches a row count that landed on
        // another item.
        EXPECT_EQ(cell ? cell->text(QAccessible::Name) : QString(), item->text(0));
        return cell ? cell->state() : QAccessible::State();
    }
    // An accessible tree counts the rows shown, from the top.
    int accessibleRow(QTreeWidgetItem* item) const
    {
        int row = 0;
        // itemAbove walks only rows currently shown, so collapsed branches add nothing and the
        // root is row 0.
        for (QTreeWidgetItem* above = m_page->tree()->itemAbove(item); above; above = m_page->tree()->itemAbove(above))
            ++row;
        return row;
    }

    std::unique_ptr<CShepherdingPage> m_page;
};

} // namespace

TEST_F(CShepherdingPageTest, ANewProfileShowsOnlyTheExpandedRoot)
{
    openPage();
    ASSERT_EQ(m_page->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(root()->text(0), QStringLiteral("Field Service Groups"));
    EXPECT_TRUE(showsImage(root(), Icons::House));
    EXPECT_EQ(root()->childCount(), 0);
    EXPECT_TRUE(root()->isExpanded());
    // With no groups, Add Group is the only command that can act.
    EXPECT_EQ(enabledCommands(), QStringList{QStringLiteral("addGroup")});
    EXPECT_EQ(m_page->findChild<QComboBox*>(QStringLiteral("startMonth"))->currentText(), QStringLiteral("November"));
    // The default for families per month is 2.
    EXPECT_EQ(m_page->findChild<QComboBox*>(QStringLiteral("familiesPerMonth"))->currentText(), QStringLiteral("2"));
}

TEST_F(CShepherdingPageTest, AnAddedGroupGoesToItsSortedPlaceSelectedExpandedAndSaved)
{
    // Lower-case "a" is stored first so the sorted result shows that case is ignored: a, B, C.
    storeGroup(QStringLiteral("a"), QStringLiteral("Adams"), false, {});
    storeGroup(QStringLiteral("C"), QStringLiteral("Clark"), true, {QStringLiteral("F")});
    openPage();
    fillGroupDialog(QStringLiteral("B"), QStringLiteral("Brown"));
    click("addGroup");
    EXPECT_EQ(childTexts(root()),
              (QStringList{QStringLiteral("Group: a"), QStringLiteral("Group: B"), QStringLiteral("Group: C")}));
    EXPECT_EQ(m_page->tree()->currentItem(), group(1));
    EXPECT_TRUE(group(1)->isExpanded());
    EXPECT_TRUE(families(1)->isExpanded());
    // The assistant stays empty because the queued dialog left that field blank.
    EXPECT_EQ(childTexts(group(1)), (QStringList{QStringLiteral("Overseer: Brown"), QStringLiteral("Assistant: "),
                                                 QStringLiteral("Families: 0")}));
    // A servant group's first line reads Servant instead of Overseer.
    EXPECT_EQ(childTexts(group(2)).front(), QStringLiteral("Servant: Clark"));
    EXPECT_EQ(storedInt(QString(), QStringLiteral("NumGroups")), 3);
}

TEST_F(CShepherdingPageTest, ButtonsFollowTheSelectedItem)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false,
               {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    storeGroup(QStringLiteral("H"), QStringLiteral("P"), false, {QStringLiteral("Only")});
    openPage();
    const auto commands = [](std::initializer_list<const char*> names) {
        QStringList list;
        for (const char* n : names)
            list.append(QString::fromUtf8(n));
        return list;
    };
    select(group(0));
    EXPECT_EQ(enabledCommands(), commands({"addGroup", "editGroup", "deleteGroup"}));
    // The overseer, assistant and families lines of a group enable nothing but Add Group.
    for (int child = 0; child < 3; ++child) {
        select(group(0)->child(child));
        EXPECT_EQ(enabledCommands(), commands({"addGroup"})) << child;
    }
    // A family's group can be edited from the family.
    select(family(0, 0));
    // First of three families: no Move Up. The middle one below gets both moves, the last no Move
    // Down, and a group's only family neither.
    EXPECT_EQ(enabledCommands(),
              commands({"addGroup", "editGroup", "moveFamily", "needsVisit", "moveToTop", "moveDown"}));
    select(family(0, 1));
    EXPECT_EQ(enabledCommands(),
              commands({"addGroup", "editGroup", "moveFamily", "needsVisit", "moveToTop", "moveUp", "moveDown"}));
    select(family(0, 2));
    EXPECT_EQ(enabledCommands(),
              commands({"addGroup", "editGroup", "moveFamily", "needsVisit", "moveToTop", "moveUp"}));
    select(family(1, 0));
    EXPECT_EQ(enabledCommands(), commands({"addGroup", "editGroup", "moveFamily", "needsVisit", "moveToTop"}));

    // The root keeps the buttons as they were, and the commands then do nothing.
    select(root());
    EXPECT_EQ(enabledCommands(), commands({"addGroup", "editGroup", "moveFamily", "needsVisit", "moveToTop"}));
    click("needsVisit");
    click("moveToTop");
    EXPECT_TRUE(m_prompts.shown.empty());
    // Still ticked: pressing Needs Visit with the root selected did not toggle the family selected
    // before.
    EXPECT_TRUE(showsImage(family(1, 0), Icons::Ticked));
}

TEST_F(CShepherdingPageTest, NeedsVisitTogglesAndIsNotStored)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false, {QStringLiteral("A")});
    openPage();
    select(family(0, 0));
    // The first press unticks it, since stored families start ticked.
    click("needsVisit");
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Unticked));
    EXPECT_FALSE(m_page->rota().group(QStringLiteral("G"))->families[0].needsVisit);
    // The untick reaches both the rota and the schedule request built from it.
    EXPECT_FALSE(m_page->scheduleRequest().groups[0].families[0].needsVisit);
    click("needsVisit");
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Ticked));
    // The third press leaves it unticked; the reopened page reads the profile, where the tick
    // never changed, so it shows ticked again.
    click("needsVisit");
    m_page.reset();
    openPage();
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Ticked));
}

// Every move is stored at once: closing right after reordering keeps the order.
TEST_F(CShepherdingPageTest, ReorderingMovesItemsAndStoresEachMove)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false,
               {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    openPage();
    const auto storedFamilies = [this] {
        QStringList names;
        for (int f = 0; f < 3; ++f)
            names.append(storedText(QStringLiteral("Group0"), QStringLiteral("Family%1").arg(f)));
        return names;
    };
    select(family(0, 2));
    // Move To Top asks first; the queued Yes answers that prompt.
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("moveToTop");
    EXPECT_EQ(childTexts(families(0)), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(m_prompts.shown.back().text,
              QStringLiteral("Are you sure you want to move this family to the top of the list?"));
    // The moved family stays selected at its new position.
    EXPECT_EQ(m_page->tree()->currentItem(), family(0, 0));
    EXPECT_EQ(storedFamilies(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    click("moveUp"); // already first: nothing moves
    // Move Down from the top swaps C with A, giving A, C, B.
    click("moveDown");
    EXPECT_EQ(childTexts(families(0)), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(m_page->tree()->currentItem()->text(0), QStringLiteral("C"));
    EXPECT_EQ(storedFamilies(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));

    // Editing the group keeps that order and the families' ticks.
    select(family(0, 0));
    // Unticks A before the group is edited with its name unchanged.
    click("needsVisit");
    select(group(0));
    fillGroupDialog(QStringLiteral("G"));
    click("editGroup");
    EXPECT_EQ(childTexts(families(0)), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    // Only A, the family unticked above, shows no tick after the edit.
    EXPECT_FALSE(showsImage(family(0, 0), Icons::Ticked));
    EXPECT_TRUE(showsImage(family(0, 1), Icons::Ticked));
    EXPECT_TRUE(showsImage(family(0, 2), Icons::Ticked));
    EXPECT_TRUE(families(0)->isExpanded());
    EXPECT_EQ(storedFamilies(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
}

TEST_F(CShepherdingPageTest, RenamingAGroupKeepsItsPlace)
{
    storeGroup(QStringLiteral("Alpha"), QStringLiteral("A"), false, {});
    storeGroup(QStringLiteral("Beta"), QStringLiteral("B"), false, {});
    openPage();
    select(group(0));
    // The name becomes Zulu, " Jr" is appended to the overseer A giving "A Jr", and the servant
    // box is checked.
    fillGroupDialog(QStringLiteral("Zulu"), QStringLiteral(" Jr"), true);
    click("editGroup");
    // The edited group stays first, though Zulu sorts after Beta: adding sorts, editing does not.
    EXPECT_EQ(childTexts(root()), (QStringList{QStringLiteral("Group: Zulu"), QStringLiteral("Group: Beta")}));
    EXPECT_EQ(group(0)->child(0)->text(0), QStringLiteral("Servant: A Jr"));
    EXPECT_EQ(m_page->scheduleRequest().groups[0].name, QStringLiteral("Zulu"));
    EXPECT_EQ(storedInt(QString(), QStringLiteral("NumGroups")), 2);
    // The profile holds Zulu in Group1 while the tree shows it first, so stored order and tree
    // order can differ.
    EXPECT_EQ(storedText(QStringLiteral("Group1"), QStringLiteral("Group")), QStringLiteral("Zulu"));
}

TEST_F(CShepherdingPageTest, ADuplicateNameIsRefusedAndTheDialogStaysOpen)
{
    storeGroup(QStringLiteral("North"), QStringLiteral("A"), false, {});
    openPage();
    bool stayedOpen = false;
    whenShown<CGroupDlg>([&](CGroupDlg* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("groupName"));
        // Blanks around a name do not make it another group's.
        QTest::keyClicks(name, QStringLiteral("  North "));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Checked inside the handler while the dialog is still open: it stayed visible, with the
        // whole entry selected for correction.
        stayedOpen = dialog->isVisible() && name->selectedText() == QStringLiteral("  North ");
        // Rejecting closes the modal dialog so the click below can return.
        dialog->reject();
    });
    click("addGroup");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_TRUE(m_prompts.shown[0].text.contains(QStringLiteral("already a group named \"North\"")));
    EXPECT_EQ(root()->childCount(), 1);
}

TEST_F(CShepherdingPageTest, MovingAFamilyPutsItLastInTheTargetAndSaves)
{
    storeGroup(QStringLiteral("S"), QStringLiteral("O1"), false, {QStringLiteral("A"), QStringLiteral("B")});
    storeGroup(QStringLiteral("T"), QStringLiteral("O2"), false, {QStringLiteral("C")});
    openPage();
    select(family(0, 1));
    click("needsVisit");
    QStringList offered;
    // The handler records every group offered, checks the family shown, and picks the first row
    // before confirming.
    whenShown<CMoveFamilyDlg>([&offered](CMoveFamilyDlg* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("groupList"));
        for (int i = 0; i < list->count(); ++i)
            offered.append(list->item(i)->text());
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("family"))->text(), QStringLiteral("B"));
        list->setCurrentRow(0);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    click("moveFamily");
    // A family's own group is left out of the groups offered.
    EXPECT_EQ(offered, QStringList{QStringLiteral("T")});
    EXPECT_EQ(childTexts(families(1)), (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
    // The moved family shows ticked again, though it was unticked in its old group.
    EXPECT_TRUE(showsImage(family(1, 1), Icons::Ticked));
    EXPECT_EQ(families(0)->text(0), QStringLiteral("Families: 1"));
    EXPECT_EQ(families(1)->text(0), QStringLiteral("Families: 2"));
    // The source group collapses while the target and its families node expand.
    EXPECT_FALSE(group(0)->isExpanded());
    EXPECT_TRUE(group(1)->isExpanded() && families(1)->isExpanded());
    // Group1 in the profile holds T, which now stores B as its second family.
    EXPECT_EQ(storedInt(QStringLiteral("Group1"), QStringLiteral("NumFamily")), 2);
    EXPECT_EQ(storedText(QStringLiteral("Group1"), QStringLiteral("Family1")), QStringLiteral("B"));
    EXPECT_EQ(storedInt(QStringLiteral("Group0"), QStringLiteral("NumFamily")), 1);
}

TEST_F(CShepherdingPageTest, WithOneGroupTheMoveListIsEmptyAndOkMovesNothing)
{
    storeGroup(QStringLiteral("Only"), QStringLiteral("O"), false, {QStringLiteral("A")});
    openPage();
    select(family(0, 0));
    whenShown<CMoveFamilyDlg>([](CMoveFamilyDlg* dialog) {
        EXPECT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("groupList"))->count(), 0);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    click("moveFamily");
    EXPECT_EQ(childTexts(families(0)), QStringList{QStringLiteral("A")});
}

TEST_F(CShepherdingPageTest, DeletingAGroupAsksFirst)
{
    storeGroup(QStringLiteral("A"), QStringLiteral("O"), false, {});
    storeGroup(QStringLiteral("B"), QStringLiteral("P"), false, {});
    openPage();
    select(group(0));
    // Answers are used in order: No for the first press, Yes for the second.
    m_prompts.answers = {Prompts::Answer::No, Prompts::Answer::Yes};
    click("deleteGroup");
    EXPECT_EQ(root()->childCount(), 2);
    click("deleteGroup");
    EXPECT_EQ(childTexts(root()), QStringList{QStringLiteral("Group: B")});
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Delete the group A?"));
    // The prompt offers Yes and No with No as the default.
    EXPECT_EQ(m_prompts.shown[0].buttons, Prompts::Buttons::YesNoDefaultNo);
    EXPECT_EQ(storedInt(QString(), QStringLiteral("NumGroups")), 1);
}

TEST_F(CShepherdingPageTest, ReportSettingsAreStoredAndTheRequestFollowsTheTree)
{
    // Adds a second template beside Shepherd-Schedule-v1, which the fixture places in the data
    // directory, so the style list holds two.
    writeFile(QStringLiteral("data/Marshfield/Shepherd-Schedule-Big.xsl"), "<xsl/>");
    storeGroup(QStringLiteral("b"), QStringLiteral("O"), false, {QStringLiteral("F")});
    storeGroup(QStringLiteral("A"), QStringLiteral("P"), false, {});
    openPage();
    auto* perMonth = m_page->findChild<QComboBox*>(QStringLiteral("familiesPerMonth"));
    auto* style = m_page->findChild<QComboBox*>(QStringLiteral("style"));
    EXPECT_EQ(style->count(), 2);
    // Index 4 is stored as 4, while the request below carries 5, one more than the index.
    perMonth->setCurrentIndex(4);
    style->setCurrentIndex(style->findText(QStringLiteral("Shepherd-Schedule-v1")));
    EXPECT_EQ(storedInt(QString(), QStringLiteral("FamiliesPerMonth")), 4);
    EXPECT_EQ(storedText(QStringLiteral("ShepherdSettings"), QStringLiteral("Stylesheet")),
              QStringLiteral("Shepherd-Schedule-v1"));
    // The stylesheet is stored by name without extension; the file name adds .xsl.
    EXPECT_EQ(m_page->GetStylesheetFileName(), QStringLiteral("Shepherd-Schedule-v1.xsl"));

    const ShepherdingScheduleRequest request = m_page->scheduleRequest();
    ASSERT_EQ(request.groups.size(), 2u);
    // The request orders groups ignoring case, so A comes before b although b was stored first.
    EXPECT_EQ(request.groups[0].name, QStringLiteral("A"));
    EXPECT_EQ(request.familiesPerMonth, 5);
    EXPECT_EQ(request.startMonth, 10);
    EXPECT_EQ(request.monthNames.size(), 12);
}

TEST_F(CShepherdingPageTest, WithoutTemplatesTheStyleListIsEmpty)
{
    // Removing the one template the fixture provides leaves the style list empty.
    QFile::remove(dataHome() + QStringLiteral("/Marshfield/Shepherd-Schedule-v1.xsl"));
    openPage();
    EXPECT_EQ(m_page->findChild<QComboBox*>(QStringLiteral("style"))->count(), 0);
}

TEST_F(CShepherdingPageTest, KeyboardOnlyMovingAndFocusBackOnTheCommandButton)
{
    storeGroup(QStringLiteral("S"), QStringLiteral("O1"), false, {QStringLiteral("A")});
    storeGroup(QStringLiteral("T"), QStringLiteral("O2"), false, {});
    openPage();
    m_page->activateWindow();
    select(family(0, 0));

    // Enter in Move Family moves the family to the group under the keyboard cursor.
    whenShown<CMoveFamilyDlg>([](CMoveFamilyDlg* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("groupList"));
        // The first group offered is already current and selected, so Return alone picks it.
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->selectedItems().size(), 1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    button("moveFamily")->setFocus();
    // Space on the focused button presses it and opens the modal dialog that the queued handler
    // answers.
    QTest::keyClick(button("moveFamily"), Qt::Key_Space);
    EXPECT_EQ(childTexts(families(1)), QStringList{QStringLiteral("A")});
    EXPECT_EQ(storedInt(QStringLiteral("Group1"), QStringLiteral("NumFamily")), 1);

    // Closing the group dialog gives the focus back to the button that opened it.
    fillGroupDialog(QStringLiteral("U"));
    button("addGroup")->setFocus();
    QTest::keyClick(button("addGroup"), Qt::Key_Space);
    EXPECT_EQ(root()->childCount(), 3);
    // After the dialog is accepted, the focus is back on the button that opened it.
    EXPECT_EQ(m_page->focusWidget(), button("addGroup"));

    select(group(0));
    // The edit dialog is cancelled this time; the focus still returns to its button.
    whenShown<CGroupDlg>([](CGroupDlg* dialog) { dialog->reject(); });
    button("editGroup")->setFocus();
    QTest::keyClick(button("editGroup"), Qt::Key_Space);
    EXPECT_EQ(m_page->focusWidget(), button("editGroup"));
}

TEST_F(CShepherdingPageTest, ImportNamesMakesGroupsAndAddsFamiliesKeepingTheTicks)
{
    storeGroup(QStringLiteral("Northfield"), QStringLiteral("Webb"), false, {QStringLiteral("Abel")});
    openPage();
    select(family(0, 0));
    click("needsVisit");
    // The importer reads this path from saveNames. The file has a header row, a new group with
    // overseer and assistant, a new family for Northfield, and "abel", which matches Abel ignoring
    // case and is skipped.
    m_prompts.saveNames = {writeFile(QStringLiteral("groups.csv"), "Group,Family,Overseer,Assistant\n"
                                                                   "Westbrook,Ng,Ames,Chu\n"
                                                                   "Northfield,Brown\n"
                                                                   "Northfield,abel\n")};
    // Ok answers the summary prompt, which counts one new group, two families to add and one
    // skipped.
    m_prompts.answers = {Prompts::Answer::Ok};
    m_page->importNames();
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("New field service groups: 1\nFamilies to add: 2\n"
                                                      "Already in their group, skipped: 1"));
    EXPECT_EQ(childTexts(root()),
              (QStringList{QStringLiteral("Group: Northfield"), QStringLiteral("Group: Westbrook")}));
    EXPECT_EQ(childTexts(families(0)), (QStringList{QStringLiteral("Abel"), QStringLiteral("Brown")}));
    EXPECT_EQ(childTexts(group(0)).back(), QStringLiteral("Families: 2"));
    EXPECT_EQ(childTexts(group(1)), (QStringList{QStringLiteral("Overseer: Ames"), QStringLiteral("Assistant: Chu"),
                                                 QStringLiteral("Families: 1")}));
    // Abel keeps the untick made earlier in this run; Brown, newly added, is ticked.
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Unticked));
    EXPECT_TRUE(showsImage(family(0, 1), Icons::Ticked));
    EXPECT_EQ(storedInt(QString(), QStringLiteral("NumGroups")), 2);
    EXPECT_EQ(storedText(QStringLiteral("Group0"), QStringLiteral("Family1")), QStringLiteral("Brown"));

    const QString out = path(QStringLiteral("out.csv"));
    // Export takes its target path from the same list the import used.
    m_prompts.saveNames = {out};
    m_page->exportNames();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Rows end in CRLF after the header, groups in tree order, and each family row repeats its
    // group's overseer and assistant, the latter made by storeGroup.
    EXPECT_EQ(written.readAll(),
              QByteArray("Group,Family,Overseer,Assistant\r\nNorthfield,Abel,Webb,Northfield assistant\r\n"
                         "Northfield,Brown,Webb,Northfield assistant\r\nWestbrook,Ng,Ames,Chu\r\n"));
}

TEST_F(CShepherdingPageTest, EveryControlHasAnAccessibleNameAndTheTreeItsLabels)
{
    storeGroup(QStringLiteral("North"), QStringLiteral("O"), false, {QStringLiteral("A")});
    openPage();
    // An empty list means no control lacks an accessible name.
    EXPECT_EQ(AccessibleTree::namelessControls(m_page.get()), QStringList());
    EXPECT_EQ(AccessibleTree::text(m_page->tree()), QStringLiteral("Field service groups"));
    // A tree reports no label of its own; its heading says whom it labels.
    QAccessibleInterface* heading =
        QAccessible::queryAccessibleInterface(m_page->findChild<QGroupBox*>(QStringLiteral("groupsBox")));
    EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Field Service Groups ..."));
    bool labelsTheTree = false;
    // The check passes if any Labelled relation of the heading points at the tree.
    for (const auto& [labelled, relation] : heading->relations(QAccessible::Labelled))
        labelsTheTree = labelsTheTree || labelled->object() == m_page->tree();
    EXPECT_TRUE(labelsTheTree);
    // On Linux a drop-down list is named by its current item and labelled by its label.
    EXPECT_TRUE(AccessibleTree::labels(m_page->findChild<QComboBox*>(QStringLiteral("familiesPerMonth")))
                    .contains(QStringLiteral("Families per month:")));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(m_page->tree());
    ASSERT_NE(tree->tableInterface(), nullptr);
    // The column description carries the same text as the tree's accessible name.
    EXPECT_EQ(tree->tableInterface()->columnDescription(0), QStringLiteral("Field service groups"));
}

TEST_F(CShepherdingPageTest, FamilyTicksAreCheckedOrUncheckedForAssistiveTechnology)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false, {QStringLiteral("A"), QStringLiteral("B")});
    openPage();
    // Expanded so the family rows are visible and accessibleRow can count them.
    group(0)->setExpanded(true);
    families(0)->setExpanded(true);
    select(family(0, 1));
    // Unticks B so that the two families cover checked and unchecked.
    click("needsVisit");
    struct Case {
        QTreeWidgetItem* item;
        bool checkable, checked;
    };
    // A group row is not checkable at all, unlike its families.
    const Case cases[] = {{family(0, 0), true, true}, {family(0, 1), true, false}, {group(0), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text(0).toStdString());
        const QAccessible::State state = accessibleState(c.item);
        EXPECT_EQ(bool(state.checkable), c.checkable);
        EXPECT_EQ(bool(state.checked), c.checked);
    }
}

TEST_F(CShepherdingPageTest, TheKeyboardReachesTheTreeTicksFamiliesAndEditsGroups)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false, {QStringLiteral("A")});
    openActivePage();
    button("addGroup")->setFocus(Qt::TabFocusReason);
    m_page->findChild<QComboBox*>(QStringLiteral("startMonth"))->setFocus(Qt::TabFocusReason);
    // Alt+G is pressed while a drop-down list has the focus and must still move the focus to the
    // tree.
    press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_page->tree());

    group(0)->setExpanded(true);
    families(0)->setExpanded(true);
    select(family(0, 0));
    // Space on the focused tree toggles the selected family, and the rota follows the icon.
    press(Qt::Key_Space);
    EXPECT_FALSE(m_page->rota().group(QStringLiteral("G"))->families[0].needsVisit);
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Unticked));
    press(Qt::Key_Space);
    EXPECT_TRUE(m_page->rota().group(QStringLiteral("G"))->families[0].needsVisit);
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Ticked));

    // Enter on a group, or on one of its families, edits that group.
    for (QTreeWidgetItem* item : {group(0), family(0, 0)}) {
        // Without a window manager the closed dialog leaves no window active.
        m_page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
        select(item);
        QString edited;
        whenShown<CGroupDlg>([&edited](CGroupDlg* dialog) {
            edited = dialog->findChild<QLineEdit*>(QStringLiteral("groupName"))->text();
            dialog->reject();
        });
        // Return opens the group dialog; the handler records its name field and cancels.
        press(Qt::Key_Return);
        EXPECT_EQ(edited, QStringLiteral("G"));
        // Closing the dialog puts the focus back on the tree.
        EXPECT_EQ(m_page->focusWidget(), m_page->tree());
    }
}

TEST_F(CShepherdingPageTest, ControlTabSwitchesPagesAlsoFromADropDownList)
{
    QTabWidget sheet;
    // addTab reparents the page to the sheet, which then deletes it, so no unique_ptr holds it.
    auto* page = new CShepherdingPage(m_profile, [] { return QDate(2025, 11, 2); });
    sheet.addTab(new QWidget, QStringLiteral("Elderly"));
    sheet.addTab(page, QStringLiteral("Shepherding"));
    sheet.setCurrentIndex(1);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    for (const char* name : {"startMonth", "familiesPerMonth", "style"}) {
        SCOPED_TRACE(name);
        auto* combo = page->findChild<QComboBox*>(QString::fromUtf8(name));
        // Back to the page's tab, since the previous pass switched away from it.
        sheet.setCurrentIndex(1);
        combo->setFocus(Qt::TabFocusReason);
        const int before = combo->currentIndex();
        // Ctrl+Tab goes to the focused drop-down list and must switch tabs, not change the list's
        // item.
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.currentIndex(), 0);
        EXPECT_EQ(combo->currentIndex(), before);
    }
}

TEST_F(CShepherdingPageTest, AnEmptyTreeSaysWhatToAdd)
{
    openPage();
    const QString hint = QStringLiteral("Add a field service group with Add Group, then add its families.");
    EXPECT_EQ(AccessibleTree::text(m_page->tree(), QAccessible::Description), hint);
    // Grabbed while the hint is shown, for the pixel check at the end.
    const QImage withHint = m_page->tree()->viewport()->grab().toImage();

    fillGroupDialog(QStringLiteral("North"));
    click("addGroup");
    // Once a group exists, the description is empty.
    EXPECT_EQ(AccessibleTree::text(m_page->tree(), QAccessible::Description), QString());
    // Deleting asks first; the queued Yes confirms it.
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    select(group(0));
    click("deleteGroup");
    EXPECT_EQ(AccessibleTree::text(m_page->tree(), QAccessible::Description), hint);

    // The hint is drawn under the root, where the groups would be.
    const int below = m_page->tree()->visualItemRect(root()).bottom() + 1;
    const QRgb base = m_page->tree()->palette().color(QPalette::Base).rgb();
    int drawn = 0;
    // Counts pixels below the root row that differ from the background colour; more than 20 means
    // something was drawn there.
    for (int y = below; y < withHint.height(); ++y) {
        for (int x = 0; x < withHint.width(); ++x)
            drawn += withHint.pixel(x, y) != base;
    }
    EXPECT_GT(drawn, 20);
}

TEST_F(CShepherdingPageTest, TheFocusedTreeAndAnUnfocusedSelectionCanBeSeen)
{
    storeGroup(QStringLiteral("G"), QStringLiteral("O"), false, {QStringLiteral("A")});
    openActivePage();
    select(group(0));
    // Centres of the selected group row and the unselected root row, sampled from viewport grabs.
    const QPoint selected = m_page->tree()->visualItemRect(group(0)).center();
    const QPoint unselected = m_page->tree()->visualItemRect(root()).center();
    const auto pixel = [this](QPoint at) { return m_page->tree()->viewport()->grab().toImage().pixel(at); };

    m_page->tree()->setFocus(Qt::TabFocusReason);
    // The whole tree as drawn with the focus, compared after the focus moves to a button.
    const QImage focused = m_page->tree()->grab().toImage();
    const QRgb focusedSelection = pixel(selected);
    button("addGroup")->setFocus(Qt::TabFocusReason);
    EXPECT_NE(m_page->tree()->grab().toImage(), focused);
    const QRgb inactiveSelection = pixel(selected);
    // Without the focus, the selection is drawn differently from the focused selection and from an
    // unselected row.
    EXPECT_NE(inactiveSelection, focusedSelection);
    EXPECT_NE(inactiveSelection, pixel(unselected));
}

TEST_F(CShepherdingPageTest, TheMoveFamilyDialogNamesItsControls)
{
    storeGroup(QStringLiteral("S"), QStringLiteral("O1"), false, {QStringLiteral("A")});
    storeGroup(QStringLiteral("T"), QStringLiteral("O2"), false, {});
    openPage();
    select(family(0, 0));
    // Starts non-empty so the check fails if the handler never ran.
    QStringList nameless{QStringLiteral("not shown")};
    QString listName;
    whenShown<CMoveFamilyDlg>([&](CMoveFamilyDlg* dialog) {
        nameless = AccessibleTree::namelessControls(dialog);
        listName = AccessibleTree::text(dialog->findChild<QListWidget*>(QStringLiteral("groupList")));
        dialog->reject();
    });
    click("moveFamily");
    EXPECT_EQ(nameless, QStringList());
    EXPECT_EQ(listName, QStringLiteral("Field service group to move to"));
}

// Read again after another program changed the groups: its family is there, and the families
// the user unticked in this run stay unticked.
TEST_F(CShepherdingPageTest, ReadingTheGroupsAgainKeepsThisRunsTicks)
{
    storeGroup(QStringLiteral("North"), QStringLiteral("O"), false, {QStringLiteral("Abel"), QStringLiteral("Baker")});
    openPage();
    select(family(0, 1));
    click("needsVisit");
    // A single row without a header, adding Cole to North.
    const QString file = writeFile(QStringLiteral("groups.csv"), "North,Cole\n");
    QProcess cli;
    // Runs the program's own executable, whose path the build supplies, to import the file outside
    // this page; the wait allows up to 60000 ms.
    cli.start(QStringLiteral(MARSHFIELD_EXECUTABLE), {QStringLiteral("import"), QStringLiteral("shepherding"), file});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    // Reloading merges the stored groups with this run's ticks.
    m_page->reloadFromProfile();
    EXPECT_EQ(childTexts(families(0)),
              (QStringList{QStringLiteral("Abel"), QStringLiteral("Baker"), QStringLiteral("Cole")}));
    EXPECT_TRUE(showsImage(family(0, 0), Icons::Ticked));
    EXPECT_FALSE(showsImage(family(0, 1), Icons::Ticked));
    // Cole, new from the import, is ticked, while Baker keeps its untick.
    EXPECT_TRUE(showsImage(family(0, 2), Icons::Ticked));
    EXPECT_FALSE(m_page->rota().group(QStringLiteral("North"))->families[1].needsVisit);
}
