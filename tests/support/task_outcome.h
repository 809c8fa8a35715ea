#pragma once

#include "api/api_exception.h"

#include <QString>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

// The result or the failure of a finished task.
template <typename T> struct TaskOutcome
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Value> value;
    std::exception_ptr failure;

    std::optional<ApiException> apiFailure() const
    {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const ApiException &error) {
            return error;
        } catch (...) {
        }
        return std::nullopt;
    }

    // The failure as a person reads it: the service's code and message where it has them.
    QString failureText() const
    {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const ApiException &error) {
            return error.code() + QStringLiteral(": ") + error.message();
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        } catch (...) {
        }
        return failure ? QStringLiteral("a failure that is no exception") : QString();
    }

    template <typename Error> bool failedWith() const
    {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const Error &) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

template <typename T> QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.value.emplace();
        } else {
            outcome.value = co_await task;
        }
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

// Runs the event loop until the task has finished. Unlike QCoro::waitFor, which never returns
// when the task throws, it hands back the failure.
template <typename T> TaskOutcome<T> waitForOutcome(QCoro::Task<T> task)
{
    return QCoro::waitFor(captureOutcome(std::move(task)));
}

// The task's result; its failure is rethrown, for a caller that handles it.
template <typename T> typename TaskOutcome<T>::Value waitForValue(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome = waitForOutcome(std::move(task));
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
    return std::move(*outcome.value);
}

// The result of a request that the test needs to succeed, set-up or check. A failure ends the
// test at once, named in its report with the service's code and message and the caller's line;
// the exception that follows it is what stops the test function, and Qt Test of this version
// then ends the program. The caller's place comes from the builtins that std::source_location
// is made of: libstdc++ 12 offers std::source_location only to compilers that have
// __builtin_source_location, which clang 14 (the fuzz build's) does not.
template <typename T>
typename TaskOutcome<T>::Value waitForSuccess(QCoro::Task<T> task,
    const char *callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
{
    TaskOutcome<T> outcome = waitForOutcome(std::move(task));
    if (outcome.failure) {
        QTest::qFail(qPrintable(QStringLiteral("the request failed with ") + outcome.failureText()),
            callerFile, callerLine);
        std::rethrow_exception(outcome.failure);
    }
    return std::move(*outcome.value);
}
