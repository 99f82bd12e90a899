/*
 * Replaces one standard icon of the proxied style: for the toolbar extension button it paints a
 * double chevron in the widget's button-text colour at 16, 24 and 32 pixels. Every other request
 * is passed on to QProxyStyle.
 */
#include "StartupStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

QPixmap chevrons(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen widens with the size, from 2.2 pixels at 16 to 3.8 at 32, so the strokes keep their
    // weight; round caps and joins soften the tips.
    painter.setPen(QPen(colour, size / 10.0 + 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal third = size / 3.0;
    // Two chevrons, the second 0.8 of a third further right than the first. Each runs from one
    // third to two thirds of the height and has its point at half height, 0.6 of a third to the
    // right of where it starts.
    for (const qreal x : {third * 0.8, third * 1.6}) {
        QPainterPath path;
        path.moveTo(x, third);
        path.lineTo(x + third * 0.6, size / 2.0);
        path.lineTo(x, size - third);
        painter.drawPath(path);
    }
    return pixmap;
}

} // namespace

QIcon StartupStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Without a widget the chevrons are drawn in black.
    const QColor colour = widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black);
    QIcon icon;
    for (const int size : {16, 24, 32})
        icon.addPixmap(chevrons(size, colour));
    return icon;
}
