#pragma once

#include "api/practice_records.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The whole state of one run of questions, as a value that can be copied, compared, kept and
// taken up again: the questions, the answer chosen for each, the current question and whether
// verdicts are shown, and which questions are marked for later. Also the rules that judge it,
// without timing or screen.
class QuizRun
{
    Q_GADGET

public:
    // The look of one answer option.
    enum class OptionLook { Normal, Selected, Correct, Wrong, Dimmed };
    Q_ENUM(OptionLook)
    // The look of one grid cell; the first that applies wins.
    enum class CellLook { Current, Right, Wrong, Answered, Unanswered };
    Q_ENUM(CellLook)

    QuizRun() = default;
    // A run taken up at `index` with `answers` (question id to answer id) and the `marked`
    // question ids; answers to other questions, or naming an answer the question does not
    // offer, and marks of other questions are left out.
    QuizRun(QList<Question> questions, bool showsVerdicts,
        const QHash<qint64, qint64> &answers = {}, int index = 0, const QSet<qint64> &marked = {});

    bool operator==(const QuizRun &) const = default;

    const QList<Question> &questions() const { return _questions; }
    int count() const { return int(_questions.size()); }
    // An exercise or redo shows each verdict as soon as the question is answered.
    bool showsVerdicts() const { return _showsVerdicts; }
    const QHash<qint64, qint64> &answers() const { return _answers; }
    // The ids of the questions marked for later.
    const QSet<qint64> &marked() const { return _marked; }

    int index() const { return _index; }
    // Held to the valid range; gives whether the current question changed.
    bool go(int position);
    // The lowest position without an answer, if any.
    std::optional<int> firstUnanswered() const;

    const Question &current() const { return _questions.at(_index); }
    // Whether choosing on the current question would still count: not once its verdict shows.
    bool mayChoose() const;
    // Records `answerId` for the current question when it is one of its answers and choosing
    // counts; gives whether anything changed.
    bool choose(qint64 answerId);
    // The id of the answer at `answerPosition` on the current question, if there is one.
    std::optional<qint64> answerAt(int answerPosition) const;

    std::optional<qint64> chosen(int position) const;
    bool isAnswered(int position) const;
    // Never true for a question without a correct answer.
    bool isCorrect(int position) const;
    int answeredCount() const;
    int rightCount() const;

    // Marks the current question for later, or takes its mark away; gives whether it is marked
    // now.
    bool toggleMark();
    bool isMarked(int position) const;
    int markedCount() const;
    // The lowest marked position, if any.
    std::optional<int> firstMarked() const;
    // The current question's verdict is shown.
    bool revealed() const;

    OptionLook optionLook(int answerPosition) const;
    CellLook cellLook(int position) const;

    // "A".."J", then "11", "12", ...
    static QString label(int answerPosition);

private:
    QList<Question> _questions;
    bool _showsVerdicts = false;
    QHash<qint64, qint64> _answers;
    QSet<qint64> _marked;
    int _index = 0;
};
