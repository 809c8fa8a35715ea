/*
 * Derives the texts and product cards of the tab from the session and the brand each time they are
 * read. Nothing is cached here, so a session change needs no more than one changed signal to make
 * QML read everything again. Without a session the getters fall back to a neutral heading and an
 * empty list.
 */
#include "screens/products_tab_state.h"

#include "brand/brand.h"
#include "format/date_format.h"

#include <QStringList>
#include <QVariantMap>

namespace {

// The site and the end of access, each only when known.
QString detailsOf(const Product &product)
{
    // Joining a list puts the separator only between parts that exist: a site and a date give
    // "site · geldig t/m date", one of them stands alone, and neither gives "".
    QStringList parts;
    if (product.siteName)
        parts << *product.siteName;
    if (product.validUntil)
        parts << QStringLiteral("geldig t/m ") + formatDate(*product.validUntil);
    return parts.join(QStringLiteral(" · "));
}

QVariantMap cardOf(const Product &product)
{
    return {
        {QStringLiteral("productId"), product.productId},
        {QStringLiteral("name"), product.name},
        {QStringLiteral("imageUrl"), product.imageUrl.value_or(QString())},
        {QStringLiteral("details"), detailsOf(product)},
        {QStringLiteral("canDoExam"), product.canDoExam},
    };
}

} // namespace

QString ProductsTabState::heading() const
{
    // Comes before the name, so a demo session is never greeted with its display name.
    if (demo())
        return QStringLiteral("Demo");
    // A missing session and an empty display name end up the same, as "Oefenen".
    const QString name = session() ? session()->displayName() : QString();
    return name.isEmpty() ? QStringLiteral("Oefenen") : QStringLiteral("Hoi ") + name;
}

QString ProductsTabState::intro() const
{
    return demo() ? QStringLiteral(
               "Probeer een paar voorbeeldvragen. In de demo kun je alleen oefenen.")
                  : QStringLiteral("Kies een product om te oefenen of een proefexamen te doen.");
}

bool ProductsTabState::demo() const
{
    // False without a session, so the ordinary intro shows then.
    return session() && session()->isDemo();
}

QString ProductsTabState::demoNotice() const
{
    return QStringLiteral("Dit is de demo. Wil je alle vragen, proefexamens en je scores "
                          "bewaren? Bestel %1 en log daarna in met je account.")
        .arg(Brand::current().appTitle);
}

QString ProductsTabState::orderLabel() const
{
    return QStringLiteral("Bestel ") + Brand::current().appTitle;
}

QVariantList ProductsTabState::products() const
{
    QVariantList cards;
    if (session()) {
        for (const Product &product : session()->products())
            cards << cardOf(product);
    }
    return cards;
}

bool ProductsTabState::hasProducts() const
{
    return session() && !session()->products().isEmpty();
}

void ProductsTabState::followSession()
{
    Q_EMIT changed();
}
