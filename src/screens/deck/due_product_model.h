#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The products with questions of the study deck due now, one card each, with its texts
// ready-made.
class DueProductModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Due products come from DeckDueState.")

public:
    struct Row
    {
        qint64 productId = 0;
        QString productName;
        int dueNow = 0;
        int laterToday = 0;

        bool operator==(const Row &) const = default;
    };

    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        // "Herhalen · Brisko Basis"
        HeadingRole,
        // "6 vragen klaar om te herhalen"
        DueTextRole,
        // "nog 2 later vandaag", "" when none
        LaterTextRole,
        // The start button's accessible name: what it acts on.
        StartNameRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows (and so the views' delegates) when the same products come again.
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const;

private:
    QList<Row> _rows;
};
