#pragma once

#include "screens/open_page.h"
#include "screens/screen_route.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class ScreenState;
class SessionScope;

// Requests to the page stack above the root switch. State objects make them through their
// screens' openers (`openQuiz` in quiz/quiz_opener.h, ...), which make the screen's state
// object and open its page with it here; the QML page stack (PageStack.qml) carries them out and
// reports each page it opened, so that an opener can wait until its page is closed. It knows no
// screen: which page a screen has, the table of routes says (screen_route.h).
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's one navigator comes with SessionScope.")

public:
    // The scope handed to every state object it opens.
    explicit Navigator(SessionScope *scope);
    ~Navigator() override;

    enum class Placement { OnTop, InPlace };

    // Opens `screen`'s page with `state` as its state object, on top of the current page or in
    // its place. The navigator keeps the state until the page has left the stack; the task ends
    // then (at once if the page never came).
    QCoro::Task<> open(Screen screen, ScreenState *state, Placement placement = Placement::OnTop);

    // Pops the top page; a page that closes itself calls this.
    Q_INVOKABLE void pop();
    // Back to the root switch, closing every page above it.
    Q_INVOKABLE void popToFirst();

    // Opens `page` with `properties` as its initial values, on top of the current page or in
    // its place. The task ends when that page has left the stack (at once if it never came).
    QCoro::Task<> push(QUrl page, QVariantMap properties);
    QCoro::Task<> replace(QUrl page, QVariantMap properties);

    // Called by the page stack with the page it made for `request` (null when it made none).
    Q_INVOKABLE void pageOpened(int request, QObject *page);

Q_SIGNALS:
    void pushRequested(const QUrl &page, const QVariantMap &properties, int request);
    void replaceRequested(const QUrl &page, const QVariantMap &properties, int request);
    void popRequested();
    void popToFirstRequested();

private:
    QCoro::Task<> _untilClosed(int request);

    SessionScope *_scope;
    int _lastRequest = 0;
    // Handed from pageOpened to the wait that the same request starts right after.
    QHash<int, QPointer<OpenPage>> _openedPages;
};
