#pragma once

#include "api/result_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Scores per main subject or subject, one row each in the order handed in. A row with
// subjects carries them as a model of its own and can be opened to show them.
class SubjectResultListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Subject scores come from ResultScreenState.")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        CorrectRole,
        TotalRole,
        PassedRole,
        // "{correct}/{total} · {percent}%".
        FiguresRole,
        // "{correct}/{total}".
        TallyRole,
        // The same figures in words, for screen readers.
        SpokenRole,
        HasSubjectsRole,
        ExpandedRole,
        // A SubjectResultListModel of the row's subjects.
        SubjectsRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setResults(const QList<SubjectResult> &results);

    // Opens or closes a row with subjects; a row without any stays as it is.
    Q_INVOKABLE void toggle(int row);

private:
    struct Row
    {
        SubjectResult result;
        SubjectResultListModel *subjects = nullptr;
        bool expanded = false;
    };

    QList<Row> _rows;
};
