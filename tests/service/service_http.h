#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>

#include <optional>

// Plain HTTP exchanges with the service, independent of the client's request code, so that
// these tests check the service on its own terms.
class ServiceHttp
{
public:
    struct Answer
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray contentType;
        QByteArray body;
        QJsonValue json;

        QString code() const { return json.toObject().value("code").toString(); }
    };

    explicit ServiceHttp(QString origin);

    Answer get(const QString &path, const QString &token = {});
    Answer post(const QString &path, const QJsonObject &body, const QString &token = {});
    Answer postRaw(const QString &path, const QByteArray &body, const QString &token = {});
    Answer remove(const QString &path, const QString &token = {});
    // The access token of a sign-in that must succeed (empty when it did not).
    QString login(const QString &email, const QString &siteCode = "ToviBrisko");
    QString demo(const QString &siteCode = "ToviBrisko");

    // Gives up on an answer after this long; a hanging request then ends with a timeout.
    void setTransferTimeout(int milliseconds) { _timeoutMs = milliseconds; }

private:
    Answer _send(const QByteArray &method, const QString &path, std::optional<QByteArray> body,
        const QString &token);

    QString _origin;
    QNetworkAccessManager _manager;
    int _timeoutMs = 10000;
};
