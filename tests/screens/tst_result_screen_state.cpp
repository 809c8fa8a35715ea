#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_screen_state.h"
#include "signed_in_fixture.h"

#include "support/client_traffic.h"
#include "support/model_rows.h"
#include "support/service_process.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A parse error is not reported here: QJsonDocument then yields an empty object, so a typo in a
// row's JSON shows up as differing texts further on.
ResultDetail detailFrom(const char *json)
{
    return ResultDetail::fromJson(QJsonDocument::fromJson(json).object());
}

// A main subject "name" at `percentage`, with `subjects` subjects of its own.
QJsonObject mainSubject(
    const QString &name, qint64 correct, qint64 total, double percentage, int subjects = 0)
{
    // Each child is named after its parent plus an index and has 1 of 2 right: "Verkeer" with 2
    // subjects gets "Verkeer0" and "Verkeer1", which mainSubjectRows expects by name.
    QJsonArray children;
    for (int i = 0; i < subjects; ++i)
        children.append(QJsonObject { { "name", name + QString::number(i) }, { "correct", 1 },
            { "total", 2 }, { "percentage", 50 } });
    // `passed` follows from the percentage with a limit of 55, so an entry at 50 fails and one at
    // 66.4 passes. `subjects` is sent even when empty.
    return { { "name", name }, { "correct", correct }, { "total", total },
        { "percentage", percentage }, { "passed", percentage >= 55 }, { "subjects", children } };
}

// The overall 3 of 10 is fixed and need not add up with the main subjects given, so tests built on
// this should only look at what comes from the main subjects.
ResultDetail withMainSubjects(const QJsonArray &mainSubjects)
{
    return ResultDetail::fromJson({ { "userTestId", 1 }, { "date", "2026-02-12T10:00:00Z" },
        { "correct", 3 }, { "total", 10 }, { "mainSubjects", mainSubjects } });
}

// Deletes the state once its request to `target` is on its way, and waits until the answer has
// come back to no one.
void destroyWhileInFlight(std::unique_ptr<ResultScreenState> state, const QString &target)
{
    // A failing check in here returns from this helper only. The calling test still runs its
    // remaining checks, with the state destroyed along with the parameter.
    QVERIFY(state->loadState().loading() || state->redoing());
    // Taken before the reset, because the api is reached through the state. The session belongs to
    // the caller's fixture and outlives the state.
    const ClientTraffic traffic(state->scope()->session()->api());
    state.reset();
    // Polling runs the event loop, so the answer arrives after the state is gone. A callback that
    // still used the state would be hit from here on.
    QTRY_COMPARE(traffic.arrived(target), 1);
    ClientTraffic::finishArrived();
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first. A slot ending in
// _data is not a test itself but fills the rows for the slot of the same name, so the two must be
// renamed together.
class ResultScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void derivedTexts_data();
    void derivedTexts();
    void arrivalSpoken_data();
    void arrivalSpoken();
    void unansweredCountOfItsOwn_data();
    void unansweredCountOfItsOwn();
    void mainSubjectsWeakestFirst_data();
    void mainSubjectsWeakestFirst();
    void mainSubjectRows_data();
    void mainSubjectRows();
    void onlyRowsWithSubjectsOpen();
    void loadsByIdOnce();
    void failedLoadRetries();
    void redoHoldsWhileTheQuizIsOpen();
    void redoneRightIsSaid_data();
    void redoneRightIsSaid();
    void redoWithoutQuestions_data();
    void redoWithoutQuestions();
    void reviewAndBack();
    void closedWhileLoading();
    void closedWhileFetchingTheRedo();

private:
    // Started once and shared, so a test that needs a misbehaving service has to start one of its
    // own, as failedLoadRetries does.
    std::unique_ptr<ServiceProcess> _service;
};

void ResultScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

// Column names and types must match the QFETCH lines in derivedTexts, and each row must stream its
// values in column order. The rows pin these rules: wrong is total minus correct but not below 0,
// and the time per question is cut to whole seconds.
void ResultScreenStateTest::derivedTexts_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("ring");

    // 125 seconds is 2:05, and 125 / 10 = 12.5 shows as 12s: cut off, not rounded. With nothing
    // wrong there is no redo.
    QTest::newRow("passed exam, all right")
        << QByteArray(R"({"userTestId":1,"date":"2026-02-12T09:00:00Z","productName":"Brisko Basis",
            "type":"exam","correct":10,"total":10,"percentage":100,"passed":true,"durationSeconds":125})")
        << "Proefexamen"
        << "12 feb 2026 · Brisko Basis"
        << "10 van de 10 goed"
        << "Alles goed, knap gedaan!"
        << "0"
        << "2:05"
        << "Tijd · 12s per vraag" << false << "Score 100 procent, voldoende";
    // Without a type the title is that of an exercise. One wrong answer takes the singular "1
    // vraag" and "hem" instead of "ze", and 59 / 10 = 5.9 shows as 5s.
    QTest::newRow("one wrong") << QByteArray(
        R"({"userTestId":1,"date":"2026-03-03T09:00:00Z","productName":"Taal",
            "correct":9,"total":10,"percentage":90,"passed":true,"durationSeconds":59})")
                               << "Oefening"
                               << "3 mrt 2026 · Taal"
                               << "9 van de 10 goed"
                               << "Je had 1 vraag fout. Oefen hem meteen opnieuw."
                               << "1"
                               << "0:59"
                               << "Tijd · 5s per vraag" << true << "Score 90 procent, voldoende";
    // `passed` is left out here and reads as not passed. 33.3 is spoken as 33, and 600 seconds
    // gives 10:00 and 600 / 3 = 200s per question.
    QTest::newRow("two wrong, failed")
        << QByteArray(R"({"userTestId":1,"date":"2026-03-03T09:00:00Z","productName":"Taal",
            "type":"quiz","correct":1,"total":3,"percentage":33.3,"durationSeconds":600})")
        << "Oefening"
        << "3 mrt 2026 · Taal"
        << "1 van de 3 goed"
        << "Je had 2 vragen fout. Oefen ze meteen opnieuw."
        << "2"
        << "10:00"
        << "Tijd · 200s per vraag" << true << "Score 33 procent, onvoldoende";
    // A total of 0 must not be divided by, so the average is 0s. The verdict looks at the wrong
    // count, 0, while the ring follows `passed`, which is absent; so praise and "onvoldoende"
    // appear together.
    QTest::newRow("no questions counts as all right")
        << QByteArray(R"({"userTestId":1,"date":"2026-03-03T09:00:00Z","productName":"Taal",
            "correct":0,"total":0,"durationSeconds":42})")
        << "Oefening"
        << "3 mrt 2026 · Taal"
        << "0 van de 0 goed"
        << "Alles goed, knap gedaan!"
        << "0"
        << "0:42"
        << "Tijd · 0s per vraag" << false << "Score 0 procent, onvoldoende";
    // Without a product name the separator goes too, leaving just the date. A missing duration
    // counts as 0 seconds.
    QTest::newRow("no duration, no product")
        << QByteArray(R"({"userTestId":1,"date":"2026-01-01T09:00:00Z","correct":0,"total":4})")
        << "Oefening"
        << "1 jan 2026"
        << "0 van de 4 goed"
        << "Je had 4 vragen fout. Oefen ze meteen opnieuw."
        << "4"
        << "0:00"
        << "Tijd · 0s per vraag" << true << "Score 0 procent, onvoldoende";
    // A product name of only spaces is treated like a missing one, and a duration below zero is
    // shown as 0:00 with an average of 0s.
    QTest::newRow("negative duration, blank product")
        << QByteArray(R"({"userTestId":1,"date":"2026-01-01T09:00:00Z","productName":"  ",
            "correct":2,"total":4,"percentage":50,"durationSeconds":-30})")
        << "Oefening"
        << "1 jan 2026"
        << "2 van de 4 goed"
        << "Je had 2 vragen fout. Oefen ze meteen opnieuw."
        << "2"
        << "0:00"
        << "Tijd · 0s per vraag" << true << "Score 50 procent, onvoldoende";
    // 4 - 5 would be -1 wrong and is held at 0, which also hides the redo. The ring caps 125
    // percent at 100, but the score line repeats the counts as sent.
    QTest::newRow("more right than asked")
        << QByteArray(R"({"userTestId":1,"date":"2026-01-01T09:00:00Z","productName":"P",
            "correct":5,"total":4,"percentage":125,"passed":true,"durationSeconds":40})")
        << "Oefening"
        << "1 jan 2026 · P"
        << "5 van de 4 goed"
        << "Alles goed, knap gedaan!"
        << "0"
        << "0:40"
        << "Tijd · 10s per vraag" << false << "Score 100 procent, voldoende";
}

void ResultScreenStateTest::derivedTexts()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QString, score);
    QFETCH(QString, verdict);
    QFETCH(QString, wrong);
    QFETCH(QString, duration);
    QFETCH(QString, time);
    QFETCH(bool, redo);
    QFETCH(QString, ring);

    // No scope is set: a detail handed over directly makes the state ready at once, without a
    // request.
    ResultScreenState state;
    state.setDetail(detailFrom(json));
    QVERIFY(state.loadState().ready());
    QCOMPARE(state.title(), title);
    QCOMPARE(state.subtitle(), subtitle);
    QCOMPARE(state.scoreLine(), score);
    QCOMPARE(state.verdictLine(), verdict);
    QCOMPARE(state.wrongValue(), wrong);
    QCOMPARE(state.durationValue(), duration);
    QCOMPARE(state.timeLabel(), time);
    QCOMPARE(state.redoShown(), redo);
    QCOMPARE(state.ringName(), ring);
    // The pill is compared with the state's own passed(). The fixed expectation for that flag is
    // in the ring text, which ends in "voldoende" or "onvoldoende".
    QCOMPARE(state.pillLabel(),
        state.passed() ? QStringLiteral("Voldoende") : QStringLiteral("Onvoldoende"));
}

void ResultScreenStateTest::arrivalSpoken_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("spoken");

    // 66.67 is rounded to 67. The spoken sentence says "2 van 3", without the "de" of the score
    // line.
    QTest::newRow("passed, rounded") << QByteArray(
        R"({"userTestId":1,"date":"2026-02-12T09:00:00Z","correct":2,"total":3,
            "percentage":66.67,"passed":true,"durationSeconds":30})")
                                     << "Uitslag: 67 procent, voldoende, 2 van 3 goed";
    // An exam is announced in the same wording as an exercise; the type is not spoken.
    QTest::newRow("failed exam") << QByteArray(
        R"({"userTestId":1,"date":"2026-02-12T09:00:00Z","type":"exam","correct":0,
            "total":25,"percentage":0,"passed":false,"durationSeconds":30})")
                                 << "Uitslag: 0 procent, onvoldoende, 0 van 25 goed";
}

void ResultScreenStateTest::arrivalSpoken()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, spoken);

    ResultScreenState state;
    state.setDetail(detailFrom(json));
    QCOMPARE(state.arrivalSpoken(), spoken);
}

// In every row 25 - 3 = 22 questions were not right. The unanswered ones are taken off those 22 to
// get the wrong count, and off the 25 to get the number the 100 seconds are divided by.
void ResultScreenStateTest::unansweredCountOfItsOwn_data()
{
    QTest::addColumn<qint64>("unanswered");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("time");

    // 3 of 25 right in 100 seconds; -1: opened from the scores tab, the count unknown.
    QTest::newRow("unknown") << qint64(-1) << "22" << false
                             << "Je had 22 vragen fout. Oefen ze meteen opnieuw."
                             << "Tijd · 4s per vraag";
    // A known count of 0 reads just like an unknown one: no separate figure, and 100 / 25 = 4s.
    QTest::newRow("none unanswered")
        << qint64(0) << "22" << false << "Je had 22 vragen fout. Oefen ze meteen opnieuw."
        << "Tijd · 4s per vraag";
    // 22 - 20 = 2 wrong, and 25 - 20 = 5 answered, so 100 / 5 = 20s per question.
    QTest::newRow("20 unanswered")
        << qint64(20) << "2" << true
        << "Je had 2 vragen fout en liet er 20 open. Oefen ze meteen opnieuw."
        << "Tijd · 20s per vraag";
    // 22 - 21 = 1 wrong gives the singular "1 vraag", yet the sentence keeps "ze" because the open
    // questions are practised as well. 100 / 4 = 25s.
    QTest::newRow("one wrong") << qint64(21) << "1" << true
                               << "Je had 1 vraag fout en liet er 21 open. Oefen ze meteen opnieuw."
                               << "Tijd · 25s per vraag";
    // Nothing was answered wrongly, so the sentence names only the open questions. The 3 right
    // answers remain for the average: 100 / 3 is cut to 33s.
    QTest::newRow("every one not right unanswered")
        << qint64(22) << "0" << true << "Je liet 22 vragen open. Oefen ze meteen opnieuw."
        << "Tijd · 33s per vraag";
    // 30 is capped at the 22 not right. Uncapped, the wrong count would be 22 - 30 = -8 and the
    // answered count 25 - 30 = -5.
    QTest::newRow("more than the service counted not right")
        << qint64(30) << "0" << true << "Je liet 22 vragen open. Oefen ze meteen opnieuw."
        << "Tijd · 33s per vraag";
}

// Where whoever handed in knows what went unanswered, it is counted apart from the wrong
// answers, and the time is averaged over the questions answered; unknown, the sentences stay.
void ResultScreenStateTest::unansweredCountOfItsOwn()
{
    QFETCH(qint64, unanswered);
    QFETCH(QString, wrong);
    QFETCH(bool, shown);
    QFETCH(QString, verdict);
    QFETCH(QString, time);

    ResultScreenState state;
    state.setDetail(detailFrom(R"({"userTestId":1,"date":"2026-03-03T09:00:00Z",
        "correct":3,"total":25,"percentage":12,"durationSeconds":100})"));
    // For -1 the setter is not called at all, so that row checks the state's default and not how
    // it handles a negative count.
    if (unanswered >= 0)
        state.setUnansweredCount(unanswered);
    QCOMPARE(state.wrongValue(), wrong);
    QCOMPARE(state.unansweredShown(), shown);
    // The value is compared only where it is shown, with the same cap as in the state: 30 handed
    // in gives "22".
    if (shown)
        QCOMPARE(state.unansweredValue(), QString::number(std::min<qint64>(unanswered, 22)));
    QCOMPARE(state.verdictLine(), verdict);
    QCOMPARE(state.timeLabel(), time);
    // Redo is offered in every row, even with 0 wrong, since unanswered questions are there to be
    // practised too.
    QVERIFY(state.redoShown());
}

void ResultScreenStateTest::mainSubjectsWeakestFirst_data()
{
    QTest::addColumn<QJsonArray>("mainSubjects");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("gain");

    // A and B tie at 40, so only a stable sort keeps them in the order sent.
    QTest::newRow("40, 40, 25: the 25 first, the 40s in service order")
        << QJsonArray { mainSubject("A", 2, 5, 40), mainSubject("B", 4, 10, 40),
               mainSubject("C", 1, 4, 25) }
        << QStringList { "C", "A", "B" }
        << "Je grootste winst zit bij <b>C</b>: daar had je 1 van de 4 goed.";
    // "Leeg" sorts first on its 0 percent, but with 0 of 0 there is nothing to gain. The advice
    // goes to the weakest main subject that has something not right.
    QTest::newRow("an empty main subject first is passed over")
        << QJsonArray { mainSubject("Leeg", 0, 0, 0), mainSubject("Goed", 4, 4, 100),
               mainSubject("Half", 2, 4, 50) }
        << QStringList { "Leeg", "Half", "Goed" }
        << "Je grootste winst zit bij <b>Half</b>: daar had je 2 van de 4 goed.";
    // A has no mistakes and B no questions, so no candidate is left and the advice is hidden.
    QTest::newRow("every main subject right")
        << QJsonArray { mainSubject("A", 3, 3, 100), mainSubject("B", 0, 0, 0) }
        << QStringList { "B", "A" } << QString();
    QTest::newRow("none") << QJsonArray {} << QStringList {} << QString();
    // The advice is markup, so the name in it must be escaped or its tags would take effect. The
    // model's name column keeps the raw text.
    QTest::newRow("a name is escaped")
        << QJsonArray { mainSubject("<i>R&D</i>", 1, 2, 50) } << QStringList { "<i>R&D</i>" }
        << "Je grootste winst zit bij <b>&lt;i&gt;R&amp;D&lt;/i&gt;</b>: daar had je 1 van de 2 "
           "goed.";
}

void ResultScreenStateTest::mainSubjectsWeakestFirst()
{
    QFETCH(QJsonArray, mainSubjects);
    QFETCH(QStringList, order);
    QFETCH(QString, gain);

    ResultScreenState state;
    // Attached before the detail is set, so the tester also watches the signals the model sends
    // while it is filled.
    QAbstractItemModelTester tester(
        state.mainSubjects(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ResultDetail detail = withMainSubjects(mainSubjects);
    state.setDetail(detail);

    QCOMPARE(modelColumn(*state.mainSubjects(), "name"), order);
    QCOMPARE(state.hasMainSubjects(), !order.isEmpty());
    QCOMPARE(state.gainShown(), !gain.isEmpty());
    QCOMPARE(state.gainMarkup(), gain);
    // The record keeps the service's order.
    QStringList serviceOrder;
    // Sorting weakest first belongs to the list model. Sorting the detail itself would break this
    // comparison, which expects the entries as they were sent.
    for (const SubjectResult &entry : state.detail().mainSubjects)
        serviceOrder << entry.name.value_or(QString());
    QStringList sent;
    for (const QJsonValue entry : mainSubjects)
        sent << entry[QStringLiteral("name")].toString();
    QCOMPARE(serviceOrder, sent);
}

void ResultScreenStateTest::mainSubjectRows_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("hasSubjects");

    // The fifth argument gives this entry two subjects of its own; the later checks on the nested
    // model rely on exactly two.
    QTest::newRow("66.5 rounds up") << mainSubject("Verkeer", 2, 3, 66.5, 2) << "2/3 · 67%"
                                    << "Verkeer, 2 van 3 goed, 67 procent, voldoende" << true;
    QTest::newRow("66.4 rounds down") << mainSubject("Verkeer", 2, 3, 66.4) << "2/3 · 66%"
                                      << "Verkeer, 2 van 3 goed, 66 procent, voldoende" << false;
    // A missing name leaves an empty text before the comma. Missing percentage, `passed` and
    // subjects read as 0, not passed and none.
    QTest::newRow("no name") << QJsonObject { { "correct", 0 }, { "total", 1 } } << "0/1 · 0%"
                             << ", 0 van 1 goed, 0 procent, onvoldoende" << false;
}

void ResultScreenStateTest::mainSubjectRows()
{
    QFETCH(QJsonObject, entry);
    QFETCH(QString, figures);
    QFETCH(QString, spoken);
    QFETCH(bool, hasSubjects);

    ResultScreenState state;
    state.setDetail(withMainSubjects({ entry }));
    const QModelIndex row = state.mainSubjects()->index(0);
    QCOMPARE(row.data(SubjectResultListModel::FiguresRole).toString(), figures);
    QCOMPARE(row.data(SubjectResultListModel::SpokenRole).toString(), spoken);
    QCOMPARE(row.data(SubjectResultListModel::HasSubjectsRole).toBool(), hasSubjects);
    const auto *subjects
        = row.data(SubjectResultListModel::SubjectsRole).value<SubjectResultListModel *>();
    // A row without subjects still hands out a model, one with 0 rows, and not a null pointer.
    QVERIFY(subjects);
    QCOMPARE(subjects->rowCount(), hasSubjects ? 2 : 0);
    if (hasSubjects) {
        QCOMPARE(modelColumn(*subjects, "name"), QStringList({ "Verkeer0", "Verkeer1" }));
        QCOMPARE(modelColumn(*subjects, "tally"), QStringList({ "1/2", "1/2" }));
    }
}

void ResultScreenStateTest::onlyRowsWithSubjectsOpen()
{
    ResultScreenState state;
    SubjectResultListModel &model = *state.mainSubjects();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Rows are sorted weakest first, so "Zonder" at 50 is row 0 and "Met" at 75 is row 1. Changing
    // these percentages could swap the rows toggled below.
    state.setDetail(
        withMainSubjects({ mainSubject("Zonder", 1, 2, 50), mainSubject("Met", 3, 4, 75, 2) }));
    // Created after the detail is set, so that only the toggles are counted.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Row 0 has no subjects to open and row 7 does not exist. Both calls must be ignored without a
    // dataChanged.
    model.toggle(0);
    model.toggle(7);
    QVERIFY(changes.isEmpty());
    QCOMPARE(modelColumn(model, "expanded"), QStringList({ "false", "false" }));

    model.toggle(1);
    QCOMPARE(modelColumn(model, "expanded"), QStringList({ "false", "true" }));
    model.toggle(1);
    QCOMPARE(modelColumn(model, "expanded"), QStringList({ "false", "false" }));
    // Opening and closing announce one change each, so two toggles make 2.
    QCOMPARE(changes.size(), 2);
}

void ResultScreenStateTest::loadsByIdOnce()
{
    SignedIn signedIn(_service->origin());
    const ResultSummary earlier = signedIn.results().constFirst();
    ResultScreenState state;
    // An id alone starts nothing, as there is no session to ask yet. The load begins when the
    // scope is set, so the spy has to be in place before that.
    state.setResultId(earlier.userTestId);
    QVERIFY(!state.loadState().ready());
    QSignalSpy loads(&state, &ResultScreenState::loadChanged);

    state.setScope(&signedIn.scope);
    QVERIFY(state.loadState().loading());
    QTRY_VERIFY(state.loadState().ready());
    QVERIFY(!state.loadState().loading());
    QVERIFY(state.loadState().error.isEmpty());
    QCOMPARE(state.detail().userTestId, earlier.userTestId);
    QCOMPARE(state.scoreLine(),
        QStringLiteral("%1 van de %2 goed").arg(earlier.correct).arg(earlier.total));
    QVERIFY(state.hasMainSubjects());

    // A retry without failure, or a second attach, loads nothing.
    state.retry();
    state.setScope(nullptr);
    state.setScope(&signedIn.scope);
    // A load that should not happen cannot be waited for, so an unwanted second one gets 100 ms to
    // show itself.
    QTest::qWait(100);
    // The state begins as loading: only the end of the one load announces.
    QCOMPARE(loads.size(), 1);
}

void ResultScreenStateTest::failedLoadRetries()
{
    // The first load fails, the retry finds the service working.
    ServiceProcess service({ "--fail", "/api/results/*=503", "--faults-for", "1" });
    // Signed in to this test's own service, so the fault cannot reach tests using the shared one.
    SignedIn signedIn(service.origin());
    const qint64 id = signedIn.results().constFirst().userTestId;
    ResultScreenState state;
    state.setResultId(id);
    state.setScope(&signedIn.scope);
    // A failed load ends with loading off, an error text set and ready still false; all three are
    // checked, since not loading alone does not mean there is a result.
    QTRY_VERIFY(!state.loadState().loading());
    QVERIFY(!state.loadState().error.isEmpty());
    QVERIFY(!state.loadState().ready());

    state.retry();
    QVERIFY(state.loadState().loading());
    // The retry clears the old error as soon as it starts, not when the answer arrives.
    QVERIFY(state.loadState().error.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(state.loadState().ready(), 10000);
    QCOMPARE(state.detail().userTestId, id);
}

void ResultScreenStateTest::redoHoldsWhileTheQuizIsOpen()
{
    SignedIn signedIn(_service->origin());
    PageStackStandIn pages(signedIn.scope.navigator());
    const ResultDetail detail = signedIn.result(signedIn.results().constFirst().userTestId);
    // A precondition on the service's data: without a question that was not right, redo would end
    // in a message and open no page.
    QVERIFY(detail.correct < detail.total);
    ResultScreenState state;
    state.setDetail(detail);
    state.setScope(&signedIn.scope);

    state.redo();
    // Set as soon as redo is called, before the questions are there, so the state is busy during
    // the fetch too.
    QVERIFY(state.redoing());
    QTRY_COMPARE(pages.opened.size(), 1);
    const PageStackStandIn::Page &quiz = pages.opened.constFirst();
    QVERIFY(quiz.url.path().endsWith(u"quiz/QuizScreen.qml"));
    const auto *redo = pages.screen<QuizScreenState>();
    QCOMPARE(redo->questionCount(), detail.total - detail.correct);
    QCOMPARE(redo->title(), QStringLiteral("Foute vragen oefenen"));
    QCOMPARE(redo->productName(), detail.productName.value_or(QString()));
    // Redoing must last as long as the quiz page is open, not just until the questions have
    // arrived. The wait gives it time to end too early.
    QTest::qWait(100);
    QVERIFY(state.redoing());
    // A second redo while the first one holds is ignored, and the count stays at 1.
    state.redo();
    QCOMPARE(pages.opened.size(), 1);

    // Closing the quiz page is what releases the hold.
    pages.closeAll();
    QTRY_VERIFY(!state.redoing());
    QVERIFY(signedIn.scope.snackbar()->text().isEmpty());
}

void ResultScreenStateTest::redoneRightIsSaid_data()
{
    QTest::addColumn<QString>("redo");

    QTest::newRow("all redone right") << "right";
    QTest::newRow("one still wrong") << "one wrong";
    QTest::newRow("left before the end") << "left";
}

// After a redo that ended with every question right, the result says it was done; otherwise
// it still asks to practise them.
void ResultScreenStateTest::redoneRightIsSaid()
{
    QFETCH(QString, redo);
    SignedIn signedIn(_service->origin());
    PageStackStandIn pages(signedIn.scope.navigator());
    const QList<ResultSummary> results = signedIn.results();
    // More than one not right is needed: the sentence expected below is in the plural, and the
    // "one wrong" row then mixes a wrong answer with at least one right one.
    const auto several = std::find_if(results.begin(), results.end(),
        [](const ResultSummary &result) { return result.total - result.correct > 1; });
    QVERIFY(several != results.end());
    const ResultDetail detail = signedIn.result(several->userTestId);
    const qint64 wrong = detail.total - detail.correct;
    ResultScreenState state;
    state.setDetail(detail);
    state.setScope(&signedIn.scope);
    const QString practise
        = QStringLiteral("Je had %1 vragen fout. Oefen ze meteen opnieuw.").arg(wrong);
    QCOMPARE(state.verdictLine(), practise);

    state.redo();
    QTRY_COMPARE(pages.opened.size(), 1);
    auto *quiz = pages.screen<QuizScreenState>();
    // The "left" row skips answering and finishing, and goes straight to closing the pages.
    if (redo != u"left") {
        for (int position = 0; position < quiz->questionCount(); ++position) {
            // run().current() follows the position, so go() has to come before the question is
            // read.
            quiz->go(position);
            const Question &question = quiz->run().current();
            const qint64 right = *question.correctId();
            qint64 chosen = right;
            // Only the first question is answered wrongly: the first answer that is not the right
            // one is chosen. If the right answer is at index 0 it takes index 1, otherwise index
            // 0, so the question needs at least two answers.
            if (redo == u"one wrong" && position == 0)
                chosen
                    = question.answers.at(question.answers.constFirst().answerId == right ? 1 : 0)
                          .answerId;
            quiz->choose(chosen);
        }
        // Finishing does not end the quiz by itself; it asks for confirmation, which is answered
        // with yes before the page closes.
        quiz->finish();
        QCOMPARE(quiz->prompt()->confirmation().title, QStringLiteral("Klaar!"));
        quiz->prompt()->answer(true);
    }
    pages.closeAll();
    QTRY_VERIFY(!state.redoing());
    QCOMPARE(state.verdictLine(),
        redo == u"right"
            ? QStringLiteral("Je hebt je %1 foute vragen opnieuw geoefend en nu alles goed.")
                  .arg(wrong)
            : practise);
}

void ResultScreenStateTest::redoWithoutQuestions_data()
{
    QTest::addColumn<bool>("allRight");
    QTest::addColumn<qint64>("userTestId");
    QTest::addColumn<QString>("message");

    // A userTestId of 0 means: keep the id of the result just handed in.
    QTest::newRow("all right") << true << qint64(0)
                               << "Je had alles goed. Er is niets om opnieuw te oefenen.";
    QTest::newRow("counted wrong, nothing to redo")
        << false << qint64(0) << "Er is niets om opnieuw te oefenen.";
    QTest::newRow("unknown result") << false << qint64(987654) << "Resultaat niet gevonden.";
}

void ResultScreenStateTest::redoWithoutQuestions()
{
    QFETCH(bool, allRight);
    QFETCH(qint64, userTestId);
    QFETCH(QString, message);

    SignedIn signedIn(_service->origin());
    PageStackStandIn pages(signedIn.scope.navigator());
    // Hand in one exercise question with its correct answer: a result without wrong answers.
    ApiClient *api = signedIn.session.api();
    const ProductSubjects product = waitForSuccess(api->subjects(101));
    const StartedTest test = waitForSuccess(api->startExercise(
        101, { product.mainSubjects.constFirst().subjects.constFirst().subjectId }, 1));
    const Question &question = test.questions.constFirst();
    ResultDetail detail
        = waitForSuccess(api->submit(test, { { question.questionId, *question.correctId() } }));
    QCOMPARE(detail.correct, detail.total);
    // Only this copy is changed. It now counts a wrong answer while the service still holds a
    // fully right result, so the redo finds no questions.
    if (!allRight)
        detail.correct = 0;
    // An id the service does not know, so the redo itself fails and its error text is what must be
    // shown.
    if (userTestId)
        detail.userTestId = userTestId;

    ResultScreenState state;
    state.setDetail(detail);
    state.setScope(&signedIn.scope);
    state.redo();
    // Redoing has to end in each of these cases, even though no quiz page opens whose closing
    // could end it.
    QTRY_VERIFY(!state.redoing());
    QCOMPARE(signedIn.scope.snackbar()->text(), message);
    QVERIFY(pages.opened.isEmpty());
}

void ResultScreenStateTest::reviewAndBack()
{
    SignedIn signedIn(_service->origin());
    PageStackStandIn pages(signedIn.scope.navigator());
    ResultScreenState state;
    // The detail, with its id of 77, is made up locally. The review screen is given this detail to
    // show, so the id must arrive there unchanged.
    state.setDetail(detailFrom(R"({"userTestId":77,"correct":1,"total":2})"));
    state.setScope(&signedIn.scope);

    state.review();
    // Compared without waiting: unlike the redo, the review opens within the call itself.
    QCOMPARE(pages.opened.size(), 1);
    QVERIFY(pages.opened.constFirst().url.path().endsWith(u"review/ReviewScreen.qml"));
    const auto *review = pages.screen<ReviewScreenState>();
    QCOMPARE(review->detail().userTestId, 77);

    state.back();
    QCOMPARE(pages.pops, 1);
    pages.closeAll();
}

void ResultScreenStateTest::closedWhileLoading()
{
    SignedIn signedIn(_service->origin());
    const qint64 id = signedIn.results().constFirst().userTestId;
    // Held by pointer so that it can be destroyed in the middle of the test, while the scope lives
    // on.
    auto state = std::make_unique<ResultScreenState>();
    state->setResultId(id);
    state->setScope(&signedIn.scope);
    destroyWhileInFlight(std::move(state), QStringLiteral("/api/results/%1").arg(id));
    QVERIFY(signedIn.scope.snackbar()->text().isEmpty());
}

void ResultScreenStateTest::closedWhileFetchingTheRedo()
{
    SignedIn signedIn(_service->origin());
    PageStackStandIn pages(signedIn.scope.navigator());
    const ResultDetail detail = signedIn.result(signedIn.results().constFirst().userTestId);
    auto state = std::make_unique<ResultScreenState>();
    // Setting the detail directly leaves no load to wait for, so the request in flight is the one
    // of the redo.
    state->setDetail(detail);
    state->setScope(&signedIn.scope);
    state->redo();
    destroyWhileInFlight(
        std::move(state), QStringLiteral("/api/results/%1/redo").arg(detail.userTestId));
    // The questions arrived after the state was gone, so neither a quiz page nor a message may
    // follow.
    QVERIFY(pages.opened.isEmpty());
    QVERIFY(signedIn.scope.snackbar()->text().isEmpty());
}

// Runs on a QCoreApplication, which is enough as no window or item is created. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ResultScreenStateTest)
#include "tst_result_screen_state.moc"
