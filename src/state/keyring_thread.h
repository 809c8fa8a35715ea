#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <coroutine>
#include <utility>

// The one thread on which every keyring job runs, with an event loop, and so a GLib context, of
// its own: the Secret Service's answers are taken there while the application's thread is busy,
// as it is loading the window at start-up. It runs until the application object goes.
QThread *keyringThread();

// `co_await onKeyringThread(job, start)` moves `job` to the keyring thread, calls `start(job)`
// there and resumes the awaiting coroutine on the application's thread once the job has
// finished, with the job back on that thread. The resumption comes from an event of the
// application object, after the keyring thread is done with the job.
template <typename Start> class OnKeyringThread
{
public:
    OnKeyringThread(QKeychain::Job &job, Start start)
        : _job(job)
        , _start(std::move(start))
    {
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        _waiting = waiting;
        _home = _job.thread();
        _job.moveToThread(keyringThread());
        // The awaiting frame, and so the job and this awaiter, waits until the resumption.
        QMetaObject::invokeMethod(
            &_job, [this] { _startThere(); }, Qt::QueuedConnection);
    }

    void await_resume() const noexcept { }

private:
    // On the keyring thread.
    void _startThere()
    {
        // Queued, so that it runs once the keychain's own code has left the job.
        QObject::connect(
            &_job, &QKeychain::Job::finished, &_job, [this] { _comeBack(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        _start(_job);
    }

    void _comeBack()
    {
        _job.moveToThread(_home);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiting = _waiting] { waiting.resume(); },
            Qt::QueuedConnection);
    }

    QKeychain::Job &_job;
    Start _start;
    std::coroutine_handle<> _waiting;
    QThread *_home = nullptr;
};

template <typename Start> OnKeyringThread<Start> onKeyringThread(QKeychain::Job &job, Start start)
{
    return OnKeyringThread<Start>(job, std::move(start));
}
