#pragma once

#include "screens/key_hint.h"
#include "screens/navigator.h"
#include "screens/order_page.h"
#include "screens/snackbar.h"
#include "state/session.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Deck;
class DeckHarvest;
class DeckQuestions;
class OpenTests;
class QJSEngine;
class QQmlEngine;

// The one application-wide object QML sees: the session, and the navigator, snack bar, shop
// page opener, kept open test and study deck that every screen shares. Views bind to the session's
// properties; state objects are handed the scope itself (`scope: SessionScope`).
class SessionScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Session *session READ session CONSTANT)
    Q_PROPERTY(Navigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(Snackbar *snackbar READ snackbar CONSTANT)
    Q_PROPERTY(OrderPage *orderPage READ orderPage CONSTANT)

public:
    explicit SessionScope(Session *session, QObject *parent = nullptr);
    ~SessionScope() override;

    Session *session() const;
    Navigator *navigator();
    Snackbar *snackbar();
    OrderPage *orderPage();
    // Where the open test is kept as it is taken; none when nothing can be kept. That a test
    // taken cannot be kept, the snack bar says once.
    OpenTests *openTests() const;
    void setOpenTests(OpenTests *openTests);
    // The signed-in student's study deck and what fills it; none when the program keeps none.
    Deck *deck() const;
    DeckHarvest *deckHarvest() const;
    void setDeck(Deck *deck, DeckHarvest *harvest);
    // The questions of the deck's rounds, fetched once while the student is signed in.
    DeckQuestions *deckQuestions() const;
    // Whether the quiz still tells its keys.
    KeyHint *keyHint() const;

    // Makes scope the instance that the next QML engine receives; its creator keeps ownership.
    static void provide(SessionScope *scope);
    static SessionScope *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

private:
    QPointer<Session> _session;
    Navigator _navigator { this };
    Snackbar _snackbar;
    OrderPage _orderPage { &_snackbar };
    std::unique_ptr<KeyHint> _keyHint = std::make_unique<KeyHint>();
    QPointer<OpenTests> _openTests;
    QPointer<Deck> _deck;
    QPointer<DeckHarvest> _deckHarvest;
    std::unique_ptr<DeckQuestions> _deckQuestions;
    static inline QPointer<SessionScope> _provided;
};
