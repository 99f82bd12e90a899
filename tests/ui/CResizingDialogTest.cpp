/*
 * Tests a dialog that keeps its geometry in a profile section. The fixture builds one around a
 * label needing at least 150 by 100, sizes it and waits until it is shown. The tests check the
 * size limits and grip, that oversized requests or stored rectangles end up inside the primary
 * screen's available area, and that the normal rectangle and maximised state saved on close come
 * back on the next open.
 */
#include "UiFixture.h"

#include "ui/CResizingDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <memory>

namespace {

class CResizingDialogTest : public UiFixture {
protected:
    std::unique_ptr<CResizingDialog> open(const QSize& size = QSize(420, 300))
    {
        // Every dialog opened here uses this section, so one dialog's stored geometry decides
        // where the next one opens.
        auto dialog = std::make_unique<CResizingDialog>(m_profile, QStringLiteral("SchedulePreview"), nullptr);
        auto* layout = new QVBoxLayout(dialog.get());
        auto* content = new QLabel(QStringLiteral("Some content that needs room"), dialog.get());
        content->setMinimumSize(150, 100);
        layout->addWidget(content);
        dialog->resize(size);
        dialog->show();
        // EXPECT rather than ASSERT, because googletest's fatal assertions only work in functions
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
};

} // namespace

TEST_F(CResizingDialogTest, NeverSmallerThanItsLayoutNeedsAndWithAGrip)
{
    auto dialog = open();
    const QSize layoutMinimum = dialog->layout()->minimumSize();
    EXPECT_EQ(dialog->minimumSize(), layoutMinimum);
    EXPECT_LT(layoutMinimum.width(), 420);
    EXPECT_LT(layoutMinimum.height(), 300);
    EXPECT_NE(dialog->findChild<QSizeGrip*>(), nullptr);
    // Smaller than it opened at, down to what the layout needs and no further.
    dialog->resize(layoutMinimum.width() + 10, 300);
    EXPECT_EQ(dialog->width(), layoutMinimum.width() + 10);
    dialog->resize(10, 500);
    // A width of 10 is below the layout minimum and is clamped up to it; a height of 500 is
    // allowed.
    EXPECT_EQ(dialog->width(), layoutMinimum.width());
    dialog->resize(600, 10);
    EXPECT_EQ(dialog->height(), layoutMinimum.height());
}

TEST_F(CResizingDialogTest, OpensAndReopensInsideTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // Larger than the screen when first opened.
        auto dialog = open(screen.size() + QSize(100, 40));
        EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << dialog->width() << "x" << dialog->height();
        dialog->accept();
    }
    // Stored wider and taller than the screen, and reaching past its right and bottom edges.
    const QString section = QStringLiteral("SchedulePreview");
    // Works out to a stored size of screen width plus 300 by screen height plus 50, starting at
    // 200,100, so it is both too large and past two edges.
    const std::pair<const char*, int> entries[] = {{"Left", 200},
                                                   {"Top", 100},
                                                   {"Right", 200 + screen.width() + 300},
                                                   {"Bottom", 100 + screen.height() + 50},
                                                   {"ShowCmd", 1}};
    for (const auto& [entry, value] : entries)
        m_profile.WriteProfileInt(section, QString::fromUtf8(entry), value);
    auto dialog = open();
    EXPECT_EQ(dialog->frameGeometry(), screen);
    EXPECT_LE(dialog->minimumWidth(), screen.width());
    EXPECT_LE(dialog->minimumHeight(), screen.height());
}

TEST_F(CResizingDialogTest, ALayoutLargerThanTheScreenStillFits)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CResizingDialog dialog(m_profile, QStringLiteral("SchedulePreview"), nullptr);
    auto* layout = new QVBoxLayout(&dialog);
    auto* content = new QLabel(QStringLiteral("Too big"), &dialog);
    content->setMinimumSize(screen.size() + QSize(200, 200));
    layout->addWidget(content);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    // The content asks for 200 more than the screen each way, so the minimum is lowered until
    // minimum plus decorations equals the available area.
    EXPECT_EQ(dialog.minimumSize() + frame, screen.size());
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
}

TEST_F(CResizingDialogTest, ReopensWhereItWasAndMaximisedWhenItWas)
{
    {
        auto dialog = open();
        dialog->move(50, 60);
        dialog->resize(500, 350);
        // Lets the event loop deliver the move and resize before closing stores the geometry.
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
    // 3 is what gets stored after closing maximised, and the third open turns it back into a
    // maximised window.
    EXPECT_EQ(storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("ShowCmd")), 3);
    // Right minus Left is still 500, the width set before maximising, so the stored rectangle is
    // the normal one.
    EXPECT_EQ(storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("Right")) -
                  storedInt(QStringLiteral("SchedulePreview"), QStringLiteral("Left")),
              500);
    auto dialog = open();
    EXPECT_TRUE(dialog->isMaximized());
}
