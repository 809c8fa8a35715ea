#include "state/keyring_thread.h"

#include "async/thread_handover.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

QThread *running = nullptr;
HandOverDesk *runningDesk = nullptr;

// Called as the application object goes, while its thread can still wait for this one.
void stopKeyringThread()
{
    running->quit();
    running->wait();
    delete runningDesk;
    runningDesk = nullptr;
    delete running;
    running = nullptr;
}

} // namespace

QThread *keyringThread()
{
    if (!running) {
        running = new QThread;
        running->setObjectName(QStringLiteral("keyring"));
        runningDesk = new HandOverDesk(running);
        running->start();
        qAddPostRoutine(&stopKeyringThread);
    }
    return running;
}

OnKeyringThread::OnKeyringThread(QKeychain::Job &job, Start start)
    : _job(job)
    , _start(std::move(start))
{
}

void OnKeyringThread::await_suspend(std::coroutine_handle<> waiting)
{
    _waiting = waiting;
    _home = _job.thread();
    _job.moveToThread(keyringThread());
    // The awaiting frame, and so the job and this awaiter, waits until the resumption.
    runningDesk->handOver([this] { _startThere(); });
}

void OnKeyringThread::_startThere()
{
    // Queued, so that it runs once the keychain's own code has left the job.
    QObject::connect(
        &_job, &QKeychain::Job::finished, &_job, [this] { _comeBack(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    _start(_job);
}

void OnKeyringThread::_comeBack()
{
    _job.moveToThread(_home);
    applicationDesk().handOver([waiting = _waiting] { waiting.resume(); });
}

OnKeyringThread onKeyringThread(QKeychain::Job &job, OnKeyringThread::Start start)
{
    return OnKeyringThread(job, std::move(start));
}
