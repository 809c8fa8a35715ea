/*
 * Turns a list of results into chart points and the Dutch sentences about them. of() does the
 * sorting and gives each product a line number; the other methods only read the two lists it
 * fills. A point refers to its product by index, so _points and _lines belong together and the
 * newest result is the last point. trend() relies on that order when it takes its averages from
 * the end of the list, and textOf() looks the product name up through the point's line.
 */
#include "screens/home/progress_chart.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "format/rounding.h"
#include "format/spoken_date.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

// The trend compares at most this many newest results with as many before them.
constexpr qsizetype trendSpan = 5;

// Needs at least one point, and `count` of them readable from `first`: a count of zero would
// divide by zero.
qint64 roundedAverage(QList<ProgressChart::Point>::const_iterator first, qsizetype count)
{
    // The start value has to be 0.0: std::accumulate keeps its total in that type, so a plain 0
    // would cut off the fraction at every step.
    const double sum = std::accumulate(first, first + count, 0.0,
        [](double total, const ProgressChart::Point &point) { return total + point.percentage; });
    return roundHalfAwayFromZero(sum / double(count));
}

// Takes 0 to trendSpan; at() throws beyond that. A larger trendSpan needs more words here, as
// array places without one hold a null pointer and give an empty text.
QString countWord(qsizetype count)
{
    // A span of one is worded apart.
    static const std::array<const char *, trendSpan + 1> words { "", "", "twee", "drie", "vier",
        "vijf" };
    return QLatin1String(words.at(count));
}

// How the newer average compares with the older one; `before` names the older results.
QString comparison(qint64 difference, const QString &before)
{
    if (difference == 0)
        return QCoreApplication::translate("ProgressChart", "even hoog als %1").arg(before);
    // The sign moves into the last word, so -3 becomes "3 procentpunten lager" and 1 becomes "1
    // procentpunt hoger".
    const qint64 size = std::abs(difference);
    return QCoreApplication::translate("ProgressChart", "%1 %2 %3 dan %4")
        .arg(size)
        .arg(size == 1 ? QCoreApplication::translate("ProgressChart", "procentpunt")
                       : QCoreApplication::translate("ProgressChart", "procentpunten"))
        .arg(difference > 0 ? QCoreApplication::translate("ProgressChart", "hoger")
                            : QCoreApplication::translate("ProgressChart", "lager"),
            before);
}

} // namespace

ProgressChart ProgressChart::of(const QList<ResultSummary> &results)
{
    // Each moment is read once: for a date in a named zone that is a look-up of its rules.
    QList<std::pair<qint64, const ResultSummary *>> byMoment;
    byMoment.reserve(results.size());
    // The pairs point into `results`, which stays unchanged until the points have been copied out
    // of it.
    for (const ResultSummary &result : results)
        byMoment.emplace_back(result.date.toMSecsSinceEpoch(), &result);
    // Comparing the pairs themselves would settle a tie by address, which differs from run to run;
    // userTestId gives equal moments a fixed order.
    std::sort(byMoment.begin(), byMoment.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second->userTestId < b.second->userTestId;
    });
    ProgressChart chart;
    chart._points.reserve(results.size());
    for (const auto &[moment, result] : std::as_const(byMoment)) {
        const QString product = result->productName.value_or(QString());
        qsizetype line = chart._lines.indexOf(product);
        if (line < 0) {
            line = chart._lines.size();
            chart._lines << product;
        }
        chart._points << Point { result->userTestId, result->date, moment, result->percentage,
            result->passed, result->isExam(), int(line) };
    }
    return chart;
}

bool ProgressChart::shown() const
{
    // Counts the points of all products together: two products with one result each make a chart,
    // though trend() is then empty.
    return _points.size() >= 2;
}

const QList<ProgressChart::Point> &ProgressChart::points() const
{
    return _points;
}

const QStringList &ProgressChart::lines() const
{
    return _lines;
}

QString ProgressChart::trend() const
{
    // Also guards constLast() below, which needs a point to be there.
    if (!shown())
        return {};
    // Like with like: the results of the newest one's product only, named where there are more.
    const int line = _points.constLast().line;
    QList<Point> like;
    std::copy_if(_points.cbegin(), _points.cend(), std::back_inserter(like),
        [line](const Point &point) { return point.line == line; });
    // With points of products A, A, B the newest is B's only one, so there is nothing to compare
    // it with.
    if (like.size() < 2)
        return {};
    // Empty when the chart has one line, but also when the newest result names no product; both
    // lead to the sentences without a name.
    const QString product = _lines.size() > 1 ? _lines.at(line) : QString();
    // Half the points at most, so that two spans fit: 7 points give 3 against 3 and leave out the
    // oldest, 12 points give 5 against 5.
    const qsizetype span = std::min(trendSpan, like.size() / 2);
    const auto newest = like.cend() - span;
    const qint64 average = roundedAverage(newest, span);
    // Subtracts averages that are already rounded: 72.6 and 70.4 become 73 and 70, a difference of
    // 3, where the exact 2.2 would round to 2. The difference thus agrees with the average in the
    // sentence.
    const qint64 difference = average - roundedAverage(newest - span, span);
    // Two or three points leave a span of one, which is a single result and no average.
    if (span == 1) {
        const QString compared = comparison(
            difference, QCoreApplication::translate("ProgressChart", "de toets daarvoor"));
        if (product.isEmpty())
            return QCoreApplication::translate(
                "ProgressChart", "Je laatste toets had %1 procent, %2")
                .arg(average)
                .arg(compared);
        // The name and what follows go in with one arg() call; in a chain, a "%2" inside the
        // product name would be taken for a placeholder.
        return QCoreApplication::translate(
            "ProgressChart", "Je laatste toets van %1 had %2 procent, %3")
            .arg(product, QString::number(average), compared);
    }
    const QString count = countWord(span);
    const QString compared = comparison(
        difference, QCoreApplication::translate("ProgressChart", "de %1 daarvoor").arg(count));
    if (product.isEmpty())
        return QCoreApplication::translate(
            "ProgressChart", "Gemiddeld %1 procent in je laatste %2 toetsen, %3")
            .arg(average)
            .arg(count, compared);
    return QCoreApplication::translate(
        "ProgressChart", "Gemiddeld %1 procent in je laatste %2 toetsen van %3, %4")
        .arg(QString::number(average), count, product, compared);
}

// `index` has to be a valid position in points(), as at() does not accept -1; callers check for a
// highlight first.
QString ProgressChart::textOf(int index) const
{
    const Point &point = _points.at(index);
    QString kind = point.exam ? CommonTexts::exam() : CommonTexts::exercise();
    const QString &product = _lines.at(point.line);
    if (!product.isEmpty())
        kind += u' ' + product;
    // One substitution for all: a product name may hold "%1" itself.
    return QCoreApplication::translate("ProgressChart", "%1, %2, %3 procent, %4")
        .arg(spokenDate(point.date), kind, QString::number(roundHalfAwayFromZero(point.percentage)),
            CommonTexts::passVerdict(point.passed));
}

int ProgressChart::indexOf(qint64 userTestId) const
{
    // Walks through the points one by one, because they are sorted by moment and not by id.
    const auto found = std::find_if(_points.cbegin(), _points.cend(),
        [userTestId](const Point &point) { return point.userTestId == userTestId; });
    return found == _points.cend() ? -1 : int(found - _points.cbegin());
}
