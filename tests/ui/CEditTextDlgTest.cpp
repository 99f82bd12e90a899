/*
 * Drives CEditTextDlg as a user would: each test queues keystrokes and clicks with whenShown
 * before exec(), then checks what exec() returns and what text() holds. The tests cover text
 * accepted as typed, preset text, the three ways to cancel, an unknown prompt, the blank-name
 * check askForName adds, a caller's check on the name, and accessibility.
 */
#include "AccessibleTree.h"
#include "UiFixture.h"

#include "ui/CEditTextDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using CEditTextDlgTest = UiFixture;

namespace {

// These lookups go by object name and by the single button box, so renaming the edit or adding a
// second box breaks every test here.
QLineEdit* edit(CEditTextDlg* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("text"));
}

QPushButton* button(CEditTextDlg* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

} // namespace

TEST_F(CEditTextDlgTest, OkReturnsTheTextExactlyAsTyped)
{
    // Spaces at the ends and in between, and empty text, must come back unchanged when askForName
    // has not been called.
    const char* const typed[] = {"  Anne  Marie ", ""};
    for (const char* text : typed) {
        CEditTextDlg dialog(nullptr, 5001);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("prompt"))->text(), QStringLiteral("Publisher or Family:"));
        whenShown<CEditTextDlg>([text](CEditTextDlg* shown) {
            QTest::keyClicks(edit(shown), QString::fromUtf8(text));
            QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Empty text is accepted here, unlike after askForName.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.text(), QString::fromUtf8(text));
    }
}

TEST_F(CEditTextDlgTest, TheCurrentNameIsInTheBoxAndEnterConfirms)
{
    CEditTextDlg dialog(nullptr, 5000);
    // setText before exec puts the text in the box; the caret is moved to the end before typing,
    // so the result is "Smith" followed by "son".
    dialog.setText(QStringLiteral("Smith"));
    whenShown<CEditTextDlg>([](CEditTextDlg* shown) {
        EXPECT_EQ(edit(shown)->text(), QStringLiteral("Smith"));
        QTest::keyClick(edit(shown), Qt::Key_End);
        QTest::keyClicks(edit(shown), QStringLiteral("son"));
        QTest::keyClick(edit(shown), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.text(), QStringLiteral("Smithson"));
}

TEST_F(CEditTextDlgTest, CancelEscapeAndTheCloseBoxAllCancel)
{
    // The Cancel button, Escape in the edit box and closing the window must all reject, even with
    // text typed.
    const std::function<void(CEditTextDlg*)> ways[] = {
        [](CEditTextDlg* shown) { QTest::mouseClick(button(shown, QDialogButtonBox::Cancel), Qt::LeftButton); },
        [](CEditTextDlg* shown) { QTest::keyClick(edit(shown), Qt::Key_Escape); },
        [](CEditTextDlg* shown) { shown->close(); },
    };
    for (const auto& way : ways) {
        CEditTextDlg dialog(nullptr, 28);
        whenShown<CEditTextDlg>([way](CEditTextDlg* shown) {
            QTest::keyClicks(edit(shown), QStringLiteral("typed"));
            way(shown);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}

TEST_F(CEditTextDlgTest, AnUnknownPromptIsRefusedBeforeAnythingShows)
{
    // A prompt id the dialog does not know throws from the constructor, so no window is made.
    EXPECT_THROW(CEditTextDlg(nullptr, 4999), std::invalid_argument);
}

TEST_F(CEditTextDlgTest, AskedForANameItRefusesABlankOneSayingWhyAndTrimsTheName)
{
    // Empty text, spaces only, and spaces with a tab all count as blank.
    const char* const blanks[] = {"", "   ", " \t "};
    for (const char* blank : blanks) {
        CEditTextDlg dialog(nullptr, 5000);
        dialog.askForName();
        whenShown<CEditTextDlg>([blank](CEditTextDlg* shown) {
            QTest::keyClicks(edit(shown), QString::fromUtf8(blank));
            QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
            // The click does not close the dialog: it stays open, the problem label is shown, its
            // text is the edit box's accessible description, and focus returns to the box.
            EXPECT_TRUE(shown->isVisible());
            auto* problem = shown->findChild<QLabel*>(QStringLiteral("problem"));
            EXPECT_TRUE(problem->isVisible());
            EXPECT_EQ(problem->text(), QStringLiteral("Type a name, or press Cancel."));
            EXPECT_EQ(AccessibleTree::text(edit(shown), QAccessible::Description), problem->text());
            EXPECT_EQ(shown->focusWidget(), edit(shown));
            QTest::keyClicks(edit(shown), QStringLiteral(" Robert Hughes "));
            // Typing hides the problem again.
            EXPECT_FALSE(problem->isVisible());
            QTest::keyClick(edit(shown), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // The name comes back without its outer spaces.
        EXPECT_EQ(dialog.text(), QStringLiteral("Robert Hughes"));
    }
}

TEST_F(CEditTextDlgTest, ANameTheCallerDoesNotConfirmKeepsThePromptOpen)
{
    CEditTextDlg dialog(nullptr, 5001);
    QStringList asked;
    // The callback sees the trimmed name and keeps the dialog open by returning false: "Smith " is
    // checked as "Smith" and refused, then typing "son" makes "Smith son", which it accepts.
    dialog.askForName([&asked](const QString& name) {
        asked.append(name);
        return name != QStringLiteral("Smith");
    });
    whenShown<CEditTextDlg>([](CEditTextDlg* shown) {
        QTest::keyClicks(edit(shown), QStringLiteral("Smith "));
        QTest::keyClick(edit(shown), Qt::Key_Return);
        EXPECT_TRUE(shown->isVisible());
        QTest::keyClicks(edit(shown), QStringLiteral("son"));
        QTest::keyClick(edit(shown), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Both attempts reach the callback, in order.
    EXPECT_EQ(asked, QStringList({QStringLiteral("Smith"), QStringLiteral("Smith son")}));
    EXPECT_EQ(dialog.text(), QStringLiteral("Smith son"));
}

TEST_F(CEditTextDlgTest, EveryControlHasAnAccessibleNameAndEnterPressesTheFocusedButton)
{
    CEditTextDlg dialog(nullptr, 5001);
    whenShown<CEditTextDlg>([](CEditTextDlg* shown) {
        EXPECT_EQ(AccessibleTree::namelessControls(shown), QStringList());
        EXPECT_EQ(AccessibleTree::text(edit(shown)), QStringLiteral("Publisher or Family"));
        QTest::keyClicks(edit(shown), QStringLiteral("Evans"));
        // Enter goes to the focused Cancel button rather than to OK, so the dialog rejects despite
        // the typed name.
        button(shown, QDialogButtonBox::Cancel)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button(shown, QDialogButtonBox::Cancel), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}
