#include "WindowPlacement.h"

#include "Prompts.h"

#include "core/AppProfile.h"
#include "core/WindowPlacementRules.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <limits>

namespace {

QScreen* nearestScreen(const QPoint& point)
{
    QScreen* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qint64 dx = point.x() < area.left()    ? area.left() - point.x()
                          : point.x() > area.right() ? point.x() - area.right()
                                                     : 0;
        const qint64 dy = point.y() < area.top()      ? area.top() - point.y()
                          : point.y() > area.bottom() ? point.y() - area.bottom()
                                                      : 0;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

QScreen* screenOf(const QWidget* window)
{
    if (QScreen* at = QGuiApplication::screenAt(window->frameGeometry().center()))
        return at;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

int showCmdOf(const QWidget* window)
{
    if (window->isMinimized())
        return StoredPlacement::Minimized;
    if (window->isMaximized())
        return StoredPlacement::Maximized;
    return StoredPlacement::Normal;
}

// The size the window manager's frame adds. Qt learns it only once the window is framed on the
// screen; until then the frame of a window already shown is the best guess.
// What the frame adds to a window, or nothing while it is not known. While the window manager is
// still reparenting a window, Qt may read its frame as smaller than the window itself.
QSize knownFrameExtra(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->size();
    return extra.width() >= 0 && extra.height() >= 0 ? extra : QSize();
}

QSize frameExtraOf(const QWidget* window)
{
    const QSize own = knownFrameExtra(window);
    if (!own.isNull() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !other->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            const QSize extra = knownFrameExtra(other);
            if (!extra.isNull())
                return extra;
        }
    }
    return own;
}

// Fits the window again once its real frame is known: a title bar the guess left out would
// otherwise push the bottom row of buttons off the screen.
class RefitOnceFramed : public QObject {
public:
    explicit RefitOnceFramed(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        // A window manager that never frames the window (or none at all) sends nothing more.
        QTimer::singleShot(3000, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) &&
            !knownFrameExtra(m_window).isNull()) {
            m_window->removeEventFilter(this);
            FitWindowToScreen(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void SaveWindowPlacement(AppProfile& profile, const QString& section, const QWidget* window)
{
    QRect normal(window->pos(), window->size());
    if (window->isMaximized() || window->isMinimized() || window->isFullScreen()) {
        // The frame's offset from the client area is the same in every state.
        const QPoint frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
        normal = QRect(window->normalGeometry().topLeft() - frameOffset, window->normalGeometry().size());
    }
    const QScreen* screen = window->screen() ? window->screen() : nearestScreen(normal.topLeft());
    const QRect monitor = screen ? screen->geometry() : QRect();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    WriteStoredPlacement(profile, section, PlacementToStore(normal, monitor, workArea, showCmdOf(window)));
}

void RestoreWindowPlacement(const AppProfile& profile, const QString& section, QWidget* window, bool applyShowCmd)
{
    const StoredPlacement stored = ReadStoredPlacement(profile, section);
    if (!stored.isComplete())
        return;
    if (QScreen* screen = nearestScreen(QPoint(stored.left, stored.top))) {
        const QRect target = PlacementToRestore(stored, screen->geometry(), screen->availableGeometry());
        window->move(target.topLeft());
        window->resize(target.size().expandedTo(window->minimumSize()));
        // The stored rectangle leaves out the frame, which must fit as well.
        FitWindowToScreen(window);
    } else {
        Prompts::tell(window, Prompts::Icon::None, QStringLiteral("GetMonitorInfo failed"));
    }
    if (!applyShowCmd)
        return;
    switch (stored.showCmd) {
    case StoredPlacement::Maximized:
        window->setWindowState(Qt::WindowMaximized);
        break;
    case StoredPlacement::Minimized:
        window->setWindowState(Qt::WindowMinimized);
        break;
    default:
        window->setWindowState(Qt::WindowNoState);
        break;
    }
}

void FitWindowToScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = frameExtraOf(window);
    const bool frameUnknown =
        knownFrameExtra(window).isNull() && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (frameUnknown && !window->findChild<RefitOnceFramed*>(QString(), Qt::FindDirectChildrenOnly))
        new RefitOnceFramed(window);
    const QSize minimum = MinimumSizeWithin(window->minimumSize(), area.size() - frameExtra);
    // Set only when lowered: otherwise the layout keeps deciding it (pages made later included).
    if (minimum != window->minimumSize())
        window->setMinimumSize(minimum);
    const QRect frame = FitIntoArea(QRect(window->frameGeometry().topLeft(), window->size() + frameExtra), area);
    window->resize(frame.size() - frameExtra);
    window->move(frame.topLeft());
}
