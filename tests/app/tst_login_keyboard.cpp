#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The controls from top to bottom, by the names of their views.
const QStringList readingOrder = {
    QStringLiteral("emailField"),
    QStringLiteral("passwordField"),
    QStringLiteral("passwordToggle"),
    QStringLiteral("signInButton"),
    QStringLiteral("demoButton"),
    QStringLiteral("orderLink"),
};

// The control of the reading order that holds `item`, or what it is otherwise.
QString viewOf(QQuickItem *item)
{
    for (QQuickItem *view = item; view; view = view->parentItem()) {
        if (readingOrder.contains(view->objectName()))
            return view->objectName();
    }
    return QString::fromLatin1(item ? item->metaObject()->className() : "nothing");
}

// The class and the nearest named ancestor, for failure messages.
QString describe(QObject *object)
{
    QObject *owner = object ? object->parent() : nullptr;
    while (owner && owner->objectName().isEmpty())
        owner = owner->parent();
    return QString::fromLatin1(object ? object->metaObject()->className() : "nothing")
        + QStringLiteral(" in ") + (owner ? owner->objectName() : QStringLiteral("?"));
}

QString accessibleName(QObject *object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(text)
                     : QStringLiteral("<not accessible: %1>").arg(describe(object));
}

// What a screen reader lists as a control to operate, with its role.
bool isControl(QAccessible::Role role)
{
    return role == QAccessible::EditableText || role == QAccessible::Button
        || role == QAccessible::CheckBox || role == QAccessible::Link;
}

// Password fields apart: Qt 6.4 keeps their names empty whatever the view says.
void collectUnnamedControls(QAccessibleInterface *node, QStringList &unnamed)
{
    if (!node || node->state().invisible)
        return;
    if (isControl(node->role()) && !node->state().passwordEdit
        && node->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed.append(describe(node->object()));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamedControls(node->child(i), unnamed);
}

} // namespace

// The login screen as a keyboard user and a screen reader meet it, in the real window.
class LoginKeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void emailFieldHasTheFocusOnOpening();
    void everyControlHasAName();
    void tabVisitsTheControlsInReadingOrderEveryRound();

private:
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _veltora;
    QQuickWindow *_window = nullptr;
};

void LoginKeyboardTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>();
}

void LoginKeyboardTest::init()
{
    _veltora = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(_veltora->start());
    _window = _veltora->window();
    _window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(_window));
    QTRY_VERIFY(named(_window, QStringLiteral("loginScreen")));
    // As when a screen reader starts: the test platform has no accessibility bridge of its
    // own to report one. The reader asks its first questions from the next round of events.
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
}

void LoginKeyboardTest::cleanup()
{
    _veltora.reset();
}

void LoginKeyboardTest::emailFieldHasTheFocusOnOpening()
{
    QQuickItem *email = named(_window, QStringLiteral("emailField"));
    QVERIFY(email);
    QTRY_VERIFY(email->hasActiveFocus());
    QCOMPARE(accessibleName(_window->activeFocusItem()), QStringLiteral("E-mailadres"));
}

void LoginKeyboardTest::everyControlHasAName()
{
    QStringList unnamed;
    collectUnnamedControls(QAccessible::queryAccessibleInterface(_window), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

    QQuickItem *password = named(_window, QStringLiteral("passwordField"));
    QVERIFY(QTest::qWaitFor([&] {
        QTest::keyClick(_window, Qt::Key_Tab);
        return password->hasActiveFocus();
    }));
    // Qt 6.4 keeps a password field's name empty; FilledInAccessible answers it, and the
    // description that carried it says it no second time.
    QCOMPARE(accessibleName(_window->activeFocusItem()), QStringLiteral("Wachtwoord"));
    QCOMPARE(accessibleName(_window->activeFocusItem(), QAccessible::Description), QString());
}

void LoginKeyboardTest::tabVisitsTheControlsInReadingOrderEveryRound()
{
    QTRY_VERIFY(named(_window, QStringLiteral("emailField"))->hasActiveFocus());
    QStringList visited { viewOf(_window->activeFocusItem()) };
    for (qsizetype step = 1; step < 2 * readingOrder.size(); ++step) {
        QTest::keyClick(_window, Qt::Key_Tab);
        visited.append(viewOf(_window->activeFocusItem()));
    }
    QCOMPARE(visited, readingOrder + readingOrder);

    QTest::keyClick(_window, Qt::Key_Tab);
    QStringList backwards;
    for (qsizetype step = 0; step < readingOrder.size(); ++step) {
        QTest::keyClick(_window, Qt::Key_Backtab);
        backwards.prepend(viewOf(_window->activeFocusItem()));
    }
    QCOMPARE(backwards, readingOrder);
}

QTEST_MAIN(LoginKeyboardTest)
#include "tst_login_keyboard.moc"
