#pragma once

#include <QHash>
#include <QtGlobal>

#include <optional>

class ExamClock;

// How long each question has been on screen, summed over its visits, read off the quiz's clock
// (which runs whether the quiz is timed or not).
class QuestionTimes
{
public:
    struct Spent
    {
        qint64 questionId = 0;
        qint64 milliseconds = 0;
    };

    explicit QuestionTimes(const ExamClock &clock);

    // The times of a run taken up again.
    void restore(const QHash<qint64, qint64> &spent);
    // The question is on screen from now; the one shown before is left, its time given.
    std::optional<Spent> show(qint64 questionId);
    // No question is on screen any more; gives the time of the one that was.
    std::optional<Spent> leave();
    // The question's time so far, the visit under way included.
    qint64 spent(qint64 questionId) const;
    // Every question's time so far, the visit under way included.
    QHash<qint64, qint64> all() const;

private:
    const ExamClock &_clock;
    QHash<qint64, qint64> _spent;
    std::optional<qint64> _shown;
    qint64 _shownSince = 0;
};
