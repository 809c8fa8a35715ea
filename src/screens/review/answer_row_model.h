#pragma once

#include "api/practice_records.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The answers of one reviewed question in the test's order, each with its letter and whether
// it is the correct one, the student's own, or neither.
class AnswerRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Answer rows come from ReviewQuestionModel.")

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        TextRole,
        MarkRole,
        // The student's answer.
        GivenRole,
        // What a screen reader says: the letter, the text and the verdict in words.
        AccessibleNameRole,
        // The row's AnswerColors, by its mark.
        ColorsRole,
    };
    Q_ENUM(Role)

    enum Mark {
        Correct,
        // Given, and not the correct one.
        Chosen,
        Plain,
    };
    Q_ENUM(Mark)

    AnswerRowModel(const Question &question, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "A" to "J" for the first ten answers, then "11", "12", ….
    static QString label(int position);

private:
    QList<Answer> _answers;
    std::optional<qint64> _correctId;
    std::optional<qint64> _givenId;
};
