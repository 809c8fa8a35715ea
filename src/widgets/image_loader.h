#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <functional>

class QNetworkAccessManager;
class QQmlEngine;

// Loads images for every image item of one QML engine, one mechanism for all of them: only
// addresses the service may give (isAcceptedImageAddress), at most `concurrentLoads` fetches at
// a time in the order asked, each body held to `byteCap` and each fetch, connection included,
// to `timeLimit`; decoded on Qt's thread pool at the width shown. Local files and resources
// (the program's own images) are read without the queue.
class ImageLoader : public QObject
{
    Q_OBJECT

public:
    // 16 MiB: some 80 times the largest sample image (the hero, 190 KB) and far above any
    // product, subject or question image a page shows at a few hundred pixels.
    static constexpr qint64 defaultByteCap = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds defaultTimeLimit { 8000 };
    static constexpr int concurrentLoads = 4;
    // A header that declares more pixels (a 8,192 square) is refused before anything is
    // decoded; below it, Qt's own allocation limit (128 MiB here) still refuses what would
    // not fit in it at full size.
    static constexpr qint64 maximumPixels = 64 * 1024 * 1024;

    // The engine's loader, made on first use; its fetches go through the engine's network.
    static ImageLoader *of(QQmlEngine *engine);

    ImageLoader(QNetworkAccessManager *network, QObject *parent);
    ~ImageLoader() override;

    void setServiceOrigin(const QUrl &origin) { _serviceOrigin = origin; }
    void setByteCap(qint64 bytes) { _byteCap = bytes; }
    void setTimeLimit(std::chrono::milliseconds limit) { _timeLimit = limit; }

    // The image at `source`, no wider than `width` pixels; null when it is refused, fails or is
    // no image. `wanted` is asked when its turn comes: a load no longer wanted drops out unseen.
    QCoro::Task<QImage> load(QUrl source, int width, std::function<bool()> wanted);
    // The same for an address from the service alone: local files and resources are refused.
    QCoro::Task<QImage> fetch(QUrl source, int width, std::function<bool()> wanted);

    // Reads `bytes` as an image no wider than `width` pixels; null when they are no image or
    // declare more than `maximumPixels`.
    static QImage decode(const QByteArray &bytes, int width);

private:
    struct Turn
    {
        std::function<bool()> wanted;
        std::coroutine_handle<> waiting;
        bool granted = false;
    };
    class TurnAwaiter;
    class TurnHolder;

    QCoro::Task<QByteArray> _read(QUrl source);
    QCoro::Task<QByteArray> _fetch(QUrl source);
    static QCoro::Task<QImage> _decode(QByteArray bytes, int width);
    void _release();

    QNetworkAccessManager *_network;
    QUrl _serviceOrigin;
    qint64 _byteCap = defaultByteCap;
    std::chrono::milliseconds _timeLimit = defaultTimeLimit;
    int _running = 0;
    QList<Turn *> _waiting;
};
