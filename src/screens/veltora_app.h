#pragma once

#include "screens/session_scope.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

class QQuickWindow;
class Session;

// The top-level component: places the Session in the SessionScope and loads the application
// window, whose first page is the root switch.
class VeltoraApp : public QObject
{
    Q_OBJECT

public:
    explicit VeltoraApp(Session *session, QObject *parent = nullptr);

    // False when the window could not be created. `windowProperties` are set on the window
    // before it is shown (its remembered size and position).
    bool load(const QVariantMap &windowProperties = {});
    QQuickWindow *window() const;
    // The lost-session callback: back to the root switch, wherever the student was.
    void popToFirstPage();

private:
    SessionScope m_scope;
    QQmlApplicationEngine m_engine;
    // Reaches the page stack from outside any screen; gone with the window.
    QPointer<QObject> m_pageStack;
};
