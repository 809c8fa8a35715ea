/*
 * Prepares the program once in `applicationAvailable()`, with fonts, style, service and QML
 * singletons, and then builds fresh state for each engine in `qmlEngineAvailable()`. The service
 * is shared by all the engines, while session, journal folder, open tests, deck and scope are
 * replaced. The two test singletons also stay, and are pointed at the new objects at the end.
 */
#include "view_setup.h"

#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "state/session.h"
#include "support/service_process.h"
#include "widgets/fonts.h"

#include <QPluginLoader>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

ViewSetup::ViewSetup(
    QStringList serviceArguments, QHash<QString, QString> storedEntries, bool withDeck)
    : _serviceArguments(std::move(serviceArguments))
    , _storedEntries(std::move(storedEntries))
    , _withDeck(withDeck)
{
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them.
ViewSetup::~ViewSetup() = default;

void ViewSetup::applicationAvailable()
{
    // The module's plugin object is made here, on this thread: each test file's engine loads it
    // on a loader thread of its own, and Qt makes a static plugin's object unguarded.
    QPluginLoader::staticInstances();
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>(_serviceArguments);
    qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "TestSession", &_testSession);
    qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "TestScreens", &_testScreens);
}

void ViewSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    // Released from the users down to what they use: the scope holds pointers to the harvest, deck
    // and open tests, and the harvest refers to the deck and the session. The old session goes
    // only when line by line replacement reaches it below.
    _scope.reset();
    _deckHarvest.reset();
    _deck.reset();
    _openTests.reset();
    auto store = std::make_unique<MemoryCredentialStore>();
    for (auto entry = _storedEntries.cbegin(); entry != _storedEntries.cend(); ++entry)
        store->setEntry(entry.key(), entry.value());
    _session = std::make_unique<Session>(std::move(store), _service->origin());
    _session->restore();
    // Replacing the QTemporaryDir deletes the previous folder with its contents, so the open tests
    // and the deck that were given its path are released before this.
    _journal = std::make_unique<QTemporaryDir>();
    _openTests = std::make_unique<OpenTests>(_session->credentialStore(), _journal->path());
    _scope = std::make_unique<SessionScope>(_session.get());
    _scope->setOpenTests(_openTests.get());
    if (_withDeck) {
        _deck = std::make_unique<Deck>(std::make_unique<DeckStore>(_journal->path()));
        _deckHarvest = std::make_unique<DeckHarvest>(*_session, *_deck, _service->origin());
        _scope->setDeck(_deck.get(), _deckHarvest.get());
    }
    SessionScope::provide(_scope.get());
    _testSession.setSession(_session.get(), _openTests.get());
    // Also deletes the page states made for the previous engine.
    _testScreens.setScope(_scope.get());
}
