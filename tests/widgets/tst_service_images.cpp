// Qt's own Image items showing service images (CardImage) through the engine's ImageLoader,
// against a scripted local server: the loader's address rule, body cap, time limit and queue
// hold for them, and an item that goes while its image is on the way takes nothing with it.
#include "support/scripted_server.h"
#include "widgets/image_loader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <vector>

// Links the statically built QML module into this program, so that "import Veltora" in init() can
// find its types.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

using namespace std::chrono_literals;

namespace {

// The numbers of Image.Ready and Image.Error in QML. The status is read through the property
// system as an int, which avoids Qt Quick's private headers.
constexpr int imageReady = 1;
constexpr int imageError = 3;

// Encodes a one-colour image in memory. One colour compresses well, so even the larger pictures
// used here stay under the byte cap set in init().
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ScriptedResponse image(const QByteArray &bytes)
{
    ScriptedResponse response;
    response.headers = { { "Content-Type", "image/png" } };
    response.body = bytes;
    return response;
}

} // namespace

class TestServiceImages : public QObject
{
    Q_OBJECT

private:
    // The three depend on each other from top to bottom: items come from the component, which
    // needs the engine, whose loads go to the server. cleanup() therefore takes them down from the
    // bottom up.
    std::unique_ptr<ScriptedServer> _server;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQmlComponent> _cardImage;

    QString _at(const QString &path) const { return _server->origin() + path; }

    // Creates a CardImage with its address set from the start, in no window. The caller owns the
    // item, and destroying the pointer is how a test makes an item go. Returns null, after a
    // warning with the component's errors, if creation fails.
    std::unique_ptr<QQuickItem> _show(const QString &address)
    {
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(
            _cardImage->createWithInitialProperties({ { QStringLiteral("address"), address } })));
        if (!item)
            qWarning() << _cardImage->errors();
        return item;
    }

private Q_SLOTS:
    // Runs before every test and every data row, so request counts start from zero and no queue is
    // carried over.
    void init()
    {
        _server = std::make_unique<ScriptedServer>();
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath(QStringLiteral("qrc:/"));
        // The loader is reached through the engine. Its limits are set before any item exists, so
        // they hold from the first load. Half a second is well within the five seconds that
        // QTRY_COMPARE waits by default.
        ImageLoader *loader = ImageLoader::of(_engine.get());
        loader->setByteCap(64 * 1024);
        loader->setTimeLimit(500ms);
        _cardImage = std::make_unique<QQmlComponent>(_engine.get());
        _cardImage->setData("import Veltora\nCardImage {}", QUrl());
        QVERIFY2(_cardImage->isReady(), qPrintable(_cardImage->errorString()));
    }

    void cleanup()
    {
        _cardImage.reset();
        _engine.reset();
        _server.reset();
    }

    // Addresses starting with a slash get the server's origin put in front; the others are used as
    // they stand. The last column says whether a request may reach the server at all: the three
    // other schemes must fail without one.
    void showsOnlyWhatTheLoaderAccepts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("asked");
        QTest::newRow("a good image") << "/good.png" << imageReady << true;
        QTest::newRow("over the cap") << "/large.png" << imageError << true;
        QTest::newRow("slower than the time limit") << "/slow.png" << imageError << true;
        QTest::newRow("no image") << "/text.png" << imageError << true;
        QTest::newRow("not found") << "/missing.png" << imageError << true;
        QTest::newRow("another scheme") << "ftp://127.0.0.1/good.png" << imageError << false;
        QTest::newRow("a local file") << "file:///etc/hostname" << imageError << false;
        QTest::newRow("a resource") << "qrc:/qt-project.org/qmldir" << imageError << false;
    }

    // What fails shows the fallback: no image, and no room taken.
    void showsOnlyWhatTheLoaderAccepts()
    {
        QFETCH(QString, address);
        QFETCH(int, status);
        QFETCH(bool, asked);
        _server->on(QStringLiteral("/good.png"), image(png(300, 200)));
        ScriptedResponse large = image(png(300, 200));
        // The cap is 64 * 1024 bytes, so adding that many zeros to a whole PNG passes it by the
        // size of the PNG itself. The picture at the front is still valid, which leaves the size
        // as the reason to refuse it.
        large.body += QByteArray(64 * 1024, '\0');
        _server->on(QStringLiteral("/large.png"), large);
        ScriptedResponse slow = image(png(300, 200));
        slow.fault = ScriptedResponse::Fault::Trickle;
        _server->on(QStringLiteral("/slow.png"), slow);
        // The header says image/png but the body is no picture, so this fails at decoding.
        // /missing.png gets no response set up at all.
        _server->on(QStringLiteral("/text.png"), image("no image at all"));
        const auto item = _show(address.startsWith(u'/') ? _at(address) : address);
        QVERIFY(item);
        QTRY_COMPARE(item->property("status").toInt(), status);
        QCOMPARE(item->isVisible(), status == imageReady);
        QCOMPARE(item->implicitWidth() > 0, status == imageReady);
        // Looked at after the status has settled; earlier, an empty list could just mean that the
        // request was still to come.
        QCOMPARE(!_server->requests().isEmpty(), asked);
    }

    // Decoded at the width the Image asks for, not at the width the service sent.
    void decodesAtTheRequestedWidth()
    {
        _server->on(QStringLiteral("/wide.png"), image(png(2400, 600)));
        const auto item = _show(_at(QStringLiteral("/wide.png")));
        QTRY_COMPARE(item->property("status").toInt(), imageReady);
        // Half of 2400, and the height follows in proportion: 600 / 2 = 300.
        QCOMPARE(item->implicitWidth(), 1200);
        QCOMPARE(item->implicitHeight(), 300);
    }

    // Twenty at once are fetched a few at a time, and every one comes.
    void manyAtOnceKeepToTheQueue()
    {
        constexpr int count = 20;
        ScriptedResponse held = image(png(40, 40));
        // A held response is not sent until releaseHeld(), so requests pile up at the server and
        // can be counted.
        held.held = true;
        std::vector<std::unique_ptr<QQuickItem>> items;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/%1.png").arg(i);
            _server->on(path, held);
            items.push_back(_show(_at(path)));
        }
        qsizetype answered = 0;
        int widest = 0;
        // Each round waits for new requests, counts those still open, and lets them go. Were the
        // limit 4, the server would have seen 4, 8, 12, 16 and then 20 requests, with 4 open each
        // time.
        while (answered < count) {
            QTRY_VERIFY(_server->requests().size() > answered);
            // Gives a fetch beyond the limit time to arrive; without the wait it could be missed.
            QTest::qWait(100);
            const qsizetype open = _server->requests().size() - answered;
            widest = std::max(widest, int(open));
            QVERIFY2(open <= ImageLoader::concurrentLoads, "more fetches at once than the limit");
            // Noted before the release, because the release makes room for new requests, and those
            // must count as open in the next round.
            answered = _server->requests().size();
            _server->releaseHeld();
        }
        // Staying under the limit is not enough: a loader that fetched one at a time would pass
        // the check above but fail here.
        QCOMPARE(widest, ImageLoader::concurrentLoads);
        for (const auto &item : items)
            QTRY_COMPARE(item->property("status").toInt(), imageReady);
    }

    void itemGoneWhileItsImageIsOnTheWay_data()
    {
        // How many held loads stand in front. With none, the item's own fetch starts at once; with
        // as many as the loader runs together, every place is taken and it has to wait.
        QTest::addColumn<int>("before");
        QTest::newRow("while fetched") << 0;
        QTest::newRow("while waiting in line") << ImageLoader::concurrentLoads;
    }

    // Gone while fetched or while waiting for its turn: its image, when it comes, goes nowhere,
    // and the items after it still get theirs.
    void itemGoneWhileItsImageIsOnTheWay()
    {
        QFETCH(int, before);
        ScriptedResponse held = image(png(40, 40));
        held.held = true;
        std::vector<std::unique_ptr<QQuickItem>> ahead;
        for (int i = 0; i < before; ++i) {
            const QString path = QStringLiteral("/ahead%1.png").arg(i);
            _server->on(path, held);
            ahead.push_back(_show(_at(path)));
        }
        // Qt's reader hands the images of one moment over in any order: these go first.
        QTRY_COMPARE(_server->requests().size(), before);
        _server->on(QStringLiteral("/gone.png"), held);
        auto gone = _show(_at(QStringLiteral("/gone.png")));
        // A fetch under way shows up at the server and can be waited for. A load in line sends
        // nothing to wait for, so a fixed time has to do.
        if (before == 0)
            QTRY_COMPARE(_server->requests().size(), 1);
        else
            QTest::qWait(200);
        gone.reset();
        _server->on(QStringLiteral("/after.png"), image(png(40, 40)));
        const auto after = _show(_at(QStringLiteral("/after.png")));
        QStringList fetched;
        // Notes the path of every finished reply, to tell below that the fetch for the vanished
        // item really ended.
        connect(_engine->networkAccessManager(), &QNetworkAccessManager::finished, this,
            [&fetched](QNetworkReply *reply) { fetched.append(reply->url().path()); });
        // Lets the later item get in line before places come free.
        QTest::qWait(100);
        _server->releaseHeld();
        QTRY_COMPARE(after->property("status").toInt(), imageReady);
        // A load still on the network when its engine goes never ends; this one did.
        QTRY_VERIFY(before > 0 || fetched.contains(QStringLiteral("/gone.png")));
        // A fetch already sent is not repeated, and a load that was still waiting is dropped
        // without ever being sent.
        QCOMPARE(_server->requestsTo(QStringLiteral("/gone.png")).size(), before == 0 ? 1 : 0);
        // For held requests that reached the server only after the first release.
        _server->releaseHeld();
        for (const auto &item : ahead)
            QTRY_COMPARE(item->property("status").toInt(), imageReady);
    }
};

QTEST_MAIN(TestServiceImages)
#include "tst_service_images.moc"
