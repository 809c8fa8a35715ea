/*
 * Stores the chosen answers by question id and works out counts, verdicts and looks from them on
 * request, so there is no second tally to keep in step. The current position moves through go,
 * which clamps it; choosing and revealing act on that position. The per-question lookups index the
 * list directly, so their position must be from 0 to count() - 1.
 */
#include "screens/quiz_run.h"

#include <Qt>

#include <algorithm>

QuizRun::QuizRun(QList<Question> questions, bool showAnswers)
    : _questions(std::move(questions))
    , _showAnswers(showAnswers)
{
}

bool QuizRun::go(int position)
{
    // The inner max keeps the upper bound at 0 for an empty run, since clamp needs low <= high.
    // With ten questions, 12 becomes 9 and -1 becomes 0.
    const int held = std::clamp(position, 0, std::max(0, count() - 1));
    if (held == _index)
        return false;
    _index = held;
    return true;
}

std::optional<int> QuizRun::firstOpen() const
{
    for (int position = 0; position < count(); ++position) {
        if (!isAnswered(position))
            return position;
    }
    return std::nullopt;
}

bool QuizRun::choose(qint64 answerId)
{
    if (_questions.isEmpty())
        return false;
    const qint64 questionId = current().questionId;
    const auto earlier = _answers.constFind(questionId);
    // With answers shown the first choice is final; otherwise a different id replaces the earlier
    // one and the same id counts as no change.
    if (earlier != _answers.constEnd() && (_showAnswers || *earlier == answerId))
        return false;
    _answers.insert(questionId, answerId);
    return true;
}

std::optional<qint64> QuizRun::chosen(int position) const
{
    const auto found = _answers.constFind(_questions.at(position).questionId);
    if (found == _answers.constEnd())
        return std::nullopt;
    return *found;
}

bool QuizRun::isAnswered(int position) const
{
    return _answers.contains(_questions.at(position).questionId);
}

bool QuizRun::isCorrect(int position) const
{
    const std::optional<qint64> answer = chosen(position);
    const std::optional<qint64> correct = _questions.at(position).correctId();
    return answer && correct && *answer == *correct;
}

int QuizRun::answeredCount() const
{
    int answered = 0;
    for (int position = 0; position < count(); ++position)
        answered += isAnswered(position) ? 1 : 0;
    return answered;
}

int QuizRun::rightCount() const
{
    int right = 0;
    for (int position = 0; position < count(); ++position)
        right += isCorrect(position) ? 1 : 0;
    return right;
}

bool QuizRun::revealed() const
{
    // The empty check comes before isAnswered, which would index an empty list.
    return _showAnswers && !_questions.isEmpty() && isAnswered(_index);
}

QuizRun::OptionState QuizRun::optionState(int answerPosition) const
{
    const qint64 answerId = current().answers.at(answerPosition).answerId;
    const std::optional<qint64> answer = chosen(_index);
    if (!revealed())
        return answer == answerId ? OptionState::Selected : OptionState::Normal;
    // Tested before the student's own choice, so a right choice shows as Correct. With B chosen
    // and C correct, C is Correct, B Wrong and the rest Dimmed.
    if (current().correctId() == answerId)
        return OptionState::Correct;
    return answer == answerId ? OptionState::Wrong : OptionState::Dimmed;
}

QuizRun::CellState QuizRun::cellState(int position) const
{
    if (position == _index)
        return CellState::Current;
    if (!isAnswered(position))
        return CellState::Open;
    if (!_showAnswers)
        return CellState::Answered;
    return isCorrect(position) ? CellState::Right : CellState::Wrong;
}

QString QuizRun::label(int answerPosition)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJ");
    if (answerPosition < letters.size())
        return letters.at(answerPosition);
    return QString::number(answerPosition + 1);
}

std::optional<int> QuizRun::positionForKey(int key)
{
    // Letters reach the tenth option, digits the ninth: D and 4 both give 3.
    if (key >= Qt::Key_A && key <= Qt::Key_J)
        return key - Qt::Key_A;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_1;
    return std::nullopt;
}
