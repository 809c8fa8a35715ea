#pragma once

#include "state/session.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The one application-wide object QML sees. Views bind to its session's properties; state
// objects get the session handed in as a property (`session: SessionScope.session`).
class SessionScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Session *session READ session CONSTANT)

public:
    explicit SessionScope(Session *session, QObject *parent = nullptr);

    Session *session() const;

    // Makes scope the instance that the next QML engine receives; its creator keeps ownership.
    static void provide(SessionScope *scope);
    static SessionScope *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

private:
    QPointer<Session> m_session;
    static inline QPointer<SessionScope> s_provided;
};
