/*
 * Serves the rows of the key table that apply to one page as a flat list model. The constructor
 * and setPage both go through _collect, which filters and sorts within a model reset. data finds
 * the start of a group by comparing neighbouring rows, so it relies on that sort.
 */
#include "screens/key_overview.h"

#include <algorithm>

KeyOverview::KeyOverview(QObject *parent)
    : QAbstractListModel(parent)
{
    _collect();
}

void KeyOverview::setPage(keys::Page page)
{
    if (page == _page)
        return;
    _page = page;
    _collect();
    Q_EMIT pageChanged();
}

void KeyOverview::_collect()
{
    beginResetModel();
    _rows.clear();
    // Gathered in the table's order, which the stable sort below keeps within each group.
    for (const keys::Row &row : keys::table()) {
        if (row.page == _page || row.page == keys::Page::Everywhere)
            _rows << row;
    }
    // The page's own groups first, then those of every page.
    std::stable_sort(_rows.begin(), _rows.end(),
        [](const keys::Row &one, const keys::Row &other) { return one.group < other.group; });
    endResetModel();
}

int KeyOverview::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(_rows.size());
}

QVariant KeyOverview::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const keys::Row &row = _rows.at(index.row());
    switch (role) {
    case GroupRole:
        return keys::groupTitle(row.group);
    case FirstOfGroupRole:
        // Groups A, A, B give true, false, true. The test for row 0 comes first, so the row before
        // it is never read.
        return index.row() == 0 || _rows.at(index.row() - 1).group != row.group;
    case KeysRole:
        return keys::keysText(row);
    case WhatRole:
        return keys::whatText(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyOverview::roleNames() const
{
    return { { GroupRole, "group" }, { FirstOfGroupRole, "firstOfGroup" }, { KeysRole, "keys" },
        { WhatRole, "what" } };
}
