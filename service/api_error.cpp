/*
 * Builds the refusals that several calls share, each pairing a status and a fixed code with a
 * Dutch message.
 */
#include "api_error.h"

// _what is made from the member _code, since the parameter has been moved from by then.
ApiError::ApiError(int status, QString code, QString message)
    : _status(status)
    , _code(std::move(code))
    , _message(std::move(message))
    , _what(_code.toUtf8())
{
}

ApiError ApiError::invalidRequest()
{
    return ApiError(400, "invalid_request", "Er klopt iets niet in het verzoek.");
}

ApiError ApiError::invalidToken()
{
    return ApiError(401, "invalid_token", "Je sessie is verlopen. Log opnieuw in.");
}

ApiError ApiError::productNotFound()
{
    return ApiError(403, "product_not_found", "Je hebt geen toegang tot dit product.");
}

ApiError ApiError::invalidAttempt()
{
    return ApiError(400, "invalid_attempt", "Deze toets is verlopen. Start een nieuwe.");
}

ApiError ApiError::resultNotFound()
{
    return ApiError(404, "result_not_found", "Resultaat niet gevonden.");
}

const char *ApiError::what() const noexcept
{
    // The pointer stays valid only as long as this error does.
    return _what.constData();
}
