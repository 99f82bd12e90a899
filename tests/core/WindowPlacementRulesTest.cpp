/*
 * Checks the rules for saving and restoring window placement. PlacementToStore turns a screen
 * rectangle into edge coordinates relative to the work area, and PlacementToRestore turns them
 * back, keeping the result inside the work area. FitIntoArea and MinimumSizeWithin are the
 * clamping helpers, and ReadStoredPlacement and WriteStoredPlacement keep placements in named
 * profile sections.
 */
#include "ProfileFixture.h"

#include "core/WindowPlacementRules.h"

#include <climits>

using WindowPlacementRulesTest = ProfileFixture;

TEST_F(WindowPlacementRulesTest, AWindowReopensWhereItWasWhereverTheTaskBarIs)
{
    const QRect monitor(0, 0, 1920, 1080);
    const QRect workAreas[] = {
        QRect(0, 0, 1920, 1040),  // task bar at the bottom
        QRect(0, 40, 1920, 1040), // at the top
        QRect(60, 0, 1860, 1080), // at the left
    };
    const QRect window(300, 200, 900, 600);
    // Storing and then restoring against the same work area must give back the same rectangle
    // wherever the task bar is.
    for (const QRect& work : workAreas) {
        const StoredPlacement stored = PlacementToStore(window, monitor, work, StoredPlacement::Normal);
        EXPECT_EQ(PlacementToRestore(stored, monitor, work), window) << work.x() << "," << work.y();
    }
    // Stored relative to the work area, as the platform reports a placement.
    const StoredPlacement top = PlacementToStore(window, monitor, QRect(0, 40, 1920, 1040), StoredPlacement::Maximized);
    // The work area starts at y 40, so the window's top at 200 is stored as 160, and its bottom at
    // 200 + 600 is stored as 760.
    EXPECT_EQ(top.top, 160);
    EXPECT_EQ(top.bottom, 760);
    EXPECT_EQ(top.showCmd, StoredPlacement::Maximized);
}

TEST_F(WindowPlacementRulesTest, ACornerOutsideTheWorkAreaMovesToItsCorner)
{
    const QRect monitor(0, 0, 1280, 800);
    const QRect work(0, 30, 1280, 770);
    StoredPlacement stored;
    stored.left = -400;
    stored.top = 100;
    stored.right = 400;
    stored.bottom = 700;
    // The left edge -400 lies outside the work area, so the window keeps its 800 × 600 size but
    // moves as a whole to the work area's top-left, (0, 30), rather than being fixed one axis at a
    // time.
    EXPECT_EQ(PlacementToRestore(stored, monitor, work), QRect(0, 30, 800, 600));
    stored.left = 5000;
    stored.right = 5800;
    // A left edge far beyond the right of the screen also goes to the work area's top-left.
    EXPECT_EQ(PlacementToRestore(stored, monitor, work).topLeft(), work.topLeft());
}

TEST_F(WindowPlacementRulesTest, EntriesAtTheIntegerLimitsGiveAWindowOnTheScreen)
{
    const QRect monitor(0, 0, 1280, 800);
    const QRect work(0, 30, 1280, 770);
    // Edges at the integer limits, where right minus left cannot fit in an int.
    const StoredPlacement cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, StoredPlacement::Normal},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, StoredPlacement::Normal},
        {0, 0, INT_MIN, INT_MIN, StoredPlacement::Normal},
        {100, 100, INT_MAX, 400, StoredPlacement::Normal},
    };
    for (const StoredPlacement& stored : cases) {
        const QRect restored = PlacementToRestore(stored, monitor, work);
        // Whatever the stored values, the top-left must lie in the work area and each size must
        // stay between 0 and 32767.
        EXPECT_TRUE(work.contains(restored.topLeft())) << stored.left << " " << stored.top;
        EXPECT_GE(restored.width(), 0);
        EXPECT_LE(restored.width(), 32767);
        EXPECT_GE(restored.height(), 0);
        EXPECT_LE(restored.height(), 32767);
    }
}

TEST_F(WindowPlacementRulesTest, IncompletePlacementsAreNotRestoredAndEntriesRoundTrip)
{
    // Nothing is stored under this name, so the placement read back is incomplete and must not be
    // used.
    EXPECT_FALSE(ReadStoredPlacement(m_profile, QStringLiteral("Marshfield")).isComplete());
    StoredPlacement p;
    p.left = 0;
    p.top = 0;
    p.right = 0;
    p.bottom = 400;
    EXPECT_FALSE(p.isComplete()); // Right 0
    p.right = 640;
    EXPECT_TRUE(p.isComplete());
    // A negative left edge also makes the placement incomplete.
    p.left = -1;
    EXPECT_FALSE(p.isComplete());

    p = StoredPlacement{10, 20, 650, 500, StoredPlacement::Maximized};
    // Writing and reading back keeps all four edges and the show command.
    ASSERT_TRUE(WriteStoredPlacement(m_profile, QStringLiteral("SchedulePreview"), p));
    const StoredPlacement back = ReadStoredPlacement(m_profile, QStringLiteral("SchedulePreview"));
    EXPECT_EQ(back.left, 10);
    EXPECT_EQ(back.top, 20);
    EXPECT_EQ(back.right, 650);
    EXPECT_EQ(back.bottom, 500);
    EXPECT_EQ(back.showCmd, StoredPlacement::Maximized);
}

TEST_F(WindowPlacementRulesTest, ARestoredWindowIsClampedToTheWorkArea)
{
    // 1366 × 768 at 125 %, task bar at the bottom.
    const QRect monitor(0, 0, 1093, 614);
    const QRect work(0, 0, 1093, 580);
    const struct {
        StoredPlacement stored;
        QRect expected;
    } cases[] = {
        {{100, 50, 100 + 1600, 50 + 1000, StoredPlacement::Normal}, QRect(0, 0, 1093, 580)}, // wider and taller
        {{500, 300, 500 + 900, 300 + 640, StoredPlacement::Normal}, QRect(193, 0, 900, 580)},
        {{800, 400, 800 + 400, 400 + 300, StoredPlacement::Normal}, QRect(693, 280, 400, 300)}, // past the corner
        {{-400, 100, -400 + 2000, 100 + 300, StoredPlacement::Normal}, QRect(0, 0, 1093, 300)},
        {{10, 20, 10 + 400, 20 + 300, StoredPlacement::Normal}, QRect(10, 20, 400, 300)}, // fits: unchanged
    };
    for (const auto& c : cases) {
        const QRect restored = PlacementToRestore(c.stored, monitor, work);
        EXPECT_EQ(restored, c.expected) << c.stored.left << "," << c.stored.top;
        // Each restored rectangle lies wholly within the work area.
        EXPECT_TRUE(work.contains(restored));
    }
}

TEST_F(WindowPlacementRulesTest, FittingIntoAnAreaAndMinimumSizes)
{
    const QRect area(60, 40, 960, 500);
    const struct {
        QRect window;
        QRect expected;
    } fits[] = {
        {QRect(0, -30, 900, 640), QRect(60, 40, 900, 500)}, // title bar above the screen
        {QRect(500, 100, 820, 500), QRect(200, 40, 820, 500)},
        {QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
        {QRect(-5000, 9000, 5000, 5000), QRect(60, 40, 960, 500)},
    };
    for (const auto& f : fits)
        EXPECT_EQ(FitIntoArea(f.window, area), f.expected) << f.window.x() << "," << f.window.y();
    // An empty area leaves the window as it is.
    EXPECT_EQ(FitIntoArea(QRect(5, 5, 50, 50), QRect()), QRect(5, 5, 50, 50));

    EXPECT_EQ(MinimumSizeWithin(QSize(810, 345), QSize(960, 500)), QSize(810, 345));
    // Each dimension takes the smaller of the two sizes: 900 × 640 within 960 × 500 gives 900 ×
    // 500; an empty limit leaves the size unchanged.
    EXPECT_EQ(MinimumSizeWithin(QSize(900, 640), QSize(960, 500)), QSize(900, 500));
    EXPECT_EQ(MinimumSizeWithin(QSize(1200, 640), QSize(1093, 614)), QSize(1093, 614));
    EXPECT_EQ(MinimumSizeWithin(QSize(300, 200), QSize()), QSize(300, 200));
}
