/*
 * Adds up the visits to each question in milliseconds. show() opens a visit and leave() closes it,
 * adding its length to `_spent`. spent() and all() count the open visit in without closing it, so
 * asking changes nothing.
 */
#include "screens/quiz/question_times.h"

#include "screens/quiz/exam_clock.h"

#include <algorithm>

QuestionTimes::QuestionTimes(const ExamClock &clock)
    : _clock(clock)
{
}

void QuestionTimes::restore(const QHash<qint64, qint64> &spent)
{
    _spent = spent;
}

std::optional<QuestionTimes::Spent> QuestionTimes::show(qint64 questionId)
{
    // The question already on screen keeps its visit; it is not started anew.
    if (_shown == questionId)
        return std::nullopt;
    std::optional<Spent> left = leave();
    _shown = questionId;
    _shownSince = _clock.now();
    return left;
}

std::optional<QuestionTimes::Spent> QuestionTimes::leave()
{
    if (!_shown)
        return std::nullopt;
    const qint64 questionId = *std::exchange(_shown, std::nullopt);
    // A question with 2000 ms, shown at 5000 and left at 8000, comes to 5000. One not seen before
    // starts from 0.
    _spent[questionId] += std::max<qint64>(0, _clock.now() - _shownSince);
    return Spent { questionId, _spent.value(questionId) };
}

qint64 QuestionTimes::spent(qint64 questionId) const
{
    const qint64 visit
        = _shown == questionId ? std::max<qint64>(0, _clock.now() - _shownSince) : 0;
    return _spent.value(questionId) + visit;
}

QHash<qint64, qint64> QuestionTimes::all() const
{
    QHash<qint64, qint64> times = _spent;
    if (_shown)
        times[*_shown] = spent(*_shown);
    return times;
}
