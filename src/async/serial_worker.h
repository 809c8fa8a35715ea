#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// A thread of its own that runs the work given to it one piece at a time, in the order given,
// so that the giving thread never waits for it: the stores' disk work. Only values may travel
// in a piece of work; what it answers goes back through handOver.
class SerialWorker
{
public:
    // `atEnd` runs on the worker's thread after the last piece (closing what lives there).
    explicit SerialWorker(std::function<void()> atEnd = {});
    // Runs what is still queued and `atEnd`, then stops the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    // From any thread.
    void post(std::function<void()> work);

private:
    void _run();

    std::function<void()> _atEnd;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    std::unique_ptr<QThread> _thread;
};
