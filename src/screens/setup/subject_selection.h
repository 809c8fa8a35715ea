#pragma once

#include "api/practice_records.h"

#include <QList>

#include <optional>

// What is chosen on the setup screen in one product's subject tree, as a value: the exercise's
// subjects and question count, the mock exam's main subject, and the sizes and limits that
// follow from them. The rules alone, without loading, texts or screen; before a tree is
// loaded nothing can be chosen and every size is 0.
class SubjectSelection
{
public:
    // The ids of a main subject's subjects that have questions, in their order: the ones that
    // can be chosen.
    static QList<qint64> eligibleSubjectIds(const MainSubject &main);

    const ProductSubjects &tree() const { return _tree; }
    // The loaded tree in place of the one before; what was chosen stays.
    void setTree(ProductSubjects tree);

    // The exercise's subjects, in the order they were chosen.
    const QList<qint64> &subjectIds() const { return _subjectIds; }
    // The main subject under which the subject can be chosen; none if it cannot be.
    std::optional<qint64> mainSubjectOf(qint64 subjectId) const;
    // Chooses or drops one subject, and the count falls back to its default. A subject without
    // questions, or not in the tree, stays out: false, and nothing changes.
    bool setSubjectChosen(qint64 subjectId, bool chosen);
    // A main subject whose subjects with questions are all chosen drops them; any other chooses
    // them all, after those already chosen. False, changing nothing, for a main subject not in
    // the tree or without such subjects.
    bool toggleMain(qint64 mainSubjectId);

    // The sum of the chosen subjects' questions.
    int available() const;
    // The most an exercise of the chosen subjects can ask.
    int maxQuestions() const;
    // 0 below a maximum of 1; otherwise the slider's position (half the maximum, rounded up,
    // until one is chosen), held to 1 to the maximum and rounded.
    int questionCount() const;
    void chooseCount(double position);
    bool canStartExercise() const;

    // The student picks the main subject of the exam.
    bool examChoiceOffered() const;
    std::optional<qint64> examMainSubjectId() const { return _examMainSubjectId; }
    // False, changing nothing, for a main subject not in the tree.
    bool chooseExamMain(qint64 mainSubjectId);
    int examQuestions() const;
    // The exam's time at its longest per question, in whole minutes, rounded up.
    int examMinutes() const;
    bool canStartExam() const;

private:
    const MainSubject *_main(qint64 mainSubjectId) const;
    void _select(const QList<qint64> &subjectIds, bool on);

    ProductSubjects _tree;
    QList<qint64> _subjectIds;
    // None stands for the default count.
    std::optional<double> _chosenCount;
    std::optional<qint64> _examMainSubjectId;
};
