#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A list model's rows grouped into lines of `columns`, for a view that lays a grid out line by
// line and makes only the lines in sight. A line's one role, `cells`, holds its rows in order,
// each as the source's roles by name and its row as `index`.
class GroupedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    enum Role { CellsRole = Qt::UserRole + 1 };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    QAbstractItemModel *source() const { return _source; }
    void setSource(QAbstractItemModel *source);
    int columns() const { return _columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();

private:
    void _regroup();
    void _refresh(const QModelIndex &first, const QModelIndex &last);
    QVariantMap _cell(int sourceRow) const;

    QPointer<QAbstractItemModel> _source;
    int _columns = 1;
};
