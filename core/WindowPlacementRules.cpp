#include "WindowPlacementRules.h"

#include "AppProfile.h"

namespace {
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kRight = QStringLiteral("Right");
const QString kBottom = QStringLiteral("Bottom");
const QString kShowCmd = QStringLiteral("ShowCmd");
} // namespace

StoredPlacement ReadStoredPlacement(const AppProfile& profile, const QString& section)
{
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
    QPoint topLeft(placement.left + workArea.left() - monitor.left(), placement.top + workArea.top() - monitor.top());
    if (!workArea.contains(topLeft))
        topLeft = workArea.topLeft();
    return QRect(topLeft, QSize(placement.right - placement.left, placement.bottom - placement.top));
}
