/*
 * Holds what the review page shows of one test, whose questions come from the service or are
 * handed over as kept answers. Both ways fill _questions, from which the labels and segments are
 * counted, while _shown puts the filter over the same rows. The detail or the kept answers have to
 * be set before attach runs, because attach loads by the detail's id and loads nothing for kept
 * answers. Changes are made between a PropertySnapshot and its announce.
 */
#include "screens/review/review_screen_state.h"
#include "screens/common_texts.h"
#include "screens/key_table.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QVariantMap>
#include <QtNumeric>

#include <algorithm>

ReviewScreenState::ReviewScreenState(QObject *parent)
    : ScreenState(parent)
{
    // _shown is declared after _questions and so destroyed before it: the filter never outlives
    // its source.
    _shown.setSourceModel(&_questions);
}

ResultDetail ReviewScreenState::detail() const
{
    return _detail;
}

void ReviewScreenState::setDetail(const ResultDetail &detail)
{
    const PropertySnapshot before(this);
    _detail = detail;
    before.announce();
}

void ReviewScreenState::setKeptAnswers(const QList<Question> &questions)
{
    const PropertySnapshot before(this);
    _kept = true;
    _questions.setQuestions(questions);
    // Starts from an empty detail, so that nothing of an earlier result stays beside the two
    // counts made here.
    _detail = {};
    _detail.total = questions.size();
    _detail.correct
        = std::count_if(questions.begin(), questions.end(), ReviewQuestionModel::isRight);
    _loadState = LoadState::done();
    before.announce();
}

QString ReviewScreenState::subtitle() const
{
    return CommonTexts::correctOf(_detail.correct, _detail.total);
}

LoadState ReviewScreenState::loadState() const
{
    return _loadState;
}

QString ReviewScreenState::wrongLabel() const
{
    return tr("Fout (%1)").arg(_questions.wrongCount());
}

QString ReviewScreenState::rightLabel() const
{
    // Wrong and unanswered do not overlap, so the rest is right: 10 questions with 3 wrong and 2
    // unanswered give 5.
    return tr("Goed (%1)")
        .arg(_questions.rowCount() - _questions.wrongCount() - _questions.unansweredCount());
}

QString ReviewScreenState::allLabel() const
{
    return tr("Alle (%1)").arg(_questions.rowCount());
}

QVariantList ReviewScreenState::filterSegments() const
{
    const auto segment = [](const QString &key, const QString &label) {
        return QVariantMap { { QStringLiteral("key"), key }, { QStringLiteral("label"), label } };
    };
    QVariantList segments { segment(QStringLiteral("wrong"), wrongLabel()) };
    if (_questions.unansweredCount() > 0)
        segments << segment(QStringLiteral("unanswered"),
            tr("Niet beantwoord (%1)").arg(_questions.unansweredCount()));
    segments << segment(QStringLiteral("right"), rightLabel())
             << segment(QStringLiteral("all"), allLabel());
    return segments;
}

QString ReviewScreenState::filter() const
{
    return _shown.filter();
}

void ReviewScreenState::setFilter(const QString &key)
{
    if (!ReviewFilterModel::isFilter(key) || key == _shown.filter())
        return;
    const PropertySnapshot before(this);
    _shown.setFilter(key);
    before.announce();
}

ReviewFilterModel *ReviewScreenState::shown()
{
    return &_shown;
}

bool ReviewScreenState::selectionEmpty() const
{
    return _shown.rowCount() == 0;
}

qreal ReviewScreenState::scrolledTo(
    int key, qreal contentY, qreal viewHeight, qreal top, qreal bottom) const
{
    const std::optional<keys::Pressed> pressed = keys::find(keys::Page::Review, key);
    if (!pressed)
        return qQNaN();
    // A line is a tenth of the view; a page keeps a line of the one before in sight.
    const qreal line = std::max<qreal>(40, viewHeight / 10);
    // A view of 600 has a line of 60 and a page of 540; one of 300 has the least line, 40, and a
    // page of 260.
    const qreal page = std::max<qreal>(line, viewHeight - line);
    // Content shorter than the view would put the lowest position above top: 300 in a view of 600
    // gives -300. The maximum keeps it at top, and std::clamp below needs its bounds in order.
    const qreal lowest = std::max(top, bottom - viewHeight);
    qreal target = contentY;
    switch (pressed->action) {
    case keys::Action::LineDown:
        target += line;
        break;
    case keys::Action::LineUp:
        target -= line;
        break;
    case keys::Action::PageDown:
        target += page;
        break;
    case keys::Action::PageUp:
        target -= page;
        break;
    case keys::Action::Top:
        target = top;
        break;
    case keys::Action::Bottom:
        target = lowest;
        break;
    default:
        return qQNaN();
    }
    // With top 0, bottom 2000 and a view of 600 the lowest position is 1400, so a page down from
    // 1000 stops there and not at 1540.
    return std::clamp(target, top, lowest);
}

void ReviewScreenState::retry()
{
    if (!_loadState.failed() || !session())
        return;
    detach(_load(_detail.userTestId));
}

void ReviewScreenState::attach(Session &)
{
    // A scope handed in later attaches again; the flag keeps that from loading the questions a
    // second time.
    if (_attached || _kept)
        return;
    _attached = true;
    detach(_load(_detail.userTestId));
}

void ReviewScreenState::_setLoading(bool loading)
{
    // Only the start shows; the end shows through the outcome.
    if (!loading)
        return;
    const PropertySnapshot before(this);
    _loadState = {};
    before.announce();
}

// The id is taken by value because the coroutine outlives the call and _detail may change while it
// waits.
QCoro::Task<> ReviewScreenState::_load(qint64 userTestId)
{
    QCoro::Task<QList<Question>> loading = session()->api()->review(userTestId);
    const auto outcome
        = co_await runOperation(this, &ReviewScreenState::_setLoading, std::move(loading));
    if (!outcome)
        co_return;
    const PropertySnapshot before(this);
    // A failure leaves the questions and the detail as they are, so retry can load by the same id.
    if (outcome->failed()) {
        _loadState = LoadState::failedWith(outcome->failure->message);
    } else {
        _questions.setQuestions(*outcome->value);
        _loadState = LoadState::done();
    }
    before.announce();
}
