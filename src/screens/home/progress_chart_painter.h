#pragma once

#include "screens/home/progress_chart_layout.h"
#include "screens/home/progress_chart_state.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <tuple>

// Paints the progress chart of `chart` at the item's size: the grid, the dates, a line per
// product and a point per result (filled when passed, hollow when not), with a ring about the
// highlighted point. Repaints when the chart, the highlight or the size change. What goes
// where comes from ProgressChartLayout; a pointer or a tap is passed on as the point it means.
class ProgressChartPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressChartState *chart READ chart WRITE setChart NOTIFY chartChanged)
    // The size of the view's tip, and where it goes beside the highlighted point.
    Q_PROPERTY(QSizeF tipSize READ tipSize WRITE setTipSize NOTIFY tipPositionChanged)
    Q_PROPERTY(QPointF tipPosition READ tipPosition NOTIFY tipPositionChanged)

public:
    explicit ProgressChartPainter(QQuickItem *parent = nullptr);

    ProgressChartState *chart() const;
    void setChart(ProgressChartState *chart);
    QSizeF tipSize() const;
    void setTipSize(QSizeF size);
    QPointF tipPosition() const;

    // A pointer over the chart at (x, y) highlights the point under it, or none; only a move
    // counts, so that a pointer resting on the chart leaves the keyboard's choice alone.
    Q_INVOKABLE void hover(qreal x, qreal y);
    // The pointer left: the highlight goes unless the keyboard is on the chart.
    Q_INVOKABLE void hoverEnded();
    // A tap or click at (x, y) takes the focus and highlights the point there, or none.
    Q_INVOKABLE void tap(qreal x, qreal y);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void chartChanged();
    void tipPositionChanged();
    // After each paint; the scores benchmark counts them.
    void painted();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Made when first needed after the chart or the size changed, so that a pointer moving
    // over the chart or a highlight stepping through it places nothing anew.
    const ProgressChartLayout &_layout() const;
    void _highlightAt(QPointF at);
    void _relayout();
    void _redraw();
    void _paintGrid(QPainter *painter, const ProgressChartLayout &layout) const;
    void _paintLines(QPainter *painter, const ProgressChartLayout &layout) const;
    void _paintPoints(QPainter *painter, const ProgressChartLayout &layout) const;
    void _paintHighlight(QPainter *painter, const ProgressChartLayout &layout) const;
    const QImage &_pointImage(const QColor &colour, bool passed, qreal density) const;

    QPointer<ProgressChartState> _chart;
    QSizeF _tipSize;
    std::optional<QPointF> _hoveredAt;
    QFont _labelFont;
    mutable std::optional<ProgressChartLayout> _placed;
    using PointImageKey = std::tuple<QRgb, bool, qreal>;
    mutable std::map<PointImageKey, QImage> _pointImages;
};
