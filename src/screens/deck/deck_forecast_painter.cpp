/*
 * Draws the forecast as columns of equal width and finds the day under a pointer with the same
 * division. A hover or tap only sets the highlight on the chart state; the state's signals then
 * bring the repaint, so no highlight is kept here. Bars are scaled to the busiest day, within the
 * height left between the counts and the day names.
 */
#include "screens/deck/deck_forecast_painter.h"

#include "widgets/palette.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Kept free under the bars for the day names.
constexpr qreal labelHeight = 18;
// Kept free at the top, so the count above the tallest bar still falls inside the item.
constexpr qreal countHeight = 16;
// The share of its column a bar takes.
constexpr qreal barShare = 0.6;
constexpr qreal barRadius = 3;
// A day without questions still shows where its bar would stand.
constexpr qreal emptyBarHeight = 2;

} // namespace

DeckForecastPainter::DeckForecastPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , _labelFont(QStringLiteral("Inter"))
{
    _labelFont.setPixelSize(12);
    setAntialiasing(true);
}

DeckForecastState *DeckForecastPainter::chart() const
{
    return _chart;
}

void DeckForecastPainter::setChart(DeckForecastState *chart)
{
    if (_chart == chart)
        return;
    // Otherwise the chart of before would go on causing repaints here.
    if (_chart)
        disconnect(_chart, nullptr, this, nullptr);
    _chart = chart;
    if (_chart) {
        connect(_chart, &DeckForecastState::forecastChanged, this, [this] { update(); });
        connect(_chart, &DeckForecastState::highlightChanged, this, [this] { update(); });
    }
    Q_EMIT chartChanged();
    // A new chart need not signal anything by itself, and a null one has to wipe the old drawing.
    update();
}

void DeckForecastPainter::hover(qreal x, qreal)
{
    // Past the columns dayAt gives -1, which takes the highlight away.
    if (_chart)
        _chart->highlight(dayAt(x));
}

void DeckForecastPainter::tap(qreal x, qreal)
{
    forceActiveFocus(Qt::MouseFocusReason);
    if (_chart)
        _chart->highlight(dayAt(x));
}

int DeckForecastPainter::dayAt(qreal x) const
{
    // A negative x has to be refused here: int() rounds towards zero, so x = -5 would otherwise
    // count as today. An item of width 0 also stops here, before the division.
    if (!_chart || _chart->days().isEmpty() || x < 0 || x >= width())
        return -1;
    // With 14 days over a width of 280, x = 50 gives 2.5 and so day 2. The clamp catches rounding
    // at the right edge.
    return std::clamp(int(x / width() * _chart->days().size()), 0, int(_chart->days().size()) - 1);
}

void DeckForecastPainter::paint(QPainter *painter)
{
    // max_element below may not be dereferenced for an empty list.
    if (!_chart || _chart->days().isEmpty())
        return;
    const QList<int> days = _chart->days();
    const QStringList labels = _chart->dayLabels();
    // At least 1, so that `_bar` has a usable divisor even when each day is 0.
    const int most = std::max(1, *std::max_element(days.cbegin(), days.cend()));
    painter->setFont(_labelFont);
    const qreal base = height() - labelHeight;
    painter->setPen(QColor(palette::line));
    // With a whole `base`, the half pixel puts the thin line on one row of pixels; without it
    // antialiasing smears it over two.
    painter->drawLine(QPointF(0, base + 0.5), QPointF(width(), base + 0.5));
    for (int index = 0; index < days.size(); ++index) {
        const QRectF column = _column(index);
        const QRectF bar = _bar(index, most);
        const bool highlighted = index == _chart->highlighted();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(highlighted ? palette::deepRed : palette::brandRed));
        painter->drawRoundedRect(bar, barRadius, barRadius);
        if (highlighted) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QColor(palette::ink), 1.5));
            // The ring stands 3 out at the sides and the top but not at the bottom, where it would
            // run into the day name.
            painter->drawRoundedRect(bar.adjusted(-3, -3, 3, 0), barRadius + 2, barRadius + 2);
        }
        painter->setPen(QColor(palette::textSecondary));
        // A day of 0 gets only its stub of a bar, no number.
        if (days.at(index) > 0)
            painter->drawText(
                QRectF(column.left(), bar.top() - countHeight, column.width(), countHeight),
                Qt::AlignCenter, QString::number(days.at(index)));
        painter->setPen(QColor(palette::textMuted));
        painter->drawText(QRectF(column.left(), base, column.width(), labelHeight), Qt::AlignCenter,
            labels.value(index));
    }
}

QRectF DeckForecastPainter::_column(int index) const
{
    const qreal width = this->width() / _chart->days().size();
    return { index * width, 0, width, height() };
}

// In an item 134 high the base is at 116 and the room is 100. With `most` 10, a count of 3 gives a
// bar of 30 and a count of 10 one of 100, whose number fills the 16 above it.
QRectF DeckForecastPainter::_bar(int index, int most) const
{
    const QRectF column = _column(index);
    const qreal base = height() - labelHeight;
    // An item too low for both text strips gets no room instead of a negative one.
    const qreal room = std::max<qreal>(0, base - countHeight);
    const int count = _chart->days().at(index);
    // A small count beside a large one, 1 against 100 say, never gets lower than the bar of an
    // empty day.
    const qreal barHeight
        = count > 0 ? std::max(emptyBarHeight, room * count / most) : emptyBarHeight;
    const qreal barWidth = column.width() * barShare;
    return { column.center().x() - barWidth / 2, base - barHeight, barWidth, barHeight };
}
