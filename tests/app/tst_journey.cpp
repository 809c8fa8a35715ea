#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Puts a plain page on the stack, as a screen opened from the home screen would be.
void pushPage(QQuickItem *pageStack)
{
    QQmlComponent component(qmlEngine(pageStack));
    component.setData("import QtQuick; Item {}", QUrl());
    QObject *page = component.create();
    // The stack does not own a page pushed as an object; the stack's own item does, so the page
    // goes with it.
    page->setParent(pageStack);
    QQmlContext context(qmlContext(pageStack));
    context.setContextProperty(QStringLiteral("extraPage"), page);
    QQmlExpression(&context, pageStack, QStringLiteral("push(extraPage)")).evaluate();
}

} // namespace

class JourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signInLookAroundAndSignOut();
};

void JourneyTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void JourneyTest::signInLookAroundAndSignOut()
{
    ServiceProcess service;
    // A token left from an earlier run that the service no longer takes: the splash shows
    // while it is tried.
    auto store = std::make_unique<MemoryCredentialStore>();
    store->setEntry(QStringLiteral("vt_token"), QStringLiteral("verlopen"));
    VeltoraApp veltora(std::move(store), service.origin());
    const Session &session = veltora.session();
    QVERIFY(veltora.start());
    QQuickWindow *window = veltora.window();
    QVERIFY(named(window, QStringLiteral("splash")));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTRY_VERIFY(named(window, QStringLiteral("loginScreen")));
    QVERIFY(!named(window, QStringLiteral("splash")));
    QVERIFY(signInThroughForm(window));
    QCOMPARE(named(window, QStringLiteral("heading"))->property("text").toString(),
        QStringLiteral("Hoi Sanne"));
    QVERIFY(!session.products().isEmpty());
    // The grid makes its cards as it lays out, a frame after the products came.
    QTRY_COMPARE(countNamed(window->contentItem(), QStringLiteral("productCard")),
        session.products().size());
    for (const Product &product : session.products())
        QVERIFY2(showingText(window->contentItem(), product.name), qPrintable(product.name));

    QVERIFY(click(named(window, QStringLiteral("railSignOutButton"))));
    QQuickItem *confirm = nullptr;
    QTRY_VERIFY((confirm = named(window, QStringLiteral("confirmButton"))));
    QCOMPARE(confirm->property("text").toString(), QStringLiteral("Uitloggen"));
    // A page opened from home must not outlive the sign-out.
    QQuickItem *pageStack = named(window, QStringLiteral("pageStack"));
    pushPage(pageStack);
    QTRY_COMPARE(pageStack->property("depth").toInt(), 2);
    QVERIFY(click(confirm));

    QTRY_VERIFY(named(window, QStringLiteral("loginScreen")));
    QVERIFY(!session.signedIn());
    QCOMPARE(pageStack->property("depth").toInt(), 1);
    QCOMPARE(named(window, QStringLiteral("emailField"))->property("text").toString(), QString());
    QVERIFY(named(window, QStringLiteral("demoEntry")));
}

QTEST_MAIN(JourneyTest)
#include "tst_journey.moc"
