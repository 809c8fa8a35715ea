/*
 * Picks the text by the exception's run-time type, so classes derived from ApiException keep their
 * own message.
 */
#include "api/user_message.h"

#include "api/api_exception.h"

QString userMessage(const std::exception &error)
{
    if (const auto *apiError = dynamic_cast<const ApiException *>(&error))
        return apiError->message();
    return QStringLiteral("Er ging iets mis.");
}
