#include "app/startup_probe.h"
#include "app/veltora_app.h"
#include "state/keychain_credential_store.h"
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>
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
    limitImageAtlas();
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    VeltoraApp veltora(std::make_unique<KeychainCredentialStore>());
    if (!veltora.start())
        return 1;
    if (StartupProbe::requested())
        new StartupProbe(veltora.window(), &veltora.session());
    return application.exec();
}
