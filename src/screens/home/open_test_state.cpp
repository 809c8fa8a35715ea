/*
 * Runs the card of a kept test from one record, _kept, which only _show replaces. A change of user
 * or of the kept tests leads to _reload; its _load finds the owner's test, drops one that a quiz
 * holds, and lets _show put up the rest and start the clock. The buttons act on that record:
 * resuming opens a quiz or a deck round and loads again afterwards, handing in works through the
 * callbacks of _handInFlow, and discarding asks before it ends the test.
 */
#include "screens/home/open_test_state.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "async/detach.h"
#include "deck/deck.h"
#include "screens/deck/deck_round_opener.h"
#include "screens/quiz/hand_in.h"
#include "screens/quiz/hand_in_check.h"
#include "screens/quiz/hand_in_flow.h"
#include "screens/quiz/quiz_kind.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/result/result_opener.h"
#include "screens/review/review_opener.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Translated when asked, not when the program starts.
Confirmation throwingAway()
{
    // A free function has no tr() of the class, so the context is named by hand.
    return { QCoreApplication::translate("OpenTestState", "Antwoorden weggooien?"),
        QCoreApplication::translate("OpenTestState", "Je antwoorden op deze toets gaan verloren."),
        CommonTexts::cancel(), CommonTexts::throwAway(), true };
}

// A test that ended the program this often while it was shown is not shown again.
constexpr int abnormalEndsBeforeNoResume = 2;

} // namespace

OpenTestState::OpenTestState(QObject *parent)
    : ScreenState(parent)
{
    // Time running out skips the question that handIn() asks, and hands in even a test without
    // answers, for which the button is not offered.
    connect(&_clock, &ExamClock::timeUp, this, [this] {
        showMessage(timeUpMessage());
        _handIn();
    });
}

bool OpenTestState::shown() const
{
    return _kept.has_value();
}

QString OpenTestState::title() const
{
    return _kept ? QuizKind::of(_kept->test).title() : QString();
}

QString OpenTestState::productName() const
{
    return _kept ? _kept->productName : QString();
}

QString OpenTestState::answeredText() const
{
    if (!_kept)
        return {};
    return CommonTexts::answeredOf(_answeredCount(), _kept->test.questions.size());
}

bool OpenTestState::timed() const
{
    return _kept && _kept->test.maxTimeSeconds > 0;
}

bool OpenTestState::resumable() const
{
    // With a limit of 2, a test that ended the program once can still be resumed; after the second
    // time it cannot.
    return _kept && _kept->abnormalEnds < abnormalEndsBeforeNoResume;
}

bool OpenTestState::handInOffered() const
{
    return _kept && _answeredCount() > 0 && !_refused() && QuizKind::of(_kept->test).handsIn();
}

bool OpenTestState::reviewOffered() const
{
    // _refused() is true only with a kept test, so _kept can be read below. One question without a
    // right answer is enough to withhold the review.
    if (!_refused())
        return false;
    const QList<Question> &questions = _kept->test.questions;
    return std::all_of(questions.begin(), questions.end(),
        [](const Question &question) { return question.correctId().has_value(); });
}

QString OpenTestState::reviewName() const
{
    return _named(reviewLabel());
}

QString OpenTestState::reviewLabel() const
{
    return tr("Bekijk je antwoorden");
}

QString OpenTestState::notice() const
{
    // A refusal goes before the unexpected stops: a test with both shows only this text.
    if (_refused())
        return tr("De server neemt deze toets niet meer aan. Je antwoorden blijven hier tot je "
                  "ze weggooit.");
    return _kept && !resumable()
        ? tr("Deze toets liet het programma twee keer onverwacht stoppen. Je kunt "
             "hem inleveren of weggooien.")
        : QString();
}

QString OpenTestState::resumeName() const
{
    return _named(CommonTexts::resume());
}

QString OpenTestState::handInName() const
{
    return _named(CommonTexts::handIn());
}

QString OpenTestState::discardName() const
{
    return _named(CommonTexts::throwAway());
}

bool OpenTestState::busy() const
{
    return _busy;
}

ExamClock *OpenTestState::clock()
{
    return &_clock;
}

ConfirmationPrompt *OpenTestState::prompt()
{
    return &_prompt;
}

void OpenTestState::resume()
{
    // The coroutine gets its own copy of the test, as a load may replace _kept while the quiz is
    // open.
    if (resumable() && !_busy && navigator())
        detach(_resume(*_kept, false));
}

void OpenTestState::handIn()
{
    // handInOffered() also makes sure that there is a kept test, which the lines below read
    // without a check.
    if (!handInOffered() || _busy || _prompt.showing())
        return;
    // A mock exam that can be shown again is handed in through its overview.
    if (_kept->test.isExam() && resumable()) {
        if (navigator())
            detach(_resume(*_kept, true));
        return;
    }
    // Other tests are asked about here, with the number of open questions: 25 questions with 20
    // answered give 5. The answer comes later, so _handIn checks the card's state once more.
    checkBeforeHandIn(
        _prompt, _kept->test.questions.size() - _answeredCount(), [this] { _handIn(); });
}

void OpenTestState::review()
{
    if (!reviewOffered() || !navigator())
        return;
    // Fills in the answers on a copy; the kept test stays as it was. A question without a kept
    // answer is left unchanged.
    QList<Question> answered = _kept->test.questions;
    for (Question &question : answered) {
        if (_kept->answers.contains(question.questionId))
            question.givenAnswerId = _kept->answers.value(question.questionId);
    }
    detach(openKeptReview(*navigator(), answered));
}

void OpenTestState::discard()
{
    if (!_kept || _busy)
        return;
    // The kept tests and their owner are looked up when the answer comes, not when the question is
    // put.
    _prompt.ask(throwingAway(), [this](bool yes) {
        if (yes && openTests())
            detach(openTests()->end(openTestOwner()));
    });
}

void OpenTestState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, &OpenTestState::_reload);
    if (OpenTests *kept = scope() ? scope()->openTests() : nullptr)
        connect(kept, &OpenTests::changed, this, &OpenTestState::_reload);
    // The signals only tell of later changes; this first load fills the card.
    _reload();
}

void OpenTestState::_reload()
{
    detach(_load());
}

QCoro::Task<> OpenTestState::_load()
{
    // Loads can overlap. When a change starts load 2 while load 1 still waits, load 1 wakes with 1
    // against a _loads of 2 and leaves the card alone. A load that finds no kept tests to ask
    // counts too, so it also outdates an earlier one.
    const int load = ++_loads;
    OpenTests *kept = openTests();
    if (!kept) {
        _show(std::nullopt);
        co_return;
    }
    const QPointer<OpenTestState> alive(this);
    const QPointer<OpenTests> journal(kept);
    QCoro::Task<std::optional<KeptTest>> finding = kept->find(openTestOwner());
    std::optional<KeptTest> found = co_await std::move(finding);
    // `alive` is tested first, because _loads belongs to this object.
    if (!alive || !journal || load != _loads)
        co_return;
    // A test that a quiz is taking is the quiz's to show and hand in.
    if (found && journal->held(found->test.testId))
        found.reset();
    _show(std::move(found));
}

int OpenTestState::_answeredCount() const
{
    // Needs a kept test. Counts questions, not entries in the answers, so the result cannot exceed
    // the number of questions.
    int answered = 0;
    for (const Question &question : _kept->test.questions)
        answered += _kept->answers.contains(question.questionId) ? 1 : 0;
    return answered;
}

bool OpenTestState::_refused() const
{
    return _kept && openTests() && openTests()->refused(_kept->test.testId);
}

// The student asked, or the time of a timed exam ran out.
void OpenTestState::_handIn()
{
    // The busy check keeps a time-up during a hand-in from starting a second one.
    if (_kept && !_refused() && !_busy && session())
        detach(handInAnswers(this, _kept->test, _kept->answers, _handInFlow(openTestOwner())));
}

void OpenTestState::_show(std::optional<KeptTest> kept)
{
    const PropertySnapshot before(this);
    _kept = std::move(kept);
    // The old clock stops before the change is announced, so it cannot run out against the new
    // test. The new one starts after it, so that a test whose time is already used up is handed in
    // from a card that is up to date.
    _clock.stop();
    before.announce();
    if (timed())
        _clock.start(
            _kept->test.maxTimeSeconds, timeRunBy(*_kept, QDateTime::currentDateTimeUtc()));
}

QCoro::Task<> OpenTestState::_resume(KeptTest kept, bool atHandIn)
{
    const QPointer<OpenTestState> alive(this);
    // While the quiz has the test, the card's clock must not hand it in as well. The load
    // afterwards starts it again if the test is still there to show.
    _clock.stop();
    // A round of the deck answers to the deck again; it is never handed in.
    Deck *deck = scope()->deck();
    // A round goes back to the deck whatever `atHandIn` says; with no deck at hand it is resumed
    // like other tests.
    const bool round = roundProduct(kept.test) && deck;
    QCoro::Task<> quiz = round ? resumeDeckRound(*navigator(), *deck, *session()->api(), kept)
        : atHandIn             ? resumeQuizAtHandIn(*navigator(), kept)
                               : resumeQuiz(*navigator(), kept);
    co_await std::move(quiz);
    if (alive)
        _reload();
}

HandInFlow OpenTestState::_handInFlow(QString owner)
{
    // Needs a kept test. The owner and the number of unanswered questions are fixed now, because
    // by the time the callbacks run the user may have changed and the card may have dropped its
    // test.
    return {
        .setBusy = [this](bool busy) { _setBusy(busy); },
        .runOver =
            [this, owner] {
                if (openTests())
                    detach(openTests()->end(owner));
            },
        // The result opens on top of home.
        .showResult
        = [this, unanswered = _kept->test.questions.size() - _answeredCount()](
              const ResultDetail &result) { detach(openResult(*navigator(), result, unanswered)); },
        // Nothing to close: the card goes with its test.
        .closeWithoutResult = {},
        .timeIsUp = [this] { return _clock.isUp(); },
        .handInAgain = [this] { _handIn(); },
    };
}

void OpenTestState::_setBusy(bool busy)
{
    const PropertySnapshot before(this);
    _busy = busy;
    before.announce();
}

QString OpenTestState::_named(const QString &action) const
{
    // All three texts go into one arg() call, so a "%1" inside a product's name is not taken for a
    // place to fill.
    return _kept ? QStringLiteral("%1: %2 %3").arg(action, title(), productName()) : action;
}
