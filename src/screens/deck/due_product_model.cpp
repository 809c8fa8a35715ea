/*
 * Holds the due products as a flat list and makes each card's texts when a view asks for them.
 * DeckDueState hands over a complete new list each time; setRows works out how little the views
 * need to be told.
 */
#include "screens/deck/due_product_model.h"

#include "screens/deck/deck_texts.h"

#include <algorithm>

int DueProductModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children of their own.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant DueProductModel::data(const QModelIndex &index, int role) const
{
    // Refuses an invalid index, a row past the end and an index of another model.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    switch (role) {
    case ProductIdRole:
        return row.productId;
    case HeadingRole:
        return DeckTexts::heading(row.productName);
    case DueTextRole:
        return DeckTexts::dueNow(row.dueNow);
    case LaterTextRole:
        return DeckTexts::laterToday(row.laterToday);
    case StartNameRole:
        // Both parts are filled in by one call, so a "%1" inside a product name isn't taken for a
        // place to fill.
        return QStringLiteral("%1: %2").arg(
            DeckTexts::start(), DeckTexts::heading(row.productName));
    default:
        return {};
    }
}

QHash<int, QByteArray> DueProductModel::roleNames() const
{
    return {
        { ProductIdRole, "productId" },
        { HeadingRole, "heading" },
        { DueTextRole, "dueText" },
        { LaterTextRole, "laterText" },
        { StartNameRole, "startName" },
    };
}

void DueProductModel::setRows(const QList<Row> &rows)
{
    // Compares ids in order, so products 1, 2 coming back as 2, 1 count as different and reset the
    // model.
    const bool sameProducts = std::equal(_rows.cbegin(), _rows.cend(), rows.cbegin(), rows.cend(),
        [](const Row &a, const Row &b) { return a.productId == b.productId; });
    if (!sameProducts) {
        beginResetModel();
        _rows = rows;
        endResetModel();
        return;
    }
    // Two empty lists also end here, so the range below always has a first and a last row.
    if (_rows == rows)
        return;
    _rows = rows;
    // Names no roles, so views read all of them again for each row.
    Q_EMIT dataChanged(index(0), index(int(_rows.size()) - 1));
}

const QList<DueProductModel::Row> &DueProductModel::rows() const
{
    return _rows;
}
