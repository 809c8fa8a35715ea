#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>

class ImageLoader;
class QQmlEngine;

// Qt's own Image items load the service's images through the engine's ImageLoader, with its
// address rules, caps, time limit and queue: their source is `image://service/<address>` (see
// sourceFor), decoded at the requested width.
class ServiceImageProvider : public QQuickAsyncImageProvider
{
public:
    // Adds the provider to `engine` unless it has it; the engine owns it.
    static void installOn(QQmlEngine *engine);
    // The Image source for an address the service gave; empty for an empty address.
    static QUrl sourceFor(const QString &address);

    explicit ServiceImageProvider(ImageLoader *loader);

    // Called on Qt's image reader thread.
    QQuickImageResponse *requestImageResponse(
        const QString &id, const QSize &requestedSize) override;

private:
    QPointer<ImageLoader> _loader;
};
