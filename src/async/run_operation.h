#pragma once

#include "api/api_exception.h"
#include "api/user_message.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

// A failed operation as the student is to read it: the Dutch message, and the service's code
// ("" when the failure was not the service's).
struct OperationFailure
{
    QString message;
    QString code;
};

// What an operation ended with: its value, or its failure.
template <typename T> struct OperationOutcome
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Value> value;
    std::optional<OperationFailure> failure;

    bool failed() const { return failure.has_value(); }
};

// Runs one operation of a screen by the rules that all screens follow: `setBusy(true)` on the
// state (a member function, or a callable taking the state and the flag); the step awaited and any
// failure turned into the text the student reads; `setBusy(false)` after success and failure alike.
// Gives none when the state object died during the wait: the caller must then return at once and
// touch nothing.
//
// Build the step from named values, not temporaries: GCC 12 may destroy temporaries of a
// co_await expression twice.
template <typename State, typename SetBusy, typename T>
QCoro::Task<std::optional<OperationOutcome<T>>> runOperation(
    State *state, SetBusy setBusy, QCoro::Task<T> step)
{
    const QPointer<QObject> alive(state);
    std::invoke(setBusy, state, true);
    OperationOutcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(step);
            outcome.value.emplace();
        } else {
            outcome.value = co_await std::move(step);
        }
    } catch (const std::exception &error) {
        const auto *apiError = dynamic_cast<const ApiException *>(&error);
        outcome.failure
            = OperationFailure { userMessage(error), apiError ? apiError->code() : QString() };
    }
    if (!alive)
        co_return std::nullopt;
    std::invoke(setBusy, state, false);
    co_return outcome;
}
