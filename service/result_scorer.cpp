/*
 * Computes scores from the stored answers and the current catalog. One pass over the answers fills
 * counters for the whole test, the main subjects and the subjects; these are then turned into
 * JSON, with the pass mark of the product applied at each level.
 */
#include "result_scorer.h"

#include <QHash>
#include <QJsonArray>

#include <cmath>

namespace {

struct Tally
{
    qint64 correct = 0;
    qint64 total = 0;

    void count(bool right)
    {
        ++total;
        correct += right ? 1 : 0;
    }
};

struct Tallies
{
    Tally overall;
    QHash<qint64, Tally> byMainSubject;
    QHash<qint64, Tally> bySubject;
};

// An unanswered question never equals the correct id, so it adds to the total and counts as wrong.
// Indexing the hashes creates a zero tally the first time a subject is met.
Tallies tally(const Catalog &catalog, const StoredResult &result)
{
    Tallies tallies;
    for (const GivenAnswer &given : result.answers) {
        const CatalogQuestion &question = catalog.question(given.questionId);
        const bool right = given.answerId == question.correctAnswerId();
        tallies.overall.count(right);
        tallies.byMainSubject[question.mainSubjectId].count(right);
        tallies.bySubject[question.subjectId].count(right);
    }
    return tallies;
}

// The percentage is rounded to one decimal for display, 2 of 3 giving 66.7, but passing is judged
// on the unrounded value: 142 of 203 shows as 70.0 and still fails a mark of 70. An empty tally
// scores 0 and does not pass, even with a mark of 0.
QJsonObject score(const Tally &tally, qint64 goodPercentage)
{
    const double percentage
        = tally.total == 0 ? 0.0 : 100.0 * double(tally.correct) / double(tally.total);
    return { { "correct", tally.correct }, { "total", tally.total },
        { "percentage", std::round(percentage * 10.0) / 10.0 },
        { "passed", tally.total > 0 && percentage >= double(goodPercentage) } };
}

QJsonObject subjectScore(
    qint64 subjectId, const QString &name, const Tally &tally, qint64 goodPercentage)
{
    QJsonObject object = score(tally, goodPercentage);
    object.insert("subjectId", subjectId);
    object.insert("name", name);
    return object;
}

} // namespace

ResultScorer::ResultScorer(const Catalog &catalog)
    : _catalog(catalog)
{
}

QJsonObject ResultScorer::summary(const StoredResult &result) const
{
    const CatalogProduct *product = _catalog.product(result.productId);
    QJsonObject object = score(tally(_catalog, result).overall, product->goodPercentage);
    object.insert("userTestId", result.userTestId);
    object.insert("date", result.date.toString(Qt::ISODate));
    object.insert("productName", product->name);
    object.insert("type", result.type);
    return object;
}

QJsonObject ResultScorer::detail(const StoredResult &result) const
{
    const CatalogProduct *product = _catalog.product(result.productId);
    const Tallies tallies = tally(_catalog, result);
    QJsonArray mainSubjects;
    // Walks the catalog instead of the hashes, whose order is arbitrary, so the subjects come out
    // in catalog order.
    for (const qint64 mainSubjectId : product->mainSubjectIds) {
        const CatalogMainSubject &main = _catalog.mainSubject(mainSubjectId);
        // Main subjects that had no question in this test are left out rather than shown as 0 of
        // 0; the subjects below are treated alike.
        if (!tallies.byMainSubject.contains(main.subjectId))
            continue;
        QJsonArray subjects;
        for (const CatalogSubject &subject : main.subjects) {
            if (tallies.bySubject.contains(subject.subjectId))
                subjects.append(subjectScore(subject.subjectId, subject.name,
                    tallies.bySubject.value(subject.subjectId), product->goodPercentage));
        }
        QJsonObject entry = subjectScore(main.subjectId, main.name,
            tallies.byMainSubject.value(main.subjectId), product->goodPercentage);
        entry.insert("subjects", subjects);
        mainSubjects.append(entry);
    }
    // Starts from the summary so that both replies agree on the shared fields, at the price of
    // tallying the answers a second time.
    QJsonObject object = summary(result);
    object.insert("productId", result.productId);
    object.insert("durationSeconds", result.durationSeconds);
    object.insert("mainSubjects", mainSubjects);
    return object;
}
