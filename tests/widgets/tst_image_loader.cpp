// The ImageLoader against a scripted local server: which addresses it fetches, the body cap,
// the time limit, the queue, and the decode at the shown size on Qt's thread pool.
#include "support/scripted_server.h"
#include "widgets/image_address.h"
#include "widgets/image_loader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The image as the bytes of a PNG file; QBuffer writes straight into `bytes`.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Noise, so that it does not compress below its size.
QByteArray noisePng(int side)
{
    // The pixels follow from x and y alone, with no random source, so the body is the same in
    // every run.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    return png(image);
}

// A one-colour image of `width` × `height` pixels, small on the wire however large it is; grey,
// so that it decodes at a byte a pixel.
QByteArray plainPng(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(200);
    return png(image);
}

// A plain PNG reply; the tests change its fields for a fault, a hold or a raw body before handing
// it to the server.
ScriptedResponse image(const QByteArray &bytes)
{
    ScriptedResponse response;
    response.headers = { { "Content-Type", "image/png" } };
    response.body = bytes;
    return response;
}

// For loads that stay wanted from the asking to the end.
std::function<bool()> always()
{
    return [] { return true; };
}

} // namespace

class TestImageLoader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> _server;
    std::unique_ptr<QNetworkAccessManager> _network;
    std::unique_ptr<ImageLoader> _loader;

    QUrl _at(const char *path) const { return QUrl(_server->origin() + QLatin1String(path)); }

    // Runs the event loop until the load has ended, so it suits tests with one load at a time. A
    // refused or failed load shows as a null image.
    QImage _load(const QUrl &source, int width)
    {
        return QCoro::waitFor(_loader->load(source, width, always()));
    }

private Q_SLOTS:
    // Each test gets a server and a loader of its own, so requests, caps and time limits do not
    // carry over. The service origin is the server's own local http address, which is what lets
    // its http pictures through.
    void init()
    {
        _server = std::make_unique<ScriptedServer>();
        _network = std::make_unique<QNetworkAccessManager>();
        _loader = std::make_unique<ImageLoader>(_network.get(), nullptr);
        _loader->setServiceOrigin(QUrl(_server->origin()));
    }

    void cleanup()
    {
        // In the reverse of their making: the loader holds a plain pointer to the network manager,
        // so it goes first.
        _loader.reset();
        _network.reset();
        _server.reset();
    }

    // In these rows https passes under either origin, while http passes only when the address and
    // the origin are both loopback. Other schemes, and an address without a host, are refused.
    void acceptsOnlyWebAddressesFitForTheOrigin_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("accepted");
        const QString secure = QStringLiteral("https://oefenen.example");
        const QString local = QStringLiteral("http://127.0.0.1:8787");
        QTest::newRow("https, secure origin") << "https://cdn.example/a.png" << secure << true;
        QTest::newRow("https, local origin") << "https://cdn.example/a.png" << local << true;
        QTest::newRow("http, secure origin") << "http://cdn.example/a.png" << secure << false;
        QTest::newRow("loopback http, secure origin")
            << "http://127.0.0.1:8787/images/a.png" << secure << false;
        QTest::newRow("http elsewhere, local origin")
            << "http://cdn.example/a.png" << local << false;
        QTest::newRow("loopback http, local origin")
            << "http://127.0.0.1:8787/images/a.png" << local << true;
        // The host and port differ from the origin's, so being loopback is what counts, not being
        // the same server.
        QTest::newRow("ipv6 loopback http, local origin")
            << "http://[::1]:9/a.png" << local << true;
        // QUrl turns the scheme into lower case as it parses.
        QTest::newRow("upper-case scheme") << "HTTPS://cdn.example/a.png" << secure << true;
        QTest::newRow("file") << "file:///etc/passwd" << local << false;
        QTest::newRow("qrc") << "qrc:/Veltora/assets/brands/brisko_logo.png" << local << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << local << false;
        QTest::newRow("image provider") << "image://anything/a" << local << false;
        QTest::newRow("ftp") << "ftp://cdn.example/a.png" << secure << false;
        QTest::newRow("no host") << "https:///a.png" << secure << false;
    }

    void acceptsOnlyWebAddressesFitForTheOrigin()
    {
        QFETCH(QString, address);
        QFETCH(QString, origin);
        QFETCH(bool, accepted);
        QCOMPARE(isAcceptedImageAddress(QUrl(address), QUrl(origin)), accepted);
    }

    // A refused address is never asked for.
    void refusedAddressIsNotFetched()
    {
        // With a secure origin the server's own http address is no longer accepted. The picture is
        // still on offer there, so the null image comes from the refusal and not from a missing
        // reply, and the empty request list confirms it.
        _loader->setServiceOrigin(QUrl(QStringLiteral("https://oefenen.example")));
        _server->on(QStringLiteral("/a.png"), image(plainPng(8, 8)));
        QVERIFY(_load(_at("/a.png"), 8).isNull());
        QVERIFY(_server->requests().isEmpty());
    }

    void capsTheBody_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("overCap");
        QTest::newRow("under the cap") << false << false;
        QTest::newRow("announced over the cap") << false << true;
        QTest::newRow("chunked over the cap") << true << true;
    }

    void capsTheBody()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, overCap);
        const QByteArray body = noisePng(64);
        // The edge on both sides: a cap equal to the body's size lets it through, and one byte
        // less refuses it.
        _loader->setByteCap(overCap ? body.size() - 1 : body.size());
        ScriptedResponse response = image(body);
        // Chunked transfer announces no total length, so the cap can only be noticed while the
        // body arrives. The reply is written out by hand: the chunk's size in hexadecimal, the
        // body, then the chunk of size 0 that ends it.
        if (chunked)
            response.raw = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                           "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                + QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
        _server->on(QStringLiteral("/a.png"), response);
        QCOMPARE(_load(_at("/a.png"), 64).isNull(), overCap);
    }

    // A body that comes a byte at a time ends at the time limit, not at its own end.
    void slowBodyEndsAtTheTimeLimit()
    {
        // Short, to keep the test quick; a null image is expected rather than the part that came
        // in time.
        _loader->setTimeLimit(300ms);
        ScriptedResponse response = image(plainPng(8, 8));
        response.fault = ScriptedResponse::Fault::Trickle;
        _server->on(QStringLiteral("/a.png"), response);
        QVERIFY(_load(_at("/a.png"), 8).isNull());
    }

    // Never more fetches at once than the limit, in the order asked; a load no longer wanted at
    // its turn is never fetched.
    void queuesFetchesBeyondTheLimit()
    {
        constexpr int count = 10;
        ScriptedResponse held = image(plainPng(8, 8));
        // Held replies stay open until `releaseHeld()`, so the fetches pile up against the limit
        // where they can be counted.
        held.held = true;
        QList<bool> wanted(count, true);
        // Load 6 is given up before any load starts. It still has to finish, since `done` must
        // reach 10, but only 9 addresses may be asked for.
        wanted[6] = false;
        int done = 0;
        std::vector<QCoro::Task<QImage>> loads;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/%1.png").arg(i);
            _server->on(path, held);
            // A QCoro task starts running as soon as it is made, so the loads are queued in the
            // order of i. The pointers are passed as parameters because a coroutine keeps its
            // parameters, whereas captures would die with this temporary lambda. `wanted` is not
            // resized afterwards, so the pointers into it stay valid.
            loads.push_back([](ImageLoader *loader, QUrl source, bool *wanted,
                                int *done) -> QCoro::Task<QImage> {
                QImage image = co_await loader->load(source, 8, [wanted] { return *wanted; });
                ++*done;
                co_return image;
            }(_loader.get(), QUrl(_server->origin() + path), &wanted[i], &done));
        }
        QList<QByteArray> asked;
        int widest = 0;
        while (done < count) {
            QTRY_VERIFY(_server->requests().size() > asked.size() || done == count);
            // Leaves time for a fetch beyond the limit to show itself before the count is taken.
            QTest::qWait(100);
            // `asked` holds the requests of earlier rounds, whose replies have been released, so
            // the difference is the number asked for since the last release.
            const qsizetype open = _server->requests().size() - asked.size();
            widest = std::max(widest, int(open));
            QVERIFY2(open <= ImageLoader::concurrentLoads, "more fetches at once than the limit");
            for (qsizetype i = asked.size(); i < _server->requests().size(); ++i)
                asked.append(_server->requests()[i].target);
            // Taken before the release, so the wait below sees at least one load end in each round
            // and the loop moves on.
            const int before = done;
            _server->releaseHeld();
            QTRY_VERIFY(done > before);
        }
        // The limit must be reached as well as kept; a loader that fetched one at a time would
        // pass the check in the loop.
        QCOMPARE(widest, ImageLoader::concurrentLoads);
        // The order of the addresses shows the queue is first in, first out, with /6.png left out.
        QCOMPARE(asked,
            QList<QByteArray>({ "/0.png", "/1.png", "/2.png", "/3.png", "/4.png", "/5.png",
                "/7.png", "/8.png", "/9.png" }));
    }

    void decodesAtTheShownSize_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("shown");
        // 52 × 1.5 = 78 pixels a side, and 52 × 1 = 52. In the last row 52 × 2 = 104 is more than
        // the picture's 40, which is not scaled up.
        QTest::newRow("5,000 square at 52, ratio 1.5") << 5000 << 1.5 << 78;
        QTest::newRow("5,000 square at 52, ratio 1") << 5000 << 1.0 << 52;
        QTest::newRow("smaller than shown stays as it is") << 40 << 2.0 << 40;
    }

    // At the shown width times the device pixel ratio, and on Qt's thread pool: while every
    // thread of the pool is busy, the load cannot end.
    void decodesAtTheShownSize()
    {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(int, shown);
        _server->on(QStringLiteral("/a.png"), image(plainPng(side, side)));
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore busy;
        // One waiting job for each thread the pool may have, so a decode handed to the pool has to
        // queue behind them.
        for (int i = 0; i < threads; ++i)
            pool->start([&busy] { busy.acquire(); });
        bool finished = false;
        QImage decoded;
        auto load = [](ImageLoader *loader, QUrl source, int width, bool *finished,
                        QImage *decoded) -> QCoro::Task<> {
            *decoded = co_await loader->load(source, width, [] { return true; });
            *finished = true;
        }(_loader.get(), _at("/a.png"), qRound(52 * ratio), &finished, &decoded);
        // The request shows that the load is under way; the pause after it gives the reply time to
        // arrive and a decode outside the pool time to finish.
        QTRY_COMPARE(_server->requests().size(), 1);
        QTest::qWait(300);
        // Noted here but checked only after the release, because a failed check leaves the
        // function, and the pool's jobs would still be waiting on the local `busy`.
        const bool finishedWhileBusy = finished;
        // One permit for each waiting job, which frees the whole pool for the decode.
        busy.release(threads);
        QTRY_VERIFY(finished);
        QVERIFY2(!finishedWhileBusy, "decoded on the UI thread");
        QCOMPARE(decoded.size(), QSize(shown, shown));
    }

    // Refused from its header alone, before any pixel is read.
    void refusesAbsurdDimensions()
    {
        // Decodes directly, without server or queue. A square of 9,000 is refused while one of
        // 5,000 is scaled to 52, so the second line guards against a limit set too low.
        QVERIFY(ImageLoader::decode(plainPng(9000, 9000), 52).isNull());
        QCOMPARE(ImageLoader::decode(plainPng(5000, 5000), 52).size(), QSize(52, 52));
    }
};

// QTEST_MAIN makes the application object and its event loop, which the network replies and the
// waiting macros need.
QTEST_MAIN(TestImageLoader)
#include "tst_image_loader.moc"
