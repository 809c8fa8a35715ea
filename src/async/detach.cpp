/*
 * Wraps the task in a coroutine whose own frame holds it until it ends.
 */
#include "async/detach.h"

#include <exception>

namespace {

QCoro::Task<> watch(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        std::terminate();
    }
}

} // namespace

void detach(QCoro::Task<> task)
{
    watch(std::move(task));
}
