/*
 * Prepares a window benchmark: fonts and style first, then an app whose credential store already
 * holds the sign-in, with a shared way to report failure.
 */
#include "window_program.h"

#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "widgets/fonts.h"

#include <QQuickStyle>

#include <cstdio>

void useKitLooks()
{
    registerFonts();
    // Must come before any Qt Quick Controls QML is loaded, as the style is fixed then.
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

std::unique_ptr<VeltoraApp> appSignedInAs(
    const QString &origin, const QString &email, const QString &password)
{
    useKitLooks();
    auto store = std::make_unique<MemoryCredentialStore>();
    store->setEntry(QStringLiteral("vt_email"), email);
    store->setEntry(QStringLiteral("vt_password"), password);
    return std::make_unique<VeltoraApp>(std::move(store), origin);
}

int failedAt(const char *program, const char *step)
{
    std::fprintf(stderr, "%s: %s\n", program, step);
    return 1;
}
