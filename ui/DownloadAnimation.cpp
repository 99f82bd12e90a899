/*
 * Paints a fixed globe and folder and, while playing, a sheet flying from one to the other. play
 * restarts the elapsed clock and starts a 40 ms timer whose timeout only schedules a repaint, so
 * paintEvent runs about 25 times a second and works out where the sheet is from the elapsed time,
 * not from a frame count. stop halts the timer and repaints once; isPlaying then reports false, so
 * that paint leaves the sheet out.
 */
#include "DownloadAnimation.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kFrameMs = 40;
constexpr double kFlightMs = 1400;

void drawGlobe(QPainter& p, const QRectF& r)
{
    QRadialGradient sea(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    sea.setColorAt(0, QColor(0x7f, 0xc3, 0xf0));
    sea.setColorAt(1, QColor(0x1f, 0x6f, 0xb5));
    p.setPen(QPen(QColor(0x17, 0x4f, 0x80), 1.2));
    p.setBrush(sea);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.22, r.top(), r.width() * 0.44, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // Angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the flattened
    // ellipse as a line of latitude.
    p.drawArc(r.adjusted(0, r.height() * 0.3, 0, -r.height() * 0.3), 0, 180 * 16);
}

void drawFolder(QPainter& p, const QRectF& r)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.46, r.top());
    back.lineTo(r.right(), r.top());
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x10), 1.2));
    p.setBrush(QColor(0xe8, 0xb0, 0x3a));
    p.drawPath(back);
    p.setBrush(QColor(0xf6, 0xcd, 0x62));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7));
}

void drawSheet(QPainter& p, const QPointF& centre, double size, double angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF sheet(-size * 0.38, -size * 0.5, size * 0.76, size);
    p.setPen(QPen(QColor(0x60, 0x68, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
    for (int line = 1; line <= 4; ++line) {
        // The four ruled lines sit at 1/5.5 to 4/5.5 of the sheet's height, leaving a wider gap
        // below the last one.
        const double y = sheet.top() + sheet.height() * line / 5.5;
        p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
    }
    p.restore();
}

} // namespace

DownloadAnimation::DownloadAnimation(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("downloadAnimation"));
    setMinimumSize(200, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void DownloadAnimation::play()
{
    m_clock.start();
    m_timer.start();
}

void DownloadAnimation::stop()
{
    m_timer.stop();
    update();
}

void DownloadAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Two pixels stay free above and below, so at the minimum height of 48 the globe is 44 pixels
    // across.
    const double h = height() - 4;
    const QRectF globe(4, 2, h, h);
    // The folder is right-aligned with a 4-pixel margin, so it moves with the widget's width while
    // the globe stays at the left.
    const QRectF folder(width() - 4 - h * 1.15, 2 + h * 0.12, h * 1.15, h * 0.88);
    drawGlobe(p, globe);
    drawFolder(p, folder);
    if (!isPlaying())
        return;
    // The sheet rises out of the globe, arcs over and drops into the folder.
    const double t = std::fmod(static_cast<double>(m_clock.elapsed()), kFlightMs) / kFlightMs;
    const QPointF from = globe.center();
    const QPointF to(folder.center().x(), folder.top() + folder.height() * 0.35);
    const double x = from.x() + (to.x() - from.x()) * t;
    // The sine is zero at t = 0 and t = 1, so the sheet starts at the globe's centre and lands on
    // the target point with no jump.
    const double lift = std::sin(t * M_PI) * h * 0.45;
    const double y = from.y() + (to.y() - from.y()) * t - lift;
    drawSheet(p, QPointF(x, y), h * 0.5, -20 + 40 * t);
}
