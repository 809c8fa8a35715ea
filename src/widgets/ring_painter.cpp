/*
 * Paints a progress ring as two strokes on one inset circle: the whole track first, then the
 * coloured arc on top of it. The setters return early on an equal value, so writing the same
 * progress or colour again neither signals nor schedules a repaint.
 */
#include "widgets/ring_painter.h"

#include "widgets/palette.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// QPainter measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int twelveOClock = 90 * 16;
constexpr int fullCircle = 360 * 16;

QPen ringPen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

} // namespace

RingPainter::RingPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

qreal RingPainter::progress() const
{
    return _progress;
}

void RingPainter::setProgress(qreal progress)
{
    if (_progress == progress)
        return;
    _progress = progress;
    Q_EMIT progressChanged();
    update();
}

QColor RingPainter::color() const
{
    return _color;
}

void RingPainter::setColor(const QColor &color)
{
    if (_color == color)
        return;
    _color = color;
    Q_EMIT colorChanged();
    update();
}

void RingPainter::paint(QPainter *painter)
{
    // A pen straddles its path, so the circle is inset by half the stroke: at width 100 the stroke
    // is 9 and the circle runs from 4.5 to 95.5.
    const qreal stroke = 0.09 * width();
    const QRectF circle = QRectF(0, 0, width(), height())
                              .adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(ringPen(QColor(palette::faintLine), stroke));
    painter->drawEllipse(circle);
    if (_progress <= 0)
        return;
    painter->setPen(ringPen(_color, stroke));
    // Progress above 1 stops at one full turn; 0.25 gives 1440, negated below to run clockwise.
    const int sweep = int(std::min(_progress, 1.0) * fullCircle);
    painter->drawArc(circle, twelveOClock, -sweep);
}
