/*
 * Carries a refusal as an exception from where it is found to where it becomes a reply, with a
 * code for programs and a message for people.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A refused request: answered with its HTTP status and the body {"code", "message"}.
class ApiError : public std::exception
{
public:
    ApiError(int status, QString code, QString message);

    static ApiError invalidRequest();
    static ApiError invalidToken();
    static ApiError productNotFound();
    static ApiError invalidAttempt();
    static ApiError resultNotFound();

    int status() const { return _status; }
    const QString &code() const { return _code; }
    const QString &message() const { return _message; }
    const char *what() const noexcept override;

private:
    // Members are initialised in this order, so _code must stay above _what, which is built from
    // it.
    int _status;
    QString _code;
    QString _message;
    QByteArray _what;
};
