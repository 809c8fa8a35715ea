#pragma once

#include "catalog.h"
#include "result_book.h"

#include <QJsonObject>

// Scores a handed-in test overall, per main subject and per subject; a score passes at the
// product's "goodPercentage".
class ResultScorer
{
public:
    explicit ResultScorer(const Catalog &catalog);

    QJsonObject summary(const StoredResult &result) const;
    QJsonObject detail(const StoredResult &result) const;

private:
    const Catalog &_catalog;
};
