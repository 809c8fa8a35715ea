/*
 * Covers the scores tab, from the texts on its tiles to loading, filtering and deleting results.
 * The upper tests give hand-written results to the tiles, the ordering and the two list models.
 * The later ones open a ScoresTabState on a signed-in session and follow its loads through
 * loadChanged. Replies come in through the event loop, so these tests wait for a condition before
 * they read, and wait a fixed time where nothing should happen. Tests that delete or need a fault
 * start their own service, which keeps the sample history on the shared one whole.
 */
#include "api/api_client.h"
#include "screens/home/result_filter_model.h"
#include "screens/home/result_list_model.h"
#include "screens/home/result_order.h"
#include "screens/home/score_tiles.h"
#include "screens/home/scores_tab_state.h"
#include "screens/result/result_screen_state.h"
#include "scripted_practice.h"
#include "signed_in_fixture.h"
#include "support/client_traffic.h"
#include "support/model_rows.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Expected for a failed load as well as a failed deletion, whether the service answers 500 or 503.
const QString serverError
    = QStringLiteral("Er ging iets mis op de server. Probeer het later opnieuw.");

// A student signed in on the given service, with the scores tab opened on that session.
struct ScoresFixture : SignedIn
{
    // A student's tab is still loading when the constructor returns, so a test that reads results
    // waits for loaded() first. The base has signed in and the tab member exists by the time the
    // body hands over the scope.
    explicit ScoresFixture(const QString &origin, bool demo = false)
        : SignedIn(origin, demo ? SampleUser::Demo : SampleUser::Student)
    {
        tab->setScope(&scope);
    }

    bool loaded() const { return tab->loadState().ready(); }

    // The ids in the order shown and after the filter, because results() is the filtered list.
    QList<qint64> ids() const
    {
        QList<qint64> ids;
        for (const QVariantMap &row : modelRows(*tab->results()))
            ids << row.value(QStringLiteral("userTestId")).toLongLong();
        return ids;
    }

    QString snack() { return scope.snackbar()->text(); }

    // Asks to delete the result and gives the confirmation that answer, when it is asked.
    void deleteAnswering(qint64 userTestId, bool yes)
    {
        // The request only asks; a deletion goes out on a yes. If the request is turned down, as
        // for a row already being deleted, the answer reaches a prompt that is not showing and has
        // no effect.
        tab->requestDelete(userTestId);
        tab->prompt()->answer(yes);
    }

    // Held by pointer so that a test can close the tab in the middle of a request. As a member of
    // the derived struct it is destroyed before the scope in the base that it was given.
    std::unique_ptr<ScoresTabState> tab = std::make_unique<ScoresTabState>();
};

// A result as the service writes it.
ResultSummary summary(const QString &json)
{
    // Text that is not valid JSON gives an empty object here and no error, so a typing mistake
    // shows up as a result with its fields missing.
    return ResultSummary::fromJson(QJsonDocument::fromJson(json.toUtf8()).object());
}

ResultSummary scored(const QString &type, double percentage, bool passed)
{
    // Static, so that results made for different rows of a table never share an id.
    static qint64 nextId = 1;
    // The type stands in quotes and passed does not: it has to arrive as a JSON boolean, not as a
    // string.
    return summary(QStringLiteral(R"({"userTestId": %1, "type": "%2", "percentage": %3,
        "passed": %4, "date": "2026-02-12T10:00:00Z"})")
                       .arg(nextId++)
                       .arg(type)
                       .arg(percentage)
                       .arg(passed ? "true" : "false"));
}

// A list of `count` results as the service writes it.
QByteArray resultList(int count)
{
    // The ids run from 1 to count and the dates are equal, so replies differ in their length
    // alone. A count of 0 gives an empty array.
    QJsonArray list;
    for (int id = 1; id <= count; ++id)
        list.append(QJsonObject {
            { "userTestId", id }, { "type", "exam" }, { "date", "2026-02-12T10:00:00Z" } });
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<qint64> idsOf(const QList<ResultSummary> &results)
{
    QList<qint64> ids;
    for (const ResultSummary &result : results)
        ids << result.userTestId;
    return ids;
}

} // namespace

class ScoresTabStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tiles_data();
    void tiles();
    void newestFirst_data();
    void newestFirst();
    void rows_data();
    void rows();
    void filter_data();
    void filter();
    void resultsReplaced_data();
    void resultsReplaced();
    void bothSitesJoinedNewestFirst();
    void filterAsksNothing();
    void demoAsksNothing();
    void failingSiteFailsTheLoadAndRetryRecovers();
    void deleteReloadsWithoutTheRow();
    void cancelledDeleteSendsNothing();
    void failedDeleteKeepsTheList();
    void resultGoneAlreadyReloadsAnyway();
    void rowIgnoresOpenAndDeleteWhileDeleting();
    void olderLoadFinishingLateChangesNothing_data();
    void olderLoadFinishingLateChangesNothing();
    void closedWhileRequestsRun();

private:
    // For the tests that leave the history as it is. A deletion here would break the totals of
    // seven results that others expect.
    std::unique_ptr<ServiceProcess> _service;
};

void ScoresTabStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

void ScoresTabStateTest::tiles_data()
{
    QTest::addColumn<QList<ResultSummary>>("results");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("exams");
    QTest::addColumn<QString>("spokenAverage");
    QTest::addColumn<QString>("summary");

    // Without results there is nothing to divide by: the average is 0% and the spoken summary has
    // a sentence of its own.
    QTest::newRow("none") << QList<ResultSummary> {} << "0"
                          << "0%"
                          << "0 / 0"
                          << "Gemiddelde score, 0 procent"
                          << "Scores: nog geen resultaten";
    // 50, 75 and 80 add up to 205, and a third of that is 68.33.
    QTest::newRow("68.33 rounds down") << QList<ResultSummary> { scored("exercise", 50, false),
        scored("exercise", 75, true), scored("exercise", 80, true) }
                                       << "3"
                                       << "68%"
                                       << "0 / 0"
                                       << "Gemiddelde score, 68 procent"
                                       << "Scores: 3 gemaakt, gemiddeld 68 procent, 0 van 0 "
                                          "examens voldoende";
    // 50 and 51 average 50.5, which has to become 51; rounding halves to the even number would
    // give 50.
    QTest::newRow("50.5 rounds away from zero")
        << QList<ResultSummary> { scored("exercise", 50, false), scored("exercise", 51, true) }
        << "2"
        << "51%"
        << "0 / 0"
        << "Gemiddelde score, 51 procent"
        << "Scores: 2 gemaakt, gemiddeld 51 procent, 0 van 0 examens voldoende";
    // The average takes in exercises too, (80 + 40 + 90) / 3 = 70, while the exam tile looks at
    // the two exams only.
    QTest::newRow("one of two exams passed") << QList<ResultSummary> { scored("exam", 80, true),
        scored("exam", 40, false), scored("exercise", 90, true) }
                                             << "3"
                                             << "70%"
                                             << "1 / 2"
                                             << "Gemiddelde score, 70 procent"
                                             << "Scores: 3 gemaakt, gemiddeld 70 procent, 1 van "
                                                "2 examens voldoende";
    // Just the type "exam" counts for the exam tile, so an unfamiliar type such as "quiz" adds to
    // the count and the average but not there.
    QTest::newRow("a passed exercise is no passed exam")
        << QList<ResultSummary> { scored("exercise", 100, true), scored("quiz", 100, true) } << "2"
        << "100%"
        << "0 / 0"
        << "Gemiddelde score, 100 procent"
        << "Scores: 2 gemaakt, gemiddeld 100 procent, 0 van 0 examens voldoende";
}

void ScoresTabStateTest::tiles()
{
    QFETCH(QList<ResultSummary>, results);
    QFETCH(QString, count);
    QFETCH(QString, average);
    QFETCH(QString, exams);
    QFETCH(QString, spokenAverage);
    QFETCH(QString, summary);

    const ScoreTiles tiles = ScoreTiles::of(results);
    QCOMPARE(tiles.countText(), count);
    QCOMPARE(tiles.averageText(), average);
    QCOMPARE(tiles.examsText(), exams);
    QCOMPARE(tiles.spokenAverage(), spokenAverage);
    QCOMPARE(tiles.spokenSummary(), summary);
    QCOMPARE(tiles.spokenCount(), QStringLiteral("Gemaakt, ") + count);
    // replace() changes the fetched string itself, turning "1 / 2" into "1 van 2", so this has to
    // come after the comparison with examsText().
    QCOMPARE(tiles.spokenExams(),
        QStringLiteral("Examens voldoende, ") + exams.replace(QStringLiteral(" / "), " van "));
}

void ScoresTabStateTest::newestFirst_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QList<qint64>>("order");

    QTest::newRow("days apart") << QStringList { "2026-01-01T10:00:00Z", "2026-03-01T10:00:00Z",
        "2026-02-01T10:00:00Z" } << QList<qint64> { 2, 3, 1 };
    // 10:00 at +01:00 is 09:00 UTC, earlier than 09:30 UTC.
    QTest::newRow("zones compared by the moment") << QStringList { "2026-02-12T10:00:00+01:00",
        "2026-02-12T09:30:00Z" } << QList<qint64> { 2, 1 };
    // The first three are all 09:00 UTC and must stay as 1, 2, 3 behind the later fourth. That
    // takes a stable sort; another sort could shuffle them.
    QTest::newRow("the same moment keeps the joined order")
        << QStringList { "2026-02-12T10:00:00+01:00", "2026-02-12T09:00:00Z",
               "2026-02-12T11:00:00+02:00", "2026-02-13T00:00:00Z" }
        << QList<qint64> { 4, 1, 2, 3 };
}

void ScoresTabStateTest::newestFirst()
{
    QFETCH(QStringList, dates);
    QFETCH(QList<qint64>, order);

    QList<ResultSummary> joined;
    // The ids are the places in the input counted from 1, so the expected order reads as a list of
    // places.
    for (qsizetype i = 0; i < dates.size(); ++i)
        joined << summary(
            QStringLiteral(R"({"userTestId": %1, "date": "%2"})").arg(i + 1).arg(dates.at(i)));
    // The test slot has the same name as the function under test, hence the leading colons.
    QCOMPARE(idsOf(::newestFirst(joined)), order);
}

void ScoresTabStateTest::rows_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QVariantMap>("expected");

    // The detail line shortens the month, while the spoken text writes it in full and says the
    // badge and the verdict in words.
    QTest::newRow("passed exercise")
        << R"({"userTestId": 7, "productName": "Brisko Basis", "type": "exercise",
               "date": "2026-02-12T10:00:00Z", "correct": 8, "total": 10, "percentage": 80,
               "passed": true})"
        << QVariantMap { { "userTestId", 7 }, { "productName", "Brisko Basis" },
               { "isExam", false }, { "badge", "Oefening" }, { "passed", true },
               { "percentText", "80%" }, { "detail", "12 feb 2026 · 8 van 10 goed" },
               { "spokenText",
                   "Brisko Basis, Oefening, 12 februari 2026, 8 van 10 goed, 80 procent, "
                   "voldoende" },
               { "deleteText", "Brisko Basis\n12 feb 2026 · 80%" }, { "deleting", false } };
    // 66.5 becomes 67 in each text that shows the percentage. Markup in a product name is passed
    // on untouched, also in the spoken text.
    QTest::newRow("failed exam, half rounds up")
        << R"({"userTestId": 8, "productName": "Calmira <b>Topo</b>", "type": "exam",
               "date": "2025-03-03T23:30:00+01:00", "correct": 133, "total": 200,
               "percentage": 66.5, "passed": false})"
        << QVariantMap { { "userTestId", 8 }, { "productName", "Calmira <b>Topo</b>" },
               { "isExam", true }, { "badge", "Examen" }, { "passed", false },
               { "percentText", "67%" }, { "detail", "3 mrt 2025 · 133 van 200 goed" },
               { "spokenText",
                   "Calmira <b>Topo</b>, Examen, 3 maart 2025, 133 van 200 goed, 67 procent, "
                   "onvoldoende" },
               { "deleteText", "Calmira <b>Topo</b>\n3 mrt 2025 · 67%" }, { "deleting", false } };
    // A missing type counts as an exercise and a missing passed as false. The spoken text drops
    // the empty name along with its comma, but the delete text keeps the line break that follows
    // the name.
    QTest::newRow("no product name, below the half")
        << R"({"userTestId": 9, "date": "2026-12-01T08:00:00Z", "correct": 0, "total": 0,
               "percentage": 66.4})"
        << QVariantMap { { "userTestId", 9 }, { "productName", "" }, { "isExam", false },
               { "badge", "Oefening" }, { "passed", false }, { "percentText", "66%" },
               { "detail", "1 dec 2026 · 0 van 0 goed" },
               { "spokenText", "Oefening, 1 december 2026, 0 van 0 goed, 66 procent, onvoldoende" },
               { "deleteText", "\n1 dec 2026 · 66%" }, { "deleting", false } };
}

void ScoresTabStateTest::rows()
{
    QFETCH(QString, json);
    QFETCH(QVariantMap, expected);

    ResultListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults({ summary(json) });
    const QList<QVariantMap> rows = modelRows(model);
    QCOMPARE(rows.size(), 1);
    // Compared as text, so that an int in the table matches a 64-bit id in the model. Roles not
    // named in the table are not looked at.
    for (auto role = expected.cbegin(); role != expected.cend(); ++role)
        QCOMPARE(rows.first().value(role.key()).toString(), role.value().toString());

    // The deleting mark is set by id on the model and is no part of the result. The loop above has
    // just seen it as false.
    model.setDeleting(expected.value("userTestId").toLongLong(), true);
    QVERIFY(modelRows(model).first().value("deleting").toBool());
}

void ScoresTabStateTest::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<qint64>>("shown");

    // Rows: 1 exam, 2 exercise, 3 exam, 4 a type the client does not know.
    QTest::newRow("all") << "all" << QList<qint64> { 1, 2, 3, 4 };
    // The filter asks for anything that is not an exam, so the unknown type in row 4 is not lost
    // from both lists.
    QTest::newRow("exercises: everything but exams") << "exercise" << QList<qint64> { 2, 4 };
    QTest::newRow("exams") << "exam" << QList<qint64> { 1, 3 };
}

void ScoresTabStateTest::filter()
{
    QFETCH(QString, filter);
    QFETCH(QList<qint64>, shown);

    ResultListModel rows;
    ResultFilterModel filtered;
    filtered.setSourceModel(&rows);
    QAbstractItemModelTester tester(
        &filtered, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The rows come in while the proxy is connected and before a filter is chosen, so the change
    // of filter has to work on rows already there.
    rows.setResults({ summary(R"({"userTestId": 1, "type": "exam"})"),
        summary(R"({"userTestId": 2, "type": "exercise"})"),
        summary(R"({"userTestId": 3, "type": "exam"})"),
        summary(R"({"userTestId": 4, "type": "practice"})") });
    filtered.setFilter(filter);
    QList<qint64> ids;
    for (const QVariantMap &row : modelRows(filtered))
        ids << row.value(QStringLiteral("userTestId")).toLongLong();
    QCOMPARE(ids, shown);

    // The same rows again keep the filter.
    rows.setResults({ summary(R"({"userTestId": 1, "type": "exam"})"),
        summary(R"({"userTestId": 2, "type": "exercise"})"),
        summary(R"({"userTestId": 3, "type": "exam"})"),
        summary(R"({"userTestId": 4, "type": "practice"})") });
    // The ids are the same as before, so the source changes its rows in place; the filter must
    // still hold afterwards.
    QCOMPARE(filtered.rowCount(), shown.size());
}

void ScoresTabStateTest::resultsReplaced_data()
{
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QList<qint64>>("after");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("changes");

    // A view lays out inserted rows in its next polish, once the header has grown with the
    // results; a reset has it make rows for the header as it was.
    QTest::newRow("the first results are inserted")
        << QList<qint64> {} << QList<qint64> { 1, 2 } << 1 << 0 << 0;
    // One dataChanged signal covers both rows, not one signal per row.
    QTest::newRow("the same results change in place")
        << QList<qint64> { 1, 2 } << QList<qint64> { 1, 2 } << 0 << 0 << 1;
    // The number of rows is the same and result 2 is in both lists, yet the ids differ by place,
    // so the whole list is reset.
    QTest::newRow("other results reset")
        << QList<qint64> { 1, 2 } << QList<qint64> { 2, 3 } << 0 << 1 << 0;
    // Emptying the list is a reset too, not a removal of rows.
    QTest::newRow("no results any more reset")
        << QList<qint64> { 1, 2 } << QList<qint64> {} << 0 << 1 << 0;
}

void ScoresTabStateTest::resultsReplaced()
{
    QFETCH(QList<qint64>, before);
    QFETCH(QList<qint64>, after);
    QFETCH(int, inserts);
    QFETCH(int, resets);
    QFETCH(int, changes);

    const auto results = [](const QList<qint64> &ids) {
        QList<ResultSummary> list;
        for (const qint64 id : ids)
            list << summary(QStringLiteral(R"({"userTestId": %1, "type": "exam"})").arg(id));
        return list;
    };
    ResultListModel rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    rows.setResults(results(before));
    // The spies start after the first setResults, so that only the signals of the replacement are
    // counted.
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.setResults(results(after));
    QCOMPARE(inserted.size(), inserts);
    QCOMPARE(reset.size(), resets);
    QCOMPARE(changed.size(), changes);
    QList<qint64> shown;
    for (const QVariantMap &row : modelRows(rows))
        shown << row.value(QStringLiteral("userTestId")).toLongLong();
    QCOMPARE(shown, after);
}

void ScoresTabStateTest::bothSitesJoinedNewestFirst()
{
    ScoresFixture fixture(_service->origin());
    QCOMPARE(fixture.session.siteIds(), (QList<qint64> { 1, 2 }));
    // Read without returning to the event loop, so the load must be marked as running as soon as
    // the scope is set.
    QCOMPARE(fixture.tab->loadState().phase, LoadState::Phase::Loading);
    QTRY_VERIFY(fixture.loaded());

    // The sample history, 5, 26, 50, 75, 100, 150 and 200 hours old, starts by alternating
    // between the sites.
    QStringList products;
    for (const QVariantMap &row : modelRows(*fixture.tab->results()))
        products << row.value(QStringLiteral("productName")).toString();
    // Names in their exact order: two site lists laid end to end instead of merged by date would
    // fail here.
    QCOMPARE(products,
        QStringList({ "Calmira Topografie", "Brisko Examentraining", "Brisko Basis",
            "Calmira Topografie", "Brisko Basis", "Brisko Basis", "Brisko Basis" }));
    QCOMPARE(fixture.tab->countText(), QStringLiteral("7"));
    QCOMPARE(fixture.tab->examsText(), QStringLiteral("3 / 4"));
    QVERIFY(fixture.tab->loadState().error.isEmpty());
    QVERIFY(!fixture.tab->empty());
}

void ScoresTabStateTest::filterAsksNothing()
{
    ScoresFixture fixture(_service->origin());
    QTRY_VERIFY(fixture.loaded());
    // Starts after the first load, so whatever it catches was caused by the filter.
    QSignalSpy loads(fixture.tab.get(), &ScoresTabState::loadChanged);

    // The tiles follow the filter.
    fixture.tab->chooseFilter(QStringLiteral("exam"));
    // Four of the seven results are exams and three are not; the tiles count the rows shown, not
    // the whole history.
    QCOMPARE(fixture.tab->results()->rowCount(), 4);
    QCOMPARE(fixture.tab->countText(), QStringLiteral("4"));
    QCOMPARE(fixture.tab->examsText(), QStringLiteral("3 / 4"));
    fixture.tab->chooseFilter(QStringLiteral("exercise"));
    QCOMPARE(fixture.tab->results()->rowCount(), 3);
    QCOMPARE(fixture.tab->countText(), QStringLiteral("3"));
    QCOMPARE(fixture.tab->examsText(), QStringLiteral("0 / 0"));
    const QString tilesBefore = fixture.tab->countText() + fixture.tab->averageText();
    // An unknown filter word changes neither the filter nor the tiles.
    fixture.tab->chooseFilter(QStringLiteral("everything"));
    QCOMPARE(fixture.tab->filter(), QStringLiteral("exercise"));
    QCOMPARE(fixture.tab->countText() + fixture.tab->averageText(), tilesBefore);
    // Gives a load started by mistake the time to announce itself before the spy is read.
    QTest::qWait(50);
    QVERIFY(loads.isEmpty());

    // A reload keeps the chosen filter.
    fixture.tab->reload();
    // One reload announces itself twice, first as loading and then as ready.
    QTRY_VERIFY(loads.size() == 2 && fixture.loaded());
    QCOMPARE(fixture.tab->filter(), QStringLiteral("exercise"));
    QCOMPARE(fixture.tab->results()->rowCount(), 3);
}

void ScoresTabStateTest::demoAsksNothing()
{
    // Every results request would fail, so a request shows as a failed load.
    ServiceProcess service({ "--fail", "/api/results=500" });
    ScoresFixture fixture(service.origin(), true);
    QVERIFY(fixture.tab->demo());
    // Time for a wrongly sent request to come back with its 500. The tab counts as loaded without
    // ever asking.
    QTest::qWait(100);
    QVERIFY(fixture.loaded());
    QVERIFY(fixture.tab->empty());
    QCOMPARE(fixture.tab->demoNotice(),
        QStringLiteral("In de demo worden scores niet bewaard. Je ziet je uitslag direct na elke "
                       "oefening."));
}

void ScoresTabStateTest::failingSiteFailsTheLoadAndRetryRecovers()
{
    // The first load asks for both sites' results and fails; the reload finds them.
    ServiceProcess service({ "--fail", "/api/results=503", "--faults-for", "2" });
    ScoresFixture fixture(service.origin());
    // Chosen while the load is still running, the filter has to survive both the failure and the
    // reload.
    fixture.tab->chooseFilter(QStringLiteral("exam"));
    QTRY_COMPARE(fixture.tab->loadState().phase, LoadState::Phase::Failed);
    QCOMPARE(fixture.tab->loadState().error, serverError);
    QCOMPARE(fixture.tab->results()->rowCount(), 0);

    fixture.tab->reload();
    // The phase goes back to loading at once, before the service has answered.
    QCOMPARE(fixture.tab->loadState().phase, LoadState::Phase::Loading);
    QTRY_VERIFY(fixture.loaded());
    QVERIFY(fixture.tab->loadState().error.isEmpty());
    QCOMPARE(fixture.tab->filter(), QStringLiteral("exam"));
    QCOMPARE(fixture.tab->results()->rowCount(), 4);
    QCOMPARE(fixture.tab->countText(), QStringLiteral("4"));
}

void ScoresTabStateTest::deleteReloadsWithoutTheRow()
{
    ServiceProcess service;
    ScoresFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    const qint64 newest = fixture.ids().first();
    // The chart runs from old to new, the list the other way round: the result in list row 0 is
    // the last of seven points, index 6.
    QCOMPARE(fixture.tab->chart()->chart().indexOf(newest), 6);
    fixture.tab->requestDelete(newest);
    QVERIFY(fixture.tab->prompt()->showing());
    // A copy, so the texts can be checked one by one whatever the prompt does next.
    const Confirmation asked = fixture.tab->prompt()->confirmation();
    QCOMPARE(asked.title, QStringLiteral("Resultaat verwijderen?"));
    // The same two-line text as the deleteText role: the product name, a line break, then the date
    // and score.
    QVERIFY(asked.text.startsWith(u"Calmira Topografie\n"));
    QCOMPARE(asked.cancelText, QStringLiteral("Annuleren"));
    QCOMPARE(asked.confirmText, QStringLiteral("Verwijderen"));
    QVERIFY(asked.destructive);

    QList<LoadState::Phase> statuses;
    // Connected after the first load and before the answer, so the list holds just the phases of
    // the reload that follows the deletion.
    connect(fixture.tab.get(), &ScoresTabState::loadChanged, fixture.tab.get(),
        [&] { statuses << fixture.tab->loadState().phase; });
    fixture.tab->prompt()->answer(true);
    QVERIFY(!fixture.tab->prompt()->showing());
    QTRY_COMPARE(
        statuses, (QList<LoadState::Phase> { LoadState::Phase::Loading, LoadState::Phase::Ready }));
    QCOMPARE(fixture.ids().size(), 6);
    QVERIFY(!fixture.ids().contains(newest));
    QCOMPARE(fixture.tab->countText(), QStringLiteral("6"));
    // The chart has to follow the reload as well, and no longer knows the deleted id.
    QCOMPARE(fixture.tab->chart()->chart().points().size(), 6);
    QCOMPARE(fixture.tab->chart()->chart().indexOf(newest), -1);
    QVERIFY(fixture.snack().isEmpty());
}

void ScoresTabStateTest::cancelledDeleteSendsNothing()
{
    ServiceProcess service;
    ScoresFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    const QList<qint64> before = fixture.ids();
    QSignalSpy loads(fixture.tab.get(), &ScoresTabState::loadChanged);

    // After a no the row must not be left marked as being deleted, or it could not be opened any
    // more.
    fixture.deleteAnswering(before.first(), false);
    QVERIFY(!fixture.tab->results()->index(0, 0).data(ResultListModel::DeletingRole).toBool());
    QTest::qWait(100);
    QVERIFY(loads.isEmpty());

    // The service still holds the result.
    fixture.tab->reload();
    // Two announcements mean the reload has run to its end. The ids then come from the service and
    // not from the list the tab already had.
    QTRY_VERIFY(loads.size() == 2 && fixture.loaded());
    QCOMPARE(fixture.ids(), before);
}

void ScoresTabStateTest::failedDeleteKeepsTheList()
{
    // The pattern matches the path of a single result but not the list itself, so the tab loads
    // normally and the deletion fails.
    ServiceProcess service({ "--fail", "/api/results/*=500" });
    ScoresFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    const QList<qint64> before = fixture.ids();
    QSignalSpy loads(fixture.tab.get(), &ScoresTabState::loadChanged);

    fixture.deleteAnswering(before.at(1), true);
    // The message tells that the failure has come in. The wait after it leaves room for a reload
    // that should not follow.
    QTRY_COMPARE(fixture.snack(), serverError);
    QTest::qWait(100);
    QVERIFY(loads.isEmpty());
    QCOMPARE(fixture.ids(), before);
    // The mark has to come off again, since a marked row ignores both opening and deleting.
    QVERIFY(!fixture.tab->results()->index(1, 0).data(ResultListModel::DeletingRole).toBool());
}

void ScoresTabStateTest::resultGoneAlreadyReloadsAnyway()
{
    ServiceProcess service;
    ScoresFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    const qint64 oldest = fixture.ids().last();
    // Deletes past the tab, through the API of the same session, so the tab still shows a result
    // the service no longer has.
    waitForSuccess(fixture.session.api()->deleteResult(oldest));

    fixture.deleteAnswering(oldest, true);
    QTRY_COMPARE(fixture.snack(), QStringLiteral("Resultaat niet gevonden."));
    // loaded() may still be true from the first load, so the shorter list is what proves the
    // reload is done.
    QTRY_VERIFY(fixture.loaded() && fixture.ids().size() == 6);
    QVERIFY(!fixture.ids().contains(oldest));
}

void ScoresTabStateTest::rowIgnoresOpenAndDeleteWhileDeleting()
{
    ServiceProcess service;
    ScoresFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    const qint64 deleted = fixture.ids().at(0);
    const qint64 other = fixture.ids().at(1);
    // Stands in for the page stack and records what the navigator opens.
    PageStackStandIn pages(fixture.scope.navigator());
    const ClientTraffic traffic(fixture.session.api());

    fixture.deleteAnswering(deleted, true);
    // The row is marked at once, without waiting for the service, and that closes the gap for a
    // second tap.
    QVERIFY(fixture.tab->results()->index(0, 0).data(ResultListModel::DeletingRole).toBool());
    // Starts after the first confirmation has been answered, so any signal means that the prompt
    // reacted to the row being deleted.
    QSignalSpy asked(fixture.tab->prompt(), &ConfirmationPrompt::changed);
    fixture.tab->open(deleted);
    // A second yes would find the result gone and say so.
    fixture.deleteAnswering(deleted, true);
    QVERIFY(asked.isEmpty());
    QVERIFY(pages.opened.isEmpty());

    // The block holds for one row only: another result can still be asked about and opened while
    // the deletion runs.
    fixture.tab->requestDelete(other);
    QVERIFY(fixture.tab->prompt()->showing());
    fixture.tab->prompt()->answer(false);
    fixture.tab->open(other);
    QCOMPARE(pages.opened.size(), 1);
    QCOMPARE(pages.screen<ResultScreenState>()->resultId(), other);

    // Every answer is in, a second deletion's too had there been one.
    QTRY_VERIFY(fixture.loaded() && fixture.ids().size() == 6 && traffic.inFlight() == 0);
    QVERIFY(fixture.snack().isEmpty());
}

void ScoresTabStateTest::olderLoadFinishingLateChangesNothing_data()
{
    QTest::addColumn<bool>("newerHeld");

    QTest::newRow("the older answers while the newer waits") << true;
    QTest::newRow("the older answers after the newer") << false;
}

void ScoresTabStateTest::olderLoadFinishingLateChangesNothing()
{
    QFETCH(bool, newerHeld);
    // Every load of the one site finds a result fewer; the two reloads wait as the row says.
    ScriptedPractice practice({});
    const QString resultsPath = QStringLiteral("/api/results?siteId=1");
    int loads = 0;
    practice.server.on(resultsPath, [&loads, newerHeld](const ReceivedRequest &) {
        ++loads;
        // The first load gets 3 results, the second 2 and the third 1, so the row count tells
        // which load is on screen.
        ScriptedResponse answer = ScriptedResponse::json(200, resultList(4 - loads));
        // The second load, the older reload, is always held. Holding the third as well keeps both
        // waiting until the release; otherwise the third is answered at once and the second comes
        // in after it.
        answer.held = loads == 2 || (loads == 3 && newerHeld);
        return answer;
    });
    ScoresTabState tab;
    tab.setScope(&practice.scope);
    QTRY_COMPARE(tab.loadState().phase, LoadState::Phase::Ready);
    // Pairs the phase with the number of rows at the moment of each signal, so rows from an
    // outdated load would be seen even if they were replaced later.
    QList<std::pair<LoadState::Phase, int>> seen;
    connect(&tab, &ScoresTabState::loadChanged, &tab, [&] {
        seen << std::pair { tab.loadState().phase, int(tab.results()->rowCount()) };
    });
    // Created after the first load, so the arrivals counted are those of the two reloads.
    const ClientTraffic traffic(practice.session.api());

    tab.reload();
    // The first reload must have reached the server before the second starts, or the numbering of
    // the loads would not match the reloads.
    QTRY_COMPARE(practice.server.requestsTo(resultsPath).size(), 2);
    tab.reload();
    QTRY_COMPARE(practice.server.requestsTo(resultsPath).size(), 3);
    // When the newer reload is not held, its answer has to be in before the older one is released;
    // that makes the older one late.
    QTRY_COMPARE(traffic.arrived(resultsPath), newerHeld ? 0 : 1);
    practice.server.releaseHeld();
    QTRY_COMPARE(traffic.arrived(resultsPath), 2);
    // Lets handlers still waiting in the event queue run, so a late change would be in the list
    // before it is compared.
    QCoreApplication::processEvents();

    // Two reloads give one announcement of loading, with the 3 old rows still shown, and one of
    // ready with the single row of the newest load. The older reload's 2 rows never appear.
    QCOMPARE(seen,
        (QList<std::pair<LoadState::Phase, int>> {
            { LoadState::Phase::Loading, 3 }, { LoadState::Phase::Ready, 1 } }));
}

void ScoresTabStateTest::closedWhileRequestsRun()
{
    ServiceProcess service;
    ScoresFixture fixture(service.origin());
    // A QPointer turns null when its object is destroyed, so the check below shows that the first
    // tab is really gone while its requests may still run.
    QPointer<ScoresTabState> loading(fixture.tab.get());
    fixture.tab.reset();
    QVERIFY(!loading);

    fixture.tab = std::make_unique<ScoresTabState>();
    // Created before the second tab gets its scope, so the requests of that tab are counted from
    // the start.
    const ClientTraffic traffic(fixture.session.api());
    fixture.tab->setScope(&fixture.scope);
    QTRY_VERIFY(fixture.loaded());
    const QList<qint64> newestFirst = fixture.ids();
    const qint64 newest = newestFirst.first();
    // Every answer the tab asked for is in: the details of the five newest results, one after
    // the other, and nothing else on the wire (the first tab's lists may still come back).
    const QList<qint64> detailed = newestFirst.first(std::min<qsizetype>(5, newestFirst.size()));
    const auto detailsIn = [&] {
        qsizetype count = 0;
        for (const qint64 id : detailed)
            count += traffic.arrived(QStringLiteral("/api/results/%1").arg(id));
        return count;
    };
    QTRY_COMPARE(detailsIn(), detailed.size());
    // With nothing left on the wire, whatever comes in from here on belongs to the deletion.
    QTRY_COMPARE(traffic.inFlight(), 0);
    fixture.deleteAnswering(newest, true);
    // Closed right after the yes, before control returns to the event loop, so the answer to the
    // deletion finds no tab.
    fixture.tab.reset();
    // Fetching the details and deleting use the same path: the first arrival was the details, the
    // second is the answer to the deletion.
    QTRY_COMPARE(traffic.arrived(QStringLiteral("/api/results/%1").arg(newest)), 2);
    QCoreApplication::processEvents();
    QVERIFY(fixture.snack().isEmpty());
    // A reload after the deletion would be on the wire here, since an open tab asks for its lists
    // again once the answer is in.
    QCOMPARE(traffic.inFlight(), 0);

    // The deletion itself went through; only the closed tab's reload is gone.
    const QList<ResultSummary> left = waitForSuccess(fixture.session.api()->results(2));
    QVERIFY(!idsOf(left).contains(newest));
}

// No display is needed here either: the prompt, the snackbar and the navigation are checked as
// plain objects.
QTEST_GUILESS_MAIN(ScoresTabStateTest)
#include "tst_scores_tab_state.moc"
