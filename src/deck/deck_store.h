#pragma once

#include "async/serial_worker.h"
#include "deck/deck_card.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>

class DeckDatabase;

// Keeps the study deck on disk (deck.sqlite in the folder it is given) without the calling
// thread ever waiting for the disk: every call goes, in order, to a worker of its own that alone
// touches the database. Once the disk refuses, every call does nothing.
class DeckStore
{
public:
    explicit DeckStore(QString folder);
    // Writes what is still queued, then stops the worker.
    ~DeckStore();

    bool usable() const;
    // Empty when nothing is kept or the file cannot be read.
    QCoro::Task<DeckContents> load(QString owner);
    void apply(QString owner, DeckChange change);
    // Finishes once everything asked before it is on disk.
    QCoro::Task<> written();

private:
    // On the worker.
    DeckDatabase &_database();
    void _note();

    const QString _folder;
    std::atomic<bool> _usable = true;
    // The worker's alone; opened for the first call.
    std::unique_ptr<DeckDatabase> _opened;
    // Last, so that it stops before what it uses goes.
    SerialWorker _worker;
};
