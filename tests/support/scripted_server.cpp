/*
 * Plays a scripted HTTP server over plain TCP or TLS, driven by the event loop. Bytes gather in a
 * buffer per socket until a whole request is there; it is then recorded, announced and looked up
 * by its exact target, and the resulting response is held, flooded or written after its delay.
 * Sockets belong to the server, and their disconnection clears the buffers and held answers that
 * are kept under their pointers. Script a target before its request arrives, since the lookup
 * happens once, on arrival.
 */
#include "support/scripted_server.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// An absent header gives nullopt, which keeps it apart from one sent with an empty value.
std::optional<QByteArray> ReceivedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    ScriptedResponse response;
    response.status = status;
    response.headers = { { "Content-Type", "application/json" } };
    response.body = body;
    return response;
}

namespace {

QByteArray tlsFile(const char *name)
{
    QFile file(QStringLiteral(VELTORA_TLS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("scripted server: cannot read %s", name);
    return file.readAll();
}

// The certificate and the key must be a pair, and the key is read as an elliptic-curve one. The
// server is owned by the parent in both cases.
QTcpServer *makeServer(ScriptedServer::Transport transport, QObject *parent)
{
    if (transport == ScriptedServer::Transport::Plain)
        return new QTcpServer(parent);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(ScriptedServer::tlsCertificate());
    configuration.setPrivateKey(QSslKey(tlsFile("test_key.pem"), QSsl::Ec));
    auto *server = new QSslServer(parent);
    server->setSslConfiguration(configuration);
    return server;
}

} // namespace

ScriptedServer::ScriptedServer(Transport transport, QObject *parent)
    : QObject(parent)
    , _transport(transport)
    , _server(makeServer(transport, this))
{
    // Unlike newConnection, it waits for a TLS connection's handshake.
    connect(_server, &QTcpServer::pendingConnectionAvailable, this, &ScriptedServer::_accept);
    // Port 0 lets the system choose a free port, which origin() reads back from the server.
    if (!_server->listen(QHostAddress::LocalHost, 0))
        qFatal("scripted server: cannot listen");
}

ScriptedServer::~ScriptedServer() = default;

QSslCertificate ScriptedServer::tlsCertificate()
{
    return QSslCertificate(tlsFile("test_cert.pem"));
}

QString ScriptedServer::origin() const
{
    const QLatin1String scheme(_transport == Transport::Tls ? "https" : "http");
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(_server->serverPort());
}

void ScriptedServer::on(const QString &target, ScriptedResponse response)
{
    on(target, [response](const ReceivedRequest &) { return response; });
}

// Scripting a target again replaces its earlier handler. The key includes the query, so a script
// for "/api/results" does not answer "/api/results?siteId=1".
void ScriptedServer::on(const QString &target, Handler handler)
{
    _handlers.insert(target, std::move(handler));
}

const QList<ReceivedRequest> &ScriptedServer::requests() const
{
    return _requests;
}

QList<ReceivedRequest> ScriptedServer::requestsTo(const QString &target) const
{
    QList<ReceivedRequest> matching;
    for (const ReceivedRequest &request : _requests) {
        if (request.target == target.toUtf8())
            matching.append(request);
    }
    return matching;
}

void ScriptedServer::releaseHeld()
{
    // The list is emptied before anything is written, because closing a socket can run the
    // disconnected handler, which removes entries from _held. Released answers go out at once,
    // without their delay.
    const auto held = std::exchange(_held, {});
    for (const auto &[socket, response] : held)
        _write(socket, response);
}

std::optional<qint64> ScriptedServer::floodEndedAfter() const
{
    return _floodEndedAfter;
}

void ScriptedServer::_accept()
{
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Both containers hold the bare pointer, so it has to leave them before the socket is
            // gone. Deletion is deferred because this runs inside the socket's own signal.
            _buffers.remove(socket);
            _held.removeIf([socket](const auto &entry) { return entry.first == socket; });
            socket->deleteLater();
        });
    }
}

void ScriptedServer::_read(QTcpSocket *socket)
{
    QByteArray &buffer = _buffers[socket];
    buffer += socket->readAll();
    // An incomplete request stays in the buffer, and the next readyRead tries again with more
    // bytes.
    if (const std::optional<ReceivedRequest> request = _takeRequest(buffer)) {
        _requests.append(*request);
        // The request is already recorded here but not yet answered, so a directly connected slot
        // sees it in requests() and can still script its target.
        Q_EMIT requestsChanged();
        _answer(socket, *request);
    }
}

// Cuts one whole request off the front of the buffer, or leaves the buffer untouched and returns
// nullopt while the head or body is incomplete. For a head of 60 bytes and a Content-Length of 10
// it waits for 60 + 4 + 10 = 74 bytes, the 4 being the blank line's "\r\n\r\n".
std::optional<ReceivedRequest> ScriptedServer::_takeRequest(QByteArray &buffer) const
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() takes off. value() gives an
    // empty method or target when the request line is too short.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    ReceivedRequest request { requestLine.value(0), requestLine.value(1), {}, {} };
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    const qsizetype bodyLength = request.header("Content-Length").value_or("0").toLongLong();
    if (buffer.size() < headEnd + 4 + bodyLength)
        return std::nullopt;
    request.body = buffer.mid(headEnd + 4, bodyLength);
    buffer.remove(0, headEnd + 4 + bodyLength);
    return request;
}

void ScriptedServer::_answer(QTcpSocket *socket, const ReceivedRequest &request)
{
    const QString target = QString::fromUtf8(request.target);
    const auto handler = _handlers.constFind(target);
    const ScriptedResponse response
        = handler != _handlers.cend() ? (*handler)(request) : ScriptedResponse { .status = 404 };
    if (response.held) {
        _held.append({ socket, response });
        return;
    }
    if (response.fault == ScriptedResponse::Fault::Flood) {
        _flood(socket, response);
        return;
    }
    // Even a delay of 0 goes through the event loop. With the socket as context, the answer is
    // dropped if the socket is deleted first.
    QTimer::singleShot(response.delay, socket, [socket, response] { _write(socket, response); });
}

void ScriptedServer::_write(QTcpSocket *socket, const ScriptedResponse &response)
{
    if (response.raw) {
        socket->write(*response.raw);
        // Closing waits until the bytes already queued have been written, so it may follow write()
        // directly.
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    switch (response.fault) {
    case ScriptedResponse::Fault::None:
        socket->write(head + response.body);
        socket->disconnectFromHost();
        break;
    case ScriptedResponse::Fault::DropMidBody:
        // The head still announces the full size: of a 10-byte body the client gets 5 and then the
        // end of the connection.
        socket->write(head + response.body.left(response.body.size() / 2));
        socket->disconnectFromHost();
        break;
    case ScriptedResponse::Fault::Trickle:
        socket->write(head);
        _trickle(socket, response.body);
        break;
    case ScriptedResponse::Fault::Flood:
        // Sent as the client reads it, never from here (see _flood).
        break;
    }
}

// Each call sends one byte and passes the rest on to a timer. A 4-byte body goes out at 0, 50, 100
// and 150 ms, and the connection closes at 200 ms.
void ScriptedServer::_trickle(QTcpSocket *socket, QByteArray rest)
{
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(rest.left(1));
    QTimer::singleShot(50, socket, [socket, rest] { _trickle(socket, rest.mid(1)); });
}

// Sends the head, then keeps the socket's queue filled with copies of the body, one more each time
// bytes are written. The body must not be empty, or nothing follows the head.
void ScriptedServer::_flood(QTcpSocket *socket, const ScriptedResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // Counts what the system took; kept short of the body's size ahead, so that what went out
    // is what the client let in, give or take the connection's buffers.
    auto sent = std::make_shared<qint64>(-head.size());
    // The count starts at minus the head's size, so a 60-byte head brings it from -60 to 0 and
    // only body bytes remain. A new copy is queued only while less than one body is waiting, which
    // keeps the queue below two bodies.
    auto more = [this, socket, response, sent] {
        if (_floodEndedAfter)
            return;
        if (*sent >= response.floodSize) {
            _floodEndedAfter = *sent;
            socket->disconnectFromHost();
            return;
        }
        if (socket->bytesToWrite() < response.body.size())
            socket->write(response.body);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, [sent, more](qint64 bytes) {
        *sent += bytes;
        more();
    });
    // Covers a client that closes before floodSize is reached. When the flood ended by itself the
    // count is already set and stays.
    connect(socket, &QTcpSocket::disconnected, this, [this, sent] {
        if (!_floodEndedAfter)
            _floodEndedAfter = *sent;
    });
    more();
}
