/*
 * Holds the outcome of a re-authentication; finish stores both parts before it signals, so slots
 * read them complete.
 */
#include "api/reauth_flight.h"

const std::optional<bool> &ReauthFlight::result() const
{
    return _result;
}

const std::optional<ApiException> &ReauthFlight::failure() const
{
    return _failure;
}

void ReauthFlight::finish(bool succeeded, std::optional<ApiException> failure)
{
    _result = succeeded;
    _failure = std::move(failure);
    Q_EMIT resultChanged();
}
