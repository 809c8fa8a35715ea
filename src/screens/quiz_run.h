#pragma once

#include "api/practice_records.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The answers of one run and the rules that judge them, without timing or screen: which answer
// each question has, which question is current, and how options and grid cells look.
class QuizRun
{
public:
    // The look of one answer option, in this order.
    enum class OptionState { Normal, Selected, Correct, Wrong, Dimmed };
    // The look of one grid cell; the first that applies wins.
    enum class CellState { Current, Right, Wrong, Answered, Open };

    QuizRun() = default;
    QuizRun(QList<Question> questions, bool showAnswers);

    const QList<Question> &questions() const { return _questions; }
    int count() const { return int(_questions.size()); }
    bool showAnswers() const { return _showAnswers; }
    const QHash<qint64, qint64> &answers() const { return _answers; }

    int index() const { return _index; }
    // Held to the valid range; gives whether the current question changed.
    bool go(int position);
    // The lowest position without an answer, if any.
    std::optional<int> firstOpen() const;

    const Question &current() const { return _questions.at(_index); }
    // Records `answerId` for the current question unless its first choice is final; gives
    // whether anything changed.
    bool choose(qint64 answerId);

    std::optional<qint64> chosen(int position) const;
    bool isAnswered(int position) const;
    // Never true for a question without a correct answer.
    bool isCorrect(int position) const;
    int answeredCount() const;
    int rightCount() const;
    // The current question's verdict is shown.
    bool revealed() const;

    OptionState optionState(int answerPosition) const;
    CellState cellState(int position) const;

    // "A".."J", then "11", "12", ...
    static QString label(int answerPosition);
    // The answer position a key chooses: A..J and 1..9 (Qt::Key values), or none.
    static std::optional<int> positionForKey(int key);

private:
    QList<Question> _questions;
    bool _showAnswers = false;
    QHash<qint64, qint64> _answers;
    int _index = 0;
};
