#include "widgets/order_page.h"

#include "brand/brand.h"

#include <QDesktopServices>

#include <exception>

OrderPage::OrderPage(QObject *parent)
    : OrderPage(&QDesktopServices::openUrl, parent)
{
}

OrderPage::OrderPage(Opener opener, QObject *parent)
    : QObject(parent)
    , _opener(std::move(opener))
{
}

void OrderPage::open()
{
    if (!_tryOpen(QUrl(Brand::current().orderUrl())))
        Q_EMIT openFailed(failureText());
}

QString OrderPage::failureText()
{
    return QStringLiteral("Kon de website niet openen. Ga naar ") + Brand::current().orderUrl();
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
