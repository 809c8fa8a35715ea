#pragma once

#include <QThread>

#include <coroutine>
#include <functional>

namespace QKeychain {
class Job;
}

// The one thread on which every keyring job runs, with an event loop, and so a GLib context, of
// its own: the Secret Service's answers are taken there while the application's thread is busy,
// as it is loading the window at start-up. It runs until the application object goes.
QThread *keyringThread();

// `co_await onKeyringThread(job, start)` moves `job` to the keyring thread, calls `start(job)`
// there and resumes the awaiting coroutine on the application's thread once the job has
// finished, with the job back on that thread. The resumption comes from an event of the
// application's desk, after the keyring thread is done with the job.
class OnKeyringThread
{
public:
    using Start = std::function<void(QKeychain::Job &)>;

    OnKeyringThread(QKeychain::Job &job, Start start);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept { }

private:
    // On the keyring thread.
    void _startThere();
    void _comeBack();

    QKeychain::Job &_job;
    Start _start;
    std::coroutine_handle<> _waiting;
    QThread *_home = nullptr;
};

OnKeyringThread onKeyringThread(QKeychain::Job &job, OnKeyringThread::Start start);
