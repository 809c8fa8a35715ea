#include "api/reauth_flight.h"

const std::optional<bool> &ReauthFlight::result() const
{
    return _result;
}

void ReauthFlight::finish(bool succeeded)
{
    _result = succeeded;
    Q_EMIT resultChanged();
}
