/*
 * Puts the session into the shared scope, loads the main window from the resources and keeps hold
 * of its page stack for popToFirstPage.
 */
#include "screens/veltora_app.h"

#include <QQuickWindow>

VeltoraApp::VeltoraApp(Session *session, QObject *parent)
    : QObject(parent)
    , m_scope(session)
{
    // Done before load, so the scope is in place when the first QML objects are created.
    SessionScope::provide(&m_scope);
}

bool VeltoraApp::load(const QVariantMap &windowProperties)
{
    m_engine.setInitialProperties(windowProperties);
    // The module's qmldir lies under the resource root, where `import Veltora` is to find it.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.load(QUrl(QStringLiteral("qrc:/Veltora/Main.qml")));
    QQuickWindow *shown = window();
    // Found by objectName; without a match the pointer stays null and popToFirstPage does nothing.
    if (shown)
        m_pageStack = shown->findChild<QObject *>(QStringLiteral("pageStack"));
    return shown != nullptr;
}

QQuickWindow *VeltoraApp::window() const
{
    const QList<QObject *> roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

void VeltoraApp::popToFirstPage()
{
    if (m_pageStack)
        QMetaObject::invokeMethod(m_pageStack, "popToFirst");
}
