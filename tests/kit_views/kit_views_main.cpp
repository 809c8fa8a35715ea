#include "screens/confirmation_prompt.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/scripted_server.h"
#include "widgets/brand_info.h"
#include "widgets/fonts.h"

#include <QFile>

#include <QPluginLoader>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QVariantList>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

// A confirmation prompt that a test asks through, recording every answer it gets. With
// `askAgain` set, a yes asks the same once more, as a state object may do at once.
class PromptProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answered)

public:
    ConfirmationPrompt *prompt() { return &_prompt; }
    QVariantList answers() const { return _answers; }

    Q_INVOKABLE void ask(const QString &title, const QString &cancelText,
        const QString &confirmText, bool destructive, bool askAgain = false)
    {
        _answers.clear();
        const Confirmation confirmation { title, QStringLiteral("Weet je het zeker?"), cancelText,
            confirmText, destructive };
        _prompt.ask(confirmation, [this, confirmation, askAgain](bool yes) {
            _answers << yes;
            Q_EMIT answered();
            if (yes && askAgain)
                _prompt.ask(confirmation, [this](bool again) {
                    _answers << again;
                    Q_EMIT answered();
                });
        });
    }

    // A question with a third answer, recorded as "alternative".
    Q_INVOKABLE void askThreeWays(
        const QString &cancelText, const QString &confirmText, const QString &alternativeText)
    {
        _answers.clear();
        _prompt.ask(
            { QStringLiteral("Later verder?"), QStringLiteral("Weet je het zeker?"), cancelText,
                confirmText, false, alternativeText },
            [this](bool yes) {
                _answers << yes;
                Q_EMIT answered();
            },
            [this] {
                _answers << QStringLiteral("alternative");
                Q_EMIT answered();
            });
    }

Q_SIGNALS:
    void answered();

private:
    ConfirmationPrompt _prompt;
    QVariantList _answers;
};

// The brand's mark served over loopback http, as the service serves its images: the hero loads
// only what the service could give.
class ServedImages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mark READ mark CONSTANT)

public:
    ServedImages()
    {
        QFile mark(QLatin1Char(':') + BrandInfo().markSource().path());
        mark.open(QIODevice::ReadOnly);
        ScriptedResponse response;
        response.headers = { { "Content-Type", "image/png" } };
        response.body = mark.readAll();
        _server.on(QStringLiteral("/mark.png"), response);
    }

    QString mark() const { return _server.origin() + QStringLiteral("/mark.png"); }

private:
    ScriptedServer _server;
};

// The program's fonts and style, the module from its resources, and a scope whose session
// is never signed in (the kit's views need only its snack bar and shop page opener).
class KitViewsSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        // The module's plugin object is made here, on this thread: each test file's engine loads it
        // on a loader thread of its own, and Qt makes a static plugin's object unguarded.
        QPluginLoader::staticInstances();
        registerFonts();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        _session = std::make_unique<Session>(
            std::make_unique<MemoryCredentialStore>(), QStringLiteral("http://127.0.0.1:9"));
        _scope = std::make_unique<SessionScope>(_session.get());
        SessionScope::provide(_scope.get());
        qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "PromptProbe", &_probe);
        _images = std::make_unique<ServedImages>();
        qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "ServedImages", _images.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

private:
    std::unique_ptr<Session> _session;
    std::unique_ptr<SessionScope> _scope;
    PromptProbe _probe;
    std::unique_ptr<ServedImages> _images;
};

QUICK_TEST_MAIN_WITH_SETUP(kit_views, KitViewsSetup)

#include "kit_views_main.moc"
