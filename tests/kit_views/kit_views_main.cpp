#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "widgets/fonts.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

// The program's fonts and style, the module from its resources, and a scope whose session
// is never signed in (the kit's views need only its snack bar and shop page opener).
class KitViewsSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        registerFonts();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        _session = std::make_unique<Session>(
            std::make_unique<MemoryCredentialStore>(), QStringLiteral("http://127.0.0.1:9"));
        _scope = std::make_unique<SessionScope>(_session.get());
        SessionScope::provide(_scope.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

private:
    std::unique_ptr<Session> _session;
    std::unique_ptr<SessionScope> _scope;
};

QUICK_TEST_MAIN_WITH_SETUP(kit_views, KitViewsSetup)

#include "kit_views_main.moc"
