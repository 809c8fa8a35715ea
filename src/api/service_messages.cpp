/*
 * Looks a failure code up in a hash built once and translates the text found there. The table
 * holds untranslated source literals, so translation happens at each call of text() and follows
 * the translators installed at that moment. A code without an entry gets the caller's fallback,
 * unchanged.
 */
#include "api/service_messages.h"

#include <QHash>

namespace {

// One text for both codes a spent session comes with.
const char *const sessionEnded
    = QT_TRANSLATE_NOOP("ServiceMessages", "Je sessie is verlopen. Log opnieuw in.");

// Built on the first call and shared from then on, so no hash is made during static
// initialisation. The values point at string literals, which live as long as the program and need
// no freeing.
const QHash<QString, const char *> &table()
{
    static const QHash<QString, const char *> messages {
        { QStringLiteral("network"),
            QT_TRANSLATE_NOOP("ServiceMessages",
                "Geen verbinding met de server. Controleer je internetverbinding.") },
        { QStringLiteral("server_error"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Er ging iets mis op de server. Probeer het later opnieuw.") },
        { QStringLiteral("bad_response"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Onverwacht antwoord van de server. Probeer het opnieuw.") },
        { QStringLiteral("decrypt"),
            QT_TRANSLATE_NOOP("ServiceMessages",
                "De vragen konden niet worden gelezen. Werk de app bij of probeer het "
                "opnieuw.") },
        { QStringLiteral("too_many"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Te veel pogingen. Probeer het over een minuut opnieuw.") },
        { QStringLiteral("invalid_credentials"),
            QT_TRANSLATE_NOOP("ServiceMessages", "E-mailadres of wachtwoord is niet juist.") },
        { QStringLiteral("no_products"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Dit account heeft geen producten om mee te oefenen.") },
        { QStringLiteral("no_account_for_site"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Dit account heeft geen producten voor deze site.") },
        { QStringLiteral("expired"),
            QT_TRANSLATE_NOOP(
                "ServiceMessages", "Je toegang is verlopen. Verleng je account via de website.") },
        { QStringLiteral("not_yet_valid"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Je account is nog niet actief.") },
        { QStringLiteral("demo_exercise_only"),
            QT_TRANSLATE_NOOP("ServiceMessages", "In de demo kun je alleen oefenen.") },
        { QStringLiteral("product_not_found"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Je hebt geen toegang tot dit product.") },
        { QStringLiteral("invalid_selection"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Kies minstens één onderwerp met vragen.") },
        { QStringLiteral("already_submitted"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Deze toets is al ingeleverd.") },
        { QStringLiteral("invalid_attempt"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Deze toets is verlopen. Start een nieuwe.") },
        { QStringLiteral("result_not_found"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Resultaat niet gevonden.") },
        { QStringLiteral("no_questions"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Er zijn geen vragen voor deze keuze.") },
        { QStringLiteral("time_up"),
            QT_TRANSLATE_NOOP("ServiceMessages", "De tijd voor dit examen is om.") },
        { QStringLiteral("login_required"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Log opnieuw in.") },
        { QStringLiteral("invalid_request"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Er klopt iets niet in het verzoek.") },
        { QStringLiteral("unknown_site"),
            QT_TRANSLATE_NOOP("ServiceMessages", "Deze app hoort bij een onbekende site.") },
        { QStringLiteral("unauthorized"), sessionEnded },
        { QStringLiteral("invalid_token"), sessionEnded },
    };
    return messages;
}

} // namespace

// Matching is exact and case-sensitive: `time_up` finds its text, `Time_Up` gets the fallback.
// With no fallback given, an unlisted code yields an empty string, so a caller that must show
// something has to check for that.
QString ServiceMessages::text(const QString &code, const QString &fallback)
{
    // value() gives a null pointer for an absent key, without inserting it; the choice below rests
    // on that null.
    const char *const message = table().value(code);
    // tr() looks in the context `ServiceMessages`, the same one named in each QT_TRANSLATE_NOOP
    // above; an entry marked under another context would be extracted but stay untranslated here.
    return message ? tr(message) : fallback;
}
