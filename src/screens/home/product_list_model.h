#pragma once

#include "api/account_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The session's products as cards: one row per product, in the session's order, with the
// texts a card shows ready-made.
class ProductListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Products come from ProductsTabState.")

public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        NameRole,
        // "" when the product has no image.
        ImageUrlRole,
        // The site and the end of access, each only when known; "" when neither is.
        DetailsRole,
        CanDoExamRole,
        // The whole record, for the screen that a card opens.
        ProductRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows (and so the views' delegates) when the same products come again.
    void setProducts(const QList<Product> &products);

private:
    QList<Product> _products;
};
