#pragma once

#include "screens/session_scope.h"
#include "state/session.h"
#include "widgets/text_size.h"

#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QVariantMap>

#include <veltora/build_settings.h>

#include <memory>

class CredentialStore;
class Deck;
class DeckHarvest;
class OpenTests;
class QQuickWindow;

// The application: the session on a credential store and a service origin, the scope that
// every screen shares, the open test and the study deck kept in a journal folder (none: nothing
// is kept), and the window whose first page is the root switch. Every sign-out brings the page
// stack back to that first page. The program builds one on the desktop keyring and the user's
// journal; the journey tests build one the same way on an in-memory store.
class VeltoraApp : public QObject
{
    Q_OBJECT

public:
    explicit VeltoraApp(std::unique_ptr<CredentialStore> store,
        QString origin = QString::fromUtf8(veltora::build::serviceOrigin),
        QString journalFolder = {}, QObject *parent = nullptr);
    ~VeltoraApp() override;

    // Starts restoring the previous sign-in and opens the window with `windowProperties` set
    // before it shows (its remembered size and position); false when it could not be created.
    bool start(const QVariantMap &windowProperties = {});
    QQuickWindow *window() const;
    Session &session();
    SessionScope &scope();
    TextSize &textSize();

private:
    Session _session;
    std::unique_ptr<OpenTests> _openTests;
    std::unique_ptr<Deck> _deck;
    std::unique_ptr<DeckHarvest> _deckHarvest;
    SessionScope _scope;
    TextSize _textSize { nullptr };
    // Goes first, so that every page is gone before the scope and session it uses.
    std::unique_ptr<QQmlApplicationEngine> _engine;
};
