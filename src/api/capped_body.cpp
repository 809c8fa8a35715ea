#include "api/capped_body.h"

#include <QNetworkReply>

#include <utility>

namespace {

// What Qt may hold of the body at a time before it stops reading the connection: read here as
// it comes, whatever the service sends stays within the cap and this much.
constexpr qint64 readBufferSize = 256 * 1024;

} // namespace

CappedBody::CappedBody(QNetworkReply *reply, qint64 cap)
    : _reply(reply)
    , _cap(cap)
{
    reply->setReadBufferSize(readBufferSize);
    connect(reply, &QNetworkReply::metaDataChanged, this, &CappedBody::_checkAnnounced);
    // Not downloadProgress: Qt sends that at most every 100 ms, and lets the bytes between pile up.
    connect(reply, &QNetworkReply::readyRead, this, &CappedBody::_read);
}

bool CappedBody::overCap() const
{
    return _overCap;
}

QByteArray CappedBody::take()
{
    _read();
    return std::exchange(_bytes, {});
}

void CappedBody::_checkAnnounced()
{
    if (_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > _cap)
        _abort();
}

void CappedBody::_read()
{
    if (_overCap || !_reply)
        return;
    _bytes += _reply->read(_cap + 1 - _bytes.size());
    if (_bytes.size() > _cap)
        _abort();
}

void CappedBody::_abort()
{
    _overCap = true;
    _bytes = {};
    // Last: the reply's end may resume the coroutine that owns this object.
    _reply->abort();
}
