/*
 * Takes path, query, Authorization header and body from the server's request.
 */
#include "api_request.h"

#include <QHttpServerRequest>

ApiRequest ApiRequest::from(const QHttpServerRequest &request)
{
    return { request.url().path(), request.query(), request.value("authorization"),
        request.body() };
}
