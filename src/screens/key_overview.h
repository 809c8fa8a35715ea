#pragma once

#include "screens/key_table.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of the key overview for one page: that page's keys and those of every page, by
// group in the table's order, as the key handling reads them.
class KeyOverview : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(keys::Page page READ page WRITE setPage NOTIFY pageChanged)

public:
    // FirstOfGroupRole: the row under which the overview names its group.
    enum Roles { GroupRole = Qt::UserRole + 1, FirstOfGroupRole, KeysRole, WhatRole };
    Q_ENUM(Roles)

    explicit KeyOverview(QObject *parent = nullptr);

    keys::Page page() const { return _page; }
    void setPage(keys::Page page);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void pageChanged();

private:
    void _collect();

    keys::Page _page = keys::Page::Everywhere;
    QList<keys::Row> _rows;
};
