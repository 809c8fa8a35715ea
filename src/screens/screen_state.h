#pragma once

#include "async/run_operation.h"
#include "screens/session_scope.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Navigator;
class OpenTests;
class Session;

// Base of the screens' state objects. Each is handed the application's SessionScope by its
// view (`scope: SessionScope`) and reaches the session, the navigator and the snack bar
// through it, never through a global. Made by QML, it attaches to the session once all its
// properties are set, whatever their order; made in C++, when the scope is handed in.
class ScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(SessionScope *scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
    using QObject::QObject;

    SessionScope *scope() const;
    void setScope(SessionScope *scope);

    // None until a scope is handed in.
    Session *session() const;
    Navigator *navigator() const;
    // Shows text in the application's snack bar.
    void showMessage(const QString &text) const;
    // Where the signed-in student's open test is kept, and under which owner: their account
    // on this program's site. None (null, "") in the demo, which keeps nothing, when signed
    // out, or when nothing can be kept.
    OpenTests *openTests() const;
    QString openTestOwner() const;

    // The back button of a page that lets the student go without asking: closes the page on
    // top. A page that may ask first has a way of its own (the quiz's confirmQuit).
    Q_INVOKABLE void back();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void scopeChanged();

protected:
    // Runs once the scope with its session is there (see above): the place to follow the
    // session's change signals that the state depends on, and to start a first load.
    virtual void attach(Session &session);

private:
    QPointer<SessionScope> _scope;
    bool _beingMade = false;
};

// Whose open test the session's student would keep: their account on this program's site; ""
// in the demo or when signed out.
QString openTestOwnerOf(const Session &session);
