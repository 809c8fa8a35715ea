// Run under the software renderer, which machines without a working GPU driver use: what a
// control shows while pointed at, focused or with its menu open stands over the control, and
// nothing of it at the window's top-left corner.
#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// In pixels of the grabbed image, since QImage::copy ignores the device pixel ratio: at a ratio of
// 2 it covers 240 by 50 of the window's own units.
const QRect corner(0, 0, 480, 100);

QImage cornerOf(QQuickWindow *window)
{
    // Long enough for a hover's or a menu's transition to end.
    QTest::qWait(400);
    return window->grabWindow().copy(corner);
}

// Aims at the item's middle, mapped from its own coordinates to the scene's, which mouseMove takes
// as window positions: an item of 200 by 40 is met at its (100, 20).
void pointAt(QQuickWindow *window, QQuickItem *item)
{
    QTest::mouseMove(
        window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

class SoftwareLooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loginControls_data();
    void loginControls();
    void scoresRowAndItsMenu();

private:
    // Declared before the app, so that it is also destroyed after it: the app is built on this
    // service's origin.
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _app;
    QQuickWindow *window() const { return _app->window(); }
};

void SoftwareLooksTest::initTestCase()
{
    // The variable has to be set by whoever starts the test; a mismatch fails here and no test
    // function runs.
    QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    registerFonts();
    // The style has to be chosen before any QML with controls is loaded, which init() does for
    // each test.
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void SoftwareLooksTest::init()
{
    _service = std::make_unique<ServiceProcess>();
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(_app->start());
    window()->resize(1280, 900);
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(awaitPage(window(), QStringLiteral("loginScreen")));
    // Parks the pointer just inside the bottom-right of the 1280 by 900 window, so that no hover
    // gets into the first image.
    QTest::mouseMove(window(), QPoint(1270, 890));
}

void SoftwareLooksTest::cleanup()
{
    _app.reset();
    _service.reset();
}

void SoftwareLooksTest::loginControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("demo button, pointed at") << QStringLiteral("demoButton") << false;
    QTest::newRow("password toggle, pointed at") << QStringLiteral("passwordToggle") << false;
    QTest::newRow("password toggle, focused") << QStringLiteral("passwordToggle") << true;
}

// Focus is given with the Tab reason, because controls show their keyboard focus only for such
// reasons.
void SoftwareLooksTest::loginControls()
{
    QFETCH(QString, control);
    QFETCH(bool, byKeyboard);
    QQuickItem *item = awaitShown(window(), control);
    QVERIFY(item);
    const QImage before = cornerOf(window());
    if (byKeyboard)
        item->forceActiveFocus(Qt::TabFocusReason);
    else
        pointAt(window(), item);
    // The images must match pixel for pixel, so a control tested here has to lie clear of the
    // corner itself.
    QCOMPARE(cornerOf(window()), before);
}

void SoftwareLooksTest::scoresRowAndItsMenu()
{
    QVERIFY(signInThroughForm(window()));
    QVERIFY(openScoresTab(window()));
    QTest::mouseMove(window(), QPoint(1270, 890));
    // Taken once the scores show, and compared twice: with the row pointed at, then with its menu
    // open.
    const QImage before = cornerOf(window());
    QQuickItem *row = awaitShown(window(), QStringLiteral("resultRow"));
    pointAt(window(), row);
    QCOMPARE(cornerOf(window()), before);
    QVERIFY(click(named(window(), QStringLiteral("menuButton"))));
    QVERIFY(awaitShown(window(), QStringLiteral("deleteItem")));
    QCOMPARE(cornerOf(window()), before);
}

QTEST_MAIN(SoftwareLooksTest)
#include "tst_software_looks.moc"
