#pragma once

#include "screens/home/progress_chart.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where the progress chart draws what, in a box of the given size: the plot with the time
// across (oldest left, in proportion to the moments) and 0-100 % upwards, a position per point,
// and as many date labels under it as fit in the width without touching.
class ProgressChartLayout
{
public:
    struct Label
    {
        QString text;
        QRectF rect;
    };

    static constexpr qreal pointRadius = 4.5;

    // `font` is the labels' font, measured for their width.
    ProgressChartLayout(const ProgressChart &chart, QSizeF size, const QFont &font);

    QRectF plot() const;
    // One per point of the chart, in the same order.
    const QList<QPointF> &positions() const;
    // Under the plot, left to right.
    const QList<Label> &timeLabels() const;
    // Left of the plot, from 0 % up; each beside its grid line.
    const QList<Label> &scoreLabels() const;
    // The height of the grid line of `percent`.
    qreal yOf(double percent) const;
    // The point nearest to `at`, if one lies within `reach`; -1 otherwise.
    int pointAt(QPointF at, qreal reach) const;
    // Where a tip of `tipSize` about point `index` goes: above it, or below where there is no
    // room above, kept inside the box.
    QPointF tipPosition(int index, QSizeF tipSize) const;

    // The colour of a product's line; each has at least 3:1 contrast against white.
    static QColor lineColour(int line);

private:
    void _placeTimeLabels(const ProgressChart &chart, const QFontMetricsF &metrics);

    QSizeF _size;
    QRectF _plot;
    QList<QPointF> _positions;
    QList<Label> _timeLabels;
    QList<Label> _scoreLabels;
};
