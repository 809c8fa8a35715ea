/*
 * Presents a flat source model as lines of several rows without storing any cells: line counts and
 * contents are computed from the source whenever a view asks. Changed data are passed on for the
 * lines they fall in, while structural changes and a new column count reset the whole model.
 */
#include "widgets/grouped_rows_model.h"

#include <QVariantList>

#include <algorithm>

void GroupedRowsModel::setSource(QAbstractItemModel *source)
{
    if (source == _source)
        return;
    beginResetModel();
    if (_source)
        _source->disconnect(this);
    _source = source;
    if (_source) {
        // Only changed data keep the lines (and their delegates); anything else regroups.
        connect(_source, &QAbstractItemModel::dataChanged, this, &GroupedRowsModel::_refresh);
        connect(_source, &QAbstractItemModel::modelReset, this, &GroupedRowsModel::_regroup);
        connect(_source, &QAbstractItemModel::layoutChanged, this, &GroupedRowsModel::_regroup);
        connect(_source, &QAbstractItemModel::rowsInserted, this, &GroupedRowsModel::_regroup);
        connect(_source, &QAbstractItemModel::rowsRemoved, this, &GroupedRowsModel::_regroup);
        connect(_source, &QAbstractItemModel::rowsMoved, this, &GroupedRowsModel::_regroup);
    }
    endResetModel();
    Q_EMIT sourceChanged();
}

void GroupedRowsModel::setColumns(int columns)
{
    // At least 1, since the line arithmetic divides by it.
    columns = std::max(1, columns);
    if (columns == _columns)
        return;
    beginResetModel();
    _columns = columns;
    endResetModel();
    Q_EMIT columnsChanged();
}

int GroupedRowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !_source)
        return 0;
    // Rounded up so that a part-filled last line counts: 7 rows in 3 columns make (7 + 2) / 3 = 3
    // lines.
    return (_source->rowCount() + _columns - 1) / _columns;
}

QVariant GroupedRowsModel::data(const QModelIndex &index, int role) const
{
    // The index check also covers a missing source: rowCount() is 0 then, so no index passes.
    if (role != CellsRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    QVariantList cells;
    const int first = index.row() * _columns;
    for (int row = first; row < std::min(first + _columns, _source->rowCount()); ++row)
        cells.append(_cell(row));
    return cells;
}

QHash<int, QByteArray> GroupedRowsModel::roleNames() const
{
    return { { CellsRole, "cells" } };
}

void GroupedRowsModel::_regroup()
{
    // Nothing is cached, so the empty reset is enough to make views ask again.
    beginResetModel();
    endResetModel();
}

void GroupedRowsModel::_refresh(const QModelIndex &first, const QModelIndex &last)
{
    Q_EMIT dataChanged(index(first.row() / _columns), index(last.row() / _columns), { CellsRole });
}

QVariantMap GroupedRowsModel::_cell(int sourceRow) const
{
    QVariantMap cell;
    const QModelIndex at = _source->index(sourceRow, 0);
    const QHash<int, QByteArray> roles = _source->roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        cell.insert(QString::fromUtf8(role.value()), at.data(role.key()));
    // Inserted last, so it replaces a source role of the same name.
    cell.insert(QStringLiteral("index"), sourceRow);
    return cell;
}
