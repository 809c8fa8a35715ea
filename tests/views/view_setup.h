#pragma once

#include "test_screens.h"
#include "test_session.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class Deck;
class DeckHarvest;
class OpenTests;
class QQmlEngine;
class QTemporaryDir;
class ServiceProcess;
class Session;
class SessionScope;

// Starts the stand-in service with the given options and gives every test file's engine a
// fresh session on it, restored from the given store entries, with a study deck filled as the
// program fills it when `withDeck`.
class ViewSetup : public QObject
{
    Q_OBJECT

public:
    ViewSetup(
        QStringList serviceArguments, QHash<QString, QString> storedEntries, bool withDeck = false);
    ~ViewSetup() override;

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QStringList _serviceArguments;
    QHash<QString, QString> _storedEntries;
    bool _withDeck = false;
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<Session> _session;
    // Each test file keeps its open tests in a folder of its own.
    std::unique_ptr<QTemporaryDir> _journal;
    std::unique_ptr<OpenTests> _openTests;
    std::unique_ptr<Deck> _deck;
    std::unique_ptr<DeckHarvest> _deckHarvest;
    std::unique_ptr<SessionScope> _scope;
    TestSession _testSession;
    TestScreens _testScreens;
};
