/*
 * Drives the group editing dialog through its widgets and checks both what it shows and what its
 * GroupEditor returns. SetUp builds a rota of five groups. Each test opens the dialog on one of
 * them with open() or openActive(), acts on child widgets found by object name, and then reads the
 * widgets, the fixture's prompt record or m_editor->result(). Text prompts are answered by a
 * handler registered with whenShown before the click that opens them. Message boxes are answered
 * from m_prompts.answers, queued beforehand. The editor must exist before the dialog, which is
 * built on a reference to it.
 */
#include "AccessibleTree.h"
#include "UiFixture.h"

#include "core/GroupEditor.h"
#include "ui/CEditTextDlg.h"
#include "ui/CGroupDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

// Builds a group whose families hold each given family with its shepherd, in the order given; an
// empty shepherd string means none. The vector order is the group's own order, which the result
// must keep however the dialog sorts its list.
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

// Collects the item texts in row order, so a whole list can be compared in one expectation; the
// QListWidget overload below does the same for lists.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

class CGroupDlgTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Adams and Davis lead as servants; Brown, Clark and Evans do not, and only these three
        // appear after the empty entry in the expected shepherd choices.
        m_rota.addGroup(group("Adams group", "Adams", true));
        m_rota.addGroup(group("Brown group", "Brown", false));
        m_rota.addGroup(group("Clark group", "Clark", false));
        // Families are given unsorted and in mixed case, with one shepherd, Gone Elder, that is no
        // group's overseer, so both sorting and a stored but unoffered shepherd can be checked.
        m_rota.addGroup(group("Served", "Davis", true, {{"Zeta", "Brown"}, {"alpha", "Gone Elder"}, {"Beta", ""}}));
        m_rota.addGroup(group("Plain", "Evans", false, {{"One", ""}}));
    }
    void open(const char* existing)
    {
        // With existing null the editor starts from nullptr instead of a group looked up by name.
        m_editor =
            std::make_unique<GroupEditor>(m_rota, existing ? m_rota.group(QString::fromUtf8(existing)) : nullptr);
        m_dialog = std::make_unique<CGroupDlg>(nullptr, *m_editor);
        m_dialog->show();
    }
    // Looks a child up by object name; a name that matches nothing gives nullptr, which the
    // helpers below dereference without a check.
    template <class T>
    T* find(const char* name) const
    {
        return m_dialog->findChild<T*>(QString::fromUtf8(name));
    }
    QListWidget* families() const { return find<QListWidget>("familyList"); }
    QComboBox* shepherd() const { return find<QComboBox>("shepherd"); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void ok()
    {
        QTest::mouseClick(m_dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    void type(const char* button, const QString& text)
    {
        // The handler is registered before the click because the prompt appears during it;
        // selectAll makes the typed text replace whatever the prompt was filled with, and Return
        // accepts it.
        whenShown<CEditTextDlg>([text](CEditTextDlg* prompt) {
            auto* edit = prompt->findChild<QLineEdit*>(QStringLiteral("text"));
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        click(button);
    }

    void openActive(const char* existing)
    {
        open(existing);
        // Keyboard tests need the dialog active so that QApplication::focusWidget is set; the
        // ASSERT ends the test if the window never becomes active.
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whichever widget has focus, as a real key press would, so mnemonics and Tab
        // move focus between presses.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    static QString focusedControl()
    {
        QWidget* widget = QApplication::focusWidget();
        // Buttons without an object name give an empty string, which is why the tab order test
        // names OK and Cancel itself.
        return widget ? widget->objectName() : QString();
    }

    // Members are destroyed in reverse order, so m_dialog goes before the m_editor it refers to,
    // and both go before m_rota.
    ShepherdingRota m_rota;
    std::unique_ptr<GroupEditor> m_editor;
    std::unique_ptr<CGroupDlg> m_dialog;
};

} // namespace

TEST_F(CGroupDlgTest, TheShepherdListIsEnabledOnlyForAServantLedGroup)
{
    open("Plain");
    EXPECT_FALSE(shepherd()->isEnabled());
    EXPECT_FALSE(find<QLabel>("shepherdLabel")->isEnabled());
    // Expected: the empty entry, then the overseers of the three groups not led by a servant, the
    // Plain group's own Evans among them.
    EXPECT_EQ(itemsOf(shepherd()),
              (QStringList{QString(), QStringLiteral("Brown"), QStringLiteral("Clark"), QStringLiteral("Evans")}));
    // Ticking the box enables the list and its label together.
    find<QCheckBox>("isServant")->click();
    EXPECT_TRUE(shepherd()->isEnabled());
    EXPECT_TRUE(find<QLabel>("shepherdLabel")->isEnabled());
}

TEST_F(CGroupDlgTest, FamiliesAreSortedAndShowTheirShepherds)
{
    open("Served");
    EXPECT_EQ(itemsOf(families()),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    // Row 2 of the sorted list alpha, Beta, Zeta is Zeta, whose shepherd Brown is among the
    // choices.
    families()->setCurrentRow(2);
    EXPECT_EQ(shepherd()->currentText(), QStringLiteral("Brown"));
    // A shepherd no longer offered shows as the empty choice but stays stored.
    families()->setCurrentRow(0);
    EXPECT_EQ(shepherd()->currentIndex(), 0);
    ok();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // Back in the group's own order: Zeta, alpha, Beta.
    const FieldServiceGroup result = m_editor->result();
    // In the group's order index 1 is alpha, which still holds the unoffered Gone Elder after OK;
    // index 0 is Zeta.
    EXPECT_EQ(result.families[1].shepherd, QStringLiteral("Gone Elder"));
    EXPECT_EQ(result.families[0].shepherd, QStringLiteral("Brown"));
}

TEST_F(CGroupDlgTest, ChoosingRenamingAndDeletingFamilies)
{
    open("Served");
    families()->setCurrentRow(1);              // Beta
    QTest::keyClick(shepherd(), Qt::Key_Down); // "" → Brown
    EXPECT_EQ(shepherd()->currentText(), QStringLiteral("Brown"));

    // Renaming re-sorts the list, with Gamma between alpha and Zeta, and the shepherd box keeps
    // showing the renamed family's Brown.
    type("familyEdit", QStringLiteral("Gamma"));
    EXPECT_EQ(itemsOf(families()),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Gamma"), QStringLiteral("Zeta")}));
    EXPECT_EQ(shepherd()->currentText(), QStringLiteral("Brown"));

    type("familyAdd", QStringLiteral("aardvark"));
    // A new family becomes the current row; lowercase aardvark sorts before alpha, giving
    // aardvark, alpha, Gamma, Zeta, so Zeta is now row 3.
    EXPECT_EQ(families()->currentItem()->text(), QStringLiteral("aardvark"));

    families()->setCurrentRow(3); // Zeta
    // The answer is queued before the click because the confirmation is asked during it, and its
    // default button is No.
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("familyDelete");
    EXPECT_EQ(m_prompts.shown.back().text, QStringLiteral("Delete the family Zeta?"));
    EXPECT_EQ(m_prompts.shown.back().buttons, Prompts::Buttons::YesNoDefaultNo);
    EXPECT_EQ(itemsOf(families()),
              (QStringList{QStringLiteral("aardvark"), QStringLiteral("alpha"), QStringLiteral("Gamma")}));
    ok();
    const FieldServiceGroup result = m_editor->result();
    // The group's order: alpha, Gamma where Beta was, and the new aardvark last.
    ASSERT_EQ(result.families.size(), 3u);
    EXPECT_EQ(result.families[1].name, QStringLiteral("Gamma"));
    EXPECT_EQ(result.families[1].shepherd, QStringLiteral("Brown"));
    EXPECT_EQ(result.families[2].name, QStringLiteral("aardvark"));
    // A newly added family starts with no shepherd.
    EXPECT_TRUE(result.families[2].shepherd.isEmpty());
}

TEST_F(CGroupDlgTest, UntickingTheServantFlagReturnsNoShepherds)
{
    open("Served");
    // Unticking clears every family's shepherd in the result, both the offered Brown and the
    // unoffered Gone Elder.
    find<QCheckBox>("isServant")->click();
    ok();
    for (const FamilyEntry& family : m_editor->result().families)
        EXPECT_TRUE(family.shepherd.isEmpty());
    EXPECT_FALSE(m_editor->result().isServant);
}

TEST_F(CGroupDlgTest, EditAndDeleteWithoutASelectionDoNothing)
{
    open("Served");
    // With no selected row, Edit and Delete must neither prompt nor change the three families.
    families()->clearSelection();
    click("familyEdit");
    click("familyDelete");
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_EQ(families()->count(), 3);
}

TEST_F(CGroupDlgTest, TheFamiliesMnemonicGoesToTheListWhereInsertAdds)
{
    openActive("Served");
    families()->setCurrentRow(2); // Zeta, shepherded by Brown
    // Focus passes through the shepherd box and ends on the overseer field, so the Alt+F that
    // follows starts away from the list.
    shepherd()->setFocus(Qt::TabFocusReason);
    find<QLineEdit>("overseer")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(focusedControl(), QStringLiteral("familyList"));
    // Zeta's shepherd is checked: had Up reached the shepherd box instead of the list, it would
    // have stepped from Brown to the empty entry above it.
    press(Qt::Key_Up);
    EXPECT_EQ(m_editor->shepherdOf(2), QStringLiteral("Brown")) << "the arrows move in the list";

    // Insert opens the add prompt, so its handler is registered before the key is pressed.
    whenShown<CEditTextDlg>([](CEditTextDlg* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>(QStringLiteral("text"));
        QTest::keyClicks(edit, QStringLiteral("Carter"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    press(Qt::Key_Insert);
    // Carter sorts between Beta and Zeta, and focus is back on the list once the prompt has
    // closed.
    EXPECT_EQ(itemsOf(families()), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"),
                                                QStringLiteral("Carter"), QStringLiteral("Zeta")}));
    EXPECT_EQ(m_dialog->focusWidget(), families());
}

TEST_F(CGroupDlgTest, TabFollowsTheScreenWithTheFamiliesBeforeOkAndCancel)
{
    openActive("Served");
    find<QLineEdit>("groupName")->setFocus(Qt::TabFocusReason);
    const auto* buttons = m_dialog->findChild<QDialogButtonBox*>();
    QStringList visited{focusedControl()};
    // Ten Tabs from the group name must visit the eleven stops expected below, with the list and
    // its buttons before the shepherd box, and OK and Cancel last.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        visited.append(focus == buttons->button(QDialogButtonBox::Ok)       ? QStringLiteral("OK")
                       : focus == buttons->button(QDialogButtonBox::Cancel) ? QStringLiteral("Cancel")
                                                                            : focusedControl());
    }
    EXPECT_EQ(visited,
              (QStringList{QStringLiteral("groupName"), QStringLiteral("overseer"), QStringLiteral("isServant"),
                           QStringLiteral("assistant"), QStringLiteral("familyList"), QStringLiteral("familyAdd"),
                           QStringLiteral("familyDelete"), QStringLiteral("familyEdit"), QStringLiteral("shepherd"),
                           QStringLiteral("OK"), QStringLiteral("Cancel")}));
}

TEST_F(CGroupDlgTest, EveryControlHasAnAccessibleName)
{
    open("Plain");
    // An empty list means every control found in the dialog has an accessible name.
    EXPECT_EQ(AccessibleTree::namelessControls(m_dialog.get()), QStringList());
    struct Case {
        QWidget* control;
        const char* name;
    };
    const Case cases[] = {{families(), "Families"},
                          {shepherd(), "Family shepherded by"},
                          {find<QPushButton>("familyAdd"), "Add family"},
                          {find<QPushButton>("familyDelete"), "Delete family"},
                          {find<QPushButton>("familyEdit"), "Edit family"}};
    for (const Case& c : cases)
        EXPECT_EQ(AccessibleTree::text(c.control), QString::fromUtf8(c.name));
    // The shepherd box's label keeps its trailing colon, while the box's accessible name has none.
    EXPECT_TRUE(AccessibleTree::labels(shepherd()).contains(QStringLiteral("Family shepherded by:")));
    // A list reports no label of its own; its heading says whom it labels.
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(families()->parentWidget());
    EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Families ..."));
    bool labelsTheList = false;
    for (const auto& [labelled, relation] : heading->relations(QAccessible::Labelled))
        labelsTheList = labelsTheList || labelled->object() == families();
    EXPECT_TRUE(labelsTheList);
}
