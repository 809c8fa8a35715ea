/*
 * Checks how a finished test is reviewed, from the verdict on a single answer to a screen that
 * loads its questions over the network. The first tests work on the models alone, without a
 * request, mostly feeding them JSON and reading their roles back. The last three sign in on a
 * service process and drive ReviewScreenState, which gets the result's detail first and the scope
 * second, since its load is seen running as soon as the scope is set. They wait for the end of
 * that load with the QTRY macros.
 */
#include "screens/review/answer_row_model.h"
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

// A question with answers 1, 2 and 3; `correct` marks the service's correct answer id,
// `flagged` the answer flagged correct, `given` the student's answer (0 for none of each).
Question question(qint64 given, qint64 correct, qint64 flagged = 0)
{
    QJsonArray answers;
    for (qint64 id = 1; id <= 3; ++id) {
        QJsonObject answer { { "answerId", id },
            { "text", QStringLiteral("Antwoord %1").arg(id) } };
        // With no flagged id the key is left out of the answers altogether, which is not the same
        // input as three answers marked false.
        if (flagged)
            answer.insert("isCorrect", id == flagged);
        answers.append(answer);
    }
    QJsonObject json { { "questionId", 1 }, { "text", "Vraag" }, { "answers", answers } };
    // A zero leaves the key out rather than sending id 0, so question(0, 1) is a question nobody
    // answered.
    if (given)
        json.insert("givenAnswerId", given);
    if (correct)
        json.insert("correctAnswerId", correct);
    return Question::fromJson(json);
}

QList<qint64> numbersShown(const QAbstractItemModel &model)
{
    QList<qint64> numbers;
    // A role missing from the row would read as 0 here, so a renamed role fails the comparison
    // instead of passing unseen.
    for (const QVariantMap &row : modelRows(model))
        numbers << row.value(QStringLiteral("number")).toLongLong();
    return numbers;
}

// Puts the mark and the student's own choice of a row in one string, so a single list comparison
// covers both: question(3, 2) gives "-", "correct" and "chosen (jouw antwoord)".
QStringList marks(const AnswerRowModel &rows)
{
    QStringList marks;
    for (const QVariantMap &row : modelRows(rows)) {
        const int mark = row.value(QStringLiteral("mark")).toInt();
        QString text = mark == AnswerRowModel::Correct ? QStringLiteral("correct")
            : mark == AnswerRowModel::Chosen           ? QStringLiteral("chosen")
                                                       : QStringLiteral("-");
        if (row.value(QStringLiteral("given")).toBool())
            text += QStringLiteral(" (jouw antwoord)");
        marks << text;
    }
    return marks;
}

ResultDetail detailOf(qint64 userTestId, qint64 correct, qint64 total)
{
    return ResultDetail::fromJson(
        { { "userTestId", userTestId }, { "correct", correct }, { "total", total } });
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// its _data slot adds.
class ReviewScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void verdictAndAnswerMarks_data();
    void verdictAndAnswerMarks();
    void answersAreHeardWithTheirVerdict();
    void answerLabels_data();
    void answerLabels();
    void filterKeepsNumbers_data();
    void filterKeepsNumbers();
    void explanationOnlyWhenNotBlank_data();
    void explanationOnlyWhenNotBlank();
    void loadsOnceAndFilters();
    void failedLoadRetriesWithTheChosenFilter();
    void closedWhileLoading();

private:
    // Shared by the tests that only read results; the test that needs a failing request starts a
    // process of its own.
    std::unique_ptr<ServiceProcess> _service;
};

void ReviewScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

void ReviewScreenStateTest::verdictAndAnswerMarks_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("right") << question(2, 2) << true << "Goed"
                           << QStringList { "-", "correct (jouw antwoord)", "-" };
    QTest::newRow("wrong") << question(3, 2) << false << "Fout"
                           << QStringList { "-", "correct", "chosen (jouw antwoord)" };
    // No answer is not right either, but it has its own pill and is counted apart from the wrong
    // ones.
    QTest::newRow("unanswered") << question(0, 1) << false << "Niet beantwoord"
                                << QStringList { "correct", "-", "-" };
    // Without a correct id the flag decides: answer 3 is flagged and given, so the question is
    // right.
    QTest::newRow("right by the flag alone") << question(3, 0, 3) << true << "Goed"
                                             << QStringList { "-", "-", "correct (jouw antwoord)" };
    // The id names answer 1 and the flag answer 3. The id wins, so the given answer 3 is wrong in
    // spite of its flag.
    QTest::newRow("the service's id before the flag") << question(
        3, 1, 3) << false << "Fout" << QStringList { "correct", "-", "chosen (jouw antwoord)" };
    // With neither an id nor a flag, a given answer counts as wrong and no row is marked correct.
    QTest::newRow("no correct answer at all")
        << question(2, 0) << false << "Fout" << QStringList { "-", "chosen (jouw antwoord)", "-" };
}

void ReviewScreenStateTest::verdictAndAnswerMarks()
{
    QFETCH(Question, question);
    QFETCH(bool, right);
    QFETCH(QString, pill);
    QFETCH(QStringList, marks);

    QCOMPARE(ReviewQuestionModel::isRight(question), right);
    ReviewQuestionModel model;
    // Attached before the questions are set, so the tester also follows that change and turns a
    // broken model rule into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setQuestions({ question });
    const QModelIndex row = model.index(0);
    QCOMPARE(row.data(ReviewQuestionModel::RightRole).toBool(), right);
    QCOMPARE(row.data(ReviewQuestionModel::VerdictLabelRole).toString(), pill);
    const bool unanswered = !question.givenAnswerId;
    // The condition reads as (right || unanswered) ? 0 : 1, so an unanswered question adds nothing
    // to the wrong count.
    QCOMPARE(model.wrongCount(), right || unanswered ? 0 : 1);
    QCOMPARE(model.unansweredCount(), unanswered ? 1 : 0);
    // The answers are a model inside a role. A variant of another type would give null here, which
    // has to be caught before the tester uses the pointer.
    auto *answers = row.data(ReviewQuestionModel::AnswersRole).value<AnswerRowModel *>();
    QVERIFY(answers);
    QAbstractItemModelTester answerTester(
        answers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The fetched list named marks hides the helper function, hence the leading colons.
    QCOMPARE(::marks(*answers), marks);
}

// A screen reader hears in words what the colours and the check or cross show.
void ReviewScreenStateTest::answersAreHeardWithTheirVerdict()
{
    const Question question = Question::fromJson(QJsonDocument::fromJson(R"({
        "questionId": 1, "text": "Hoeveel?", "givenAnswerId": 11,
        "answers": [{"answerId": 11, "text": "<b>zes</b>", "isCorrect": false},
                    {"answerId": 12, "text": "zeven", "isCorrect": true},
                    {"answerId": 13, "text": "acht", "isCorrect": false}]})")
                                                     .object());
    AnswerRowModel rows(question, nullptr);
    QStringList heard;
    for (const QVariantMap &row : modelRows(rows))
        heard << row.value(QStringLiteral("accessibleName")).toString();
    // The tags around "zes" are not read out. Answer C is wrong as well, but it was not chosen and
    // so gets no verdict. The parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(heard,
        (QStringList { QStringLiteral("Antwoord A: zes, fout, jouw antwoord"),
            QStringLiteral("Antwoord B: zeven, goed antwoord"),
            QStringLiteral("Antwoord C: acht") }));
}

void ReviewScreenStateTest::answerLabels_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");

    QTest::newRow("first") << 0 << "A";
    QTest::newRow("tenth") << 9 << "J";
    // Letters end with the tenth answer; after that the label is the position plus one, so
    // position 10 gives "11".
    QTest::newRow("eleventh") << 10 << "11";
    QTest::newRow("twelfth") << 11 << "12";
}

void ReviewScreenStateTest::answerLabels()
{
    QFETCH(int, position);
    QFETCH(QString, label);
    QCOMPARE(AnswerRowModel::label(position), label);
}

void ReviewScreenStateTest::filterKeepsNumbers_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<qint64>>("numbers");

    // By place: 1 is wrong, 2 right, 3 unanswered, 4 has no known correct answer and counts as
    // wrong, 5 is right.
    const QList<Question> mixed
        = { question(1, 2), question(2, 2), question(0, 2), question(2, 0), question(3, 3) };
    QTest::newRow("wrong, unknown included") << mixed << "wrong" << QList<qint64> { 1, 4 };
    QTest::newRow("unanswered") << mixed << "unanswered" << QList<qint64> { 3 };
    QTest::newRow("right") << mixed << "right" << QList<qint64> { 2, 5 };
    QTest::newRow("all") << mixed << "all" << QList<qint64> { 1, 2, 3, 4, 5 };
    QTest::newRow("all right, wrong")
        << QList<Question> { question(1, 1) } << "wrong" << QList<qint64> {};
    QTest::newRow("none") << QList<Question> {} << "all" << QList<qint64> {};
}

void ReviewScreenStateTest::filterKeepsNumbers()
{
    QFETCH(QList<Question>, questions);
    QFETCH(QString, filter);
    QFETCH(QList<qint64>, numbers);

    ReviewQuestionModel all;
    ReviewFilterModel shown;
    shown.setSourceModel(&all);
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The questions arrive while the filter model is already connected and before the filter is
    // chosen, so the tester sees both changes pass through.
    all.setQuestions(questions);
    shown.setFilter(filter);
    QCOMPARE(numbersShown(shown), numbers);
}

void ReviewScreenStateTest::explanationOnlyWhenNotBlank_data()
{
    QTest::addColumn<QJsonValue>("feedback");
    QTest::addColumn<QString>("shown");

    // A default QJsonValue is JSON null. Null and blank text both leave the role empty, while real
    // text keeps its tags.
    QTest::newRow("absent") << QJsonValue() << QString();
    QTest::newRow("spaces") << QJsonValue(" \n ") << QString();
    QTest::newRow("text") << QJsonValue("<b>Uitleg</b>") << "<b>Uitleg</b>";
}

void ReviewScreenStateTest::explanationOnlyWhenNotBlank()
{
    QFETCH(QJsonValue, feedback);
    QFETCH(QString, shown);

    ReviewQuestionModel model;
    model.setQuestions({ Question::fromJson({ { "questionId", 1 }, { "text", "V" },
        { "feedback", feedback }, { "answers", QJsonArray {} } }) });
    QCOMPARE(model.index(0).data(ReviewQuestionModel::FeedbackRole).toString(), shown);
}

void ReviewScreenStateTest::loadsOnceAndFilters()
{
    SignedIn signedIn(_service->origin());
    // The newest sample result on the first site.
    const ResultSummary earlier = signedIn.results().constFirst();
    ReviewScreenState state;
    QAbstractItemModelTester tester(
        state.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Counts as the service reported them, whatever the list holds.
    state.setDetail(detailOf(earlier.userTestId, 99, 100));
    // Set up before the scope, so that an announcement at the start of the load would be counted
    // too.
    QSignalSpy loads(&state, &ReviewScreenState::loadChanged);
    state.setScope(&signedIn.scope);
    QVERIFY(state.loadState().loading());
    QTRY_VERIFY(state.loadState().ready());
    QCOMPARE(state.subtitle(), QStringLiteral("99 van de 100 goed"));

    // Unanswered questions would be in this difference as well, so it equals the wrong count only
    // for a result with every question answered.
    const qint64 wrong = earlier.total - earlier.correct;
    QCOMPARE(state.filter(), QStringLiteral("wrong"));
    // The labels count the loaded questions, while the subtitle above repeats the 99 and 100 of
    // the detail.
    QCOMPARE(state.wrongLabel(), QStringLiteral("Fout (%1)").arg(wrong));
    QCOMPARE(state.rightLabel(), QStringLiteral("Goed (%1)").arg(earlier.correct));
    QCOMPARE(state.allLabel(), QStringLiteral("Alle (%1)").arg(earlier.total));
    QCOMPARE(state.shown()->rowCount(), wrong);

    state.setFilter(QStringLiteral("right"));
    const QList<qint64> rightNumbers = numbersShown(*state.shown());
    QCOMPARE(rightNumbers.size(), earlier.correct);
    state.setFilter(QStringLiteral("all"));
    QCOMPARE(numbersShown(*state.shown()).size(), earlier.total);
    // An unknown filter word is ignored and the last valid choice stays.
    state.setFilter(QStringLiteral("elders"));
    QCOMPARE(state.filter(), QStringLiteral("all"));
    // The right ones keep their places in the whole test.
    for (qint64 number : rightNumbers) {
        // With all questions shown, number 3 stands in row 2.
        const QModelIndex row = state.shown()->index(int(number - 1), 0);
        QCOMPARE(row.data(ReviewQuestionModel::NumberRole).toLongLong(), number);
        QVERIFY(row.data(ReviewQuestionModel::RightRole).toBool());
    }

    // A retry after a successful load must do nothing; the wait gives a second load the time to
    // show itself in the spy.
    state.retry();
    QTest::qWait(100);
    // The state begins as loading: only the end of the one load announces.
    QCOMPARE(loads.size(), 1);
    QVERIFY(!state.selectionEmpty());
}

void ReviewScreenStateTest::failedLoadRetriesWithTheChosenFilter()
{
    // The first load fails, the retry finds the service working.
    ServiceProcess service({ "--fail", "/api/results/*/review=500", "--faults-for", "1" });
    SignedIn signedIn(service.origin());
    const ResultSummary earlier = signedIn.results().constFirst();
    ReviewScreenState state;
    state.setDetail(detailOf(earlier.userTestId, earlier.correct, earlier.total));
    state.setScope(&signedIn.scope);
    QTRY_VERIFY(!state.loadState().loading());
    QVERIFY(!state.loadState().error.isEmpty());
    QVERIFY(!state.loadState().ready());
    // Chosen while there is nothing to show, the filter still has to apply to what the retry
    // brings.
    state.setFilter(QStringLiteral("all"));

    state.retry();
    // The error goes as soon as the retry starts, before any answer is in.
    QVERIFY(state.loadState().error.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(state.loadState().ready(), 10000);
    QCOMPARE(state.filter(), QStringLiteral("all"));
    QCOMPARE(state.shown()->rowCount(), earlier.total);
}

void ReviewScreenStateTest::closedWhileLoading()
{
    SignedIn signedIn(_service->origin());
    const qint64 id = signedIn.results().constFirst().userTestId;
    // Watches the client from before the state exists, so its request cannot be missed.
    const ClientTraffic traffic(signedIn.session.api());
    auto state = std::make_unique<ReviewScreenState>();
    state->setDetail(detailOf(id, 1, 2));
    state->setScope(&signedIn.scope);
    QVERIFY(state->loadState().loading());
    state.reset();
    // The answer has to come in after the state is gone. Checked earlier, an empty snackbar would
    // prove nothing.
    QTRY_COMPARE(traffic.arrived(QStringLiteral("/api/results/%1/review").arg(id)), 1);
    ClientTraffic::finishArrived();
    QVERIFY(signedIn.scope.snackbar()->text().isEmpty());
}

// Runs without a GUI application, so no display is needed. The moc include below belongs to a
// Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(ReviewScreenStateTest)
#include "tst_review_screen_state.moc"
