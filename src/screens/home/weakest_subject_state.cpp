/*
 * Picks the weakest subject from the details of the newest results and opens an exercise for it.
 * follow notes the ids and starts _fetchMissing, which takes one id after another from
 * _nextToFetch, keeps each detail with the session and ends in _pickAgain. _asked stops an id from
 * being tried over and over, and _fetching keeps a second chain from starting. Until _pickAgain
 * runs, the card keeps its former subject.
 */
#include "screens/home/weakest_subject_state.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "screens/screen_state.h"
#include "screens/setup/setup_opener.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace {

// Details of this many of the newest results.
constexpr qsizetype recentCount = 5;

// The detail, or none when it could not be fetched: the card does without it.
QCoro::Task<std::optional<ResultDetail>> detailOrNone(ApiClient *api, qint64 userTestId)
{
    try {
        co_return co_await api->result(userTestId);
    } catch (const std::exception &) {
    }
    co_return std::nullopt;
}

} // namespace

WeakestSubjectState::WeakestSubjectState(ScreenState &screen)
    : _screen(screen)
{
}

bool WeakestSubjectState::shown() const
{
    return _subject.has_value();
}

QString WeakestSubjectState::text() const
{
    if (!_subject)
        return {};
    const QString named = _subject->mainSubjectName.isEmpty()
        ? _subject->name
        : QStringLiteral("%1 (%2)").arg(_subject->name, _subject->mainSubjectName);
    return tr("%1: %2 van de %3 goed in je laatste toetsen")
        .arg(named)
        .arg(_subject->correct)
        .arg(_subject->total);
}

QString WeakestSubjectState::practiseName() const
{
    return _subject ? tr("Oefen dit onderwerp: ") + _subject->name : QString();
}

void WeakestSubjectState::follow(const QList<ResultSummary> &results)
{
    _recent.clear();
    // The minimum keeps first within the list: 3 results give 3 ids, 8 results give the newest 5.
    for (const ResultSummary &result : results.first(std::min(recentCount, results.size())))
        _recent.append(result.userTestId);
    // Emptied so that failed details get another try; those the session already holds are still
    // skipped by _nextToFetch.
    _asked.clear();
    // A chain under way takes these results on and picks when it is done.
    if (!_fetching)
        detach(_fetchMissing());
}

void WeakestSubjectState::practise()
{
    Session *session = _screen.session();
    Navigator *navigator = _screen.navigator();
    if (!_subject || !session || !navigator)
        return;
    const QList<Product> &products = session->products();
    const auto product = std::find_if(products.cbegin(), products.cend(),
        [this](const Product &owned) { return owned.productId == _subject->productId; });
    // Nothing opens when the subject's product is no longer among the session's products.
    if (product != products.cend())
        detach(openSetupWithSubject(*navigator, *product, _subject->subjectId));
}

std::optional<qint64> WeakestSubjectState::_nextToFetch() const
{
    Session *session = _screen.session();
    // The demo keeps no results.
    if (!session || session->isDemo())
        return std::nullopt;
    // _recent is read from the start on every call, so ids that follow puts there during a fetch
    // are taken up at the next step.
    for (const qint64 userTestId : _recent) {
        if (!_asked.contains(userTestId) && !session->resultDetails().find(userTestId))
            return userTestId;
    }
    return std::nullopt;
}

QCoro::Task<> WeakestSubjectState::_fetchMissing()
{
    // This object may be destroyed while a fetch is awaited; the check after the await ends the
    // coroutine before it touches a member.
    const QPointer<WeakestSubjectState> alive(this);
    _fetching = true;
    while (const std::optional<qint64> next = _nextToFetch()) {
        // Marked before the outcome is known. A failed fetch keeps no detail, so without the mark
        // the loop would pick the same id again and again.
        _asked.insert(*next);
        Session *session = _screen.session();
        // Whose detail it is, should another user sign in before it arrives.
        const std::optional<qint64> owner = session->resultDetails().owner();
        QCoro::Task<std::optional<ResultDetail>> fetching = detailOrNone(session->api(), *next);
        const std::optional<ResultDetail> detail = co_await std::move(fetching);
        if (!alive)
            co_return;
        // The session is looked up anew, as it may have gone during the await.
        if (detail && _screen.session())
            _screen.session()->resultDetails().keep(owner, *detail);
    }
    _fetching = false;
    // Picked once all are in, so that the card does not change its mind while it is read.
    _pickAgain();
}

void WeakestSubjectState::_pickAgain()
{
    const PropertySnapshot before(this);
    _subject.reset();
    // Without a session, or in the demo, _subject stays empty and the card is hidden.
    if (Session *session = _screen.session(); session && !session->isDemo()) {
        QList<ResultDetail> details;
        for (const qint64 userTestId : std::as_const(_recent)) {
            // Details that could not be fetched are missing here, so the choice rests on the ones
            // found.
            if (const ResultDetail *detail = session->resultDetails().find(userTestId))
                details.append(*detail);
        }
        QSet<qint64> owned;
        for (const Product &product : session->products())
            owned.insert(product.productId);
        _subject = weakestSubject(details, owned);
    }
    before.announce();
}
