#pragma once

#include "async/run_operation.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

// What a hand-in came to for the run, whoever handed it in (the quiz, or the card of a kept test).
enum class HandInEnd {
    // The service has the answers: the result follows.
    Accepted,
    // It had them before.
    AlreadySubmitted,
    // It will never take them: the time is up.
    Over,
    // It refused them for a reason no one expected of this test (it no longer knows the
    // attempt): the answers stay kept, to be looked at or thrown away by the student.
    Refused,
    // Anything a retry may mend (no network, say): the run stays open with its answers.
    StillOpen,
};

HandInEnd handInEnd(const std::optional<OperationFailure> &failure);
// What the student reads when a timed exam hands itself in.
QString timeUpMessage();
// What the student reads when a hand-in ended the run without a result.
QString handInEndMessage(const OperationFailure &failure, bool demo);
// Runs `retry` once when the desktop says the network is back, where it can tell (a network
// information backend); elsewhere it never runs, and the next start or sign-in tries again.
void retryWhenOnline(QObject *context, std::function<void()> retry);
