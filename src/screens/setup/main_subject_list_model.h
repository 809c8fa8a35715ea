#pragma once

#include "api/practice_records.h"
#include "screens/setup/subject_list_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A product's main subjects as tiles: for an exercise each with its three-state box, whether
// its subject list is open and that list as a model of its own; for a mock exam whether it is
// the chosen one.
class MainSubjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Main subjects come from SetupScreenState.")

public:
    enum Role {
        SubjectIdRole = Qt::UserRole + 1,
        NameRole,
        // "" when it has no image.
        ImageUrlRole,
        QuestionCountRole,
        // "{questionCount} vragen · {eligible} onderwerpen"
        DetailsRole,
        // Qt::CheckState: all, none or some of its eligible subjects chosen.
        CheckStateRole,
        // It has subjects that can be chosen; one without can neither be ticked nor opened.
        CheckableRole,
        // At least one of its subjects is chosen.
        PickedRole,
        ExpandedRole,
        // The main subject chosen for the mock exam.
        ChosenRole,
        // Its SubjectListModel.
        SubjectsRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setMainSubjects(const QList<MainSubject> &mainSubjects);
    // Each announces only the rows whose look changed since the last call.
    void showSelection(const QList<qint64> &selected);
    void showExpanded(const QSet<qint64> &expanded);
    void showExamChoice(std::optional<qint64> mainSubjectId);

private:
    struct Row
    {
        MainSubject main;
        QList<qint64> eligible;
        SubjectListModel *subjects = nullptr;
        int picked = 0;
        bool expanded = false;
        bool chosen = false;
    };

    Qt::CheckState _checkState(const Row &row) const;
    void _announce(int row, const QList<int> &roles);

    QList<Row> _rows;
};
