#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/scene_graph_backend.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/veltora_app.h"
#include "app/window_geometry.h"
#include "state/keychain_credential_store.h"
#include "state/session.h"
#include "state/test_journal.h"
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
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

// The faces the splash page does not use are registered once its first frame is up, or at the
// end of the restore if that comes first: connected before any screen, this runs before the
// first page after the splash is built.
void registerOtherFontsAfterSplash(VeltoraApp &veltora)
{
    QObject::connect(&veltora.session(), &Session::restoringChanged, &veltora, &registerFonts,
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto exitCode = CommandLine::handle(argc, argv))
        return *exitCode;
    limitImageAtlas();
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    DesktopIdentity::apply();
    SingleInstance instance(DesktopIdentity::appId());
    if (const auto exitCode = instance.claim())
        return *exitCode;
    registerFirstFrameFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    VeltoraApp veltora(std::make_unique<KeychainCredentialStore>(),
        QString::fromUtf8(veltora::build::serviceOrigin), defaultJournalFolder());
    registerOtherFontsAfterSplash(veltora);
    WindowGeometry geometry;
    if (!veltora.start(geometry.initialProperties()))
        return 1;
    // The other half of registerOtherFontsAfterSplash: the window exists only now.
    QObject::connect(veltora.window(), &QQuickWindow::frameSwapped, &application, &registerFonts,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    geometry.follow(veltora.window());
    instance.raiseOnRequest(veltora.window());
    if (StartupProbe::requested())
        new StartupProbe(veltora.window(), &veltora.session());
    return application.exec();
}
