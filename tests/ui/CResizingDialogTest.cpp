#include "UiFixture.h"

#include "ui/CResizingDialog.h"

#include <QLabel>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <memory>

namespace {

class CResizingDialogTest : public UiFixture {
protected:
    std::unique_ptr<CResizingDialog> open()
    {
        auto dialog = std::make_unique<CResizingDialog>(m_profile, QStringLiteral("SchedulePreview"), nullptr);
        auto* layout = new QVBoxLayout(dialog.get());
        layout->addWidget(new QLabel(QStringLiteral("Some content that needs room"), dialog.get()));
        dialog->resize(420, 300);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
};

} // namespace

TEST_F(CResizingDialogTest, NeverSmallerThanItOpenedAndWithAGrip)
{
    auto dialog = open();
    EXPECT_EQ(dialog->minimumSize(), QSize(420, 300));
    EXPECT_NE(dialog->findChild<QSizeGrip*>(), nullptr);
    dialog->resize(200, 500);
    EXPECT_EQ(dialog->width(), 420);
    dialog->resize(600, 100);
    EXPECT_EQ(dialog->height(), 300);
}

TEST_F(CResizingDialogTest, ReopensWhereItWasAndMaximisedWhenItWas)
{
    {
        auto dialog = open();
        dialog->move(50, 60);
        dialog->resize(500, 350);
        QTest::qWait(20);
        dialog->accept();
    }
    {
        auto dialog = open();
        EXPECT_EQ(dialog->pos(), QPoint(50, 60));
        EXPECT_EQ(dialog->size(), QSize(500, 350));
        dialog->showMaximized();
        QTest::qWait(20);
        dialog->reject();
    }
    EXPECT_EQ(storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("ShowCmd")), 3);
    EXPECT_EQ(storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("Right")) -
                  storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("Left")),
              500);
    auto dialog = open();
    EXPECT_TRUE(dialog->isMaximized());
}
