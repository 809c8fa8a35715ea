/*
 * Runs one quiz for the view: the inputs build a QuizRun, user actions change it, and the changes
 * go to the two models and out as signals. Attaching to the session opens the run, which locks the
 * questions and starts the clock when there is a time limit. Finishing and running out of time
 * lead to the same submit step, which scores a redo here and sends a test to the service. The
 * busy, done and time-up flags gate what the user may still do, and a single dialog value decides
 * what a yes or no means.
 */
#include "screens/quiz_screen_state.h"

#include "api/api_client.h"
#include "format/duration_format.h"
#include "screens/navigator.h"
#include "state/detach.h"
#include "state/session.h"

#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace {

const QString timeUpMessage = QStringLiteral("De tijd is om. Je examen wordt ingeleverd.");
const QString alreadySubmittedMessage
    = QStringLiteral("Je antwoorden waren al ingeleverd. Je vindt je uitslag bij Scores.");

QVariantMap legendEntry(const char *look, const char *text)
{
    return { { QStringLiteral("look"), QLatin1String(look) },
        { QStringLiteral("text"), QString::fromUtf8(text) } };
}

// Failures that no retry can mend: the run is over.
bool endsTheRun(const QString &code)
{
    return code == u"time_up" || code == u"invalid_attempt";
}

} // namespace

QuizScreenState::QuizScreenState(QObject *parent)
    : ScreenState(parent)
    , _clock(std::make_unique<BootClock>())
{
    _timer.setInterval(1000);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &QuizScreenState::tick);
}

QuizScreenState::~QuizScreenState() = default;

void QuizScreenState::setClock(std::unique_ptr<ElapsedClock> clock)
{
    // The start time is read from this clock on opening and subtracted from later readings, so a
    // swap after that would mix two time bases.
    _clock = std::move(clock);
}

StartedTest QuizScreenState::test() const
{
    return _test.value_or(StartedTest());
}

void QuizScreenState::setTest(const StartedTest &test)
{
    // Once the run is open, a rebuild would wipe the answers already given and return to the first
    // question.
    if (_opened)
        return;
    _test = test;
    _rebuildRun();
}

QList<Question> QuizScreenState::questions() const
{
    return _run.questions();
}

void QuizScreenState::setQuestions(const QList<Question> &questions)
{
    if (_opened)
        return;
    _redoQuestions = questions;
    _rebuildRun();
}

QVariant QuizScreenState::testValue() const
{
    return _test ? QVariant::fromValue(*_test) : QVariant();
}

void QuizScreenState::setTestValue(const QVariant &value)
{
    // An undefined value from QML, or any other type, fails this exact match and leaves the
    // earlier test in place, so the run stays a redo if none was set.
    if (value.metaType() == QMetaType::fromType<StartedTest>())
        setTest(value.value<StartedTest>());
}

QVariant QuizScreenState::questionsValue() const
{
    return QVariant::fromValue(_run.questions());
}

void QuizScreenState::setQuestionsValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QList<Question>>()) {
        setQuestions(value.value<QList<Question>>());
        return;
    }
    if (!value.canConvert<QVariantList>())
        return;
    QList<Question> questions;
    for (const QVariant &item : value.value<QVariantList>()) {
        if (item.metaType() == QMetaType::fromType<Question>())
            questions << item.value<Question>();
    }
    setQuestions(questions);
}

QString QuizScreenState::productName() const
{
    return _productName;
}

void QuizScreenState::setProductName(const QString &name)
{
    if (_productName == name)
        return;
    _productName = name;
    Q_EMIT runChanged();
}

QString QuizScreenState::title() const
{
    if (isRedo())
        return QStringLiteral("Foute vragen oefenen");
    return isExam() ? QStringLiteral("Proefexamen") : QStringLiteral("Oefening");
}

bool QuizScreenState::isExam() const
{
    return _test && _test->isExam();
}

bool QuizScreenState::isRedo() const
{
    return !_test;
}

bool QuizScreenState::timed() const
{
    return _test && _test->maxTimeSeconds > 0;
}

int QuizScreenState::questionCount() const
{
    return _run.count();
}

QVariantList QuizScreenState::legend() const
{
    QVariantList entries { legendEntry("current", "Huidige") };
    if (isExam()) {
        entries << legendEntry("answered", "Beantwoord");
    } else {
        // These looks match cellState: with answers shown an answered cell is Right or Wrong,
        // while an exam shows just Answered.
        entries << legendEntry("right", "Goed") << legendEntry("wrong", "Fout");
    }
    entries << legendEntry("open", "Nog te doen");
    return entries;
}

QString QuizScreenState::finishLabel() const
{
    return isRedo() ? QStringLiteral("Klaar") : QStringLiteral("Afronden");
}

QString QuizScreenState::overviewFinishLabel() const
{
    return isRedo() ? QStringLiteral("Klaar") : QStringLiteral("Ronde afronden");
}

int QuizScreenState::index() const
{
    return _run.index();
}

QString QuizScreenState::positionText() const
{
    return QStringLiteral("Vraag %1 / %2").arg(_run.index() + 1).arg(_run.count());
}

bool QuizScreenState::isFirst() const
{
    return _run.index() == 0;
}

bool QuizScreenState::isLast() const
{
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
    // Feedback of blanks alone counts as none; other text is returned untrimmed.
    return text.trimmed().isEmpty() ? QString() : text;
}

int QuizScreenState::answeredCount() const
{
    return _run.answeredCount();
}

QString QuizScreenState::answeredText() const
{
    return QStringLiteral("%1 van %2 beantwoord").arg(_run.answeredCount()).arg(_run.count());
}

qreal QuizScreenState::progress() const
{
    return _run.count() ? qreal(_run.answeredCount()) / _run.count() : 0.0;
}

bool QuizScreenState::allAnswered() const
{
    return _run.answeredCount() == _run.count();
}

int QuizScreenState::remaining() const
{
    return _remaining;
}

QString QuizScreenState::clockText() const
{
    return formatDuration(_remaining);
}

bool QuizScreenState::clockWarning() const
{
    // The limit is inclusive: 60 warns, 61 does not. An untimed run stays at 0, so this is true
    // there as well, and timed() tells the two apart.
    return _remaining <= 60;
}

QString QuizScreenState::clockAccessibleName() const
{
    return QStringLiteral("Nog %1 minuten %2 seconden").arg(_remaining / 60).arg(_remaining % 60);
}

bool QuizScreenState::busy() const
{
    return _busy;
}

bool QuizScreenState::choosing() const
{
    return !_busy && !_done && !_timeUp && _run.count() > 0;
}

bool QuizScreenState::done() const
{
    return _done;
}

bool QuizScreenState::timeUp() const
{
    return _timeUp;
}

bool QuizScreenState::mayLeave() const
{
    // Nothing is lost when no answer was given or the run is over. During a hand-in leaving is
    // barred in either case, as its outcome is still to come.
    return !_busy && (_done || _run.answers().isEmpty());
}

const QHash<qint64, qint64> &QuizScreenState::answers() const
{
    return _run.answers();
}

QString QuizScreenState::dialogTitle() const
{
    switch (_dialog) {
    case Dialog::OpenQuestions:
        return QStringLiteral("Wacht!");
    case Dialog::Quit:
    case Dialog::WindowQuit:
        return QStringLiteral("Stoppen?");
    case Dialog::RedoScore:
        return QStringLiteral("Klaar!");
    case Dialog::None:
        break;
    }
    return {};
}

QString QuizScreenState::dialogText() const
{
    switch (_dialog) {
    case Dialog::OpenQuestions: {
        const int open = _run.count() - _run.answeredCount();
        return QStringLiteral("Je hebt %1 %2 nog niet beantwoord. Wil je toch je resultaat zien?")
            .arg(open)
            .arg(open == 1 ? QStringLiteral("vraag") : QStringLiteral("vragen"));
    }
    case Dialog::Quit:
    case Dialog::WindowQuit:
        return QStringLiteral("Je antwoorden worden niet bewaard.");
    case Dialog::RedoScore:
        return QStringLiteral("Je had %1 van de %2 vragen goed.")
            .arg(_run.rightCount())
            .arg(_run.count());
    case Dialog::None:
        break;
    }
    return {};
}

QString QuizScreenState::dialogCancelText() const
{
    switch (_dialog) {
    case Dialog::OpenQuestions:
        return QStringLiteral("Nee, verder");
    case Dialog::Quit:
    case Dialog::WindowQuit:
        return QStringLiteral("Doorgaan");
    case Dialog::RedoScore:
    case Dialog::None:
        break;
    }
    return {};
}

QString QuizScreenState::dialogConfirmText() const
{
    switch (_dialog) {
    case Dialog::OpenQuestions:
        return QStringLiteral("Ja, afronden");
    case Dialog::Quit:
    case Dialog::WindowQuit:
        return QStringLiteral("Stoppen");
    case Dialog::RedoScore:
        return QStringLiteral("Terug");
    case Dialog::None:
        break;
    }
    return {};
}

bool QuizScreenState::dialogDestructive() const
{
    return _dialog == Dialog::Quit || _dialog == Dialog::WindowQuit;
}

bool QuizScreenState::dialogOpen() const
{
    return _dialog != Dialog::None;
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
    const QList<Answer> &offered = _run.current().answers;
    // QuizRun::choose stores an id without checking that it belongs to the question, so an id from
    // another question is stopped here.
    const bool onThisQuestion = std::any_of(offered.begin(), offered.end(),
        [answerId](const Answer &answer) { return answer.answerId == answerId; });
    // Read before the choice is stored. Changing an answer in an exam leaves the count equal, so
    // just the option list and the grid cell are refreshed.
    const int answeredBefore = _run.answeredCount();
    if (!onThisQuestion || !_run.choose(answerId))
        return;
    _options.answerChanged();
    _grid.cellChanged(_run.index());
    if (_run.showAnswers())
        Q_EMIT verdictChanged();
    if (_run.answeredCount() != answeredBefore)
        Q_EMIT answeredCountChanged();
    // Of all the answers, just the first one turns mayLeave false.
    if (answeredBefore == 0)
        Q_EMIT mayLeaveChanged();
}

void QuizScreenState::go(int position)
{
    const int before = _run.index();
    if (!_run.go(position))
        return;
    _options.questionChanged();
    _grid.cellChanged(before);
    _grid.cellChanged(_run.index());
    Q_EMIT indexChanged();
    Q_EMIT verdictChanged();
}

void QuizScreenState::firstOpen()
{
    if (const std::optional<int> open = _run.firstOpen())
        go(*open);
}

void QuizScreenState::finish()
{
    // Time-up is not tested here, so a hand-in that failed after the time ran out can be tried
    // again.
    if (_busy || _done || dialogOpen())
        return;
    if (_run.answeredCount() < _run.count())
        _openDialog(Dialog::OpenQuestions);
    else
        _submit();
}

void QuizScreenState::confirmQuit()
{
    // Once left or over, a second back request must not pop the page beneath.
    if (_busy || _done || dialogOpen())
        return;
    if (mayLeave())
        _leave();
    else
        _openDialog(Dialog::Quit);
}

bool QuizScreenState::confirmWindowClose()
{
    // Tested first so that a finished run closes without a question. During a hand-in it is false
    // and no dialog opens either, so the request is simply refused.
    if (mayLeave())
        return true;
    if (!_busy && !dialogOpen())
        _openDialog(Dialog::WindowQuit);
    return false;
}

void QuizScreenState::answerDialog(bool yes)
{
    // The dialog is closed before acting because _submit can open the next one: finishing a redo
    // shows the score, which a later close would wipe out.
    const Dialog answered = _dialog;
    _closeDialog();
    switch (answered) {
    case Dialog::OpenQuestions:
        if (yes)
            _submit();
        break;
    case Dialog::Quit:
        if (yes)
            _leave();
        break;
    case Dialog::WindowQuit:
        if (yes) {
            // Ending first makes mayLeave true, so a close request that follows is not met with
            // the same question.
            _end();
            Q_EMIT windowCloseConfirmed();
        }
        break;
    case Dialog::RedoScore:
        if (navigator())
            navigator()->pop();
        break;
    case Dialog::None:
        break;
    }
}

void QuizScreenState::zoom(const QString &url)
{
    if (!url.isEmpty())
        Q_EMIT zoomRequested(url);
}

bool QuizScreenState::handleKey(int key)
{
    // Known keys return true even while inert, so they count as handled under a dialog or during a
    // hand-in; they just change nothing.
    const bool inert = _busy || dialogOpen();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (!inert)
            go(_run.index() - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        if (!inert)
            go(_run.index() + 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!inert && isLast())
            finish();
        else if (!inert)
            go(_run.index() + 1);
        return true;
    case Qt::Key_Escape:
        if (!inert)
            confirmQuit();
        return true;
    default:
        break;
    }
    // Letters and digits pick by position: C or 3 picks the third answer, and nothing is chosen if
    // the question has just two.
    const std::optional<int> position = QuizRun::positionForKey(key);
    if (!position)
        return false;
    if (!inert && _run.count() && *position < _run.current().answers.size())
        choose(_run.current().answers.at(*position).answerId);
    return true;
}

void QuizScreenState::tick()
{
    if (!timed() || _done)
        return;
    // Time is measured from the clock, not counted in ticks, so late or skipped ticks do not
    // lengthen the exam. A reading before the start counts as 0.
    const qint64 elapsed = std::max<qint64>(0, _clock->milliseconds() - _openedAt);
    // Whole seconds, rounded toward zero: with a limit of 90 and 30400 ms gone, 59600 / 1000 gives
    // 59. It reaches 0 once less than a full second is left and can go negative after a long gap,
    // hence the clamp below.
    const qint64 left = (qint64(_timeLimit) * 1000 - elapsed) / 1000;
    _setRemaining(int(std::clamp<qint64>(left, 0, _timeLimit)));
    // The flag makes the time-up steps run once, even if tick is called again after the timer
    // stops.
    if (left > 0 || _timeUp)
        return;
    _timeIsUp();
}

void QuizScreenState::attach(Session &)
{
    _open();
}

void QuizScreenState::_open()
{
    if (_opened)
        return;
    // Set for untimed runs too, since it locks the inputs; it also keeps a second attach from
    // restarting the clock.
    _opened = true;
    if (!timed())
        return;
    // The cap of 2147483 seconds keeps the limit within int, even when turned into milliseconds.
    _timeLimit
        = int(std::min<qint64>(_test->maxTimeSeconds, std::numeric_limits<int>::max() / 1000));
    _openedAt = _clock->milliseconds();
    _setRemaining(_timeLimit);
    _timer.start();
}

void QuizScreenState::_rebuildRun()
{
    // Assigned in place because both models hold a pointer to _run. The new value starts at
    // question 0 with no answers, hence the signals for position, verdict and count. A test takes
    // precedence over redo questions, whichever was set last.
    _run = QuizRun(_test ? _test->questions : _redoQuestions, !isExam());
    _options.questionChanged();
    _grid.runChanged();
    Q_EMIT runChanged();
    Q_EMIT indexChanged();
    Q_EMIT verdictChanged();
    Q_EMIT answeredCountChanged();
}

void QuizScreenState::_submit()
{
    if (_busy || _done)
        return;
    if (isRedo()) {
        _scoreRedo();
        return;
    }
    if (!session())
        return;
    detach(_handIn(*_test, _run.answers()));
}

// Both parameters are copies held by the coroutine, so they stay valid while it waits, and later
// changes to the run do not alter what is handed in.
QCoro::Task<> QuizScreenState::_handIn(StartedTest test, QHash<qint64, qint64> answers)
{
    QCoro::Task<ResultDetail> handingIn = session()->api()->submit(test, answers);
    const auto outcome
        = co_await runOperation(this, &QuizScreenState::_setBusy, std::move(handingIn));
    if (!outcome)
        co_return;
    if (!outcome->failed()) {
        // Ending comes before moving on, so the clock cannot start another hand-in and the page
        // may be left without a question.
        _end();
        detach(navigator()->showResult(*outcome->value));
        co_return;
    }
    const OperationFailure &failure = *outcome->failure;
    if (failure.code == u"already_submitted") {
        _end();
        // The demo has no scores to point to.
        showMessage(session()->isDemo() ? failure.message : alreadySubmittedMessage);
        navigator()->popToFirst();
    } else if (endsTheRun(failure.code)) {
        _end();
        showMessage(failure.message);
        navigator()->pop();
    } else {
        // The run is not ended here: the answers are kept and finish can hand them in again.
        showMessage(failure.message);
    }
}

void QuizScreenState::_scoreRedo()
{
    // Done is set first so that no more answers can be chosen while the score is shown.
    _setDone();
    _openDialog(Dialog::RedoScore);
}

void QuizScreenState::_timeIsUp()
{
    // Set first so that choosing is closed before the answers are copied for the hand-in. An open
    // dialog is then dropped, as the hand-in goes ahead without asking. If one is already under
    // way, _submit returns and no second one starts.
    _setTimeUp();
    _timer.stop();
    _closeDialog();
    Q_EMIT closeOverlaysRequested();
    showMessage(timeUpMessage);
    _submit();
}

void QuizScreenState::_end()
{
    _setDone();
    _timer.stop();
    _closeDialog();
    Q_EMIT closeOverlaysRequested();
}

void QuizScreenState::_setBusy(bool busy)
{
    if (_busy == busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
    Q_EMIT choosingChanged();
    Q_EMIT mayLeaveChanged();
}

void QuizScreenState::_setRemaining(int seconds)
{
    if (_remaining == seconds)
        return;
    _remaining = seconds;
    Q_EMIT remainingChanged();
}

void QuizScreenState::_setDone()
{
    if (_done)
        return;
    _done = true;
    Q_EMIT choosingChanged();
    Q_EMIT mayLeaveChanged();
}

void QuizScreenState::_setTimeUp()
{
    _timeUp = true;
    Q_EMIT choosingChanged();
}

void QuizScreenState::_openDialog(Dialog dialog)
{
    _dialog = dialog;
    Q_EMIT dialogChanged();
}

void QuizScreenState::_closeDialog()
{
    if (_dialog == Dialog::None)
        return;
    _dialog = Dialog::None;
    Q_EMIT dialogChanged();
}

void QuizScreenState::_leave()
{
    _end();
    if (navigator())
        navigator()->pop();
}
