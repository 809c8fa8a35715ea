#pragma once

#include <QObject>

#include <functional>

// The one way our code hands work to another thread. The work travels in a parcel of ours: it is
// made, with everything the work captured, before Qt is given it, and opened on the other thread
// before the work runs. Qt here is not built with ThreadSanitizer and hands over under locks it
// cannot see, so the parcel also tells ThreadSanitizer that what the sending thread wrote before
// happens before what the work reads (without it, the annotations compile to nothing).

// Hands `work` to `receiver`'s thread, from any thread: it runs there, from that thread's event
// loop, unless the receiver is gone first. The receiver is one of ours whose event() passes every
// event to runHandedOver() first.
void handOver(QObject *receiver, std::function<void()> work);
// Runs `event` if it is handed-over work, and says whether it was; for a receiver's event(),
// before anything else of the event is read.
bool runHandedOver(QEvent *event);

// A place on one thread where work is handed to it.
class HandOverDesk : public QObject
{
public:
    explicit HandOverDesk(QThread *thread);

    // From any thread.
    void handOver(std::function<void()> work);

protected:
    bool event(QEvent *event) override;
};

// The desk of the application's thread, until the application object goes. From any thread.
HandOverDesk &applicationDesk();

// Runs `work` on Qt's thread pool. From any thread.
void handOverToPool(std::function<void()> work);
