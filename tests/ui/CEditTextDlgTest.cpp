#include "UiFixture.h"

#include "ui/CEditTextDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using CEditTextDlgTest = UiFixture;

namespace {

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
    const char* const typed[] = {"  Anne  Marie ", ""};
    for (const char* text : typed) {
        CEditTextDlg dialog(nullptr, 5001);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("prompt"))->text(), QStringLiteral("Publisher or Family:"));
        whenShown<CEditTextDlg>([text](CEditTextDlg* shown) {
            QTest::keyClicks(edit(shown), QString::fromUtf8(text));
            QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.text(), QString::fromUtf8(text));
    }
}

TEST_F(CEditTextDlgTest, TheCurrentNameIsInTheBoxAndEnterConfirms)
{
    CEditTextDlg dialog(nullptr, 5000);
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
    EXPECT_THROW(CEditTextDlg(nullptr, 4999), std::invalid_argument);
}
