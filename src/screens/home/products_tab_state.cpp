/*
 * Turns the signed-in account into the tab's greeting, intro and product rows. attach calls
 * _follow once for the present user and connects it for later ones. _follow fills the list model
 * and then emits accountChanged, on which the account's texts are read again.
 */
#include "screens/home/products_tab_state.h"
#include "screens/common_texts.h"

#include "async/detach.h"
#include "brand/brand.h"
#include "screens/setup/setup_opener.h"
#include "state/session.h"

QString ProductsTabState::heading() const
{
    if (demo())
        return tr("Demo");
    const QString name = session() ? session()->displayName() : QString();
    // Without a session or a display name the heading is the general one, not a greeting with
    // nobody in it.
    return name.isEmpty() ? CommonTexts::practise() : tr("Hoi ") + name;
}

QString ProductsTabState::arrivalSpoken() const
{
    return tr("%1, je producten").arg(heading());
}

QString ProductsTabState::intro() const
{
    return demo() ? tr("Probeer een paar voorbeeldvragen. In de demo kun je alleen oefenen.")
                  : tr("Kies een product om te oefenen of een proefexamen te doen.");
}

bool ProductsTabState::demo() const
{
    return session() && session()->isDemo();
}

QString ProductsTabState::demoNotice() const
{
    return tr("Dit is de demo. Wil je alle vragen, proefexamens en je scores "
              "bewaren? Bestel %1 en log daarna in met je account.")
        .arg(Brand::current().appTitle);
}

QString ProductsTabState::orderLabel() const
{
    return CommonTexts::orderPrefix() + Brand::current().appTitle;
}

ProductListModel *ProductsTabState::products()
{
    return &_products;
}

bool ProductsTabState::hasProducts() const
{
    return session() && !session()->products().isEmpty();
}

void ProductsTabState::open(int row, bool exam)
{
    // A row outside the list gives an invalid index, so a press on a card that has just gone opens
    // nothing.
    const QModelIndex index = _products.index(row);
    if (!index.isValid() || !navigator())
        return;
    detach(
        openSetup(*navigator(), index.data(ProductListModel::ProductRole).value<Product>(), exam));
}

void ProductsTabState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, &ProductsTabState::_follow);
    _follow();
}

void ProductsTabState::_follow()
{
    // The rows go first, so whoever reacts to accountChanged finds the new products. Without a
    // session the list is emptied.
    _products.setProducts(session() ? session()->products() : QList<Product>());
    Q_EMIT accountChanged();
}
