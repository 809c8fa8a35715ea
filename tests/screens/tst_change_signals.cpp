/*
 * Checks that the screens' state objects announce just the properties that an action changes, so
 * that bindings on the others are not evaluated for nothing. Each data row names an object, an
 * action and the complete set of signals expected from that object. For each row a fresh Screens
 * is built, named() brings the object into its starting state, a recorder is attached, and the
 * action runs. Because the recorder comes after the preparation, signals from the preparation do
 * not count.
 */
#include "deck/deck.h"
#include "deck/deck_store.h"
#include "quiz_samples.h"
#include "screens/deck/deck_due_state.h"
#include "screens/deck/deck_forecast_state.h"
#include "screens/exam_overview/exam_overview_state.h"
#include "screens/home/home_screen_state.h"
#include "screens/home/products_tab_state.h"
#include "screens/home/progress_chart_state.h"
#include "screens/home/result_list_model.h"
#include "screens/home/scores_tab_state.h"
#include "screens/login/login_screen_state.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_screen_state.h"
#include "screens/root/root_state.h"
#include "screens/session_scope.h"
#include "scripted_practice.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/hand_clock.h"
#include "support/signal_recorder.h"

#include <QDateTime>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The state objects of the signed-out and home screens on one session. Nothing here talks to
// a service: the actions change state directly or announce as the session would.
// A result of one product on day `day` of February 2026.
ResultSummary result(qint64 id, int day, double percentage, bool passed)
{
    // The date is fixed in UTC, so two calls with the same arguments give equal results; the rows
    // that set the same results again rely on that.
    ResultSummary summary;
    summary.userTestId = id;
    summary.date = QDateTime(QDate(2026, 2, day), QTime(10, 0), Qt::UTC);
    summary.productName = QStringLiteral("Brisko Basis");
    summary.percentage = percentage;
    summary.passed = passed;
    return summary;
}

// A result's review with one question not answered, which the deck takes as a card.
void reviewInto(Deck &deck, qint64 questionId)
{
    // No answer is filled in, which makes the question count as not answered. The question id also
    // serves as the first argument of takeReview(), so cards 5, 6 and 7 come from reviews with
    // different ids.
    Question question;
    question.questionId = questionId;
    const QDateTime now = QDateTime::currentDateTime();
    deck.takeReview(questionId, 1, now, { question }, now);
}

// Three results, newest first as the tab loads them.
QList<ResultSummary> threeResults()
{
    // Id and day are the same number, and the middle result is the only one failed. Rows that
    // change one result repeat this list with that single difference.
    return { result(3, 3, 80, true), result(2, 2, 40, false), result(1, 1, 60, true) };
}

// Holds every object a row can act on or watch, wired together by the constructor. Members are
// built in the order declared and destroyed in reverse, so a member that refers to another must
// stand below it: the scope below the session, the chart below its results, the deck's states
// below the deck.
struct Screens
{
    Session session { std::make_unique<MemoryCredentialStore>(),
        QStringLiteral("http://127.0.0.1:9") };
    SessionScope scope { &session };
    RootState root;
    LoginScreenState login;
    HomeScreenState home;
    ProductsTabState products;
    ResultScreenState result;
    ReviewScreenState review;
    ScoresTabState scores;
    // A login and a home screen that have not been handed the scope yet.
    LoginScreenState loginUnscoped;
    HomeScreenState homeUnscoped;
    // The progress chart over three results.
    ResultListModel results;
    ProgressChartState chart { results };
    // The setup screen, on a scripted service of its own.
    std::unique_ptr<ScriptedPractice> practice;
    // Declared after the practice so that it is destroyed first, while the session and scope it
    // was given still exist.
    std::unique_ptr<SetupScreenState> setup;
    QuizScreenState quiz;
    HandClock *clock = nullptr;
    // A timed exam and its overview before the hand-in.
    QuizScreenState exam;
    HandClock *examClock = nullptr;
    ExamOverviewState overview;
    // The study deck, kept in memory, with one card.
    Deck deck { nullptr };
    DeckForecastState forecast;
    DeckDueState deckDue;

    Screens()
    {
        // Opened at once: there is no store to wait for.
        QCoro::Task<> opening = deck.open(QStringLiteral("student"));
        // Card 5 is in the deck before the forecast and the due state get their scope, so they
        // start from a deck that already holds it.
        reviewInto(deck, 5);
        // The scope gets its deck before it is handed to the two states that read the deck through
        // it.
        scope.setDeck(&deck, nullptr);
        forecast.setScope(&scope);
        deckDue.setScope(&scope);
        // A clock that moves only when a row moves it: a tick on the boot clock could cross a
        // second.
        clock = setHandClock(*quiz.clock());
        // The hand clock is already in place when the test arrives, so the 600 seconds are
        // measured on it from the start.
        quiz.setTest(sampleTest(QStringLiteral("exercise"), 3, 600));
        quiz.setScope(&scope);
        examClock = setHandClock(*exam.clock());
        exam.setTest(sampleTest(QStringLiteral("exam"), 3, 600));
        exam.setScope(&scope);
        // The overview follows the exam, not the exercise, so its time is moved through examClock.
        overview.setQuiz(&exam);
        results.setResults(threeResults());
        // The list's type is spelled out because the pointers have different types and none could
        // be deduced. The result and review states are left out: they are used here without a
        // scope.
        for (ScreenState *state :
            std::initializer_list<ScreenState *> { &root, &login, &home, &products, &scores })
            state->setScope(&scope);
    }

    // Returns the object to watch, after bringing it into the state that the name describes. A
    // name with more words than the plain one usually means an action has been done beforehand.
    QObject *named(const QString &name)
    {
        if (name == u"login")
            return &login;
        if (name == u"home")
            return &home;
        if (name == u"login with field errors") {
            // Both fields are still empty, so this leaves the field errors standing for the row
            // that signs in again.
            login.login();
            return &login;
        }
        if (name == u"home on scores") {
            home.chooseTab(HomeScreenState::ScoresTab);
            return &home;
        }
        if (name == u"login unscoped")
            return &loginUnscoped;
        if (name == u"home unscoped")
            return &homeUnscoped;
        if (name == u"chart")
            return &chart;
        if (name == u"chart highlighted") {
            chart.highlight(1);
            return &chart;
        }
        if (name == u"products")
            return &products;
        if (name == u"result")
            return &result;
        if (name == u"review")
            return &review;
        if (name == u"scores")
            return &scores;
        // One prefix covers "setup", "setup exam" and "setup with a subject"; openSetup() tells
        // them apart.
        if (name.startsWith(u"setup"))
            return openSetup(name);
        if (name == u"quiz")
            return &quiz;
        if (name == u"exam")
            return &exam;
        if (name == u"exam answered") {
            // Answer ids are the question's number times ten plus a position, so 12 is the second
            // answer of question 1.
            exam.choose(12);
            return &exam;
        }
        if (name == u"quiz answered") {
            quiz.choose(12);
            return &quiz;
        }
        if (name == u"deck forecast")
            return &forecast;
        if (name == u"deck forecast highlighted") {
            forecast.highlight(1);
            return &forecast;
        }
        if (name == u"deck due")
            return &deckDue;
        if (name == u"quiz clock")
            return quiz.clock();
        if (name == u"quiz prompt")
            return quiz.prompt();
        if (name == u"exam clock warnings")
            return exam.clockWarnings();
        if (name == u"exam overview")
            return &overview;
        // Any name not matched above ends here, "root" among them, so a misspelt name in a row
        // would watch the root state.
        return &root;
    }

    // Two main subjects: two subjects of 25 questions, and one of 6.
    QObject *openSetup(const QString &name)
    {
        // Main subject 10 holds subjects 11 and 12, and main subject 20 holds subject 21. The
        // three limits are written out because examLimits() has no exercise maximum.
        practice = std::make_unique<ScriptedPractice>(subjectTree(
            R"({"maxExerciseQuestions":50,"examQuestions":50,"maxSecondsPerQuestion":60})",
            mainSubject(10, { 25, 25 }) + "," + mainSubject(20, { 6 })));
        // Only "setup exam" opens as an exam; the other names open as an exercise.
        setup = practice->open(name == u"setup exam");
        if (name == u"setup with a subject")
            setup->setSubjectChosen(11, true);
        return setup.get();
    }
};

using Action = std::function<void(Screens &)>;

} // namespace

// Makes the function type known to Qt's metatype system, so that it can be a column of test data.
// It stands outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Action)

class ChangeSignalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot first to fill the table, pairing it with the test by the _data
    // suffix.
    void onlyTheChangedPropertyAnnounces_data();
    void onlyTheChangedPropertyAnnounces();
};

// Fills the table of rows. An expected set is complete: a missing signal fails the row and so does
// an extra one, and an empty set means the object must stay silent. A set tells which signals
// came, not how often. To add a row for a new starting state, give that state a name in named() as
// well.
void ChangeSignalsTest::onlyTheChangedPropertyAnnounces_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QSet<QString>>("expected");

    using Set = QSet<QString>;
    QTest::newRow("typing the address")
        << "login" << Action([](Screens &s) { s.login.setEmail(QStringLiteral("a@b.nl")); })
        << Set { "emailChanged" };
    QTest::newRow("typing the password")
        << "login" << Action([](Screens &s) { s.login.setPassword(QStringLiteral("x")); })
        << Set { "passwordChanged" };
    QTest::newRow("showing the password")
        << "login" << Action([](Screens &s) { s.login.togglePassword(); })
        << Set { "passwordShownChanged" };
    // The address starts out empty, so setting an empty one changes nothing.
    QTest::newRow("typing the same address")
        << "login" << Action([](Screens &s) { s.login.setEmail(QString()); }) << Set {};
    QTest::newRow("signing in with empty fields")
        << "login" << Action([](Screens &s) { s.login.login(); }) << Set { "fieldErrorsChanged" };
    // The errors are already there from named(), and the same errors must not be announced twice.
    QTest::newRow("signing in again with the same empty fields")
        << "login with field errors" << Action([](Screens &s) { s.login.login(); }) << Set {};
    QTest::newRow("the scope to the login screen")
        << "login unscoped" << Action([](Screens &s) { s.loginUnscoped.setScope(&s.scope); })
        << Set { "scopeChanged", "demoEntryShownChanged" };
    QTest::newRow("site information to the login screen")
        << "login" << Action([](Screens &s) { Q_EMIT s.session.siteChanged(); }) << Set {};
    // The session's signal is emitted without any change behind it, and still both properties are
    // announced: the screen passes the signal on and does not compare values first.
    QTest::newRow("a remembered address to the login screen")
        << "login" << Action([](Screens &s) { Q_EMIT s.session.rememberedEmailChanged(); })
        << Set { "retryButtonShownChanged", "demoEntryShownChanged" };
    QTest::newRow("choosing a tab")
        << "home" << Action([](Screens &s) { s.home.chooseTab(HomeScreenState::ScoresTab); })
        << Set { "tabChanged" };
    // Choosing the scores tab is expected to announce even while it is shown, unlike the products
    // tab in the next row.
    QTest::newRow("choosing the scores tab again") << "home on scores" << Action([](Screens &s) {
        s.home.chooseTab(HomeScreenState::ScoresTab);
    }) << Set { "tabChanged" };
    QTest::newRow("choosing the tab shown")
        << "home" << Action([](Screens &s) { s.home.chooseTab(HomeScreenState::ProductsTab); })
        << Set {};
    QTest::newRow("the scope to the home screen")
        << "home unscoped" << Action([](Screens &s) { s.homeUnscoped.setScope(&s.scope); })
        << Set { "scopeChanged" };
    QTest::newRow("another user to the home screen")
        << "home" << Action([](Screens &s) { Q_EMIT s.session.userChanged(); })
        << Set { "signOutLabelChanged" };
    QTest::newRow("asking to sign out")
        << "home" << Action([](Screens &s) { s.home.signOut(); }) << Set {};
    QTest::newRow("site information to the home screen")
        << "home" << Action([](Screens &s) { Q_EMIT s.session.siteChanged(); }) << Set {};
    QTest::newRow("another user to the products tab")
        << "products" << Action([](Screens &s) { Q_EMIT s.session.userChanged(); })
        << Set { "accountChanged" };
    QTest::newRow("an automatic sign-in error to the products tab")
        << "products" << Action([](Screens &s) { Q_EMIT s.session.autoLoginErrorChanged(); })
        << Set {};
    // Even a default detail counts as a finished load here, whereas the review stays silent when
    // given one equal to what it holds.
    QTest::newRow("a result handed to the result screen")
        << "result" << Action([](Screens &s) { s.result.setDetail(ResultDetail()); })
        << Set { "loadChanged" };
    QTest::newRow("a result id handed to the result screen")
        << "result" << Action([](Screens &s) { s.result.setResultId(5); })
        << Set { "resultIdChanged" };
    QTest::newRow("a retry on the result screen without a failure")
        << "result" << Action([](Screens &s) { s.result.retry(); }) << Set {};
    QTest::newRow("a retry on the review without a failure")
        << "review" << Action([](Screens &s) { s.review.retry(); }) << Set {};
    QTest::newRow("a retry on the setup without a failure")
        << "setup" << Action([](Screens &s) { s.setup->retry(); }) << Set {};
    QTest::newRow("a result handed to the review") << "review" << Action([](Screens &s) {
        ResultDetail detail;
        detail.userTestId = 5;
        s.review.setDetail(detail);
    }) << Set { "detailChanged" };
    // The id keeps its default and only the counts differ, so comparing details by id alone would
    // miss this change.
    QTest::newRow("a result with other counts handed to the review")
        << "review" << Action([](Screens &s) {
               ResultDetail detail;
               detail.correct = 3;
               detail.total = 4;
               s.review.setDetail(detail);
           })
        << Set { "detailChanged" };
    QTest::newRow("the same result handed to the review")
        << "review" << Action([](Screens &s) { s.review.setDetail(ResultDetail()); }) << Set {};
    // Nothing is loaded: what passes the filter stays empty.
    QTest::newRow("choosing another review filter")
        << "review" << Action([](Screens &s) { s.review.setFilter(QStringLiteral("all")); })
        << Set { "filterChanged" };
    // The review starts on "wrong", so this choice changes nothing.
    QTest::newRow("choosing the review filter already chosen")
        << "review" << Action([](Screens &s) { s.review.setFilter(QStringLiteral("wrong")); })
        << Set {};
    QTest::newRow("choosing an unknown review filter")
        << "review" << Action([](Screens &s) { s.review.setFilter(QStringLiteral("open")); })
        << Set {};
    QTest::newRow("choosing a results filter")
        << "scores" << Action([](Screens &s) { s.scores.chooseFilter(QStringLiteral("exam")); })
        << Set { "filterChanged" };
    // The scores tab starts on "all", unlike the review, which starts on "wrong".
    QTest::newRow("choosing the results filter shown")
        << "scores" << Action([](Screens &s) { s.scores.chooseFilter(QStringLiteral("all")); })
        << Set {};
    QTest::newRow("reloading no results")
        << "scores" << Action([](Screens &s) { s.scores.reload(); }) << Set { "loadChanged" };
    QTest::newRow("another user to the scores tab")
        << "scores" << Action([](Screens &s) { Q_EMIT s.session.userChanged(); })
        << Set { "demoChanged" };
    QTest::newRow("site information to the scores tab")
        << "scores" << Action([](Screens &s) { Q_EMIT s.session.siteChanged(); }) << Set {};
    // The first chosen subject touches everything that depends on the selection, including whether
    // the test can start. The exam's size is not among it.
    QTest::newRow("choosing a subject")
        << "setup" << Action([](Screens &s) { s.setup->setSubjectChosen(11, true); })
        << Set { "selectionChanged", "questionCountChanged", "summaryTextChanged",
               "selectionSpokenChanged", "canStartChanged", "startEnabledChanged" };
    // Nothing is chosen yet in either mode, so whether a start is possible stays the same and is
    // not announced.
    QTest::newRow("switching to the exam")
        << "setup" << Action([](Screens &s) { s.setup->setExam(true); })
        << Set { "examChanged", "summaryTextChanged" };
    QTest::newRow("opening a main subject")
        << "setup" << Action([](Screens &s) { s.setup->toggleExpanded(10); }) << Set {};
    // The summary of an exercise does not depend on the timer, while that of an exam does; compare
    // the exam's row below.
    QTest::newRow("the timer of an exercise")
        << "setup" << Action([](Screens &s) { s.setup->setWithTimer(false); })
        << Set { "withTimerChanged" };
    // With subject 11 chosen the count stands at 5, so 7 is a change. A start was already possible
    // and stays so, which keeps canStartChanged out.
    QTest::newRow("moving the slider")
        << "setup with a subject" << Action([](Screens &s) { s.setup->chooseCount(7); })
        << Set { "questionCountChanged", "summaryTextChanged", "selectionSpokenChanged" };
    QTest::newRow("the slider's End key")
        << "setup with a subject" << Action([](Screens &s) { s.setup->moveCount(Qt::Key_End); })
        << Set { "questionCountChanged", "summaryTextChanged", "selectionSpokenChanged" };
    // The count is already 5 once subject 11 is chosen.
    QTest::newRow("the slider where it is")
        << "setup with a subject" << Action([](Screens &s) { s.setup->chooseCount(5); }) << Set {};
    QTest::newRow("choosing the exam's main subject") << "setup exam" << Action([](Screens &s) {
        s.setup->chooseExamMain(20);
    }) << Set { "examSizeChanged", "summaryTextChanged", "canStartChanged", "startEnabledChanged" };
    QTest::newRow("the timer of an exam")
        << "setup exam" << Action([](Screens &s) { s.setup->setWithTimer(false); })
        << Set { "withTimerChanged", "summaryTextChanged" };
    // The selection of the exercise is kept up to date behind the exam, but the summary and the
    // start button follow the exam and stay quiet.
    QTest::newRow("a subject while the exam is chosen")
        << "setup exam" << Action([](Screens &s) { s.setup->setSubjectChosen(11, true); })
        << Set { "selectionChanged", "questionCountChanged", "selectionSpokenChanged" };
    // In an exercise an answer is judged at once and closes the question, so the verdict and
    // choosing change together.
    QTest::newRow("a first answer")
        << "quiz" << Action([](Screens &s) { s.quiz.choose(12); })
        << Set { "verdictChanged", "answeredCountChanged", "choosingChanged", "mayLeaveChanged" };
    // A mock exam only records the choice: no verdict is announced and the question stays open for
    // another choice.
    QTest::newRow("an answer in a mock exam")
        << "exam" << Action([](Screens &s) { s.exam.choose(12); })
        << Set { "choiceChanged", "answeredCountChanged", "mayLeaveChanged" };
    // The next question has no answer yet, so the choice shown changes along with the index.
    QTest::newRow("on from an answer in a mock exam")
        << "exam answered" << Action([](Screens &s) { s.exam.go(1); })
        << Set { "indexChanged", "choiceChanged" };
    // Question 1 offers 11, 12 and 13, so 99 is ignored.
    QTest::newRow("an answer that is not offered")
        << "quiz" << Action([](Screens &s) { s.quiz.choose(99); }) << Set {};
    // Both questions are unanswered, so apart from the index nothing looks different.
    QTest::newRow("another question")
        << "quiz" << Action([](Screens &s) { s.quiz.go(1); }) << Set { "indexChanged" };
    QTest::newRow("from an answered question to another")
        << "quiz answered" << Action([](Screens &s) { s.quiz.go(1); })
        << Set { "indexChanged", "verdictChanged", "choosingChanged" };
    // The first question is shown already, and going back beyond it stays there.
    QTest::newRow("the same question again")
        << "quiz" << Action([](Screens &s) { s.quiz.go(-4); }) << Set {};
    // The quiz itself does not change; the question about unanswered ones goes to its prompt,
    // which a later row watches.
    QTest::newRow("finishing with unanswered questions")
        << "quiz" << Action([](Screens &s) { s.quiz.finish(); }) << Set {};
    // 2500 ms of the 600 seconds pass on the hand clock, and the tick makes the quiz clock notice
    // it.
    QTest::newRow("a clock tick") << "quiz clock" << Action([](Screens &s) {
        s.clock->advance(2500);
        s.quiz.clock()->tick();
    }) << Set { "remainingChanged" };
    QTest::newRow("a clock tick with nothing gone")
        << "quiz clock" << Action([](Screens &s) { s.quiz.clock()->tick(); }) << Set {};
    QTest::newRow("marking a question")
        << "quiz" << Action([](Screens &s) { s.quiz.toggleMark(); }) << Set { "markChanged" };
    // 300,000 ms of the 600 seconds leave 300, the point at which the tone is expected to change.
    QTest::newRow("the clock past five minutes") << "exam clock warnings" << Action([](Screens &s) {
        s.examClock->advance(300'000);
        s.exam.clock()->tick();
    }) << Set { "toneChanged" };
    // 2.5 seconds of ten minutes change the time shown but leave the tone alone.
    QTest::newRow("a tick under the overview") << "exam overview" << Action([](Screens &s) {
        s.examClock->advance(2500);
        s.exam.clock()->tick();
    }) << Set { "timeLeftChanged" };
    QTest::newRow("the overview past five minutes") << "exam overview" << Action([](Screens &s) {
        s.examClock->advance(300'000);
        s.exam.clock()->tick();
    }) << Set { "timeLeftChanged", "timeToneChanged" };
    QTest::newRow("back to the questions")
        << "exam overview" << Action([](Screens &s) { s.overview.backToQuestions(); }) << Set {};
    QTest::newRow("asking about unanswered questions")
        << "quiz prompt" << Action([](Screens &s) { s.quiz.finish(); }) << Set { "changed" };
    // Without any answer there is nothing to lose, so the prompt is not asked.
    QTest::newRow("leaving without answers")
        << "quiz prompt" << Action([](Screens &s) { s.quiz.confirmQuit(); }) << Set {};
    QTest::newRow("highlighting a point")
        << "chart" << Action([](Screens &s) { s.chart.highlight(1); })
        << Set { "highlightChanged" };
    QTest::newRow("highlighting the point highlighted")
        << "chart highlighted" << Action([](Screens &s) { s.chart.highlight(1); }) << Set {};
    // Three results give points 0 to 2, so 7 is refused and does not clear or move the highlight.
    QTest::newRow("highlighting beyond the points")
        << "chart" << Action([](Screens &s) { s.chart.highlight(7); }) << Set {};
    // From point 1 the End key goes to the newest, point 2, where the Right key has nowhere
    // further to go.
    QTest::newRow("stepping past the newest point")
        << "chart highlighted" << Action([](Screens &s) {
               s.chart.moveHighlight(Qt::Key_End);
               s.chart.moveHighlight(Qt::Key_Right);
           })
        << Set { "highlightChanged" };
    QTest::newRow("a key the chart does not use")
        << "chart highlighted" << Action([](Screens &s) { s.chart.moveHighlight(Qt::Key_A); })
        << Set {};
    // What a screen reader hears of the chart counts its days, so it moves with them.
    QTest::newRow("a card more in the deck")
        << "deck forecast" << Action([](Screens &s) { reviewInto(s.deck, 6); })
        << Set { "forecastChanged", "highlightChanged" };
    // While hidden, the chart leaves the deck's change unannounced until it is shown again.
    QTest::newRow("a card more while the chart is hidden")
        << "deck forecast" << Action([](Screens &s) {
               s.forecast.setOnScreen(false);
               reviewInto(s.deck, 6);
           })
        << Set { "onScreenChanged" };
    // Showing the chart catches up with the card it missed, so the forecast is announced now.
    QTest::newRow("the chart shown again after a card more")
        << "deck forecast" << Action([](Screens &s) {
               s.forecast.setOnScreen(false);
               reviewInto(s.deck, 6);
               s.forecast.setOnScreen(true);
           })
        << Set { "onScreenChanged", "forecastChanged", "highlightChanged" };
    QTest::newRow("the chart hidden and shown with nothing changed")
        << "deck forecast" << Action([](Screens &s) {
               s.forecast.setOnScreen(false);
               s.forecast.setOnScreen(true);
           })
        << Set { "onScreenChanged" };
    // Card 5 is in the deck from the constructor, and reviewing it again leaves the forecast and
    // the highlighted day as they were.
    QTest::newRow("the same card again")
        << "deck forecast highlighted" << Action([](Screens &s) { reviewInto(s.deck, 5); })
        << Set {};
    QTest::newRow("highlighting a day")
        << "deck forecast" << Action([](Screens &s) { s.forecast.highlight(1); })
        << Set { "highlightChanged" };
    QTest::newRow("highlighting the day highlighted")
        << "deck forecast highlighted" << Action([](Screens &s) { s.forecast.highlight(1); })
        << Set {};
    QTest::newRow("a key the deck's chart does not take")
        << "deck forecast highlighted"
        << Action([](Screens &s) { s.forecast.moveHighlight(Qt::Key_A); }) << Set {};
    QTest::newRow("a card of a product the student does not hold")
        << "deck due" << Action([](Screens &s) { reviewInto(s.deck, 7); }) << Set {};
    // The list is new but equal, so the chart has to compare what it would draw and not react to
    // the mere setting of results.
    QTest::newRow("the same results again")
        << "chart" << Action([](Screens &s) { s.results.setResults(threeResults()); }) << Set {};
    // The new result goes in front because the list runs newest first.
    QTest::newRow("a result more") << "chart" << Action([](Screens &s) {
        s.results.setResults(QList<ResultSummary> { result(4, 4, 90, true) } + threeResults());
    }) << Set { "chartChanged", "highlightChanged" };
    // The same lines and trend: only a point looks otherwise.
    QTest::newRow("another verdict") << "chart" << Action([](Screens &s) {
        s.results.setResults(
            { result(3, 3, 80, true), result(2, 2, 40, true), result(1, 1, 60, true) });
    }) << Set { "chartChanged" };
    // Point 1 is the middle result, id 2, which this list no longer has, so the highlight changes
    // together with the chart.
    QTest::newRow("the highlighted result deleted")
        << "chart highlighted" << Action([](Screens &s) {
               s.results.setResults({ result(3, 3, 80, true), result(1, 1, 60, true) });
           })
        << Set { "chartChanged", "highlightChanged" };
    // A result being deleted is still in the list, so the chart drawn from it does not change yet.
    QTest::newRow("a deletion under way")
        << "chart highlighted" << Action([](Screens &s) { s.results.setDeleting(2, true); })
        << Set {};
    QTest::newRow("site information to the root switch")
        << "root" << Action([](Screens &s) { Q_EMIT s.session.siteChanged(); }) << Set {};
}

// Builds new Screens for each row, so no row sees what another did. The object is prepared before
// the recorder is attached, since named() may itself cause signals.
void ChangeSignalsTest::onlyTheChangedPropertyAnnounces()
{
    QFETCH(QString, object);
    QFETCH(Action, action);
    QFETCH(QSet<QString>, expected);
    Screens screens;
    SignalRecorder recorder(screens.named(object));

    action(screens);

    // Compares whole sets, so one signal too many fails just as one too few does.
    QCOMPARE(recorder.take(), expected);
}

// The states are tested without any window, so a core application is enough.
QTEST_GUILESS_MAIN(ChangeSignalsTest)
#include "tst_change_signals.moc"
