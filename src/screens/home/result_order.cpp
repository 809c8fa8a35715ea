/*
 * Sorts a copy of the results by epoch milliseconds: 09:30+01:00 comes before 10:00+02:00, being
 * half an hour later.
 */
#include "screens/home/result_order.h"

#include <algorithm>

QList<ResultSummary> newestFirst(QList<ResultSummary> results)
{
    std::stable_sort(
        results.begin(), results.end(), [](const ResultSummary &a, const ResultSummary &b) {
            return a.date.toMSecsSinceEpoch() > b.date.toMSecsSinceEpoch();
        });
    return results;
}
