/*
 * Checks a chart of test scores on three levels: the points, lines and spoken trend worked out
 * from results, the layout that turns points into positions, labels and tips, and the pixels
 * painted into an image. Results are built as JSON and parsed, then go either straight into
 * ProgressChart::of or through the list model and its filter into ProgressChartState. A layout
 * needs just a chart, a size and a font, so those expectations are plain geometry. The tests share
 * no state and build their own models and charts from a few helpers.
 */
#include "format/date_format.h"
#include "screens/home/progress_chart.h"
#include "screens/home/progress_chart_layout.h"
#include "screens/home/progress_chart_painter.h"
#include "screens/home/progress_chart_state.h"
#include "screens/home/result_filter_model.h"
#include "screens/home/result_list_model.h"
#include "support/contrast.h"

#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// A result as the service writes it.
ResultSummary result(qint64 id, const QString &date, double percentage, bool passed,
    const QString &product = QStringLiteral("Brisko Basis"),
    const QString &type = QStringLiteral("exam"))
{
    // Going through JSON ties the tests to the keys fromJson reads, where filling the fields by
    // hand would bypass the parsing.
    QJsonObject json { { "userTestId", id }, { "date", date }, { "percentage", percentage },
        { "passed", passed }, { "type", type } };
    // A null product leaves the key out altogether, while an empty but non-null string would still
    // be written.
    if (!product.isNull())
        json.insert("productName", product);
    return ResultSummary::fromJson(json);
}

// Results of one product a day apart from 1 February 2026, with these percentages, oldest first
// and given newest first, as the tab loads them.
QList<ResultSummary> daily(const QList<double> &percentages)
{
    QList<ResultSummary> results;
    for (qsizetype day = 0; day < percentages.size(); ++day) {
        // Day 0 becomes 2026-02-01 with id 1, so an id in an expectation is also the day of the
        // month. The day is padded to two digits because an ISO date needs them, and February ends
        // the list at 28 results.
        const QString date
            = QStringLiteral("2026-02-%1T10:00:00Z").arg(day + 1, 2, 10, QChar(u'0'));
        // Prepending turns the order around: { 60, 80 } gives id 2 with 80 first, then id 1 with
        // 60. A result counts as passed from 55 up.
        results.prepend(result(day + 1, date, percentages.at(day), percentages.at(day) >= 55));
    }
    return results;
}

// Keeps the chart's own order, so that one comparison with a list of ids checks both which results
// became points and how they were sorted.
QList<qint64> idsOf(const ProgressChart &chart)
{
    QList<qint64> ids;
    for (const ProgressChart::Point &point : chart.points())
        ids << point.userTestId;
    return ids;
}

// Stands in for the painter's font wherever a test makes its own layout. The painting test looks
// for pixels at positions from such a layout, so it holds only while this font leads to the same
// plot as the painter's.
QFont labelFont()
{
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(12);
    return font;
}

// The tab's list and filter with a chart over them, loaded with `results`.
struct Charted
{
    // The members, the chart among them, exist before this body runs. The chart is therefore made
    // over an empty filter and has to take up the results from the models' changes.
    explicit Charted(const QList<ResultSummary> &results)
    {
        filtered.setSourceModel(&rows);
        rows.setResults(results);
    }

    // The order of these members matters: the chart's initialiser uses the filter, so the filter
    // must be constructed before it. Destruction runs the other way, which ends the chart before
    // the models it was built on.
    ResultListModel rows;
    ResultFilterModel filtered;
    ProgressChartState chart { filtered };
};

} // namespace

// Qt Test runs each private slot as a test, once for every row its _data slot adds, or once if it
// has none. There are no fields, so nothing carries over from one row to the next.
class ProgressChartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderAndTrend_data();
    void orderAndTrend();
    void pointTexts_data();
    void pointTexts();
    void keyboard_data();
    void keyboard();
    void highlightStaysWithItsResult();
    void redrawnWhenTheChartMovesButNotForADeletionUnderWay();
    void timeLabelsFitTheWidth_data();
    void timeLabelsFitTheWidth();
    void positionsFollowTimeAndScore();
    void pointUnderThePointer_data();
    void pointUnderThePointer();
    void tipStaysInside_data();
    void tipStaysInside();
    void lineColoursStandOutOnWhite();
    void pointsFilledWhenPassed_data();
    void pointsFilledWhenPassed();
};

// The trend sentence compares the newest results of one product with the same number just before
// them. In these rows that number is half of the product's results, rounded down, and at most
// five: 2 results give one against one, 7 give three against three, 12 give five against five.
void ProgressChartTest::orderAndTrend_data()
{
    QTest::addColumn<QList<ResultSummary>>("loaded");
    QTest::addColumn<QString>("filter");
    // The result deleted before a second load; 0 for none.
    QTest::addColumn<qint64>("deleted");
    QTest::addColumn<QList<qint64>>("order");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("trend");

    const QString at = QStringLiteral("2026-02-12T10:00:00Z");
    // The single result still becomes a point and a line; what is missing is a second one, so the
    // chart is not shown and there is no trend.
    QTest::newRow("one result: no chart")
        << daily({ 70 }) << "all" << qint64(0) << QList<qint64> { 1 }
        << QStringList { "Brisko Basis" } << QString();
    QTest::newRow("one product, two results")
        << daily({ 60, 80 }) << "all" << qint64(0) << QList<qint64> { 1, 2 }
        << QStringList { "Brisko Basis" }
        << "Je laatste toets had 80 procent, 20 procentpunten hoger dan de toets daarvoor";
    // Brisko Basis comes first because its result of 1 February is the oldest, although the list
    // starts with Calmira. The trend takes Calmira, the product of the newest result, from 50 to
    // 90, and names it because the chart holds two products.
    QTest::newRow("two products, lines in the order of their first result")
        << QList<ResultSummary> { result(4, "2026-02-04T10:00:00Z", 90, true, "Calmira"),
               result(3, "2026-02-03T10:00:00Z", 70, true, "Brisko Basis"),
               result(2, "2026-02-02T10:00:00Z", 50, false, "Calmira"),
               result(1, "2026-02-01T10:00:00Z", 60, true, "Brisko Basis") }
        << "all" << qint64(0) << QList<qint64> { 1, 2, 3, 4 }
        << QStringList { "Brisko Basis", "Calmira" }
        << "Je laatste toets van Calmira had 90 procent, 40 procentpunten hoger dan de toets "
           "daarvoor";
    // Like with like: the newest result's product alone, named.
    QTest::newRow("two products, the newest one's results compared")
        << QList<ResultSummary> { result(6, "2026-02-06T10:00:00Z", 80, true, "Calmira"),
               result(5, "2026-02-05T10:00:00Z", 20, false, "Brisko Basis"),
               result(4, "2026-02-04T10:00:00Z", 70, true, "Calmira"),
               result(3, "2026-02-03T10:00:00Z", 60, true, "Calmira"),
               result(2, "2026-02-02T10:00:00Z", 99, true, "Brisko Basis"),
               result(1, "2026-02-01T10:00:00Z", 50, false, "Calmira") }
        << "all" << qint64(0) << QList<qint64> { 1, 2, 3, 4, 5, 6 }
        << QStringList { "Calmira", "Brisko Basis" }
        << "Gemiddeld 75 procent in je laatste twee toetsen van Calmira, 20 procentpunten hoger "
           "dan de "
           "twee daarvoor";
    // 11:00 at +01:00 is 10:00 UTC, so all three results share one instant and the id decides.
    // That makes 7 the newest with 40 and 5 the one before it with 50, hence 10 lower.
    QTest::newRow("equal instants by userTestId, whatever the zone")
        << QList<ResultSummary> { result(7, at, 40, false),
               result(3, "2026-02-12T11:00:00+01:00", 60, true), result(5, at, 50, false) }
        << "all" << qint64(0) << QList<qint64> { 3, 5, 7 } << QStringList { "Brisko Basis" }
        << "Je laatste toets had 40 procent, 10 procentpunten lager dan de toets daarvoor";
    QTest::newRow("a deleted result is gone after the reload")
        << daily({ 60, 80, 70 }) << "all" << qint64(3) << QList<qint64> { 1, 2 }
        << QStringList { "Brisko Basis" }
        << "Je laatste toets had 80 procent, 20 procentpunten hoger dan de toets daarvoor";
    QTest::newRow("deleting down to one result leaves no chart")
        << daily({ 60, 80 }) << "all" << qint64(1) << QList<qint64> { 2 }
        << QStringList { "Brisko Basis" } << QString();
    // These results are given oldest first, so the order cannot come from the way they were
    // loaded. The two that pass the filter belong to different products, which leaves the newest
    // one without an earlier result to compare, so the trend is empty.
    QTest::newRow("the filter's results only")
        << QList<ResultSummary> { result(1, "2026-02-01T10:00:00Z", 30, false),
               result(2, "2026-02-02T10:00:00Z", 90, true, "Brisko Basis", "exercise"),
               result(3, "2026-02-03T10:00:00Z", 50, false),
               result(4, "2026-02-04T10:00:00Z", 95, true, "Calmira", "exercise") }
        << "exercise" << qint64(0) << QList<qint64> { 2, 4 }
        << QStringList { "Brisko Basis", "Calmira" } << QString();
    // The Calmira exam is filtered out, which leaves a single product in the chart, and the
    // sentence no longer names it.
    QTest::newRow("the filter's results of one product")
        << QList<ResultSummary> { result(1, "2026-02-01T10:00:00Z", 30, false),
               result(2, "2026-02-02T10:00:00Z", 90, true, "Brisko Basis", "exercise"),
               result(3, "2026-02-03T10:00:00Z", 50, false, "Calmira"),
               result(4, "2026-02-04T10:00:00Z", 95, true, "Brisko Basis", "exercise") }
        << "exercise" << qint64(0) << QList<qint64> { 2, 4 } << QStringList { "Brisko Basis" }
        << "Je laatste toets had 95 procent, 5 procentpunten hoger dan de toets daarvoor";
    QTest::newRow("seven: the newest three against the three before")
        << daily({ 10, 50, 60, 70, 80, 80, 80 }) << "all" << qint64(0)
        << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 } << QStringList { "Brisko Basis" }
        << "Gemiddeld 80 procent in je laatste drie toetsen, 20 procentpunten hoger dan de drie "
           "daarvoor";
    // The last five are 72, 72, 70, 72 and 70, on average 71.2 and said as 71. The five before
    // them, 70, 70, 70, 75 and 75, make 72. Counting the two zeros would turn the fall into a
    // rise. A difference of one also takes the singular "procentpunt".
    QTest::newRow("twelve: five against five, the oldest two left out")
        << daily({ 0, 0, 70, 70, 70, 75, 75, 72, 72, 70, 72, 70 }) << "all" << qint64(0)
        << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } << QStringList { "Brisko Basis" }
        << "Gemiddeld 71 procent in je laatste vijf toetsen, 1 procentpunt lager dan de vijf "
           "daarvoor";
    QTest::newRow("equal averages")
        << daily({ 60, 70, 70, 60 }) << "all" << qint64(0) << QList<qint64> { 1, 2, 3, 4 }
        << QStringList { "Brisko Basis" }
        << "Gemiddeld 65 procent in je laatste twee toetsen, even hoog als de twee daarvoor";
    // 70.5 is said as 71 and 69.4 as 69: the difference is the one between the figures heard.
    QTest::newRow("averages rounded before they are compared")
        << daily({ 69, 69.8, 70, 71 }) << "all" << qint64(0) << QList<qint64> { 1, 2, 3, 4 }
        << QStringList { "Brisko Basis" }
        << "Gemiddeld 71 procent in je laatste twee toetsen, 2 procentpunten hoger dan de twee "
           "daarvoor";
}

// The filter and the deletion come after the chart has been loaded, so the expectations hold only
// if the chart follows later changes of its model as well.
void ProgressChartTest::orderAndTrend()
{
    QFETCH(QList<ResultSummary>, loaded);
    QFETCH(QString, filter);
    QFETCH(qint64, deleted);
    QFETCH(QList<qint64>, order);
    QFETCH(QStringList, lines);
    QFETCH(QString, trend);

    Charted charted(loaded);
    charted.filtered.setFilter(filter);
    if (deleted) {
        // QFETCH made a local copy, so taking a result out of it leaves the row's data alone. The
        // second load then goes in without the deleted result, as after a real reload.
        loaded.removeIf([deleted](const ResultSummary &r) { return r.userTestId == deleted; });
        charted.rows.setResults(loaded);
    }
    const ProgressChartState &chart = charted.chart;
    QCOMPARE(idsOf(chart.chart()), order);
    // Two points are the least that can show a course over time. Below that the points still
    // exist, but the chart reports itself as not shown.
    QCOMPARE(chart.shown(), order.size() >= 2);
    QCOMPARE(chart.chart().lines(), lines);
    QCOMPARE(chart.trend(), trend);
}

// The text runs date, kind with product, rounded score, verdict. The type "exam" is spoken as
// Proefexamen, while "exercise" and "practice" both become Oefening.
void ProgressChartTest::pointTexts_data()
{
    QTest::addColumn<ResultSummary>("summary");
    QTest::addColumn<QString>("text");

    QTest::newRow("passed exam, half rounds up")
        << result(1, "2026-02-12T10:00:00Z", 74.5, true, "Calmira Topografie")
        << "12 februari 2026, Proefexamen Calmira Topografie, 75 procent, voldoende";
    // Without a product the kind stands alone, with no space left before the comma.
    QTest::newRow("failed exercise without a product") << result(1, "2026-03-01T23:30:00+01:00",
        40.2, false, QString(), "exercise") << "1 maart 2026, Oefening, 40 procent, onvoldoende";
    // The name must be put in as plain data. Filling placeholders one after the other with arg()
    // would take the %1 inside the name for the next one, and treating the text as HTML would eat
    // the tags and turn &amp; into &.
    QTest::newRow("a name with markup and a placeholder stays as written")
        << result(1, "2026-02-12T10:00:00Z", 60, true, "<b>Brisko</b> %1 &amp;", "practice")
        << "12 februari 2026, Oefening <b>Brisko</b> %1 &amp;, 60 procent, voldoende";
}

void ProgressChartTest::pointTexts()
{
    QFETCH(ResultSummary, summary);
    QFETCH(QString, text);
    // A chart of a single result can be asked for its text, although it would be too short to be
    // shown.
    QCOMPARE(ProgressChart::of({ summary }).textOf(0), text);
}

// The rows work on three points, so the indices run from 0 to 2, and -1 means that nothing is
// highlighted.
void ProgressChartTest::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    // The highlight after each key.
    QTest::addColumn<QList<int>>("highlights");
    QTest::addColumn<bool>("used");

    // The fourth press has nowhere to go and leaves the highlight at 2, yet the key still counts
    // as used. Otherwise the last press would pass on to whatever else listens for arrows.
    QTest::newRow("Right starts at the oldest and stops at the newest")
        << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right }
        << QList<int> { 0, 1, 2, 2 } << true;
    QTest::newRow("Left starts at the newest and stops at the oldest")
        << QList<int> { Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left }
        << QList<int> { 2, 1, 0, 0 } << true;
    QTest::newRow("Home and End") << QList<int> { Qt::Key_End, Qt::Key_Home, Qt::Key_Right }
                                  << QList<int> { 2, 0, 1 } << true;
    // One value of "used" covers the whole row, so a row may hold only keys that are all taken or
    // all left.
    QTest::newRow("other keys are left to others")
        << QList<int> { Qt::Key_Up, Qt::Key_Tab, Qt::Key_Space } << QList<int> { -1, -1, -1 }
        << false;
}

void ProgressChartTest::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, highlights);
    QFETCH(bool, used);

    Charted charted(daily({ 40, 60, 80 }));
    ProgressChartState &chart = charted.chart;
    // With no highlight the spoken name sums up the whole chart; once a point is highlighted, the
    // name becomes that point's text.
    QCOMPARE(chart.spokenName(), QStringLiteral("Grafiek van je scores, 3 toetsen"));
    QList<int> seen;
    for (const int key : keys) {
        QCOMPARE(chart.moveHighlight(key), used);
        seen << chart.highlighted();
    }
    QCOMPARE(seen, highlights);
    if (chart.highlighted() >= 0) {
        const QString text = chart.chart().textOf(chart.highlighted());
        QCOMPARE(chart.highlightText(), text);
        QCOMPARE(chart.spokenName(), text);
    }
}

// The highlight belongs to a result, not to an index. Keeping the bare index over a reload would
// move it to another result as soon as an older one came in.
void ProgressChartTest::highlightStaysWithItsResult()
{
    Charted charted(daily({ 40, 60, 80 }));
    ProgressChartState &chart = charted.chart;
    chart.highlight(1);
    QList<ResultSummary> reloaded = daily({ 40, 60, 80 });
    // This result lies before all the others and takes index 0. The highlighted result, id 2,
    // therefore moves from index 1 to 2.
    reloaded << result(9, "2026-01-01T10:00:00Z", 20, false);
    charted.rows.setResults(reloaded);
    QCOMPARE(chart.highlighted(), 2);
    QCOMPARE(chart.chart().points().at(2).userTestId, 2);

    // Once its own result is gone the highlight is cleared, rather than falling on the neighbour
    // that now has that index.
    reloaded.removeIf([](const ResultSummary &r) { return r.userTestId == 2; });
    charted.rows.setResults(reloaded);
    QCOMPARE(chart.highlighted(), -1);
    QCOMPARE(chart.highlightText(), QString());
}

// chartChanged is the sign to draw again, so it has to follow changes in what is drawn and not
// each change in the model.
void ProgressChartTest::redrawnWhenTheChartMovesButNotForADeletionUnderWay()
{
    Charted charted(daily({ 40, 60 }));
    // The spy is made after the first load, so the signals of that load are not counted.
    QSignalSpy changes(&charted.chart, &ProgressChartState::chartChanged);
    // A row being deleted changes in the list, but its date and score do not, and it stays in the
    // chart until the results are loaded again.
    charted.rows.setDeleting(1, true);
    QCOMPARE(changes.size(), 0);
    // The same results again, as a refresh brings them: nothing to draw anew.
    charted.rows.setResults(daily({ 40, 60 }));
    QCOMPARE(changes.size(), 0);
    // Another result in their place.
    charted.rows.setResults(daily({ 40, 70 }));
    // Exactly one signal: the reset passes through the list and the filter, but the chart must
    // announce it once.
    QCOMPARE(changes.size(), 1);
}

// Three spans at nine widths make 27 rows. Each span starts on 12 February 2026 at 10:00 and they
// differ only in how far away the last result lies.
void ProgressChartTest::timeLabelsFitTheWidth_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // From the chart in a 360 wide window (288) to the widest page (952).
    const QList<qreal> widths { 288, 300, 333, 400, 517, 600, 700, 800, 952 };
    const QList<std::pair<const char *, QString>> spans { { "hours", "2026-02-12T18:00:00Z" },
        { "eight days", "2026-02-20T10:00:00Z" }, { "two years", "2028-02-12T10:00:00Z" } };
    for (const auto &[span, last] : spans) {
        for (const qreal width : widths) {
            QTest::addRow("%s at %g", span, width) << width << "2026-02-12T10:00:00Z" << last;
        }
    }
}

// The labels have to name the first and the last day, stay inside the width and keep clear of each
// other. The result in the middle lies two hours after the first, so it crowds the left end in the
// longer spans.
void ProgressChartTest::timeLabelsFitTheWidth()
{
    QFETCH(qreal, width);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const ProgressChart chart = ProgressChart::of({ result(1, first, 50, true),
        result(2, "2026-02-12T12:00:00Z", 70, true), result(3, last, 90, true) });
    const ProgressChartLayout layout(chart, QSizeF(width, 180), labelFont());
    const QList<ProgressChartLayout::Label> &labels = layout.timeLabels();
    const QString firstDay = formatDate(chart.points().constFirst().date);
    const QString lastDay = formatDate(chart.points().constLast().date);
    // Results within one day would give both ends the same text, so a single label is expected
    // there.
    if (firstDay == lastDay) {
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.constFirst().text, firstDay);
    } else {
        QVERIFY(labels.size() >= 2);
        QCOMPARE(labels.constFirst().text, firstDay);
        QCOMPARE(labels.constLast().text, lastDay);
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF &rect = labels.at(i).rect;
        QVERIFY2(rect.left() >= 0 && rect.right() <= width, qPrintable(labels.at(i).text));
        QVERIFY(rect.top() >= layout.plot().bottom());
        if (i > 0) {
            // The comparison is strict, so labels that merely touch fail too. The next check
            // refuses the same date twice in a row, which could happen when two marks fall on one
            // day.
            QVERIFY2(labels.at(i - 1).rect.right() < rect.left(), qPrintable(labels.at(i).text));
            QVERIFY(labels.at(i - 1).text != labels.at(i).text);
        }
    }
    // A wide chart over two years has room for more than the two ends.
    if (width >= 600 && lastDay.endsWith(u"2028"))
        QVERIFY(labels.size() > 2);
}

// The dates span four days, so 2 February lies at a quarter of the plot's width. Scores run from 0
// at the bottom to 100 at the top: 50 is the middle and 25 a quarter of the height up. Points 2
// and 3 have the same instant and so share their x.
void ProgressChartTest::positionsFollowTimeAndScore()
{
    const ProgressChart chart = ProgressChart::of({ result(1, "2026-02-01T10:00:00Z", 0, false),
        result(2, "2026-02-02T10:00:00Z", 100, true), result(3, "2026-02-02T10:00:00Z", 50, true),
        result(4, "2026-02-05T10:00:00Z", 25, false) });
    const ProgressChartLayout layout(chart, QSizeF(400, 180), labelFont());
    const QRectF plot = layout.plot();
    const QList<QPointF> &at = layout.positions();
    QCOMPARE(at.size(), 4);
    QCOMPARE(at[0], plot.bottomLeft());
    QCOMPARE(at[1], QPointF(plot.left() + plot.width() / 4, plot.top()));
    QCOMPARE(at[2].x(), at[1].x());
    QCOMPARE(at[2].y(), plot.center().y());
    QCOMPARE(at[3], QPointF(plot.right(), plot.bottom() - plot.height() / 4));
    // The plot keeps a margin on all four sides of the 400 by 180 box.
    QVERIFY(plot.left() > 0 && plot.right() < 400 && plot.top() > 0 && plot.bottom() < 180);
}

void ProgressChartTest::pointUnderThePointer_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("point");

    // Offsets from the second point, whose neighbours lie a quarter of the plot away.
    QTest::newRow("on it") << QPointF(0, 0) << 1;
    // The distance is the root of 10² + 15², about 18, which is inside the reach of 24 that the
    // test passes. The next row lies 30 away, outside it.
    QTest::newRow("within reach") << QPointF(10, -15) << 1;
    QTest::newRow("out of reach") << QPointF(0, 30) << -1;
}

void ProgressChartTest::pointUnderThePointer()
{
    QFETCH(QPointF, offset);
    QFETCH(int, point);
    const ProgressChart chart = ProgressChart::of(daily({ 50, 50, 50, 50, 50 }));
    const ProgressChartLayout layout(chart, QSizeF(400, 180), labelFont());
    QCOMPARE(layout.pointAt(layout.positions().at(1) + offset, 24), point);
}

// Three equal scores put the points at the left edge, the middle and the right edge of the plot,
// so the index picks the side where the tip might stick out.
void ProgressChartTest::tipStaysInside_data()
{
    QTest::addColumn<double>("percentage");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("where");

    QTest::newRow("above, centred") << 50.0 << 1 << "above centred";
    // A score of 100 lies on the plot's top edge, where a tip 40 high does not fit above the
    // point, so it goes underneath.
    QTest::newRow("below when the top leaves no room") << 100.0 << 1 << "below centred";
    QTest::newRow("kept from the left edge") << 50.0 << 0 << "above left";
    QTest::newRow("kept from the right edge") << 50.0 << 2 << "above right";
}

void ProgressChartTest::tipStaysInside()
{
    QFETCH(double, percentage);
    QFETCH(int, index);
    QFETCH(QString, where);

    const QSizeF box(300, 180);
    const QSizeF tip(120, 40);
    const ProgressChart chart = ProgressChart::of(daily({ percentage, percentage, percentage }));
    const ProgressChartLayout layout(chart, box, labelFont());
    const QPointF point = layout.positions().at(index);
    // tipPosition gives the tip's top left corner. For the first point a centred tip 120 wide
    // would begin 60 to the left of it, outside the box, so it is moved to 0; the last point is
    // the mirror image.
    const QRectF placed(layout.tipPosition(index, tip), tip);
    QVERIFY(placed.left() >= 0 && placed.right() <= box.width());
    // Strictly above or below, so that the tip never covers the point it tells about.
    QCOMPARE(
        where.startsWith(u"above") ? placed.bottom() < point.y() : placed.top() > point.y(), true);
    if (where.endsWith(u"centred"))
        QCOMPARE(placed.center().x(), point.x());
    else if (where.endsWith(u"left"))
        QCOMPARE(placed.left(), 0.0);
    else
        QCOMPARE(placed.right(), box.width());
}

// The lines are drawn on a white page, so each colour needs a ratio of at least 3 against it. The
// first six must also differ from one another, or two products would look like one line.
void ProgressChartTest::lineColoursStandOutOnWhite()
{
    QList<QColor> seen;
    for (int line = 0; line < 6; ++line) {
        const QColor colour = ProgressChartLayout::lineColour(line);
        QVERIFY2(contrastRatio(colour, Qt::white) >= 3, qPrintable(colour.name()));
        QVERIFY2(!seen.contains(colour), qPrintable(colour.name()));
        seen << colour;
    }
}

void ProgressChartTest::pointsFilledWhenPassed_data()
{
    QTest::addColumn<qreal>("density");

    QTest::newRow("plain screen") << qreal(1);
    QTest::newRow("dense screen") << qreal(2);
    QTest::newRow("scaled by half") << qreal(1.5);
}

// Paints two results with the same score, one failed and one passed, and reads single pixels back.
// The equal scores make the line between them horizontal, which keeps it away from the pixels
// looked at above the points.
void ProgressChartTest::pointsFilledWhenPassed()
{
    QFETCH(qreal, density);
    ResultListModel rows;
    rows.setResults({ result(1, "2026-02-01T10:00:00Z", 50, false),
        result(2, "2026-02-02T10:00:00Z", 50, true) });
    // The state is made over the list model directly here, so it does not depend on the filter
    // being there.
    ProgressChartState chart(rows);
    ProgressChartPainter painter;
    painter.setChart(&chart);
    painter.setSize(QSizeF(300, 180));
    // The image is measured in device pixels, 450 by 270 at a density of 1.5. With the ratio set
    // on it, the painter still works in the logical 300 by 180.
    QImage image(QSize(300, 180) * density, QImage::Format_ARGB32);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    QPainter onImage(&image);
    painter.paint(&onImage);
    // Painting has to be finished before the image's pixels are read.
    onImage.end();

    const ProgressChartLayout layout(chart.chart(), QSizeF(300, 180), labelFont());
    const QColor line = ProgressChartLayout::lineColour(0);
    // Positions are logical and pixelColor counts device pixels, so each position is multiplied by
    // the density and rounded before it is looked up.
    const QPoint failed = (layout.positions().at(0) * density).toPoint();
    const QPoint passed = (layout.positions().at(1) * density).toPoint();
    QCOMPARE(image.pixelColor(failed), QColor(Qt::white));
    QCOMPARE(image.pixelColor(passed), line);
    // The hollow point keeps its ring, which two pixels somewhere above its middle cross.
    bool ring = false;
    // Goes up from the middle in logical steps from 2 to 7; at 1.5 that reads 3, 4, 6, 7, 9 and 10
    // device pixels up. One pixel in the pure line colour is enough, since smoothed edges are
    // mixed with white.
    for (int up = 2; up <= 7; ++up)
        ring = ring || image.pixelColor(failed - QPoint(0, int(up * density))) == line;
    QVERIFY(ring);
    // No wider than it was drawn: nine pixels across, then the page again.
    const int beyond = int(std::ceil(6 * density));
    // Looks diagonally up and to the right, away from the line that comes in from the left. At 1.5
    // that is 9 device pixels each way, so a point drawn at the wrong scale would reach it.
    QCOMPARE(image.pixelColor(passed + QPoint(beyond, -beyond)), QColor(Qt::white));
}

// Makes a main with an application object, which fonts and painting need. The moc output is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(ProgressChartTest)
#include "tst_progress_chart.moc"
