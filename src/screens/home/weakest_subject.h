#pragma once

#include "api/result_records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A subject of one product with the questions of it seen in some results, and how many of them
// were answered correctly.
struct WeakestSubject
{
    qint64 productId = 0;
    qint64 subjectId = 0;
    QString name;
    // "" when the result names no main subject.
    QString mainSubjectName;
    qint64 correct = 0;
    qint64 total = 0;

    bool operator==(const WeakestSubject &) const = default;
};

// The subject with the lowest share of correct answers over `details`, among the subjects of
// the products in `ownedProductIds` of which at least three questions were seen. Ties go to the
// subject with more questions seen, then to the lowest product and subject id. The names are
// those of the first detail that holds the subject.
std::optional<WeakestSubject> weakestSubject(
    const QList<ResultDetail> &details, const QSet<qint64> &ownedProductIds);
