/*
 * Shows a quiz's figures before its hand-in, read from the quiz on each call; kept here are only
 * the quiz pointer, the minutes at arrival and a closed flag. setQuiz must come first: it ties the
 * signals of the quiz and its clock to this page's own. A chosen cell, the way back, the hand-in
 * and the time running out all leave through _close, which pops the page once.
 */
#include "screens/exam_overview/exam_overview_state.h"

#include "screens/common_texts.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/tones.h"
#include "state/property_snapshot.h"

QuizScreenState *ExamOverviewState::quiz() const
{
    // Null again once the quiz is destroyed (a QPointer), so the getters check it on each call.
    return _quiz;
}

void ExamOverviewState::setQuiz(QuizScreenState *quiz)
{
    // The first quiz stays: a second one would leave two clocks connected to this page.
    if (_quiz || !quiz)
        return;
    const PropertySnapshot before(this);
    _quiz = quiz;
    // Rounds up to whole minutes: 61 seconds left give (61 + 59) / 60 = 2, 60 give 1 and 0 give 0.
    _minutesLeftOnArrival = (quiz->clock()->remaining() + 59) / 60;
    connect(quiz->clock(), &ExamClock::remainingChanged, this, &ExamOverviewState::timeLeftChanged);
    connect(quiz->clockWarnings(), &ClockWarnings::toneChanged, this,
        &ExamOverviewState::timeToneChanged);
    connect(quiz, &QuizScreenState::busyChanged, this, &ExamOverviewState::busyChanged);
    // The quiz hands in by itself; this page gives way to the result.
    connect(quiz->clock(), &ExamClock::timeUp, this, &ExamOverviewState::_close);
    // Announced last, when the quiz and the minutes at arrival are both set, as arrivalSpoken
    // needs both.
    before.announce();
}

QuestionGridModel *ExamOverviewState::grid() const
{
    return _quiz ? _quiz->grid() : nullptr;
}

QVariantList ExamOverviewState::legend() const
{
    return _quiz ? _quiz->legend() : QVariantList();
}

int ExamOverviewState::answeredCount() const
{
    return _quiz ? _quiz->answeredCount() : 0;
}

int ExamOverviewState::unansweredCount() const
{
    return _quiz ? _quiz->questionCount() - _quiz->answeredCount() : 0;
}

int ExamOverviewState::markedCount() const
{
    return _quiz ? _quiz->run().markedCount() : 0;
}

QString ExamOverviewState::openText() const
{
    const int open = unansweredCount();
    if (open == 0)
        return tr("Je hebt alle vragen beantwoord.");
    return tr("Je hebt %1 %2 nog niet beantwoord.").arg(open).arg(CommonTexts::questionWord(open));
}

bool ExamOverviewState::timed() const
{
    return _quiz && _quiz->timed();
}

QString ExamOverviewState::arrivalSpoken() const
{
    if (!_quiz)
        return {};
    QString said = tr("Overzicht: %1 van %2 beantwoord, %3 gemarkeerd")
                       .arg(answeredCount())
                       .arg(_quiz->questionCount())
                       .arg(markedCount());
    if (timed())
        said += _minutesLeftOnArrival == 1 ? tr(", nog 1 minuut")
                                           : tr(", nog %1 minuten").arg(_minutesLeftOnArrival);
    return said;
}

QString ExamOverviewState::timeLeftText() const
{
    return timed() ? tr("Nog %1").arg(_quiz->clock()->text()) : QString();
}

QString ExamOverviewState::timeLeftName() const
{
    return timed() ? _quiz->clock()->accessibleName() : QString();
}

int ExamOverviewState::timeTone() const
{
    return _quiz ? _quiz->clockWarnings()->tone() : int(Tones::Calm);
}

bool ExamOverviewState::busy() const
{
    return _quiz && _quiz->busy();
}

void ExamOverviewState::open(int position)
{
    // Once the page is closing, a second press on a cell no longer moves the quiz.
    if (_quiz && !_closed)
        _quiz->go(position);
    _close();
}

void ExamOverviewState::backToQuestions()
{
    _close();
}

void ExamOverviewState::handIn()
{
    if (!_quiz || _closed || _quiz->busy())
        return;
    // Closed first, so that the result takes the quiz's place, not this page's.
    _close();
    _quiz->handIn();
}

bool ExamOverviewState::confirmWindowClose()
{
    if (!_quiz || _quiz->confirmWindowClose())
        return true;
    _close();
    return false;
}

void ExamOverviewState::_close()
{
    // The flag is set before the pop, so a time-up just after a press ends here; a second pop
    // would take away the page beneath.
    if (std::exchange(_closed, true) || !navigator())
        return;
    navigator()->pop();
}
