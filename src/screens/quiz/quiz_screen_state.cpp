/*
 * Drives the quiz page: choices, moves, marks and keys change a QuizRun, and the change is passed
 * to the option and grid models, the keeper of the open test and the page's properties. A setter
 * fills the run first; attach() then begins it, after which those setters do nothing. A run ends
 * by handing in, by being scored on the spot or by leaving, and `_done` then blocks further
 * answers. Property changes sit between a PropertySnapshot and its announce(), so they are
 * announced once the state is complete.
 */
#include "screens/quiz/quiz_screen_state.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "async/detach.h"
#include "screens/exam_overview/exam_overview_opener.h"
#include "screens/navigator.h"
#include "screens/quiz/hand_in.h"
#include "screens/quiz/hand_in_check.h"
#include "screens/quiz/hand_in_flow.h"
#include "screens/quiz/quiz_key.h"
#include "screens/quiz/quiz_looks.h"
#include "screens/quiz/quiz_spoken.h"
#include "screens/quiz/redo_shuffle.h"
#include "screens/result/result_opener.h"
#include "screens/session_scope.h"
#include "state/property_snapshot.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace {

// Translated when asked, not when the program starts. A run that cannot be kept (a redo, or
// no journal) is only stopped.
Confirmation leaving()
{
    return { QCoreApplication::translate("QuizScreenState", "Stoppen?"),
        QCoreApplication::translate("QuizScreenState", "Je antwoorden worden niet bewaard."),
        QCoreApplication::translate("QuizScreenState", "Doorgaan"), CommonTexts::stop(), true };
}

Confirmation leavingKept(bool timed)
{
    const QString kept = QCoreApplication::translate(
        "QuizScreenState", "Bewaar je antwoorden om later verder te gaan, of gooi ze weg.");
    const QString clock
        = QCoreApplication::translate("QuizScreenState", "De tijd van het examen loopt door.");
    // Only a timed run gets the second sentence, as its clock does not wait while the test is put
    // aside.
    return { QCoreApplication::translate("QuizScreenState", "Later verder?"),
        timed ? kept + u' ' + clock : kept, CommonTexts::cancel(),
        QCoreApplication::translate("QuizScreenState", "Bewaren"), false,
        CommonTexts::throwAway() };
}

Confirmation redoScore(int right, int total)
{
    return { QCoreApplication::translate("QuizScreenState", "Klaar!"),
        QCoreApplication::translate("QuizScreenState", "Je had %1 van de %2 vragen goed.")
            .arg(right)
            .arg(total),
        QString(), CommonTexts::back() };
}

} // namespace

QuizScreenState::QuizScreenState(QObject *parent)
    : ScreenState(parent)
{
    connect(&_clock, &ExamClock::timeUp, this, &QuizScreenState::_timeIsUp);
    // A warning goes out twice: as a message on the page and through the desktop, under the quiz's
    // title.
    connect(&_clockWarnings, &ClockWarnings::warned, this, [this](const QString &text) {
        showMessage(text);
        _desktop.tell(text, title());
    });
}

StartedTest QuizScreenState::test() const
{
    // A redo has no test behind it, so it gives a default one.
    return _test.value_or(StartedTest());
}

void QuizScreenState::setTest(const StartedTest &test)
{
    if (_begun)
        return;
    const PropertySnapshot before(this);
    _test = test;
    _setRun(QuizKind::of(test), test.questions);
    before.announce();
}

void QuizScreenState::setKept(const KeptTest &kept)
{
    if (_begun)
        return;
    const PropertySnapshot before(this);
    _test = kept.test;
    _productName = kept.productName;
    _kind = QuizKind::of(kept.test);
    // Built here instead of through _setRun(), which would start without answers or marks at the
    // first question. The two models therefore have to be told by hand.
    _run = QuizRun(
        kept.test.questions, _kind.showsVerdicts(), kept.answers, kept.index, kept.marked);
    _options.questionChanged();
    _grid.runChanged();
    _times.restore(kept.spentMilliseconds);
    // Remembered for _begin(), which resumes the journal's entry and the clock from it instead of
    // starting new ones.
    _resumedFrom = kept;
    before.announce();
}

void QuizScreenState::setRedo(const QList<Question> &questions)
{
    if (_begun)
        return;
    const PropertySnapshot before(this);
    // Without a test the run is neither timed nor kept.
    _test.reset();
    _setRun(QuizKind::redo(), shuffledForRedo(questions, *QRandomGenerator::global()));
    before.announce();
}

void QuizScreenState::setRound(StartedTest round)
{
    if (_begun)
        return;
    const PropertySnapshot before(this);
    // The test gets the shuffled list too, so `_test` and `_run` hold the questions in the same
    // order.
    round.questions = shuffledForRedo(round.questions, *QRandomGenerator::global());
    _test = round;
    _setRun(QuizKind::of(round), round.questions);
    before.announce();
}

void QuizScreenState::setRoundEnding(RoundEnding ending)
{
    _roundEnding = std::move(ending);
}

QString QuizScreenState::productName() const
{
    return _productName;
}

void QuizScreenState::setProductName(const QString &name)
{
    // May change after the run has begun, but a new test's entry gets the name in _begin(), so it
    // should be set before the screen is attached.
    const PropertySnapshot before(this);
    _productName = name;
    before.announce();
}

QString QuizScreenState::title() const
{
    return _kind.title();
}

bool QuizScreenState::isExam() const
{
    return _kind.isExam();
}

bool QuizScreenState::timed() const
{
    // A maximum of 0 means there is no time limit.
    return _test && _test->maxTimeSeconds > 0;
}

int QuizScreenState::questionCount() const
{
    return _run.count();
}

QVariantList QuizScreenState::legend() const
{
    QVariantList entries;
    // The colours come from the same function as the grid's cells, so the legend cannot drift from
    // what it explains.
    for (const QuizKind::LegendEntry &entry : _kind.legend())
        entries << QVariantMap { { QStringLiteral("text"), entry.text },
            { QStringLiteral("colors"), QVariant::fromValue(cellColors(entry.look)) },
            { QStringLiteral("icon"), entry.icon } };
    return entries;
}

QString QuizScreenState::finishLabel() const
{
    return _kind.finishLabel();
}

QString QuizScreenState::overviewFinishLabel() const
{
    return _kind.overviewFinishLabel();
}

bool QuizScreenState::marking() const
{
    return _kind.marks();
}

bool QuizScreenState::marked() const
{
    return _run.count() && _run.isMarked(_run.index());
}

QString QuizScreenState::markLabel() const
{
    return marked() ? tr("Markering weg") : tr("Markeren");
}

bool QuizScreenState::anyMarked() const
{
    return _run.markedCount() > 0;
}

int QuizScreenState::index() const
{
    return _run.index();
}

QString QuizScreenState::positionText() const
{
    return tr("Vraag %1 / %2").arg(_run.index() + 1).arg(_run.count());
}

bool QuizScreenState::isFirst() const
{
    return _run.index() == 0;
}

bool QuizScreenState::isLast() const
{
    // With 40 questions index 39 is the last. An empty run counts as being at its last question
    // too, since 0 >= -1.
    return _run.index() >= _run.count() - 1;
}

QString QuizScreenState::questionText() const
{
    return _run.count() ? _run.current().text : QString();
}

QString QuizScreenState::imageUrl() const
{
    return _run.count() ? _run.current().imageUrl.value_or(QString()) : QString();
}

QString QuizScreenState::mainSubjectName() const
{
    return _run.count() ? _run.current().mainSubjectName.value_or(QString()) : QString();
}

QString QuizScreenState::subjectName() const
{
    return _run.count() ? _run.current().subjectName.value_or(QString()) : QString();
}

QString QuizScreenState::questionSpoken() const
{
    return QuizSpoken::question(_run);
}

QString QuizScreenState::verdictSpoken() const
{
    return QuizSpoken::verdict(_run);
}

QString QuizScreenState::choiceSpoken() const
{
    // Filled only between a choice and the next move, so coming back to an answered question does
    // not speak the choice again.
    return _justChosen ? QuizSpoken::choice(_run) : QString();
}

bool QuizScreenState::revealed() const
{
    return _run.revealed();
}

bool QuizScreenState::verdictCorrect() const
{
    return _run.revealed() && _run.isCorrect(_run.index());
}

QString QuizScreenState::explanation() const
{
    if (!_run.revealed())
        return {};
    const QString text = _run.current().feedback.value_or(QString());
    // Feedback of nothing but whitespace counts as no explanation; other text is given untrimmed.
    return text.trimmed().isEmpty() ? QString() : text;
}

int QuizScreenState::answeredCount() const
{
    return _run.answeredCount();
}

QString QuizScreenState::answeredText() const
{
    return CommonTexts::answeredOf(_run.answeredCount(), _run.count());
}

qreal QuizScreenState::progress() const
{
    // The cast avoids integer division: 10 of 40 gives 0.25, not 0. An empty run gives 0.0 instead
    // of dividing by zero.
    return _run.count() ? qreal(_run.answeredCount()) / _run.count() : 0.0;
}

bool QuizScreenState::allAnswered() const
{
    return _run.answeredCount() == _run.count();
}

bool QuizScreenState::busy() const
{
    return _busy;
}

bool QuizScreenState::choosing() const
{
    // Time being up closes the choices at once, even before the hand-in has set busy or done.
    return !_busy && !_done && !_timeUp && _run.mayChoose();
}

bool QuizScreenState::mayLeave() const
{
    // Only answers hold the student back; a run with nothing but marks may be left without a
    // question.
    return !_busy && (_done || _run.answers().isEmpty());
}

bool QuizScreenState::done() const
{
    return _done;
}

const QuizRun &QuizScreenState::run() const
{
    return _run;
}

QHash<qint64, qint64> QuizScreenState::timesSpent() const
{
    return _times.all();
}

ExamClock *QuizScreenState::clock()
{
    return &_clock;
}

ClockWarnings *QuizScreenState::clockWarnings()
{
    return &_clockWarnings;
}

ExamDesktop *QuizScreenState::desktop()
{
    return &_desktop;
}

ConfirmationPrompt *QuizScreenState::prompt()
{
    return &_prompt;
}

AnswerOptionModel *QuizScreenState::options()
{
    return &_options;
}

QuestionGridModel *QuizScreenState::grid()
{
    return &_grid;
}

void QuizScreenState::choose(qint64 answerId)
{
    if (!choosing())
        return;
    const PropertySnapshot before(this);
    // Nothing is kept or announced when the answer is the one already chosen or is not offered by
    // the question.
    if (!_run.choose(answerId))
        return;
    _keeper.choose(_run.current().questionId, answerId);
    _justChosen = true;
    _options.answerChanged();
    _grid.cellChanged(_run.index());
    before.announce();
    // The signals follow announce(), so their listeners read the new state. Where verdicts are not
    // shown, only `answered` is sent, and again for each change of answer.
    if (_run.revealed())
        Q_EMIT verdictShown();
    Q_EMIT answered(_run.current().questionId, _run.isCorrect(_run.index()));
}

void QuizScreenState::go(int position)
{
    const PropertySnapshot before(this);
    const int from = _run.index();
    // The run clamps the position, so a step before the first or past the last question ends here
    // without effect.
    if (!_run.go(position))
        return;
    _justChosen = false;
    _keeper.moveTo(_run.index());
    // Follows the move, because it starts timing whatever question is current and records the time
    // of the one left.
    _showCurrent();
    _options.questionChanged();
    // Two cells change: the old one loses its Current look and shows its answer state, the new one
    // takes Current over.
    _grid.cellChanged(from);
    _grid.cellChanged(_run.index());
    before.announce();
}

void QuizScreenState::goToFirstUnanswered()
{
    if (const std::optional<int> unanswered = _run.firstUnanswered())
        go(*unanswered);
}

void QuizScreenState::toggleMark()
{
    if (!marking() || _busy || _done || _run.count() == 0)
        return;
    const PropertySnapshot before(this);
    // toggleMark() gives the new state, which is what the keeper records; the question id is the
    // same before and after the call.
    _keeper.mark(_run.current().questionId, _run.toggleMark());
    _grid.cellChanged(_run.index());
    before.announce();
}

void QuizScreenState::goToFirstMarked()
{
    if (const std::optional<int> marked = _run.firstMarked())
        go(*marked);
}

void QuizScreenState::finish()
{
    if (_busy || _done || _prompt.showing())
        return;
    // An exam goes to its overview instead of being handed in here; without a navigator nothing
    // happens. Other kinds are checked on the spot, with the number of open questions: 40 asked
    // and 37 answered gives 3.
    if (_kind.isExam()) {
        if (navigator())
            detach(openExamOverview(*navigator(), this));
        return;
    }
    checkBeforeHandIn(_prompt, _run.count() - _run.answeredCount(), [this] { _submit(); });
}

void QuizScreenState::handIn()
{
    // Goes straight to the hand-in, without the overview or the check that finish() puts before
    // it.
    _submit();
}

void QuizScreenState::confirmQuit()
{
    // Once left or over, a second back request must not pop the page beneath.
    if (_busy || _done || _prompt.showing())
        return;
    if (_leaveAsked([this] { _pop(); }))
        _pop();
}

bool QuizScreenState::canGoBack()
{
    // True lets the caller go back right away. On false the prompt may be up, and _pop() then
    // leaves the page once the student has agreed.
    return _leaveAsked([this] { _pop(); });
}

bool QuizScreenState::confirmWindowClose()
{
    // The same rule as going back, but a late yes is reported by a signal, as the window is not
    // this state's to close.
    return _leaveAsked([this] { Q_EMIT windowCloseConfirmed(); });
}

void QuizScreenState::zoom(const QString &url)
{
    if (!url.isEmpty())
        Q_EMIT zoomRequested(url);
}

QString QuizScreenState::keyHint() const
{
    if (!scope() || !scope()->keyHint()->shown())
        return {};
    return tr("Tip: kies met A–D, ga verder met Enter, F1 voor alle toetsen");
}

bool QuizScreenState::handleKey(int key)
{
    const std::optional<QuizKey> pressed = QuizKey::of(key);
    if (!pressed)
        return false;
    // The key is still reported as handled, so it does nothing here and is not passed on while a
    // hand-in runs or a question is open.
    if (_busy || _prompt.showing())
        return true;
    if (SessionScope *shared = scope())
        shared->keyHint()->noteKeyUsed();
    switch (pressed->action) {
    case QuizKey::Action::Previous:
        // No bounds check is needed for these moves, as go() holds the position to the valid
        // range.
        go(_run.index() - 1);
        break;
    case QuizKey::Action::Next:
        go(_run.index() + 1);
        break;
    case QuizKey::Action::First:
        go(0);
        break;
    case QuizKey::Action::Last:
        go(_run.count() - 1);
        break;
    case QuizKey::Action::NextOrFinish:
        if (isLast())
            finish();
        else
            go(_run.index() + 1);
        break;
    case QuizKey::Action::Leave:
        confirmQuit();
        break;
    case QuizKey::Action::Mark:
        toggleMark();
        break;
    case QuizKey::Action::Choose:
        // A key for an option the question lacks gives no id: the fourth key, position 3, does
        // nothing on a question with three answers.
        if (const std::optional<qint64> answerId = _run.answerAt(pressed->answerPosition))
            choose(*answerId);
        break;
    }
    return true;
}

void QuizScreenState::attach(Session &)
{
    // Relies on the scope being there by the time of attach(). The signal is also sent once by
    // hand, because keyHint() was empty until there was a scope.
    connect(scope()->keyHint(), &KeyHint::shownChanged, this, &QuizScreenState::keyHintChanged);
    Q_EMIT keyHintChanged();
    _begin();
}

void QuizScreenState::_begin()
{
    if (_begun)
        return;
    // Set before the calls below: _showCurrent() times nothing until the run has begun, and a
    // second attach() must not start the clock again.
    _begun = true;
    // Comes before the first question is timed and before the clock starts, so the keeper is ready
    // and connected when the first times arrive.
    _keep();
    _showCurrent();
    if (!timed())
        return;
    _desktop.begin();
    // A resumed test starts with the time already run, worked out from what was kept and the
    // present UTC time; a new one starts at 0.
    _clock.start(_test->maxTimeSeconds,
        _resumedFrom ? timeRunBy(*_resumedFrom, QDateTime::currentDateTimeUtc()) : 0);
}

void QuizScreenState::_keep()
{
    OpenTests *journal = openTests();
    // Any of these leaves the keeper without an entry, and _leaveAsked() then asks "Stoppen?"
    // instead of offering to keep the answers.
    if (!journal || !_kind.kept() || !_test)
        return;
    if (_resumedFrom)
        _keeper.resume(*journal, openTestOwner(), _test->testId);
    else
        _keeper.begin(*journal, openTestOwner(), *_test, _productName);
    // The clock's ticks also save the time on the current question, which would otherwise be
    // recorded only on moving away or ending. A run that is cut off thus loses little of it.
    if (timed())
        connect(&_clock, &ExamClock::remainingChanged, this, [this] {
            _keeper.recordTimeRun(_clock.elapsed());
            if (_run.count())
                _keeper.recordTimeSpent(
                    _run.current().questionId, _times.spent(_run.current().questionId));
        });
}

void QuizScreenState::_showCurrent()
{
    // Setters and moves before the start are not timed, and a finished run does not start timing
    // again. show() gives back the time of the question left, if there was one.
    if (_begun && !_done && _run.count())
        _keepTimeSpent(_times.show(_run.current().questionId));
}

void QuizScreenState::_keepTimeSpent(const std::optional<QuestionTimes::Spent> &spent)
{
    if (spent)
        _keeper.recordTimeSpent(spent->questionId, spent->milliseconds);
}

void QuizScreenState::_setRun(QuizKind kind, QList<Question> questions)
{
    _kind = kind;
    // Starts without answers or marks at the first question. The kind is set first because it
    // decides whether verdicts show.
    _run = QuizRun(std::move(questions), _kind.showsVerdicts());
    _options.questionChanged();
    _grid.runChanged();
}

// Back, Escape and closing the window go by one rule: a run without answers goes at once and
// is not kept; one with answers asks, "Later verder?" when it is kept, "Stoppen?" otherwise.
bool QuizScreenState::_leaveAsked(std::function<void()> away)
{
    // True tells the caller to leave by itself; `away` is not called then. On the other paths the
    // answer is false, and `away` runs later, if the student agrees.
    if (mayLeave()) {
        if (!_done)
            _throwAway();
        return true;
    }
    if (_busy || _prompt.showing())
        return false;
    // Copies `away`, since the prompt calls it after this function has returned.
    const auto throwingAway = [this, away] {
        _throwAway();
        away();
    };
    if (!_keeper.keeping()) {
        _prompt.ask(leaving(), [throwingAway](bool yes) {
            if (yes)
                throwingAway();
        });
        return false;
    }
    // Kept: the quiz lets it go, and the card of the open test shows it.
    _prompt.ask(
        leavingKept(timed()),
        [this, away](bool keep) {
            // Cancelled: the run goes on as it was. Otherwise _end() stops it without forget(), so
            // its entry stays to be resumed.
            if (!keep)
                return;
            _end();
            away();
        },
        throwingAway);
    return false;
}

void QuizScreenState::_throwAway()
{
    _keeper.forget();
    _end();
}

void QuizScreenState::_submit()
{
    if (_busy || _done)
        return;
    // A run that is not handed in is scored here and needs neither session nor test.
    if (!_kind.handsIn()) {
        _scoreRedo();
        return;
    }
    if (!session() || !_test)
        return;
    // Runs on its own after this returns and reports back through the callbacks of _handInFlow().
    detach(handInAnswers(this, *_test, _run.answers(), _handInFlow()));
}

HandInFlow QuizScreenState::_handInFlow()
{
    // The callbacks hold `this`, so the state must live as long as the flow uses them. handInAgain
    // works only after setBusy(false) and before runOver, since _submit() returns at once while
    // busy or done.
    return {
        .setBusy = [this](bool busy) { _setBusy(busy); },
        .runOver =
            [this] {
                _keeper.forget();
                _end();
            },
        // The result takes the quiz's place.
        .showResult =
            [this](const ResultDetail &result) {
                // `_timeUp` tells a hand-in forced by the clock from one the student chose.
                detach(showResult(*navigator(), result, _run.count() - _run.answeredCount(),
                    _timeUp ? HandedIn::ByTheClock : HandedIn::ByStudent));
            },
        // Handed in before: home, whose scores show it; never to be: back to where it began;
        // refused: home too, where the card keeps its answers.
        .closeWithoutResult =
            [this](HandInEnd end) {
                // Ends the run but does not forget it, unlike runOver, so the entry with the
                // answers survives.
                if (end == HandInEnd::Refused)
                    _end();
                if (end == HandInEnd::Over)
                    navigator()->pop();
                else
                    navigator()->popToFirst();
            },
        .timeIsUp = [this] { return _timeUp; },
        .handInAgain = [this] { _submit(); },
    };
}

void QuizScreenState::_scoreRedo()
{
    const PropertySnapshot before(this);
    _done = true;
    // The time of the last question is dropped here, whereas _end() passes it to the keeper.
    _times.leave();
    before.announce();
    _keeper.forget();
    // Sent before the score is shown, so openRedo() has the number however the page is then
    // closed. `_done` is already announced, so leaving no longer asks.
    Q_EMIT redoScored(_run.rightCount());
    const int right = _run.rightCount();
    // A round may bring its own closing text; otherwise the plain score is shown, such as 7 of 10.
    const Confirmation score
        = _roundEnding ? _roundEnding(right, _run.count()) : redoScore(right, _run.count());
    _prompt.ask(score, [this](bool) {
        if (navigator())
            navigator()->pop();
    });
}

void QuizScreenState::_timeIsUp()
{
    const PropertySnapshot before(this);
    // Set first, so choosing stops and the hand-in can see that the clock forced it. An open
    // prompt and the overlays are then closed, as their questions no longer apply.
    _timeUp = true;
    _prompt.withdraw();
    Q_EMIT closeOverlaysRequested();
    before.announce();
    showMessage(timeUpMessage());
    _desktop.end();
    _desktop.tell(timeUpMessage(), title());
    // Skips the check for open questions, since they can no longer be answered. If a hand-in is
    // already running this does nothing, and that flow learns of the time through timeIsUp.
    _submit();
}

void QuizScreenState::_end()
{
    const PropertySnapshot before(this);
    // From here on choices, marks and hand-ins are refused, and mayLeave() is true unless busy.
    // Stopping the clock keeps a finished run from timing out, and the prompt and overlays go so
    // that none outlives the run.
    _done = true;
    _keepTimeSpent(_times.leave());
    _clock.stop();
    _desktop.end();
    _prompt.withdraw();
    Q_EMIT closeOverlaysRequested();
    before.announce();
}

void QuizScreenState::_setBusy(bool busy)
{
    const PropertySnapshot before(this);
    // While set, choosing, marking, keys, leaving and a second hand-in are all held off.
    _busy = busy;
    before.announce();
}

void QuizScreenState::_pop()
{
    if (navigator())
        navigator()->pop();
}
