/*
 * Holds the rules of a run of questions: which answers may be recorded, what counts as right, and
 * which look each option and cell gets. Answers and marks are stored by question id, while callers
 * speak in positions, so lookups go through the question at that position. The current index stays
 * within the list, or at 0 when the list is empty; methods that read a question need a position
 * that exists.
 */
#include "screens/quiz/quiz_run.h"

#include <algorithm>

namespace {

bool offers(const Question &question, qint64 answerId)
{
    return std::any_of(question.answers.begin(), question.answers.end(),
        [answerId](const Answer &answer) { return answer.answerId == answerId; });
}

} // namespace

QuizRun::QuizRun(QList<Question> questions, bool showsVerdicts,
    const QHash<qint64, qint64> &answers, int index, const QSet<qint64> &marked)
    : _questions(std::move(questions))
    , _showsVerdicts(showsVerdicts)
{
    // Walks the questions rather than the given answers, so ids that belong to no question here
    // drop out by themselves.
    for (const Question &question : std::as_const(_questions)) {
        const auto answer = answers.constFind(question.questionId);
        if (answer != answers.constEnd() && offers(question, *answer))
            _answers.insert(question.questionId, *answer);
        if (marked.contains(question.questionId))
            _marked.insert(question.questionId);
    }
    go(index);
}

bool QuizRun::go(int position)
{
    // The inner max keeps the upper bound from going below 0: with 40 questions, 45 becomes 39 and
    // -1 becomes 0, and an empty run stays at 0.
    const int held = std::clamp(position, 0, std::max(0, count() - 1));
    if (held == _index)
        return false;
    _index = held;
    return true;
}

std::optional<int> QuizRun::firstUnanswered() const
{
    for (int position = 0; position < count(); ++position) {
        if (!isAnswered(position))
            return position;
    }
    return std::nullopt;
}

bool QuizRun::mayChoose() const
{
    return !_questions.isEmpty() && !revealed();
}

bool QuizRun::choose(qint64 answerId)
{
    // mayChoose() comes first because it is false for an empty run, where current() has nothing to
    // read.
    if (!mayChoose() || !offers(current(), answerId))
        return false;
    const qint64 questionId = current().questionId;
    // Choosing the same answer again reports no change; -1 stands in when the question has no
    // answer yet. Without verdicts, another answer replaces the earlier one.
    if (_answers.value(questionId, -1) == answerId)
        return false;
    _answers.insert(questionId, answerId);
    return true;
}

std::optional<qint64> QuizRun::answerAt(int answerPosition) const
{
    if (_questions.isEmpty() || answerPosition < 0 || answerPosition >= current().answers.size())
        return std::nullopt;
    return current().answers.at(answerPosition).answerId;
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
    // Both must exist: two empty optionals compare equal, which would count an unanswered question
    // without a correct answer as right.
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

bool QuizRun::toggleMark()
{
    if (_questions.isEmpty())
        return false;
    const qint64 questionId = current().questionId;
    // remove() tells whether the id was in the set, so a single call both tests the mark and takes
    // it away.
    if (_marked.remove(questionId))
        return false;
    _marked.insert(questionId);
    return true;
}

bool QuizRun::isMarked(int position) const
{
    return _marked.contains(_questions.at(position).questionId);
}

int QuizRun::markedCount() const
{
    return int(_marked.size());
}

std::optional<int> QuizRun::firstMarked() const
{
    if (_marked.isEmpty())
        return std::nullopt;
    for (int position = 0; position < count(); ++position) {
        if (isMarked(position))
            return position;
    }
    return std::nullopt;
}

bool QuizRun::revealed() const
{
    return _showsVerdicts && !_questions.isEmpty() && isAnswered(_index);
}

QuizRun::OptionLook QuizRun::optionLook(int answerPosition) const
{
    const qint64 answerId = current().answers.at(answerPosition).answerId;
    const std::optional<qint64> answer = chosen(_index);
    // An empty optional equals no id, so an unanswered question shows its options as Normal.
    if (!revealed())
        return answer == answerId ? OptionLook::Selected : OptionLook::Normal;
    // Tested before the chosen answer, so a right choice shows as Correct rather than Wrong. If
    // the question has no correct answer, the chosen option shows as Wrong and the others as
    // Dimmed.
    if (current().correctId() == answerId)
        return OptionLook::Correct;
    return answer == answerId ? OptionLook::Wrong : OptionLook::Dimmed;
}

QuizRun::CellLook QuizRun::cellLook(int position) const
{
    // The order decides: the current cell hides its own verdict, and isCorrect() is asked only for
    // answered cells in a run that shows verdicts.
    if (position == _index)
        return CellLook::Current;
    if (!isAnswered(position))
        return CellLook::Unanswered;
    if (!_showsVerdicts)
        return CellLook::Answered;
    return isCorrect(position) ? CellLook::Right : CellLook::Wrong;
}

QString QuizRun::label(int answerPosition)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJ");
    // Position 0 gives "A" and 9 gives "J"; 10 is past the ten letters and gives "11".
    if (answerPosition < letters.size())
        return letters.at(answerPosition);
    return QString::number(answerPosition + 1);
}
