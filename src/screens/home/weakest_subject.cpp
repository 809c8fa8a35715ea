/*
 * Adds up the answers per product and subject over the given details, leaving out products that
 * are not owned, then walks the sums once and keeps the weakest. The comparison uses whole numbers
 * and ends on the unique pair of ids, so the same input gives the same subject.
 */
#include "screens/home/weakest_subject.h"

#include <QMap>

#include <utility>

namespace {

// Fewer questions say too little about a subject.
constexpr qint64 fewestSeen = 3;

// Whether `a` is the weaker of two subjects, by the order in the header.
bool weaker(const WeakestSubject &a, const WeakestSubject &b)
{
    // Shares compared crosswise, so that no rounding decides.
    const qint64 left = a.correct * b.total;
    // For 1 of 3 against 2 of 5 the products are 5 and 6, so the first is weaker.
    const qint64 right = b.correct * a.total;
    if (left != right)
        return left < right;
    if (a.total != b.total)
        return a.total > b.total;
    return std::pair(a.productId, a.subjectId) < std::pair(b.productId, b.subjectId);
}

} // namespace

std::optional<WeakestSubject> weakestSubject(
    const QList<ResultDetail> &details, const QSet<qint64> &ownedProductIds)
{
    // The product is part of the key, so a subject id that occurs in two products is counted
    // apart.
    QMap<std::pair<qint64, qint64>, WeakestSubject> seen;
    for (const ResultDetail &detail : details) {
        if (!ownedProductIds.contains(detail.productId))
            continue;
        for (const SubjectResult &main : detail.mainSubjects) {
            for (const SubjectResult &subject : main.subjects) {
                const std::pair key { detail.productId, subject.subjectId };
                auto sum = seen.find(key);
                if (sum == seen.end()) {
                    sum = seen.insert(key,
                        { detail.productId, subject.subjectId, subject.name.value_or(QString()),
                            main.name.value_or(QString()), 0, 0 });
                }
                sum->correct += subject.correct;
                sum->total += subject.total;
            }
        }
    }
    std::optional<WeakestSubject> weakest;
    for (const WeakestSubject &subject : std::as_const(seen)) {
        // The threshold is on the sum: 1 question in one result and 2 in another are enough.
        if (subject.total >= fewestSeen && (!weakest || weaker(subject, *weakest)))
            weakest = subject;
    }
    return weakest;
}
