#pragma once

#include "api/result_records.h"

#include <QList>
#include <QString>

// The three figures above the results, of the results that pass the filter.
struct ScoreTiles
{
    int count = 0;
    // The mean percentage, rounded halves away from zero; 0 without results.
    qint64 average = 0;
    int exams = 0;
    int passedExams = 0;

    static ScoreTiles of(const QList<ResultSummary> &results);

    QString countText() const;
    QString averageText() const;
    QString examsText() const;
    // What a screen reader says for each tile.
    QString spokenCount() const;
    QString spokenAverage() const;
    QString spokenExams() const;
    // The three in one line, as the scores tab says on arrival.
    QString spokenSummary() const;

    bool operator==(const ScoreTiles &) const = default;
};
