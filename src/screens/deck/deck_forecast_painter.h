#pragma once

#include "screens/deck/deck_forecast_state.h"

#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Paints the deck's forecast of `chart` at the item's size: a bar per day, its count above it
// and the day's short name under it, the highlighted bar darker and ringed. A pointer or a tap
// is passed on as the day it means.
class DeckForecastPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeckForecastState *chart READ chart WRITE setChart NOTIFY chartChanged)

public:
    explicit DeckForecastPainter(QQuickItem *parent = nullptr);

    DeckForecastState *chart() const;
    void setChart(DeckForecastState *chart);

    // A pointer moved over the chart at (x, y): the day under it is highlighted.
    Q_INVOKABLE void hover(qreal x, qreal y);
    // A tap or click at (x, y) takes the focus and highlights the day there.
    Q_INVOKABLE void tap(qreal x, qreal y);
    // The day whose column holds `x`; -1 outside them.
    Q_INVOKABLE int dayAt(qreal x) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void chartChanged();

private:
    // The column of day `index` across the width, its bar drawn in the middle of it.
    QRectF _column(int index) const;
    QRectF _bar(int index, int most) const;

    QPointer<DeckForecastState> _chart;
    QFont _labelFont;
};
