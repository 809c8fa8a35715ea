/*
 * Paints the progress chart and turns pointer positions into a highlighted point. Painting,
 * hit-testing and the tip share one layout, made when first needed and dropped when the chart or
 * the size changes, so the point that is hit is the one drawn there. The highlight itself lives in
 * the chart state: hovering and tapping set it there, and its change signal comes back here to
 * move the tip and repaint.
 */
#include "screens/home/progress_chart_painter.h"

#include "widgets/palette.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <optional>

namespace {

// How far from a point a pointer or a finger still means it.
constexpr qreal pointReach = 24;
// Also the width of a disc's rim: around a radius of 4.5 it runs from 3.5 to 5.5.
constexpr qreal lineWidth = 2;
// With half the pen's width the ring reaches 9 from the point, within the 10 that the layout
// leaves free at the top and right.
constexpr qreal highlightRadius = 8;

} // namespace

ProgressChartPainter::ProgressChartPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , _labelFont(QStringLiteral("Inter"))
{
    // The layout measures the labels in this font and _paintGrid draws them in it. The two must
    // stay the same, or labels would no longer fit the room measured for them.
    _labelFont.setPixelSize(12);
    setAntialiasing(true);
}

ProgressChartState *ProgressChartPainter::chart() const
{
    return _chart;
}

void ProgressChartPainter::setChart(ProgressChartState *chart)
{
    if (_chart == chart)
        return;
    // Cuts all connections from the old chart, which would otherwise go on causing relayouts and
    // repaints here.
    if (_chart)
        disconnect(_chart, nullptr, this, nullptr);
    _chart = chart;
    if (_chart) {
        connect(_chart, &ProgressChartState::chartChanged, this, &ProgressChartPainter::_relayout);
        connect(
            _chart, &ProgressChartState::highlightChanged, this, &ProgressChartPainter::_redraw);
    }
    Q_EMIT chartChanged();
    _relayout();
}

QSizeF ProgressChartPainter::tipSize() const
{
    return _tipSize;
}

void ProgressChartPainter::setTipSize(QSizeF size)
{
    if (_tipSize == size)
        return;
    // Only the tip's place depends on its size, so the layout stays and nothing is repainted.
    _tipSize = size;
    Q_EMIT tipPositionChanged();
}

QPointF ProgressChartPainter::tipPosition() const
{
    if (!_chart || _chart->highlighted() < 0)
        return {};
    return _layout().tipPosition(_chart->highlighted(), _tipSize);
}

void ProgressChartPainter::hover(qreal x, qreal y)
{
    const QPointF at(x, y);
    // A pointer that hasn't moved does nothing, so it can't pull back a highlight that was set in
    // another way meanwhile.
    if (_hoveredAt == at)
        return;
    _hoveredAt = at;
    _highlightAt(at);
}

void ProgressChartPainter::hoverEnded()
{
    // Forgotten, so that coming back at the very same spot counts as a new hover.
    _hoveredAt.reset();
    if (_chart && !hasActiveFocus())
        _chart->highlight(-1);
}

void ProgressChartPainter::tap(qreal x, qreal y)
{
    // With the focus here, hoverEnded() leaves the highlight alone, so a tapped point stays chosen
    // when the pointer leaves.
    forceActiveFocus(Qt::MouseFocusReason);
    _highlightAt(QPointF(x, y));
}

void ProgressChartPainter::paint(QPainter *painter)
{
    if (!_chart || !_chart->shown())
        return;
    const ProgressChartLayout &layout = _layout();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // From back to front: the discs must come after the lines to cover the ends of the segments,
    // and the ring comes last.
    _paintGrid(painter, layout);
    _paintLines(painter, layout);
    _paintPoints(painter, layout);
    _paintHighlight(painter, layout);
    Q_EMIT painted();
}

void ProgressChartPainter::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Positions are relative to the item, so a move without a new size keeps the layout.
    if (newGeometry.size() != oldGeometry.size()) {
        _placed.reset();
        Q_EMIT tipPositionChanged();
    }
}

const ProgressChartLayout &ProgressChartPainter::_layout() const
{
    // Reads _chart without a check, so callers make sure first that there is one. Several changes
    // before the next use cost only one new layout.
    if (!_placed)
        _placed.emplace(_chart->chart(), size(), _labelFont);
    return *_placed;
}

void ProgressChartPainter::_highlightAt(QPointF at)
{
    // With no point within reach pointAt() gives -1, which clears the highlight.
    if (_chart)
        _chart->highlight(_layout().pointAt(at, pointReach));
}

void ProgressChartPainter::_relayout()
{
    _placed.reset();
    _redraw();
}

void ProgressChartPainter::_redraw()
{
    Q_EMIT tipPositionChanged();
    update();
}

void ProgressChartPainter::_paintGrid(QPainter *painter, const ProgressChartLayout &layout) const
{
    const QRectF plot = layout.plot();
    painter->setFont(_labelFont);
    for (const ProgressChartLayout::Label &label : layout.scoreLabels()) {
        // Half a pixel off the grid: a one-pixel line on a pixel boundary blurs over two rows.
        const qreal y = std::floor(label.rect.center().y()) + 0.5;
        // Compares addresses, not values: the first label is that of 0 %, whose line is drawn in a
        // colour of its own as the base of the plot.
        const bool base = &label == &layout.scoreLabels().constFirst();
        painter->setPen(QColor(base ? palette::line : palette::faintLine));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter->setPen(QColor(palette::textMuted));
        painter->drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    // Drawn with the muted pen that the last score label left set.
    for (const ProgressChartLayout::Label &label : layout.timeLabels())
        painter->drawText(label.rect, Qt::AlignCenter, label.text);
    // The dashed line belongs to the grid's layer, so that product lines and discs cover it.
    const int index = _chart->highlighted();
    if (index >= 0) {
        const qreal x = std::floor(layout.positions().at(index).x()) + 0.5;
        painter->setPen(QPen(QColor(palette::textMuted), 1, Qt::DashLine));
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

void ProgressChartPainter::_paintLines(QPainter *painter, const ProgressChartLayout &layout) const
{
    // Segment by segment: the raster engine strokes a long zigzag polyline as one path, some
    // ten times slower than its segments. Flat caps, as every end lies under the disc of its
    // point, which hides how the segments meet; round caps took three times as long.
    const ProgressChart &chart = _chart->chart();
    for (qsizetype line = 0; line < chart.lines().size(); ++line) {
        QPen pen(ProgressChartLayout::lineColour(int(line)), lineWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        std::optional<QPointF> previous;
        for (qsizetype i = 0; i < chart.points().size(); ++i) {
            if (chart.points().at(i).line != line)
                continue;
            const QPointF at = layout.positions().at(i);
            if (previous)
                painter->drawLine(*previous, at);
            previous = at;
        }
    }
}

void ProgressChartPainter::_paintPoints(QPainter *painter, const ProgressChartLayout &layout) const
{
    const ProgressChart &chart = _chart->chart();
    const qreal density = painter->device()->devicePixelRatioF();
    for (qsizetype i = 0; i < chart.points().size(); ++i) {
        const ProgressChart::Point &point = chart.points().at(i);
        const QImage &image
            = _pointImage(ProgressChartLayout::lineColour(point.line), point.passed, density);
        // The image's size is in device pixels, while the painter works in logical ones. At
        // density 2 the image is 24 pixels wide, so its middle lies at 6.
        const QPointF middle(image.width() / (2 * density), image.height() / (2 * density));
        painter->drawImage(layout.positions().at(i) - middle, image);
    }
}

// A disc of the line's colour, white inside unless passed: drawn once for each colour, kind and
// density, and copied to every point, which is some twenty times faster than drawing each
// disc anew.
const QImage &ProgressChartPainter::_pointImage(
    const QColor &colour, bool passed, qreal density) const
{
    // Holds everything that the drawing below depends on; anything new that changes how a disc
    // looks must go in too, or points would get the wrong image.
    const PointImageKey key { colour.rgba(), passed, density };
    auto found = _pointImages.find(key);
    if (found != _pointImages.end())
        return found->second;
    const qreal outer = ProgressChartLayout::pointRadius + lineWidth / 2;
    const qreal inner = ProgressChartLayout::pointRadius - lineWidth / 2;
    // A pixel of room about the disc for its soft edge.
    const int side = int(std::ceil(2 * outer * density)) + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter opens on the image, so that the radii below are logical sizes
    // at every density.
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    onImage.setRenderHint(QPainter::Antialiasing);
    onImage.setPen(Qt::NoPen);
    const QPointF middle(side / (2 * density), side / (2 * density));
    onImage.setBrush(colour);
    onImage.drawEllipse(middle, outer, outer);
    // White up to 3.5 over a disc of 5.5 leaves a coloured rim of 2, as wide as the lines.
    if (!passed) {
        onImage.setBrush(QColor(Qt::white));
        onImage.drawEllipse(middle, inner, inner);
    }
    // The painter has to let go of the image before it is moved into the cache.
    onImage.end();
    return _pointImages.emplace(key, std::move(image)).first->second;
}

void ProgressChartPainter::_paintHighlight(
    QPainter *painter, const ProgressChartLayout &layout) const
{
    const int index = _chart->highlighted();
    if (index < 0)
        return;
    const QColor colour = ProgressChartLayout::lineColour(_chart->chart().points().at(index).line);
    painter->setPen(QPen(colour, lineWidth));
    // Without a fill the disc inside the ring stays visible, and with it whether the result was a
    // pass.
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(layout.positions().at(index), highlightRadius, highlightRadius);
}
