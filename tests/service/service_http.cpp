/*
 * Makes blocking HTTP exchanges out of Qt's asynchronous network API. The verb methods all funnel
 * into one send routine, which waits in a local event loop and returns status, error, body and
 * parsed JSON together. HTTP and network failures come back as values in the answer, and the
 * sign-in helpers read their token out of such an answer.
 */
#include "service_http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSignalSpy>

ServiceHttp::ServiceHttp(QString origin)
    : _origin(std::move(origin))
{
}

ServiceHttp::Answer ServiceHttp::get(const QString &path, const QString &token)
{
    return _send("GET", path, std::nullopt, token);
}

ServiceHttp::Answer ServiceHttp::post(
    const QString &path, const QJsonObject &body, const QString &token)
{
    return postRaw(path, QJsonDocument(body).toJson(QJsonDocument::Compact), token);
}

ServiceHttp::Answer ServiceHttp::postRaw(
    const QString &path, const QByteArray &body, const QString &token)
{
    return _send("POST", path, body, token);
}

ServiceHttp::Answer ServiceHttp::remove(const QString &path, const QString &token)
{
    return _send("DELETE", path, std::nullopt, token);
}

QString ServiceHttp::login(const QString &email, const QString &siteCode)
{
    return post("/api/auth/login",
        { { "email", email }, { "password", "oefenen" }, { "siteCode", siteCode } })
        .json.toObject()
        .value("accessToken")
        .toString();
}

QString ServiceHttp::demo(const QString &siteCode)
{
    return post("/api/auth/demo", { { "siteCode", siteCode } })
        .json.toObject()
        .value("accessToken")
        .toString();
}

ServiceHttp::Answer ServiceHttp::_send(const QByteArray &method, const QString &path,
    std::optional<QByteArray> body, const QString &token)
{
    QNetworkRequest request(QUrl(_origin + path));
    request.setTransferTimeout(_timeoutMs);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    // Tests for a body being given, not for its length, so an empty raw post still carries the
    // content type while GET and DELETE do not.
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = _manager.sendCustomRequest(request, method, body.value_or(QByteArray()));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Waiting for a signal already emitted would use up the whole wait. The extra 5 seconds (15 in
    // all by default) let the transfer timeout end a silent request first.
    if (!reply->isFinished())
        finished.wait(_timeoutMs + 5000);
    Answer answer;
    // Stays 0 when no HTTP response arrived.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->isOpen() ? reply->readAll() : QByteArray();
    // A body that is not JSON becomes an empty object, so lookups in it give empty values.
    answer.json = QJsonDocument::fromJson(answer.body).isArray()
        ? QJsonValue(QJsonDocument::fromJson(answer.body).array())
        : QJsonValue(QJsonDocument::fromJson(answer.body).object());
    reply->deleteLater();
    return answer;
}
