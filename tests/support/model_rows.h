#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QVariantMap>

// A list model's rows as maps from role name to value, to compare with expected rows.
inline QList<QVariantMap> modelRows(const QAbstractItemModel &model)
{
    QList<QVariantMap> rows;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int row = 0; row < model.rowCount(); ++row) {
        QVariantMap values;
        for (auto role = roles.cbegin(); role != roles.cend(); ++role)
            values.insert(QString::fromLatin1(role.value()), model.index(row, 0).data(role.key()));
        rows << values;
    }
    return rows;
}
