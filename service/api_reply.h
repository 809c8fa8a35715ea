/*
 * Holds a finished answer as plain values, with factories for the usual kinds.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

class ApiError;

// What one request is answered with.
struct ApiReply
{
    int status = 200;
    // Empty when there is no body, as in noContent().
    QByteArray contentType;
    QByteArray body;

    static ApiReply json(const QJsonObject &object, int status = 200);
    static ApiReply json(const QJsonArray &array);
    static ApiReply error(const ApiError &error);
    static ApiReply noContent();
};
