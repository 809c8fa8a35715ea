#pragma once

#include "api/api_exception.h"

#include <QObject>

#include <optional>

// The outcome of one re-authentication, awaited by every request that met the refusal while it
// ran. Waiters hold it by shared pointer, so it cannot die while they await its signal.
class ReauthFlight : public QObject
{
    Q_OBJECT

public:
    const std::optional<bool> &result() const;
    // Why a failed re-authentication failed, when that is for every waiting request to report
    // instead of its refusal (the service could not be reached).
    const std::optional<ApiException> &failure() const;
    void finish(bool succeeded, std::optional<ApiException> failure = std::nullopt);

Q_SIGNALS:
    void resultChanged();

private:
    std::optional<bool> _result;
    std::optional<ApiException> _failure;
};
