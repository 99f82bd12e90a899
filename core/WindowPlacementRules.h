#pragma once

#include <QRect>
#include <QString>

class AppProfile;

// A window's remembered placement, as stored in its profile section: the normal (not maximised)
// rectangle relative to the work area of its monitor, and how it was shown.
struct StoredPlacement {
    enum ShowCmd { Normal = 1, Minimized = 2, Maximized = 3 };

    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    int showCmd = Normal;

    // Whether there is a rectangle to restore: no missing edge, and Right not 0.
    bool isComplete() const { return top != -1 && left != -1 && bottom != -1 && right != 0; }
};

// Whether an entry name is one a window's placement is stored under.
bool IsPlacementEntry(const QString& entry);

StoredPlacement ReadStoredPlacement(const AppProfile& profile, const QString& section);
// Writes Top, Left, Bottom, Right and ShowCmd together.
bool WriteStoredPlacement(AppProfile& profile, const QString& section, const StoredPlacement& placement);

// The placement to store for a window whose normal frame rectangle is `normal` (screen
// coordinates) on a monitor with the given full rectangle and work area.
StoredPlacement PlacementToStore(const QRect& normal, const QRect& monitor, const QRect& workArea, int showCmd);
// Where a stored placement goes on that monitor (screen coordinates of the frame's top-left
// corner, and the size). A top-left corner outside the work area moves to the work area's
// top-left corner; the size is kept as far as the work area allows, and a window that would
// reach past the work area's right or bottom edge moves back inside it.
QRect PlacementToRestore(const StoredPlacement& placement, const QRect& monitor, const QRect& workArea);
// A window rectangle brought inside an area: no larger than the area, and moved (not resized
// further) until it lies wholly inside. An empty area leaves the rectangle as it is.
QRect FitIntoArea(const QRect& window, const QRect& area);
// The smallest size a window may be given: what its layout needs, but never more than the area
// it is shown in, so it can always be made to fit.
QSize MinimumSizeWithin(const QSize& layoutMinimum, const QSize& area);
