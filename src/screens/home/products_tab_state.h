#pragma once

#include "screens/home/product_list_model.h"
#include "screens/screen_state.h"

#include <QString>

// The products tab: the greeting on the header, the demo notice, and the session's products
// as a list model.
class ProductsTabState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Heading, intro and the demo flag follow who is signed in.
    Q_PROPERTY(QString heading READ heading NOTIFY accountChanged)
    // What a screen reader says as the tab appears: "Hoi Sanne, je producten".
    Q_PROPERTY(QString arrivalSpoken READ arrivalSpoken NOTIFY accountChanged)
    Q_PROPERTY(QString intro READ intro NOTIFY accountChanged)
    Q_PROPERTY(bool demo READ demo NOTIFY accountChanged)
    Q_PROPERTY(QString demoNotice READ demoNotice CONSTANT)
    Q_PROPERTY(QString orderLabel READ orderLabel CONSTANT)
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)
    Q_PROPERTY(bool hasProducts READ hasProducts NOTIFY accountChanged)

public:
    using ScreenState::ScreenState;

    QString heading() const;
    QString arrivalSpoken() const;
    QString intro() const;
    bool demo() const;
    QString demoNotice() const;
    QString orderLabel() const;
    ProductListModel *products();
    bool hasProducts() const;

    // Opens the setup screen for the product of that row, with the mock exam chosen or not.
    Q_INVOKABLE void open(int row, bool exam);

Q_SIGNALS:
    void accountChanged();

protected:
    void attach(Session &session) override;

private:
    void _follow();

    ProductListModel _products;
};
