#pragma once

#include "api/result_records.h"

#include <QList>

// Newest first by the absolute moment, whatever zone each date was written in; results of the
// same moment keep their order.
QList<ResultSummary> newestFirst(QList<ResultSummary> results);
