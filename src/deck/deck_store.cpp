/*
 * Queues loads and writes for a worker that opens the database on first use, and returns answers
 * through promises finished on the application's thread. After each database job the worker notes
 * whether the file is still usable; once it is not, new loads give an empty deck and new changes
 * are dropped.
 */
#include "deck/deck_store.h"

#include "async/thread_handover.h"
#include "deck/deck_database.h"

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>

DeckStore::DeckStore(QString folder)
    : _folder(std::move(folder))
    , _worker([this] { _opened.reset(); })
{
}

DeckStore::~DeckStore() = default;

bool DeckStore::usable() const
{
    // Relaxed order is enough: the flag guards no other data, as contents travel through the
    // promise.
    return _usable.load(std::memory_order_relaxed);
}

QCoro::Task<DeckContents> DeckStore::load(QString owner)
{
    if (!usable())
        co_return DeckContents {};
    auto loaded = std::make_shared<QPromise<DeckContents>>();
    QFuture<DeckContents> future = loaded->future();
    loaded->start();
    _worker.post([this, owner = std::move(owner), loaded] {
        DeckContents contents = _database().load(owner).value_or(DeckContents {});
        _note();
        // Answered on the application's thread, where the caller waits: the promise is handed
        // over whole, to be freed there too.
        applicationDesk().handOver([loaded, contents = std::move(contents)] {
            loaded->addResult(contents);
            loaded->finish();
        });
    });
    co_return co_await future;
}

void DeckStore::apply(QString owner, DeckChange change)
{
    if (!usable())
        return;
    _worker.post([this, owner = std::move(owner), change = std::move(change)] {
        _database().apply(owner, change);
        _note();
    });
}

QCoro::Task<> DeckStore::written()
{
    auto reached = std::make_shared<QPromise<void>>();
    QFuture<void> future = reached->future();
    reached->start();
    // This job does no work: reached in its turn, it shows that the earlier ones have run, even if
    // the disk refused them.
    _worker.post([reached] { applicationDesk().handOver([reached] { reached->finish(); }); });
    co_await future;
}

DeckDatabase &DeckStore::_database()
{
    if (!_opened)
        _opened = std::make_unique<DeckDatabase>(_folder);
    return *_opened;
}

void DeckStore::_note()
{
    if (!_database().usable())
        _usable.store(false, std::memory_order_relaxed);
}
