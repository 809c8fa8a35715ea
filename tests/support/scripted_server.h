#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QSslCertificate;
class QTcpServer;
class QTcpSocket;

// One request as the server received it, bytes untouched.
struct ReceivedRequest
{
    QByteArray method;
    // The request target: path and query.
    QByteArray target;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name, compared case-insensitively.
    std::optional<QByteArray> header(const QByteArray &name) const;
};

// What the server does with one request.
struct ScriptedResponse
{
    enum class Fault {
        None,
        // Announces the whole body but closes the connection halfway through it.
        DropMidBody,
        // Sends the body one byte every 50 ms, so the line is never silent for long.
        Trickle,
        // After the scripted headers alone (no Content-Length of its own), sends the body over
        // and over, as fast as the client takes it, until floodSize bytes went out or the
        // client closed the connection.
        Flood,
    };

    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds delay { 0 };
    Fault fault = Fault::None;
    // Kept unanswered until releaseHeld(); never released, it is a server that never answers.
    bool held = false;
    // When set, these bytes go out as the whole answer instead of status, headers and body.
    std::optional<QByteArray> raw;
    qint64 floodSize = 0;

    static ScriptedResponse json(int status, const QByteArray &body);
};

// A local HTTP/1.1 server for transport tests, on 127.0.0.1 and a free port. It answers each
// request target by its script and records every request. One request per connection.
class ScriptedServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<ScriptedResponse(const ReceivedRequest &)>;

    // Tls speaks HTTPS with tlsCertificate(), which names only the address 127.0.0.1.
    enum class Transport { Plain, Tls };

    explicit ScriptedServer(Transport transport = Transport::Plain, QObject *parent = nullptr);
    ~ScriptedServer() override;

    // A throwaway self-signed certificate, trusted by no one unless a test adds it.
    static QSslCertificate tlsCertificate();

    // "http://127.0.0.1:PORT", or "https://127.0.0.1:PORT" with Tls
    QString origin() const;

    // Scripts a target ("/api/auth/me", or with its query). Unscripted targets get a bare 404.
    void on(const QString &target, ScriptedResponse response);
    void on(const QString &target, Handler handler);

    const QList<ReceivedRequest> &requests() const;
    QList<ReceivedRequest> requestsTo(const QString &target) const;
    // Answers every held request now.
    void releaseHeld();
    // How many bytes of a flood went out before it ended; none while it runs.
    std::optional<qint64> floodEndedAfter() const;

Q_SIGNALS:
    void requestsChanged();

private:
    void _accept();
    void _read(QTcpSocket *socket);
    std::optional<ReceivedRequest> _takeRequest(QByteArray &buffer) const;
    void _answer(QTcpSocket *socket, const ReceivedRequest &request);
    static void _write(QTcpSocket *socket, const ScriptedResponse &response);
    static void _trickle(QTcpSocket *socket, QByteArray rest);
    void _flood(QTcpSocket *socket, const ScriptedResponse &response);

    Transport _transport;
    QTcpServer *_server;
    QHash<QString, Handler> _handlers;
    QHash<QTcpSocket *, QByteArray> _buffers;
    QList<ReceivedRequest> _requests;
    QList<std::pair<QTcpSocket *, ScriptedResponse>> _held;
    std::optional<qint64> _floodEndedAfter;
};
