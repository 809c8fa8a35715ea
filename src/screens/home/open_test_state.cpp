#include "screens/home/open_test_state.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "async/detach.h"
#include "screens/quiz/hand_in.h"
#include "screens/quiz/hand_in_flow.h"
#include "screens/quiz/quiz_kind.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/result/result_opener.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QDateTime>

namespace {

// Translated when asked, not when the program starts.
Confirmation throwingAway()
{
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
    connect(&_clock, &ExamClock::timeUp, this, [this] {
        showMessage(timeUpMessage());
        _handInAsItStands();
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
    int answered = 0;
    for (const Question &question : _kept->test.questions)
        answered += _kept->answers.contains(question.questionId) ? 1 : 0;
    return CommonTexts::answeredOf(answered, _kept->test.questions.size());
}

bool OpenTestState::timed() const
{
    return _kept && _kept->test.maxTimeSeconds > 0;
}

bool OpenTestState::resumable() const
{
    return _kept && _kept->abnormalEnds < abnormalEndsBeforeNoResume;
}

QString OpenTestState::notice() const
{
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
    if (resumable() && !_busy && navigator())
        detach(_resume(*_kept, false));
}

void OpenTestState::handIn()
{
    // One that cannot be shown again is handed in as it stands.
    if (_kept && _kept->test.isExam() && resumable()) {
        if (!_busy && navigator())
            detach(_resume(*_kept, true));
        return;
    }
    _handInAsItStands();
}

void OpenTestState::_handInAsItStands()
{
    if (_kept && !_busy && session())
        detach(handInAnswers(this, _kept->test, _kept->answers, _handInFlow(openTestOwner())));
}

void OpenTestState::discard()
{
    if (!_kept || _busy)
        return;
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
    _reload();
}

void OpenTestState::_reload()
{
    detach(_load());
}

QCoro::Task<> OpenTestState::_load()
{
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
    if (!alive || !journal || load != _loads)
        co_return;
    // A test that a quiz is taking is the quiz's to show and hand in.
    if (found && journal->held(found->test.testId))
        found.reset();
    _show(std::move(found));
}

void OpenTestState::_show(std::optional<KeptTest> kept)
{
    const PropertySnapshot before(this);
    _kept = std::move(kept);
    _clock.stop();
    before.announce();
    if (timed())
        _clock.start(
            _kept->test.maxTimeSeconds, timeRunBy(*_kept, QDateTime::currentDateTimeUtc()));
}

QCoro::Task<> OpenTestState::_resume(KeptTest kept, bool atHandIn)
{
    const QPointer<OpenTestState> alive(this);
    _clock.stop();
    QCoro::Task<> quiz
        = atHandIn ? resumeQuizAtHandIn(*navigator(), kept) : resumeQuiz(*navigator(), kept);
    co_await std::move(quiz);
    if (alive)
        _reload();
}

HandInFlow OpenTestState::_handInFlow(QString owner)
{
    return {
        .setBusy = [this](bool busy) { _setBusy(busy); },
        .runOver =
            [this, owner] {
                if (openTests())
                    detach(openTests()->end(owner));
            },
        // The result opens on top of home.
        .showResult
        = [this](const ResultDetail &result) { detach(openResult(*navigator(), result)); },
        // Nothing to close: the card goes with its test.
        .closeWithoutResult = {},
        .timeIsUp = [this] { return _clock.isUp(); },
        .handInAgain = [this] { _handInAsItStands(); },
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
    return _kept ? QStringLiteral("%1: %2 %3").arg(action, title(), productName()) : action;
}
