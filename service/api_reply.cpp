/*
 * Turns JSON values and errors into complete replies, with the JSON written compactly.
 */
#include "api_reply.h"

#include "api_error.h"

#include <QJsonDocument>

namespace {
const QByteArray jsonType = "application/json";
}

ApiReply ApiReply::json(const QJsonObject &object, int status)
{
    return { status, jsonType, QJsonDocument(object).toJson(QJsonDocument::Compact) };
}

ApiReply ApiReply::json(const QJsonArray &array)
{
    return { 200, jsonType, QJsonDocument(array).toJson(QJsonDocument::Compact) };
}

ApiReply ApiReply::error(const ApiError &error)
{
    // The error's own status replaces the default 200, so resultNotFound() is answered with 404.
    return json(
        QJsonObject { { "code", error.code() }, { "message", error.message() } }, error.status());
}

ApiReply ApiReply::noContent()
{
    // Status 204 allows no body, so there is no content type either.
    return { 204, {}, {} };
}
