/*
 * Loads an image for a QML item and paints it cropped to a rounded box. A change of source or size
 * leads to _reload(), which clears the item, shows a cached image or starts _load(); each outcome
 * goes through _show(), which keeps image, implicit size and status in step. The decoded images
 * are shared by all items, and a generation number voids loads that a later request has overtaken.
 */
#include "widgets/rounded_image_item.h"

#include "async/detach.h"
#include "widgets/image_loader.h"

#include <QCache>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>

namespace {

// Screens are rebuilt on every change of the session; their images should not be fetched again.
QCache<QString, QImage> &decodedImages()
{
    // An image of 400 by 300 pixels at 4 bytes each costs 468, so about 17 of them fit.
    static QCache<QString, QImage> cache(8 * 1024); // KiB
    return cache;
}

QString cacheKey(const QUrl &source, int width)
{
    return source.toString() + QLatin1Char('@') + QString::number(width);
}

} // namespace

RoundedImageItem::RoundedImageItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedImageItem::setSource(const QUrl &source)
{
    if (source == _source)
        return;
    _source = source;
    Q_EMIT sourceChanged();
    _reload();
}

void RoundedImageItem::setSourceSize(const QSize &size)
{
    if (size == _sourceSize)
        return;
    _sourceSize = size;
    Q_EMIT sourceSizeChanged();
    _reload();
}

void RoundedImageItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, _radius))
        return;
    _radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundedImageItem::componentComplete()
{
    // The base call comes first: until it has run, isComponentComplete() is false and _reload()
    // would return at once.
    QQuickPaintedItem::componentComplete();
    _reload();
}

void RoundedImageItem::_reload()
{
    if (!isComponentComplete())
        return;
    // Counted up before the early returns, so that clearing the source also voids a load still
    // under way.
    const quint64 generation = ++_generation;
    const int width = _sourceSize.width();
    if (_source.isEmpty() || width <= 0) {
        _show({}, Null);
        return;
    }
    if (const QImage *cached = decodedImages().object(cacheKey(_source, width))) {
        _show(*cached, Ready);
        return;
    }
    _show({}, Loading);
    detach(_load(_source, width, generation));
}

QCoro::Task<> RoundedImageItem::_load(QUrl source, int width, quint64 generation)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        _show({}, Error);
        co_return;
    }
    QPointer<RoundedImageItem> self(this);
    // An item that left the view, or asks for another image, before its turn is passed over.
    std::function<bool()> wanted
        = [self, generation] { return self && generation == self->_generation; };
    const QImage image = co_await ImageLoader::of(engine)->load(source, width, std::move(wanted));
    // The item may be gone after the wait, so `self` is tested before any member is read. Coming
    // before the null check, this also keeps a dropped load from showing as an error.
    if (!self || generation != _generation)
        co_return;
    if (image.isNull()) {
        _show({}, Error);
        co_return;
    }
    // The cache deletes at once an image that costs more than its whole limit, so the local copy
    // is the one shown.
    decodedImages().insert(
        cacheKey(source, width), new QImage(image), int(image.sizeInBytes() / 1024));
    _show(image, Ready);
}

void RoundedImageItem::_show(const QImage &image, Status status)
{
    _image = image;
    setImplicitSize(image.width(), image.height());
    if (status != _status) {
        _status = status;
        Q_EMIT statusChanged();
    }
    update();
}

void RoundedImageItem::paint(QPainter *painter)
{
    if (_image.isNull())
        return;
    const QRectF box = boundingRect();
    // Covers the box, cropping what does not fit, centred.
    const qreal scale = std::max(box.width() / _image.width(), box.height() / _image.height());
    QTransform placement;
    // A 400 by 400 image in a 200 by 100 box gets scale 0.5 and a vertical offset of -50.
    // Translating first keeps that offset in item units, unscaled.
    placement.translate(
        (box.width() - _image.width() * scale) / 2, (box.height() - _image.height() * scale) / 2);
    placement.scale(scale, scale);
    QBrush brush(_image);
    brush.setTransform(placement);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(box, _radius, _radius);
}
