/*
 * Chooses by the error's dynamic type, so callers can pass whatever std::exception they caught.
 */
#include "api/user_message.h"

#include "api/api_exception.h"

#include <QCoreApplication>

QString userMessage(const std::exception &error)
{
    if (const auto *apiError = dynamic_cast<const ApiException *>(&error))
        return apiError->message();
    return QCoreApplication::translate("userMessage", "Er ging iets mis.");
}
