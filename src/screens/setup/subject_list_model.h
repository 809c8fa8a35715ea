#pragma once

#include "api/practice_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The subjects of one main subject, in their order, each with whether it is chosen for an
// exercise. A subject without questions cannot be chosen.
class SubjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Subjects come from MainSubjectListModel.")

public:
    enum Role {
        SubjectIdRole = Qt::UserRole + 1,
        NameRole,
        QuestionCountRole,
        SelectedRole,
        ChoosableRole,
    };
    Q_ENUM(Role)

    SubjectListModel(QList<Subject> subjects, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Announces the rows whose choice differs from the last selection shown.
    void showSelection(const QList<qint64> &selected);

private:
    QList<Subject> _subjects;
    QList<bool> _selected;
};
