#include "view_setup.h"

#include "widgets/fonts.h"
#include "screens/session_scope.h"
#include "support/service_process.h"
#include "state/memory_credential_store.h"
#include "state/session.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

ViewSetup::ViewSetup(QStringList serviceArguments, QHash<QString, QString> storedEntries)
    : m_serviceArguments(std::move(serviceArguments))
    , m_storedEntries(std::move(storedEntries))
{
}

ViewSetup::~ViewSetup() = default;

void ViewSetup::applicationAvailable()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    m_service = std::make_unique<ServiceProcess>(m_serviceArguments);
    qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "TestSession", &m_testSession);
}

void ViewSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    m_scope.reset();
    auto store = std::make_unique<MemoryCredentialStore>();
    for (auto entry = m_storedEntries.cbegin(); entry != m_storedEntries.cend(); ++entry)
        store->setEntry(entry.key(), entry.value());
    m_session = std::make_unique<Session>(std::move(store), m_service->origin());
    m_session->restore();
    m_scope = std::make_unique<SessionScope>(m_session.get());
    SessionScope::provide(m_scope.get());
    m_testSession.setSession(m_session.get());
}
