/*
 * Builds the service layer's exceptions; the two factories look up their message under the same
 * code the exception carries.
 */
#include "api/api_exception.h"

#include "api/service_messages.h"

// Built from the member, since the parameter has been moved from; _message must stay declared
// before _what.
ApiException::ApiException(QString code, QString message)
    : _code(std::move(code))
    , _message(std::move(message))
    , _what(_message.toUtf8())
{
}

const QString &ApiException::code() const
{
    return _code;
}

const QString &ApiException::message() const
{
    return _message;
}

const char *ApiException::what() const noexcept
{
    return _what.constData();
}

ApiException ApiException::networkFailure()
{
    const QString code = QStringLiteral("network");
    return ApiException(code, ServiceMessages::text(code));
}

ApiException ApiException::serverFailure()
{
    const QString code = QStringLiteral("server_error");
    return ApiException(code, ServiceMessages::text(code));
}
