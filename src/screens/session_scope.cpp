/*
 * Gathers the objects the screens share and hands itself to QML as a singleton. The navigator,
 * snack bar, order page, key hint and deck questions live and die with the scope; the session,
 * open tests, deck and harvest are only watched through QPointers, which turn null when their
 * object goes. provide has to run before an engine asks for the instance through create.
 */
#include "screens/session_scope.h"

#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_questions.h"
#include "state/open_tests.h"
#include "state/session.h"

#include <QJSEngine>

SessionScope::SessionScope(Session *session, QObject *parent)
    : QObject(parent)
    , _session(session)
{
}

// Defined here because the unique_ptr needs the full DeckQuestions type, which the header only
// declares.
SessionScope::~SessionScope() = default;

Session *SessionScope::session() const
{
    return _session;
}

Navigator *SessionScope::navigator()
{
    return &_navigator;
}

Snackbar *SessionScope::snackbar()
{
    return &_snackbar;
}

OrderPage *SessionScope::orderPage()
{
    return &_orderPage;
}

OpenTests *SessionScope::openTests() const
{
    return _openTests;
}

void SessionScope::setOpenTests(OpenTests *openTests)
{
    // Drops the earlier connection, so setting the same store twice does not show the message
    // twice.
    if (_openTests)
        disconnect(_openTests, &OpenTests::notKeeping, this, nullptr);
    _openTests = openTests;
    if (openTests)
        connect(openTests, &OpenTests::notKeeping, this, [this] {
            _snackbar.show(tr("Je antwoorden worden op deze computer niet bewaard. "
                              "Als het programma stopt, ben je ze kwijt."));
        });
}

Deck *SessionScope::deck() const
{
    return _deck;
}

DeckHarvest *SessionScope::deckHarvest() const
{
    return _deckHarvest;
}

void SessionScope::setDeck(Deck *deck, DeckHarvest *harvest)
{
    _deck = deck;
    _deckHarvest = harvest;
    // A pointer got earlier from deckQuestions() is dead from here on. New questions are made only
    // when there is both a deck and a session, as they are built on the session.
    _deckQuestions.reset();
    if (deck && _session)
        _deckQuestions = std::make_unique<DeckQuestions>(*_session);
}

DeckQuestions *SessionScope::deckQuestions() const
{
    return _deckQuestions.get();
}

void SessionScope::provide(SessionScope *scope)
{
    _provided = scope;
}

SessionScope *SessionScope::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would delete the instance when it goes, though its creator
    // owns it.
    QJSEngine::setObjectOwnership(_provided, QJSEngine::CppOwnership);
    return _provided;
}

KeyHint *SessionScope::keyHint() const
{
    return _keyHint.get();
}
