#pragma once

#include "test_session.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QQmlEngine;
class ServiceProcess;
class Session;
class SessionScope;

// Starts the stand-in service with the given options and gives every test file's engine a
// fresh session on it, restored from the given store entries.
class ViewSetup : public QObject
{
    Q_OBJECT

public:
    ViewSetup(QStringList serviceArguments, QHash<QString, QString> storedEntries);
    ~ViewSetup() override;

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QStringList m_serviceArguments;
    QHash<QString, QString> m_storedEntries;
    std::unique_ptr<ServiceProcess> m_service;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<SessionScope> m_scope;
    TestSession m_testSession;
};
