#include "widgets/image_loader.h"

#include "api/capped_body.h"
#include "api/reply_ending.h"
#include "async/off_thread.h"
#include "widgets/image_address.h"

#include <veltora/build_settings.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <algorithm>

// Takes one of the places at once when there is one, or waits in line for it; resumes with
// false when the load is no longer wanted at its turn.
class ImageLoader::TurnAwaiter
{
public:
    TurnAwaiter(ImageLoader *loader, std::function<bool()> wanted)
        : _loader(loader)
    {
        _turn.wanted = std::move(wanted);
    }

    bool await_ready()
    {
        if (_loader->_running >= concurrentLoads || !_loader->_waiting.isEmpty())
            return false;
        ++_loader->_running;
        _turn.granted = true;
        return true;
    }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        _turn.waiting = waiting;
        _loader->_waiting.append(&_turn);
    }

    bool await_resume() const { return _turn.granted; }

private:
    ImageLoader *_loader;
    Turn _turn;
};

// Gives the place back however the fetch ends.
class ImageLoader::TurnHolder
{
public:
    explicit TurnHolder(ImageLoader *loader)
        : _loader(loader)
    {
    }
    ~TurnHolder()
    {
        if (_loader)
            _loader->_release();
    }
    TurnHolder(const TurnHolder &) = delete;
    TurnHolder &operator=(const TurnHolder &) = delete;

private:
    QPointer<ImageLoader> _loader;
};

ImageLoader *ImageLoader::of(QQmlEngine *engine)
{
    if (auto *loader = engine->findChild<ImageLoader *>(QString(), Qt::FindDirectChildrenOnly))
        return loader;
    return new ImageLoader(engine->networkAccessManager(), engine);
}

ImageLoader::ImageLoader(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , _network(network)
    , _serviceOrigin(QString::fromLatin1(veltora::build::serviceOrigin))
{
}

ImageLoader::~ImageLoader()
{
    // Nobody is left to give a place back: the waiting loads end without an image.
    const QList<Turn *> waiting = std::exchange(_waiting, {});
    for (Turn *turn : waiting)
        turn->waiting.resume();
}

QCoro::Task<QImage> ImageLoader::load(QUrl source, int width, std::function<bool()> wanted)
{
    if (!source.isLocalFile() && source.scheme() != u"qrc") {
        QImage image = co_await fetch(std::move(source), width, std::move(wanted));
        co_return image;
    }
    const QByteArray bytes = co_await _read(source);
    QImage image = co_await _decode(bytes, width);
    co_return image;
}

QCoro::Task<QImage> ImageLoader::fetch(QUrl source, int width, std::function<bool()> wanted)
{
    if (!isAcceptedImageAddress(source, _serviceOrigin))
        co_return QImage();
    if (!co_await TurnAwaiter(this, std::move(wanted)))
        co_return QImage();
    const TurnHolder turn(this);
    const QByteArray bytes = co_await _fetch(source);
    QImage image = co_await _decode(bytes, width);
    co_return image;
}

QCoro::Task<QImage> ImageLoader::_decode(QByteArray bytes, int width)
{
    if (bytes.isEmpty())
        co_return QImage();
    // Named, and a std::function: GCC 12 frees a temporary awaiter of `co_return co_await`
    // while the worker still writes into it.
    auto decoding
        = offThread(std::function<QImage()>([bytes, width] { return decode(bytes, width); }));
    QImage image = co_await decoding;
    co_return image;
}

QCoro::Task<QByteArray> ImageLoader::_read(QUrl source)
{
    const QString path
        = source.isLocalFile() ? source.toLocalFile() : QLatin1Char(':') + source.path();
    auto reading = offThread(std::function<QByteArray()>([path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.size() <= defaultByteCap ? file.readAll()
                                                                               : QByteArray();
    }));
    QByteArray bytes = co_await reading;
    co_return bytes;
}

QCoro::Task<QByteArray> ImageLoader::_fetch(QUrl source)
{
    QNetworkRequest request(source);
    // Every hop of a redirect must be an address the first one could have been.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *const fetch = _network->get(request);
    // Not the reply itself: one destroyed with the engine before it finished would hold this
    // load, and every coroutine above it, for good.
    ReplyEnding ending(fetch);
    const QUrl origin = _serviceOrigin;
    connect(fetch, &QNetworkReply::redirected, fetch, [fetch, origin](const QUrl &target) {
        if (isAcceptedImageAddress(target, origin))
            Q_EMIT fetch->redirectAllowed();
        else
            fetch->abort();
    });
    CappedBody body(fetch, _byteCap);
    // A whole time for the load: a body that comes a byte at a time ends too.
    QTimer::singleShot(_timeLimit, fetch, [fetch] { fetch->abort(); });
    if (!fetch->isFinished())
        co_await qCoro(&ending, &ReplyEnding::ended);
    if (!ending.reply())
        co_return QByteArray();
    if (fetch->error() != QNetworkReply::NoError || body.overCap())
        co_return QByteArray();
    co_return body.take();
}

void ImageLoader::_release()
{
    --_running;
    while (!_waiting.isEmpty() && _running < concurrentLoads) {
        Turn *next = _waiting.takeFirst();
        next->granted = next->wanted();
        if (next->granted)
            ++_running;
        next->waiting.resume();
    }
}

QImage ImageLoader::decode(const QByteArray &bytes, int width)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maximumPixels)
        return {};
    if (size.width() > width)
        reader.setScaledSize(
            QSize(width, std::max(1, qRound(qreal(size.height()) * width / size.width()))));
    return reader.read();
}
