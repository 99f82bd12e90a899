/*
 * Converts window rectangles to and from profile entries relative to the work area, so a window
 * keeps its place beside a taskbar, and fits restored rectangles into that area.
 */
#include "WindowPlacementRules.h"

#include "AppProfile.h"

#include <algorithm>

namespace {
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kRight = QStringLiteral("Right");
const QString kBottom = QStringLiteral("Bottom");
const QString kShowCmd = QStringLiteral("ShowCmd");
// No window system shows a window larger than this.
constexpr qint64 kLargestSide = 32767;
} // namespace

bool IsPlacementEntry(const QString& entry)
{
    // The five entry names must match exactly, case included.
    return entry == kLeft || entry == kTop || entry == kRight || entry == kBottom || entry == kShowCmd;
}

StoredPlacement ReadStoredPlacement(const AppProfile& profile, const QString& section)
{
    // Missing coordinates read as -1, and a missing show state reads as Normal.
    StoredPlacement p;
    p.top = profile.GetProfileInt(section, kTop, -1);
    p.left = profile.GetProfileInt(section, kLeft, -1);
    p.bottom = profile.GetProfileInt(section, kBottom, -1);
    p.right = profile.GetProfileInt(section, kRight, -1);
    p.showCmd = profile.GetProfileInt(section, kShowCmd, StoredPlacement::Normal);
    return p;
}

bool WriteStoredPlacement(AppProfile& profile, const QString& section, const StoredPlacement& placement)
{
    ProfileTransaction transaction(profile);
    profile.WriteProfileInt(section, kTop, placement.top);
    profile.WriteProfileInt(section, kLeft, placement.left);
    profile.WriteProfileInt(section, kBottom, placement.bottom);
    profile.WriteProfileInt(section, kRight, placement.right);
    profile.WriteProfileInt(section, kShowCmd, placement.showCmd);
    return transaction.commit();
}

StoredPlacement PlacementToStore(const QRect& normal, const QRect& monitor, const QRect& workArea, int showCmd)
{
    // The offset is the work area's shift from the monitor's corner: with a 40-pixel left taskbar
    // and a window at x = 140, the stored left is 100.
    const QPoint offset = workArea.topLeft() - monitor.topLeft();
    StoredPlacement p;
    p.left = normal.left() - offset.x();
    p.top = normal.top() - offset.y();
    p.right = p.left + normal.width();
    p.bottom = p.top + normal.height();
    p.showCmd = showCmd;
    return p;
}

QRect PlacementToRestore(const StoredPlacement& placement, const QRect& monitor, const QRect& workArea)
{
    // Worked out in 64 bits: a hand-edited entry near the integer limits must not overflow.
    const qint64 left = qint64(placement.left) + workArea.left() - monitor.left();
    const qint64 top = qint64(placement.top) + workArea.top() - monitor.top();
    QPoint topLeft = workArea.topLeft();
    // A top-left corner outside the work area is replaced by the work area's own corner, so the
    // window cannot come back off screen.
    if (left >= workArea.left() && left <= workArea.right() && top >= workArea.top() && top <= workArea.bottom())
        topLeft = QPoint(static_cast<int>(left), static_cast<int>(top));
    const auto side = [](qint64 from, qint64 to) {
        // Each side is held between 0 and kLargestSide, so reversed or huge stored edges still
        // give a usable size.
        return static_cast<int>(std::clamp(to - from, qint64(0), kLargestSide));
    };
    // A window stored on a larger screen (or before the display was scaled) must still fit.
    return FitIntoArea(
        QRect(topLeft, QSize(side(placement.left, placement.right), side(placement.top, placement.bottom))), workArea);
}

QRect FitIntoArea(const QRect& window, const QRect& area)
{
    // An empty area leaves the window unchanged, which also keeps the clamps below from getting a
    // lower bound above the upper one.
    if (area.isEmpty())
        return window;
    const QSize size = window.size().boundedTo(area.size()).expandedTo(QSize(0, 0));
    // The window is shifted back inside the area: with an area 1920 wide at 0, a 400-wide window
    // at 1800 moves to 1520.
    const int left = std::clamp(window.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(window.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QSize MinimumSizeWithin(const QSize& layoutMinimum, const QSize& area)
{
    if (area.isEmpty())
        return layoutMinimum;
    // The layout's minimum is shrunk to fit the area, so the window can still fit inside it; an
    // empty area leaves the minimum as it is.
    return layoutMinimum.boundedTo(area).expandedTo(QSize(0, 0));
}
