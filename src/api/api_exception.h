#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one failure of the service layer: a machine code the screens may test and the Dutch
// text shown to the student. Its text form is the message alone.
class ApiException : public std::exception
{
public:
    ApiException(QString code, QString message);
    // The exchange did not complete: no connection, no answer in time, or a broken answer.
    static ApiException networkFailure();
    // The service failed, or sent what no working service sends.
    static ApiException serverFailure();

    const QString &code() const;
    const QString &message() const;
    const char *what() const noexcept override;

private:
    QString _code;
    QString _message;
    QByteArray _what;
};
