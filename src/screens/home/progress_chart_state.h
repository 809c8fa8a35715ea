#pragma once

#include "screens/home/progress_chart.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QAbstractItemModel;

// The progress chart of the scores tab: the chart of the results that pass the filter, made
// anew with every load and every change of filter, and the point highlighted by the keyboard,
// a pointer or a tap, which a screen reader hears and a tip shows.
class ProgressChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The progress chart comes from ScoresTabState.")
    // The chart as values, which the painter draws.
    Q_PROPERTY(ProgressChart chart READ chart NOTIFY chartChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY chartChanged)
    Q_PROPERTY(QString trend READ trend NOTIFY chartChanged)
    // One map per product line, in the chart's order: "name" and "color".
    Q_PROPERTY(QVariantList lines READ lines NOTIFY chartChanged)
    // What the points' fill says: maps with "text" and "filled" (a passed result's point is
    // filled, one not passed hollow).
    Q_PROPERTY(QVariantList pointLegend READ pointLegend CONSTANT)
    // The highlighted point's place in time order, -1 for none, and its text ("" for none).
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightChanged)
    Q_PROPERTY(QString highlightText READ highlightText NOTIFY highlightChanged)
    // What a screen reader hears on the chart: the highlighted point, or what the chart holds.
    Q_PROPERTY(QString spokenName READ spokenName NOTIFY highlightChanged)
    Q_PROPERTY(QString spokenHint READ spokenHint CONSTANT)

public:
    // `results` rows carry ResultListModel's SummaryRole.
    explicit ProgressChartState(const QAbstractItemModel &results, QObject *parent = nullptr);

    const ProgressChart &chart() const;
    bool shown() const;
    QString trend() const;
    QVariantList lines() const;
    QVariantList pointLegend() const;
    int highlighted() const;
    QString highlightText() const;
    QString spokenName() const;
    QString spokenHint() const;

    // Left and Right step through time, Home and End go to the oldest and the newest point;
    // false for any other key.
    Q_INVOKABLE bool moveHighlight(int key);
    // The point under a pointer or a tap; -1 takes the highlight away.
    Q_INVOKABLE void highlight(int index);

Q_SIGNALS:
    void chartChanged();
    void highlightChanged();

private:
    void _rebuild();

    const QAbstractItemModel &_results;
    ProgressChart _chart;
    int _highlighted = -1;
};
