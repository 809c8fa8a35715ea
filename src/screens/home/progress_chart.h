#pragma once

#include "api/result_records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The results of the progress chart as values: in time order, oldest first (results of the
// same moment by userTestId, so that the order never depends on how they arrived), one line per
// product, and the texts a student hears for a point and for the trend.
class ProgressChart
{
public:
    struct Point
    {
        qint64 userTestId = 0;
        QDateTime date;
        // The date in milliseconds since the epoch, read once.
        qint64 moment = 0;
        double percentage = 0;
        bool passed = false;
        bool exam = false;
        // The index of its product in lines().
        int line = 0;

        bool operator==(const Point &) const = default;
    };

    static ProgressChart of(const QList<ResultSummary> &results);

    // Fewer than two results make no chart.
    bool shown() const;
    const QList<Point> &points() const;
    // The product of each line, in the order of its first result; "" for results without one.
    const QStringList &lines() const;
    // The average of the newest results beside that of the ones before, in one sentence, over
    // the results of the newest one's product alone (named when the chart has more); "" without
    // a chart or a second result of that product.
    QString trend() const;
    // What a student hears and reads of the point at `index`: "{date}, {Oefening|Proefexamen}
    // {product}, {p} procent, {voldoende|onvoldoende}". Made when asked: most points never are.
    QString textOf(int index) const;
    // The position of that result among the points; -1 when it is not there.
    int indexOf(qint64 userTestId) const;

    bool operator==(const ProgressChart &) const = default;

private:
    QList<Point> _points;
    QStringList _lines;
};
