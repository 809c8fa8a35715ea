/*
 * Hands the brand's shop address to an opener function, the desktop's own by default, and treats a
 * refusal and a standard exception alike: both end in a snack bar message.
 */
#include "screens/order_page.h"

#include "brand/brand.h"
#include "screens/snackbar.h"

#include <QDesktopServices>

#include <exception>

OrderPage::OrderPage(Snackbar *snackbar, QObject *parent)
    : OrderPage(&QDesktopServices::openUrl, snackbar, parent)
{
}

OrderPage::OrderPage(Opener opener, Snackbar *snackbar, QObject *parent)
    : QObject(parent)
    , _opener(std::move(opener))
    , _snackbar(snackbar)
{
}

void OrderPage::open()
{
    if (!_tryOpen(QUrl(Brand::current().orderUrl())))
        _snackbar->show(failureText());
}

// The address is added after translation, so the translated text must end where it can follow.
QString OrderPage::failureText()
{
    return tr("Kon de website niet openen. Ga naar ") + Brand::current().orderUrl();
}

bool OrderPage::_tryOpen(const QUrl &url) const
{
    try {
        return _opener(url);
    } catch (const std::exception &) {
        // A failing opener means the same to the student as a browser that would not start.
        return false;
    }
}
