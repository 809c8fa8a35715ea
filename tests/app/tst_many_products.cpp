// The home screen of a student with a thousand products, each with an image of its own, against
// the real stand-in service: it makes the cards in sight and a little ahead, asks only for their
// images, still reaches the last product, and Tab goes through the cards in their order.
#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

constexpr int productCount = 1000;
// Far fewer than the products: what a tall window shows, and the view's cache beyond it.
constexpr int madeAtMost = 100;

QList<QQuickItem *> cardsUnder(QQuickItem *root)
{
    return madeUnder(root, QStringLiteral("productCard"));
}

// The product row of the card that holds `item`; -1 outside a card.
int productRowOf(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == u"productCard")
            return item->property("modelData").toMap().value(QStringLiteral("index")).toInt();
    }
    return -1;
}

} // namespace

class ManyProductsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void makesOnlyWhatIsInSight();
    void tabGoesThroughTheCardsInOrder();

private:
    QQuickWindow *_window = nullptr;
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _app;
    // The product images asked for (by address) since the window opened.
    QSet<QUrl> _imagesAsked;
    int _imageRequests = 0;
};

void ManyProductsTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void ManyProductsTest::init()
{
    _service = std::make_unique<ServiceProcess>(
        QStringList { QStringLiteral("--product-pool"), QString::number(productCount) });
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(_app->start({ { QStringLiteral("width"), 1280 }, { QStringLiteral("height"), 900 } }));
    _window = _app->window();
    _imagesAsked.clear();
    _imageRequests = 0;
    // Every fetch of the window's images ends in `finished`, aborted ones too.
    connect(qmlEngine(_window)->networkAccessManager(), &QNetworkAccessManager::finished, this,
        [this](QNetworkReply *reply) {
            if (reply->url().query().startsWith(u"copy=")) {
                _imagesAsked.insert(reply->url());
                ++_imageRequests;
            }
        });
    QTRY_VERIFY(named(_window, QStringLiteral("loginScreen")));
    QVERIFY(
        type(named(_window, QStringLiteral("emailField")), QStringLiteral("student@example.com")));
    QVERIFY(type(named(_window, QStringLiteral("passwordField")), QStringLiteral("oefenen")));
    QVERIFY(click(named(_window, QStringLiteral("signInButton"))));
    QTRY_VERIFY(named(_window, QStringLiteral("productCard")));
    // The page has arrived once its greeting has the focus, to be said.
    QTRY_VERIFY(named(_window, QStringLiteral("productsSpoken"))->hasActiveFocus());
}

void ManyProductsTest::cleanup()
{
    _app.reset();
    _service.reset();
}

void ManyProductsTest::makesOnlyWhatIsInSight()
{
    QQuickItem *grid = named(_window, QStringLiteral("productGrid"));
    QVERIFY(grid);
    // Every card made shows its image once it is in; then nothing more is asked for.
    const auto imagesIn = [this] {
        for (QQuickItem *card : cardsUnder(_window->contentItem())) {
            if (madeUnder(card, QStringLiteral("image")).value(0)->property("status").toInt() != 1)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(imagesIn(), 20000);
    const int made = int(cardsUnder(_window->contentItem()).size());
    QVERIFY2(made < madeAtMost, qPrintable(QString::number(made)));
    QTest::qWait(500);
    QCOMPARE(int(cardsUnder(_window->contentItem()).size()), made);
    QVERIFY2(_imageRequests <= made, qPrintable(QString::number(_imageRequests)));
    QCOMPARE(_imagesAsked.size(), _imageRequests);

    // The last product is there all the same, at the end of the list.
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    QTRY_VERIFY(std::ranges::any_of(cardsUnder(_window->contentItem()),
        [](QQuickItem *card) { return productRowOf(card) == productCount - 1; }));
    QVERIFY(int(cardsUnder(_window->contentItem()).size()) < madeAtMost);
}

void ManyProductsTest::tabGoesThroughTheCardsInOrder()
{
    QQuickItem *first = named(_window, QStringLiteral("practiseButton"));
    QVERIFY(first);
    QQuickItem *button = first->childItems().value(0);
    QVERIFY(button && button->activeFocusOnTab());
    button->forceActiveFocus(Qt::TabFocusReason);
    QCOMPARE(productRowOf(_window->activeFocusItem()), 0);
    // Well past the cards in sight at the start, and back.
    const int cards = 24;
    QList<int> forward { 0 };
    while (forward.size() < 3 * cards) {
        QTest::keyClick(_window, Qt::Key_Tab);
        const int row = productRowOf(_window->activeFocusItem());
        QVERIFY2(row >= forward.last() && row <= forward.last() + 1,
            qPrintable(QStringLiteral("%1 after %2").arg(row).arg(forward.last())));
        forward.append(row);
    }
    QVERIFY2(forward.last() >= cards, qPrintable(QString::number(forward.last())));
    for (int step = int(forward.size()) - 2; step >= 0; --step) {
        QTest::keyClick(_window, Qt::Key_Backtab);
        QCOMPARE(productRowOf(_window->activeFocusItem()), forward[step]);
    }
}

QTEST_MAIN(ManyProductsTest)
#include "tst_many_products.moc"
