/*
 * Wires the session, the screens' scope and the optional journal-backed stores together, then
 * loads the QML main page on top. The constructor provides the scope and text size before start()
 * loads that page; window() gives null until then.
 */
#include "app/veltora_app.h"

#include "async/detach.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "state/credential_store.h"
#include "state/open_tests.h"
#include "widgets/filled_in_accessible.h"

#include <QQuickWindow>

VeltoraApp::VeltoraApp(
    std::unique_ptr<CredentialStore> store, QString origin, QString journalFolder, QObject *parent)
    : QObject(parent)
    , _session(std::move(store), origin)
    , _scope(&_session)
    , _engine(std::make_unique<QQmlApplicationEngine>())
{
    // An empty folder leaves all three pointers null, and the scope is given no open tests or
    // deck.
    if (!journalFolder.isEmpty()) {
        _openTests = std::make_unique<OpenTests>(_session.credentialStore(), journalFolder, origin);
        _scope.setOpenTests(_openTests.get());
        _deck = std::make_unique<Deck>(std::make_unique<DeckStore>(journalFolder));
        _deckHarvest = std::make_unique<DeckHarvest>(_session, *_deck, origin);
        _scope.setDeck(_deck.get(), _deckHarvest.get());
    }
    connect(&_session, &Session::signedOut, _scope.navigator(), &Navigator::popToFirst);
    SessionScope::provide(&_scope);
    TextSize::provide(&_textSize);
    FilledInAccessible::install();
}

// Defined here, where the types that the header only forward-declares are complete, as their
// unique_ptr members need.
VeltoraApp::~VeltoraApp() = default;

bool VeltoraApp::start(const QVariantMap &windowProperties)
{
    detach(_session.restore());
    _engine->setInitialProperties(windowProperties);
    // The module's qmldir lies under the resource root, where `import Veltora` is to find it.
    _engine->addImportPath(QStringLiteral("qrc:/"));
    _engine->load(QUrl(QStringLiteral("qrc:/Veltora/Main.qml")));
    // load() returns nothing; a page that fails to load leaves no root object, which window()
    // reports as null.
    return window() != nullptr;
}

QQuickWindow *VeltoraApp::window() const
{
    const QList<QObject *> roots = _engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

Session &VeltoraApp::session()
{
    return _session;
}

SessionScope &VeltoraApp::scope()
{
    return _scope;
}

TextSize &VeltoraApp::textSize()
{
    return _textSize;
}
