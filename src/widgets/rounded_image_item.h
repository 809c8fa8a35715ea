#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

// An image from the network or the resources, decoded at `sourceSize.width` device pixels (never
// more than its own width), scaled to cover the item and painted with rounded corners.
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

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QSize sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSize &size);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    Status status() const { return m_status; }

    void paint(QPainter *painter) override;

    // Reads `bytes` as an image no wider than `width` pixels; null when they are no image.
    static QImage decode(const QByteArray &bytes, int width);

Q_SIGNALS:
    void sourceChanged();
    void sourceSizeChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void reload();
    QCoro::Task<> load(QUrl source, int width, quint64 generation);
    QCoro::Task<QByteArray> fetch(QUrl source);
    void show(const QImage &image, Status status);

    QUrl m_source;
    QSize m_sourceSize;
    qreal m_radius = 0;
    Status m_status = Null;
    QImage m_image;
    // Tells a finished load whether it is still the one asked for.
    quint64 m_generation = 0;
};
