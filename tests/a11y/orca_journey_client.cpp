// The program as a student starts it, against a stand-in service of its own on a free port,
// for the journey through the real screen reader: on the session's keyring and journal folder,
// with nothing driven from inside. It runs until it is stopped.
#include "app/veltora_app.h"
#include "state/keychain_credential_store.h"
#include "state/test_journal.h"
#include "support/service_process.h"
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    ServiceProcess service;
    VeltoraApp veltora(
        std::make_unique<KeychainCredentialStore>(), service.origin(), defaultJournalFolder());
    // Wide enough for the quiz's side column, tall enough for the setup's cards.
    if (!veltora.start({ { QStringLiteral("width"), 1100 }, { QStringLiteral("height"), 1000 } }))
        return 1;
    return application.exec();
}
