#pragma once

#include "async/thread_handover.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <openssl/crypto.h>

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// Waits for the work still on the pool and resumes what awaits it. Run as the application ends
// (one of its post routines, while it is still whole): a resumption still queued when the
// application object goes is never delivered, and the coroutines waiting for it (an image
// being decoded as the window closes) would never end or be freed.
inline void finishWorkOffThread()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(&applicationDesk(), 0);
}

inline void finishWorkOffThreadAtTheEnd()
{
    // The desk first: post routines run the last added first, so it goes after this one.
    static const bool asked = (applicationDesk(), qAddPostRoutine(&finishWorkOffThread), true);
    Q_UNUSED(asked);
}

// `co_await offThread(work)` runs `work` on Qt's thread pool and resumes the awaiting coroutine
// on the application's thread with what `work` returned, or throws there what it threw: work too
// long for the UI thread, under the UI thread's rules for failures. The coroutine is resumed from
// an event of the application's desk, so nothing that it frees is still on the stack.
template <typename Work> class OffThread
{
public:
    using Result = std::invoke_result_t<Work &>;

    explicit OffThread(Work work)
        : _work(std::move(work))
    {
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        finishWorkOffThreadAtTheEnd();
        // The awaiting frame, and so this awaiter, waits until the resumption below.
        handOverToPool([this, waiting] {
            try {
                _value.emplace(_work());
            } catch (...) {
                _failure = std::current_exception();
            }
            // What OpenSSL keeps for this thread (its error queue) is freed only by the thread's
            // own exit, and Qt reports a pool thread ended before that: a program could end with
            // it still held. Released after each piece of work, nothing is held between them.
            OPENSSL_thread_stop();
            applicationDesk().handOver([waiting] { waiting.resume(); });
        });
    }

    Result await_resume()
    {
        if (_failure)
            std::rethrow_exception(_failure);
        return std::move(*_value);
    }

private:
    Work _work;
    std::optional<Result> _value;
    std::exception_ptr _failure;
};

template <typename Work> OffThread<Work> offThread(Work work)
{
    return OffThread<Work>(std::move(work));
}
