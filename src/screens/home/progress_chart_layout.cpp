#include "screens/home/progress_chart_layout.h"

#include "format/date_format.h"
#include "widgets/palette.h"

#include <QFontMetricsF>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int mostTimeLabels = 6;
// The least room between two date labels.
constexpr qreal labelGap = 16;
// Between the labels and the plot.
constexpr qreal axisGap = 8;
// Room at the top and right for the ring of a highlighted point.
constexpr qreal edge = 10;
// Between a point and its tip.
constexpr qreal tipGap = 12;
constexpr std::array<double, 3> gridPercents { 0, 50, 100 };

using Label = ProgressChartLayout::Label;

// Brand red first; then hues that stay apart from it and from each other.
constexpr std::array<QRgb, 6> lineColours { palette::brandRed, palette::chartBlue, palette::amber,
    palette::chartViolet, palette::green, palette::textSecondary };

// The dates of `count` moments spread evenly from the first point to the last, the outer two
// aligned with the plot's edges and the others centred on their moment; a label that would say
// the same day as the one before it is left out.
QList<Label> spreadLabels(
    const ProgressChart &chart, int count, const QRectF &plot, const QFontMetricsF &metrics)
{
    const ProgressChart::Point &first = chart.points().constFirst();
    const ProgressChart::Point &last = chart.points().constLast();
    const qint64 start = first.moment;
    const qint64 span = last.moment - start;
    QList<Label> labels;
    for (int i = 0; i < count; ++i) {
        const QDateTime date = i == 0 ? first.date
            : i == count - 1
            ? last.date
            : QDateTime::fromMSecsSinceEpoch(start + span * i / (count - 1), last.date.timeZone());
        const QString text = formatDate(date);
        if (!labels.isEmpty() && labels.constLast().text == text)
            continue;
        const qreal width = metrics.horizontalAdvance(text);
        const qreal x = plot.left() + plot.width() * i / (count - 1);
        const qreal left = i == 0 ? x : i == count - 1 ? x - width : x - width / 2;
        labels << Label { text, QRectF(left, plot.bottom() + axisGap, width, metrics.height()) };
    }
    return labels;
}

bool apart(const QList<Label> &labels, qreal boxWidth)
{
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF &rect = labels.at(i).rect;
        if (rect.left() < 0 || rect.right() > boxWidth)
            return false;
        if (i > 0 && labels.at(i - 1).rect.right() + labelGap > rect.left())
            return false;
    }
    return true;
}

} // namespace

ProgressChartLayout::ProgressChartLayout(const ProgressChart &chart, QSizeF size, const QFont &font)
    : _size(size)
{
    const QFontMetricsF metrics(font);
    const qreal textHeight = metrics.height();
    const qreal scoreWidth = metrics.horizontalAdvance(QStringLiteral("100%"));
    const qreal left = scoreWidth + axisGap;
    const qreal top = std::max(edge, textHeight / 2);
    _plot = QRectF(QPointF(left, top),
        QPointF(std::max(left, size.width() - edge),
            std::max(top, size.height() - textHeight - axisGap)));

    for (const double percent : gridPercents) {
        const QString text = QStringLiteral("%1%").arg(percent);
        const qreal y = yOf(percent) - textHeight / 2;
        _scoreLabels << Label { text, QRectF(0, y, scoreWidth, textHeight) };
    }
    if (chart.points().isEmpty())
        return;

    const qint64 start = chart.points().constFirst().moment;
    const qint64 span = chart.points().constLast().moment - start;
    for (const ProgressChart::Point &point : chart.points()) {
        const qreal across = span == 0 ? 0.5 : double(point.moment - start) / double(span);
        _positions << QPointF(_plot.left() + across * _plot.width(), yOf(point.percentage));
    }
    _placeTimeLabels(chart, metrics);
}

QRectF ProgressChartLayout::plot() const
{
    return _plot;
}

const QList<QPointF> &ProgressChartLayout::positions() const
{
    return _positions;
}

const QList<ProgressChartLayout::Label> &ProgressChartLayout::timeLabels() const
{
    return _timeLabels;
}

const QList<ProgressChartLayout::Label> &ProgressChartLayout::scoreLabels() const
{
    return _scoreLabels;
}

qreal ProgressChartLayout::yOf(double percent) const
{
    return _plot.bottom() - std::clamp(percent, 0.0, 100.0) / 100 * _plot.height();
}

int ProgressChartLayout::pointAt(QPointF at, qreal reach) const
{
    int nearest = -1;
    qreal nearestDistance = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < _positions.size(); ++i) {
        const QPointF offset = _positions.at(i) - at;
        const qreal distance = QPointF::dotProduct(offset, offset);
        // Of points on one spot, the newest is drawn on top and so is the one meant.
        if (distance <= nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearestDistance <= reach * reach ? nearest : -1;
}

QPointF ProgressChartLayout::tipPosition(int index, QSizeF tipSize) const
{
    if (index < 0 || index >= _positions.size())
        return {};
    const QPointF point = _positions.at(index);
    const qreal x = std::clamp(
        point.x() - tipSize.width() / 2, 0.0, std::max(0.0, _size.width() - tipSize.width()));
    const qreal above = point.y() - tipGap - tipSize.height();
    return { x, above >= 0 ? above : point.y() + tipGap };
}

QColor ProgressChartLayout::lineColour(int line)
{
    return QColor(lineColours.at(std::size_t(line) % lineColours.size()));
}

void ProgressChartLayout::_placeTimeLabels(const ProgressChart &chart, const QFontMetricsF &metrics)
{
    const QString first = formatDate(chart.points().constFirst().date);
    if (first == formatDate(chart.points().constLast().date)) {
        // All on one day: one date, in the middle.
        const qreal width = metrics.horizontalAdvance(first);
        _timeLabels << Label { first,
            QRectF(_plot.center().x() - width / 2, _plot.bottom() + axisGap, width,
                metrics.height()) };
        return;
    }
    for (int count = mostTimeLabels; count >= 2; --count) {
        const QList<Label> labels = spreadLabels(chart, count, _plot, metrics);
        if (apart(labels, _size.width())) {
            _timeLabels = labels;
            return;
        }
    }
}
