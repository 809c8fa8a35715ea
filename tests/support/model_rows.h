#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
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

// One role of every row, as text.
inline QStringList modelColumn(const QAbstractItemModel &model, const char *role)
{
    QStringList values;
    for (const QVariantMap &row : modelRows(model))
        values << row.value(QString::fromLatin1(role)).toString();
    return values;
}
