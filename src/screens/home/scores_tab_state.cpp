/*
 * Loads the results of the session's sites, shows them through a filter and deletes one on
 * request. A load runs from reload through _reload and _load to _show, which fills _rows;
 * _filtered sits on _rows, and _tiles is counted from what _filtered lets through. So the rows or
 * the filter must change before the tiles are counted. Loads may overlap: each takes a number from
 * _loads, and an outcome with an older number is dropped.
 */
#include "screens/home/scores_tab_state.h"
#include "screens/common_texts.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "deck/deck_harvest.h"
#include "screens/home/result_order.h"
#include "screens/result/result_opener.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QVariantMap>

#include <exception>
#include <memory>
#include <vector>

namespace {

const QString allFilter = QStringLiteral("all");
const QString exerciseFilter = QStringLiteral("exercise");
const QString examFilter = QStringLiteral("exam");

// The first failure among the requests of one load, in the order they arrived.
struct FirstFailure
{
    std::exception_ptr failure;
};

QCoro::Task<QList<ResultSummary>> resultsOfSite(
    ApiClient *api, qint64 siteId, std::shared_ptr<FirstFailure> first)
{
    // The failure is stored instead of thrown, so that resultsOfSites can go on to await the other
    // requests. The empty list returned in its place never shows, because that function rethrows
    // before it returns the joined list.
    try {
        co_return co_await api->results(siteId);
    } catch (...) {
        if (!first->failure)
            first->failure = std::current_exception();
    }
    co_return {};
}

// Asks every site at once and waits for all of them; one failure fails the whole load.
QCoro::Task<QList<ResultSummary>> resultsOfSites(ApiClient *api, QList<qint64> siteIds)
{
    // Held by a shared pointer because each request's coroutine keeps its own copy and may write
    // to it at any time until it ends.
    auto first = std::make_shared<FirstFailure>();
    std::vector<QCoro::Task<QList<ResultSummary>>> requests;
    // A QCoro task starts running when it is created, so the requests are under way before the
    // first await below. The awaits follow the order of the sites, so joined has that order
    // whichever answer arrives first, and newestFirst keeps it for results of the same moment.
    for (const qint64 siteId : siteIds)
        requests.push_back(resultsOfSite(api, siteId, first));
    QList<ResultSummary> joined;
    for (QCoro::Task<QList<ResultSummary>> &request : requests)
        joined += co_await request;
    if (first->failure)
        std::rethrow_exception(first->failure);
    co_return newestFirst(std::move(joined));
}

} // namespace

ScoresTabState::ScoresTabState(QObject *parent)
    : ScreenState(parent)
{
    // The tiles, the empty flag and the list all read _filtered, which has no rows of its own
    // without this source.
    _filtered.setSourceModel(&_rows);
}

bool ScoresTabState::demo() const
{
    return session() && session()->isDemo();
}

QString ScoresTabState::demoNotice() const
{
    return tr("In de demo worden scores niet bewaard. Je ziet je uitslag direct na elke oefening.");
}

LoadState ScoresTabState::loadState() const
{
    return _loadState;
}

QString ScoresTabState::countText() const
{
    return _tiles.countText();
}

QString ScoresTabState::averageText() const
{
    return _tiles.averageText();
}

QString ScoresTabState::examsText() const
{
    return _tiles.examsText();
}

QString ScoresTabState::spokenCount() const
{
    return _tiles.spokenCount();
}

QString ScoresTabState::spokenAverage() const
{
    return _tiles.spokenAverage();
}

QString ScoresTabState::spokenExams() const
{
    return _tiles.spokenExams();
}

QString ScoresTabState::arrivalSpoken() const
{
    return _tiles.spokenSummary();
}

QVariantList ScoresTabState::filters() const
{
    const auto segment = [](const QString &value, const QString &label) {
        return QVariantMap { { QStringLiteral("value"), value },
            { QStringLiteral("label"), label } };
    };
    return { segment(allFilter, tr("Alles")), segment(exerciseFilter, tr("Oefeningen")),
        segment(examFilter, tr("Examens")) };
}

QString ScoresTabState::filter() const
{
    return _filtered.filter();
}

bool ScoresTabState::empty() const
{
    return _filtered.rowCount() == 0;
}

ConfirmationPrompt *ScoresTabState::prompt()
{
    return &_prompt;
}

ResultFilterModel *ScoresTabState::results()
{
    return &_filtered;
}

ProgressChartState *ScoresTabState::chart()
{
    return &_chart;
}

WeakestSubjectState *ScoresTabState::weakest()
{
    return &_weakest;
}

void ScoresTabState::chooseFilter(const QString &filter)
{
    const bool known = filter == allFilter || filter == exerciseFilter || filter == examFilter;
    // An unknown value is ignored, and choosing the current filter again skips the recount.
    if (!known || filter == _filtered.filter())
        return;
    // One snapshot spans the filter and the tiles, so both have their new values when announce
    // runs.
    const PropertySnapshot before(this);
    _filtered.setFilter(filter);
    _tiles = ScoreTiles::of(_filteredResults());
    before.announce();
}

void ScoresTabState::reload()
{
    if (session())
        detach(_reload());
}

void ScoresTabState::open(qint64 userTestId)
{
    // A result whose deletion is under way does not open.
    if (navigator() && !_rows.isDeleting(userTestId))
        detach(openResult(*navigator(), userTestId));
}

void ScoresTabState::requestDelete(qint64 userTestId)
{
    // The question's text comes from the row; without a valid text there is nothing to ask about.
    const QVariant text = _rows.valueOf(userTestId, ResultListModel::DeleteTextRole);
    if (!text.isValid() || _rows.isDeleting(userTestId))
        return;
    const Confirmation deleting { tr("Resultaat verwijderen?"), text.toString(),
        CommonTexts::cancel(), CommonTexts::remove(), true };
    _prompt.ask(deleting, [this, userTestId](bool yes) {
        // Checked again at the answer: while the question was open the session may have gone or a
        // deletion of the same result may have begun.
        if (yes && session() && !_rows.isDeleting(userTestId))
            detach(_delete(userTestId));
    });
}

void ScoresTabState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, &ScoresTabState::demoChanged);
    Q_EMIT demoChanged();
    // _loads is zero only until the first load starts, so a later attach does not load again by
    // itself.
    if (_loads == 0)
        reload();
}

QCoro::Task<QList<ResultSummary>> ScoresTabState::_load() const
{
    // The demo keeps no results: no site to ask.
    const QList<qint64> siteIds = demo() ? QList<qint64>() : session()->siteIds();
    // In the demo the list of sites is empty, so no request is made and the load still succeeds,
    // with no results, and ends as done in _show.
    return resultsOfSites(session()->api(), siteIds);
}

QCoro::Task<> ScoresTabState::_reload()
{
    // The number is taken before anything is awaited. If load 1 is still out when load 2 starts,
    // _loads is 2, and load 1 is dropped below however late it arrives.
    const int load = ++_loads;
    QCoro::Task<QList<ResultSummary>> loading = _load();
    const auto outcome
        = co_await runOperation(this, &ScoresTabState::_setLoading, std::move(loading));
    // The outcome is tested before _loads, so that no member is read when there is none.
    if (!outcome || load != _loads)
        co_return;
    // A failure changes only the load state; _rows and _tiles keep what the last successful load
    // gave them.
    if (outcome->failed()) {
        _setLoadState(LoadState::failedWith(outcome->failure->message));
        co_return;
    }
    _show(*outcome->value);
}

QCoro::Task<> ScoresTabState::_delete(qint64 userTestId)
{
    QCoro::Task<> deleting = session()->api()->deleteResult(userTestId);
    // A lambda, because the busy mark needs the id of the result besides the flag.
    const auto markDeleting = [userTestId](ScoresTabState *state, bool busy) {
        state->_rows.setDeleting(userTestId, busy);
    };
    const auto outcome = co_await runOperation(this, markDeleting, std::move(deleting));
    if (!outcome)
        co_return;
    if (outcome->failed()) {
        showMessage(outcome->failure->message);
        // A result that is gone already is gone from the list too, once it is loaded again.
        if (outcome->failure->code != u"result_not_found")
            co_return;
    }
    // Reached after a success and after result_not_found. Loading everything again, instead of
    // taking out one row, brings the tiles and the weakest subject up to date through _show as
    // well.
    co_await _reload();
}

void ScoresTabState::_setLoading(bool loading)
{
    // Only the start shows; the end shows through the outcome, and only for the newest load.
    if (loading)
        _setLoadState({});
}

void ScoresTabState::_setLoadState(const LoadState &loadState)
{
    const PropertySnapshot before(this);
    _loadState = loadState;
    before.announce();
}

void ScoresTabState::_show(const QList<ResultSummary> &results)
{
    // The rows go in before the tiles are counted, since _filteredResults reads them back through
    // the filter. The announcement waits until rows, tiles and load state agree.
    const PropertySnapshot before(this);
    _rows.setResults(results);
    _tiles = ScoreTiles::of(_filteredResults());
    _loadState = LoadState::done();
    before.announce();
    // This and the harvest get the whole list, not the filtered one, so choosing a filter does not
    // affect them.
    _weakest.follow(results);
    if (DeckHarvest *harvest = scope() ? scope()->deckHarvest() : nullptr)
        harvest->follow(results);
}

// Reads the results back from the filter model instead of applying the filter a second time, so
// that the tiles count exactly the rows in the list.
QList<ResultSummary> ScoresTabState::_filteredResults() const
{
    QList<ResultSummary> results;
    for (int row = 0; row < _filtered.rowCount(); ++row)
        results
            << _filtered.index(row, 0).data(ResultListModel::SummaryRole).value<ResultSummary>();
    return results;
}
