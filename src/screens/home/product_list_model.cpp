/*
 * Serves products to views as a flat list whose roles are worked out from the stored records on
 * each read. New data comes in through setProducts, which compares the ids with sameRows and then
 * either refreshes the rows in place or resets the model.
 */
#include "screens/home/product_list_model.h"

#include <QCoreApplication>

#include "format/date_format.h"

#include <QStringList>

#include <algorithm>

namespace {

QString detailsOf(const Product &product)
{
    // Joining a list keeps the separator out when a part is missing: a site alone gives just its
    // name, and neither gives an empty text.
    QStringList parts;
    if (product.siteName)
        parts << *product.siteName;
    if (product.validUntil)
        parts << QCoreApplication::translate("ProductListModel", "geldig t/m ")
                + formatDate(*product.validUntil);
    return parts.join(QStringLiteral(" · "));
}

bool sameRows(const QList<Product> &a, const QList<Product> &b)
{
    // The order counts: the same products in another order are different rows. Giving both ends
    // also makes lists of unequal length differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const Product &x, const Product &y) { return x.productId == y.productId; });
}

} // namespace

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(_products.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Product &product = _products.at(index.row());
    switch (role) {
    case ProductIdRole:
        return product.productId;
    case NameRole:
    case Qt::DisplayRole:
        return product.name;
    case ImageUrlRole:
        return product.imageUrl.value_or(QString());
    case DetailsRole:
        return detailsOf(product);
    case CanDoExamRole:
        return product.canDoExam;
    case ProductRole:
        return QVariant::fromValue(product);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    return {
        { ProductIdRole, "productId" },
        { NameRole, "name" },
        { ImageUrlRole, "imageUrl" },
        { DetailsRole, "details" },
        { CanDoExamRole, "canDoExam" },
        { ProductRole, "product" },
    };
}

void ProductListModel::setProducts(const QList<Product> &products)
{
    if (sameRows(_products, products)) {
        // Equal ids may still come with a new name or end date, so the records are replaced and
        // the whole range is reported. An empty list has no last row to report.
        _products = products;
        if (!_products.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(_products.size()) - 1));
        return;
    }
    beginResetModel();
    _products = products;
    endResetModel();
}
