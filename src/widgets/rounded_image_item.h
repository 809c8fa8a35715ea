#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

// An image from the network or the resources, loaded by the engine's ImageLoader at
// `sourceSize.width` device pixels (never more than its own width), scaled to cover the item and
// painted with rounded corners.
// QPainter draws it, so the corners are round under every scene-graph backend, the software
// renderer included. `status` takes the values of Image.status.
class RoundedImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceSizeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit RoundedImageItem(QQuickItem *parent = nullptr);

    QUrl source() const { return _source; }
    void setSource(const QUrl &source);
    QSize sourceSize() const { return _sourceSize; }
    void setSourceSize(const QSize &size);
    qreal radius() const { return _radius; }
    void setRadius(qreal radius);
    Status status() const { return _status; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void sourceSizeChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void _reload();
    QCoro::Task<> _load(QUrl source, int width, quint64 generation);
    void _show(const QImage &image, Status status);

    QUrl _source;
    QSize _sourceSize;
    qreal _radius = 0;
    Status _status = Null;
    QImage _image;
    // Tells a finished load whether it is still the one asked for.
    quint64 _generation = 0;
};
