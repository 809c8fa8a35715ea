/*
 * Turns one test result into the texts, figures and flags of the result screen, and starts its
 * retry, redo and review. The result comes through setDetail(), or from _load() once attach()
 * finds an id but no result; both end in _setResult(), which also derives the sorted subjects and
 * the gain. The getters hold no cache: they read the result through _shown(), so they give an
 * answer before there is one. Setters take a PropertySnapshot before they touch a field and call
 * announce() after the last change, and that order must stay.
 */
#include "screens/result/result_screen_state.h"
#include "screens/common_texts.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "format/date_format.h"
#include "format/duration_format.h"
#include "format/rounding.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/review/review_opener.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QPointer>

#include <algorithm>

// What a redo came to: how many questions it had (none: nothing to redo), and how many were
// right at its end (none when it was left before). Outside the anonymous namespace, as the
// coroutine frames that hold it have linkage.
struct ResultRedone
{
    qsizetype questions = 0;
    std::optional<int> right;
};

namespace {

// Fetches the wrongly answered questions and, when there are any, practises them until that
// quiz has closed. Opens nothing once `screen` is gone.
QCoro::Task<ResultRedone> practiseWrongQuestions(ApiClient *api, QPointer<Navigator> navigator,
    QPointer<QObject> screen, qint64 userTestId, QString productName)
{
    // Both pointers are checked after this wait, as the screen or the navigator can go while the
    // questions are fetched.
    const QList<Question> questions = co_await api->redo(userTestId);
    if (questions.isEmpty() || !screen || !navigator)
        co_return ResultRedone {};
    QCoro::Task<std::optional<int>> practising = openRedo(*navigator, questions, productName);
    const std::optional<int> right = co_await std::move(practising);
    // Touches neither the screen nor the navigator, so it holds even when they went while the quiz
    // was open. `questions` lives in this coroutine's frame, which keeps its count until here.
    co_return ResultRedone { questions.size(), right };
}

} // namespace

ResultDetail ResultScreenState::detail() const
{
    return _result.value_or(ResultDetail());
}

void ResultScreenState::setDetail(const ResultDetail &detail)
{
    // Also sets the load state to done, so a detail set before attach() means nothing is fetched.
    _setResult(detail);
}

qint64 ResultScreenState::resultId() const
{
    return _resultId.value_or(0);
}

void ResultScreenState::setUnansweredCount(qint64 unanswered)
{
    const PropertySnapshot before(this);
    // Kept as given and only bounded when read, in _unanswered(), so it may be set before or after
    // the result.
    _unansweredCount = unanswered;
    before.announce();
}

// Only stores the id. The load starts in attach(), which looks once, so the id has to be set
// before that.
void ResultScreenState::setResultId(qint64 resultId)
{
    const PropertySnapshot before(this);
    _resultId = resultId;
    before.announce();
}

void ResultScreenState::setHandedInByTheClock(bool byTheClock)
{
    const PropertySnapshot before(this);
    _handedInByTheClock = byTheClock;
    before.announce();
}

QString ResultScreenState::handInNote() const
{
    return _handedInByTheClock ? tr("De tijd was om: je examen is automatisch ingeleverd.")
                               : QString();
}

LoadState ResultScreenState::loadState() const
{
    return _loadState;
}

QString ResultScreenState::title() const
{
    return _shown().isExam() ? CommonTexts::exam() : CommonTexts::exercise();
}

QString ResultScreenState::subtitle() const
{
    if (!_result)
        return {};
    const QString date = formatDate(_result->date);
    const QString product = _result->productName.value_or(QString()).trimmed();
    return product.isEmpty() ? date : date + QStringLiteral(" · ") + product;
}

bool ResultScreenState::passed() const
{
    return _shown().passed;
}

double ResultScreenState::percentage() const
{
    return _shown().percentage;
}

QString ResultScreenState::pillLabel() const
{
    return CommonTexts::passLabel(passed());
}

QString ResultScreenState::ringName() const
{
    // The clamp keeps the spoken figure within 0 to 100: a percentage of 104.2 is read as 100.
    return tr("Score %1 procent, %2")
        .arg(roundHalfAwayFromZero(std::clamp(percentage(), 0.0, 100.0)))
        .arg(pillLabel().toLower());
}

QString ResultScreenState::arrivalSpoken() const
{
    return tr("Uitslag: %1 procent, %2, %3 van %4 goed")
        .arg(roundHalfAwayFromZero(std::clamp(percentage(), 0.0, 100.0)))
        .arg(pillLabel().toLower())
        .arg(_shown().correct)
        .arg(_shown().total);
}

QString ResultScreenState::scoreLine() const
{
    return CommonTexts::correctOf(_shown().correct, _shown().total);
}

// Picks the sentence by the first case that fits, so the order matters. Past the all-right check
// at least one question was wrong or open, so the counts below are never both zero. With 40
// questions, 30 right and 4 open, the last sentence says 6 wrong and 4 open.
QString ResultScreenState::verdictLine() const
{
    if (_allRight())
        return tr("Alles goed, knap gedaan!");
    // Comes before the counts because a redo leaves the result itself as it was: those would still
    // tell of the old mistakes.
    if (_redoneAllRight)
        return tr("Je hebt je %1 foute %2 opnieuw geoefend en nu alles goed.")
            .arg(_redoneAllRight)
            .arg(CommonTexts::questionWord(_redoneAllRight));
    const qint64 wrong = _wrong();
    const qint64 unanswered = _unanswered();
    if (wrong == 1 && unanswered == 0)
        return tr("Je had 1 vraag fout. Oefen hem meteen opnieuw.");
    if (unanswered == 0)
        return tr("Je had %1 %2 fout. Oefen ze meteen opnieuw.")
            .arg(wrong)
            .arg(CommonTexts::questionWord(wrong));
    if (wrong == 0)
        return tr("Je liet %1 %2 open. Oefen ze meteen opnieuw.")
            .arg(unanswered)
            .arg(CommonTexts::questionWord(unanswered));
    return tr("Je had %1 %2 fout en liet er %3 open. Oefen ze meteen opnieuw.")
        .arg(wrong)
        .arg(CommonTexts::questionWord(wrong))
        .arg(unanswered);
}

QString ResultScreenState::correctValue() const
{
    return QString::number(_shown().correct);
}

QString ResultScreenState::wrongValue() const
{
    return QString::number(_wrong());
}

bool ResultScreenState::unansweredShown() const
{
    return _unanswered() > 0;
}

QString ResultScreenState::unansweredValue() const
{
    return QString::number(_unanswered());
}

QString ResultScreenState::durationValue() const
{
    return formatDuration(_durationSeconds());
}

QString ResultScreenState::timeLabel() const
{
    // Over the questions answered, where that is known: an unanswered one took no time.
    const qint64 total = _shown().total - _unanswered();
    // Whole seconds, rounded down: 1000 seconds over 36 answered questions gives 27. With no
    // question answered it gives 0 instead of dividing by zero.
    const qint64 perQuestion = total > 0 ? _durationSeconds() / total : 0;
    return tr("Tijd · %1s per vraag").arg(perQuestion);
}

bool ResultScreenState::redoShown() const
{
    // Without a result there is no test id to fetch wrong questions for, so the button waits for
    // one.
    return _result && !_allRight();
}

bool ResultScreenState::hasMainSubjects() const
{
    return !_shown().mainSubjects.isEmpty();
}

SubjectResultListModel *ResultScreenState::mainSubjects()
{
    return &_mainSubjects;
}

bool ResultScreenState::gainShown() const
{
    return _gain.has_value();
}

QString ResultScreenState::gainMarkup() const
{
    if (!_gain)
        return {};
    return tr("Je grootste winst zit bij <b>%1</b>: daar had je %2 van de %3 goed.")
        .arg(_gain->name.value_or(QString()).toHtmlEscaped())
        .arg(_gain->correct)
        .arg(_gain->total);
}

bool ResultScreenState::redoing() const
{
    return _redoing;
}

// Takes the list by value and sorts that copy, so the order in the result stays as it came.
QList<SubjectResult> ResultScreenState::weakestFirst(QList<SubjectResult> mainSubjects)
{
    std::stable_sort(mainSubjects.begin(), mainSubjects.end(),
        [](const SubjectResult &a, const SubjectResult &b) { return a.percentage < b.percentage; });
    return mainSubjects;
}

std::optional<SubjectResult> ResultScreenState::biggestGain(
    const QList<SubjectResult> &weakestFirst)
{
    // Relies on the list being sorted: the first match is the weakest. A subject without questions
    // is passed over, however low its percentage: 0 of 0, 4 of 10, 9 of 10 gives the one with 4 of
    // 10.
    for (const SubjectResult &mainSubject : weakestFirst) {
        if (mainSubject.total > 0 && mainSubject.correct < mainSubject.total)
            return mainSubject;
    }
    return std::nullopt;
}

// Works only from a failed load with an id. The session is checked here because _load() uses it
// unchecked.
void ResultScreenState::retry()
{
    if (!_loadState.failed() || !_resultId || !session())
        return;
    detach(_load(*_resultId));
}

// Does nothing while a redo is running, so a second tap can't open a second quiz. The session is
// checked here because _redo() uses it unchecked.
void ResultScreenState::redo()
{
    if (_redoing || !_result || !session())
        return;
    detach(_redo(*_result));
}

void ResultScreenState::review()
{
    if (_result && navigator())
        detach(openReview(*navigator(), *_result));
}

void ResultScreenState::attach(Session &)
{
    // Loaded once per screen; only the retry of a failed load loads again.
    if (_attached)
        return;
    _attached = true;
    // A result handed in earlier wins over an id.
    if (!_result && _resultId)
        detach(_load(*_resultId));
}

const ResultDetail &ResultScreenState::_shown() const
{
    // Static, so the reference returned stays valid after the call. The other reference points
    // into _result and must not be kept across a _setResult().
    static const ResultDetail none;
    return _result ? *_result : none;
}

bool ResultScreenState::_allRight() const
{
    // No questions counts as all right, and so does a count of right answers above the total.
    return _shown().correct >= _shown().total;
}

qint64 ResultScreenState::_wrong() const
{
    // What was not right, less what was left open. _unanswered() is capped at the same number, so
    // this can't go below zero.
    return std::max<qint64>(0, _shown().total - _shown().correct) - _unanswered();
}

qint64 ResultScreenState::_unanswered() const
{
    // Never more than the service counted not right.
    const qint64 notRight = std::max<qint64>(0, _shown().total - _shown().correct);
    // An unknown count reads as 0, which puts all questions not right among the wrong ones. With
    // 40 questions and 30 right, a count of 12 is cut to 10, leaving 0 wrong.
    return std::clamp<qint64>(_unansweredCount.value_or(0), 0, notRight);
}

qint64 ResultScreenState::_durationSeconds() const
{
    // A missing or negative duration counts as 0.
    return std::max<qint64>(0, _shown().durationSeconds.value_or(0));
}

// The one place where _result changes. The load state, the gain and the subject rows all follow
// from it and are set before announce(), so whoever reads them then finds them in step. An empty
// result clears them all.
void ResultScreenState::_setResult(std::optional<ResultDetail> result)
{
    const PropertySnapshot before(this);
    _result = std::move(result);
    _loadState = _result ? LoadState::done() : LoadState();
    const QList<SubjectResult> sorted
        = _result ? weakestFirst(_result->mainSubjects) : QList<SubjectResult>();
    _gain = biggestGain(sorted);
    _mainSubjects.setResults(sorted);
    before.announce();
}

void ResultScreenState::_setLoading(bool loading)
{
    // Only the start shows; the end shows through the outcome.
    if (!loading)
        return;
    const PropertySnapshot before(this);
    // Wipes an earlier failure, so its message goes as the new attempt starts and retry() has
    // nothing to act on meanwhile.
    _loadState = {};
    before.announce();
}

void ResultScreenState::_setRedoing(bool redoing)
{
    const PropertySnapshot before(this);
    _redoing = redoing;
    before.announce();
}

QCoro::Task<> ResultScreenState::_load(qint64 resultId)
{
    QCoro::Task<ResultDetail> loading = session()->api()->result(resultId);
    const auto outcome
        = co_await runOperation(this, &ResultScreenState::_setLoading, std::move(loading));
    // Without an outcome it leaves before touching any member.
    if (!outcome)
        co_return;
    if (outcome->failed()) {
        const PropertySnapshot before(this);
        // This failed state is what retry() asks for; the result and the id stay as they were.
        _loadState = LoadState::failedWith(outcome->failure->message);
        before.announce();
    } else {
        _setResult(*outcome->value);
    }
}

// Takes the result by value: the coroutine keeps its own copy across the waits, whatever happens
// to _result.
QCoro::Task<> ResultScreenState::_redo(ResultDetail result)
{
    // Worked out from the copy up front; it only decides how the message words that there is
    // nothing to redo.
    const bool allRight = result.correct >= result.total;
    QCoro::Task<ResultRedone> practising = practiseWrongQuestions(session()->api(), navigator(),
        this, result.userTestId, result.productName.value_or(QString()));
    const auto outcome
        = co_await runOperation(this, &ResultScreenState::_setRedoing, std::move(practising));
    if (!outcome)
        co_return;
    if (outcome->failed()) {
        showMessage(outcome->failure->message);
        co_return;
    }
    const ResultRedone redone = *outcome->value;
    if (redone.questions == 0) {
        showMessage(allRight ? tr("Je had alles goed. Er is niets om opnieuw te oefenen.")
                             : tr("Er is niets om opnieuw te oefenen."));
    } else if (redone.right == redone.questions) {
        // Reached only when the quiz was finished with all right: 5 of 5 stores 5 for
        // verdictLine(). With 3 of 5, or an empty `right` after leaving early, the comparison
        // fails and the verdict stays.
        const PropertySnapshot before(this);
        _redoneAllRight = redone.questions;
        before.announce();
    }
}
