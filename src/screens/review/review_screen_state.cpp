#include "screens/review/review_screen_state.h"

#include "api/api_client.h"
#include "screens/property_snapshot.h"
#include "state/detach.h"
#include "state/session.h"

ReviewScreenState::ReviewScreenState(QObject *parent)
    : ScreenState(parent)
{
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

QString ReviewScreenState::subtitle() const
{
    return QStringLiteral("%1 van de %2 goed").arg(_detail.correct).arg(_detail.total);
}

bool ReviewScreenState::loading() const
{
    return _loading;
}

QString ReviewScreenState::error() const
{
    return _error;
}

bool ReviewScreenState::ready() const
{
    return _ready;
}

QString ReviewScreenState::wrongLabel() const
{
    return QStringLiteral("Fout (%1)").arg(_questions.wrongCount());
}

QString ReviewScreenState::rightLabel() const
{
    return QStringLiteral("Goed (%1)").arg(_questions.rowCount() - _questions.wrongCount());
}

QString ReviewScreenState::allLabel() const
{
    return QStringLiteral("Alle (%1)").arg(_questions.rowCount());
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

void ReviewScreenState::retry()
{
    if (_loading || _ready || !session())
        return;
    detach(_load(_detail.userTestId));
}

void ReviewScreenState::attach(Session &)
{
    if (_attached)
        return;
    _attached = true;
    detach(_load(_detail.userTestId));
}

void ReviewScreenState::_setLoading(bool loading)
{
    const PropertySnapshot before(this);
    _loading = loading;
    before.announce();
}

void ReviewScreenState::_setError(const QString &error)
{
    const PropertySnapshot before(this);
    _error = error;
    before.announce();
}

QCoro::Task<> ReviewScreenState::_load(qint64 userTestId)
{
    _setError(QString());
    QCoro::Task<QList<Question>> loading = session()->api()->review(userTestId);
    const auto outcome
        = co_await runOperation(this, &ReviewScreenState::_setLoading, std::move(loading));
    if (!outcome)
        co_return;
    if (outcome->failed()) {
        _setError(outcome->failure->message);
        co_return;
    }
    const PropertySnapshot before(this);
    _questions.setQuestions(*outcome->value);
    _ready = true;
    before.announce();
}
