#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/scene_graph_backend.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/veltora_app.h"
#include "app/window_geometry.h"
#include "screens/key_hint.h"
#include "state/keychain_credential_store.h"
#include "state/test_journal.h"
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Qt Quick sizes its atlas of small images after the window (8 MiB for the first window);
// the few small images of this program fit in a far smaller one.
void limitImageAtlas()
{
    for (const char *variable : { "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT" }) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, "512");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto exitCode = CommandLine::handle(argc, argv))
        return *exitCode;
    limitImageAtlas();
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    // Read while the instance is claimed and the application's objects are made, none of
    // which lays out text.
    std::future<void> fonts = registerFontsAside();
    std::future<QList<QImage>> icon = DesktopIdentity::readIconAside();
    DesktopIdentity::apply();
    SingleInstance instance(DesktopIdentity::appId());
    if (const auto exitCode = instance.claim())
        return *exitCode;
    QQuickStyle::setStyle(QStringLiteral("Material"));

    VeltoraApp veltora(std::make_unique<KeychainCredentialStore>(),
        QString::fromUtf8(veltora::build::serviceOrigin), defaultJournalFolder());
    veltora.textSize().keepIn(
        TextSize::defaultFilePath(), QGuiApplication::primaryScreen()->logicalDotsPerInch());
    veltora.scope().keyHint()->keepIn(KeyHint::defaultFilePath());
    WindowGeometry geometry;
    fonts.wait();
    if (!veltora.start(geometry.initialProperties()))
        return 1;
    QObject::connect(
        veltora.window(), &QQuickWindow::frameSwapped, &application,
        [&icon] { DesktopIdentity::applyIcon(icon.get()); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    geometry.follow(veltora.window());
    instance.raiseOnRequest(veltora.window());
    if (StartupProbe::requested())
        new StartupProbe(veltora.window(), &veltora.session());
    return application.exec();
}
