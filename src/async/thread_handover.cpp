/*
 * Carries work to another thread inside a parcel made on the heap: an event posted to a receiver,
 * or a runnable started on Qt's global pool. The sender seals the parcel as its last step before
 * Qt gets it, and the receiving side opens it before reading from it; both name the parcel's own
 * address, which pairs them for ThreadSanitizer. The application's desk is made on first use and
 * deleted by a post routine, with one mutex guarding its pointer.
 */
#include "async/thread_handover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRunnable>
#include <QThreadPool>

#include <mutex>

#if defined(__SANITIZE_THREAD__)
#define VELTORA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELTORA_TSAN 1
#endif
#endif

#ifdef VELTORA_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Everything the sending thread did before this, the thread that opens the parcel sees.
void sealParcel(const void *parcel)
{
#ifdef VELTORA_TSAN
    __tsan_release(const_cast<void *>(parcel));
#else
    Q_UNUSED(parcel)
#endif
}

void openParcel(const void *parcel)
{
#ifdef VELTORA_TSAN
    __tsan_acquire(const_cast<void *>(parcel));
#else
    Q_UNUSED(parcel)
#endif
}

class HandOverEvent : public QEvent
{
public:
    explicit HandOverEvent(std::function<void()> work)
        : QEvent(kind())
        , _work(std::move(work))
    {
    }
    // Also when the desk goes before the work ran: the work is freed on the desk's thread.
    ~HandOverEvent() override { openParcel(this); }

    static QEvent::Type kind()
    {
        // Registered once, so that the events made here and the comparison in runHandedOver()
        // share one number.
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    void run() { _work(); }

private:
    std::function<void()> _work;
};

class PoolParcel : public QRunnable
{
public:
    explicit PoolParcel(std::function<void()> work)
        : _work(std::move(work))
    {
    }

    void run() override
    {
        openParcel(this);
        _work();
    }

private:
    std::function<void()> _work;
};

std::mutex applicationDeskLock;
HandOverDesk *applicationDeskMade = nullptr;

// Called as the application object goes, on its thread.
void dropApplicationDesk()
{
    const std::lock_guard lock(applicationDeskLock);
    delete applicationDeskMade;
    applicationDeskMade = nullptr;
}

} // namespace

HandOverDesk::HandOverDesk(QThread *thread)
{
    // The desk may be made on any thread; its events must be delivered by the loop of the given
    // one.
    moveToThread(thread);
}

void handOver(QObject *receiver, std::function<void()> work)
{
    auto *parcel = new HandOverEvent(std::move(work));
    sealParcel(parcel);
    // Qt owns the parcel from here and may already have run and deleted it when this returns, so
    // sealing comes first.
    QCoreApplication::postEvent(receiver, parcel);
}

bool runHandedOver(QEvent *event)
{
    // Before anything of it is read, even its type.
    openParcel(event);
    if (event->type() != HandOverEvent::kind())
        return false;
    static_cast<HandOverEvent *>(event)->run();
    return true;
}

void HandOverDesk::handOver(std::function<void()> work)
{
    ::handOver(this, std::move(work));
}

bool HandOverDesk::event(QEvent *event)
{
    return runHandedOver(event) || QObject::event(event);
}

HandOverDesk &applicationDesk()
{
    const std::lock_guard lock(applicationDeskLock);
    if (!applicationDeskMade) {
        applicationDeskMade = new HandOverDesk(QCoreApplication::instance()->thread());
        qAddPostRoutine(&dropApplicationDesk);
    }
    return *applicationDeskMade;
}

void handOverToPool(std::function<void()> work)
{
    auto *parcel = new PoolParcel(std::move(work));
    sealParcel(parcel);
    // A QRunnable deletes itself after its run by default, so nothing here frees the parcel.
    QThreadPool::globalInstance()->start(parcel);
}
