#include "async/serial_worker.h"

#include <QThread>

SerialWorker::SerialWorker(std::function<void()> atEnd)
    : _atEnd(std::move(atEnd))
    , _thread(QThread::create([this] { _run(); }))
{
    _thread->start();
}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread->wait();
    // The queue goes with this object: taken once more, so that the thread's last touch of it
    // is seen to come first (QThread::wait is a lock ThreadSanitizer cannot see).
    const std::lock_guard lock(_mutex);
}

void SerialWorker::post(std::function<void()> work)
{
    {
        const std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void SerialWorker::_run()
{
    for (;;) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
        if (_work.empty())
            break;
        std::function<void()> work = std::move(_work.front());
        _work.pop_front();
        lock.unlock();
        work();
    }
    // Under the lock that the destructor takes after its wait, so that what it leaves is seen
    // to come first.
    const std::lock_guard lock(_mutex);
    if (_atEnd)
        _atEnd();
}
