#include "api/api_exception.h"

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
    return ApiException(QStringLiteral("network"),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
}

ApiException ApiException::serverFailure()
{
    return ApiException(QStringLiteral("server_error"),
        QStringLiteral("Er ging iets mis op de server. Probeer het later opnieuw."));
}
