/*
 * Applies the rules for what may be chosen in a subject tree and how large a test that makes. Only
 * the choices are stored; sizes are computed from them and the tree on each call, so no total
 * needs refreshing. Changes to the exercise's subjects go through _select(), which also drops the
 * chosen count, while the exam's main subject is kept apart from both.
 */
#include "screens/setup/subject_selection.h"

#include "format/rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// So that one subject makes a short exercise, and each further subject a longer one.
constexpr qint64 exerciseQuestionsPerSubject = 10;

} // namespace

QList<qint64> SubjectSelection::eligibleSubjectIds(const MainSubject &main)
{
    QList<qint64> ids;
    for (const Subject &subject : main.subjects) {
        if (subject.questionCount > 0)
            ids << subject.subjectId;
    }
    return ids;
}

void SubjectSelection::setTree(ProductSubjects tree)
{
    _tree = std::move(tree);
}

std::optional<qint64> SubjectSelection::mainSubjectOf(qint64 subjectId) const
{
    for (const MainSubject &main : _tree.mainSubjects) {
        if (eligibleSubjectIds(main).contains(subjectId))
            return main.subjectId;
    }
    return std::nullopt;
}

bool SubjectSelection::setSubjectChosen(qint64 subjectId, bool chosen)
{
    if (!mainSubjectOf(subjectId))
        return false;
    _select({ subjectId }, chosen);
    return true;
}

bool SubjectSelection::toggleMain(qint64 mainSubjectId)
{
    const MainSubject *main = _main(mainSubjectId);
    const QList<qint64> eligible = main ? eligibleSubjectIds(*main) : QList<qint64>();
    // all_of() is true for an empty list, so without this exit a main subject with nothing to
    // choose would count as ticked.
    if (eligible.isEmpty())
        return false;
    // With 2 of 3 subjects chosen this is false and the third is added; with all 3 it is true and
    // they are dropped.
    const bool ticked = std::all_of(
        eligible.cbegin(), eligible.cend(), [this](qint64 id) { return _subjectIds.contains(id); });
    _select(eligible, !ticked);
    return true;
}

int SubjectSelection::available() const
{
    qint64 sum = 0;
    for (const MainSubject &main : _tree.mainSubjects) {
        for (const Subject &subject : main.subjects) {
            if (_subjectIds.contains(subject.subjectId))
                sum += subject.questionCount;
        }
    }
    return int(sum);
}

int SubjectSelection::maxQuestions() const
{
    // Two subjects with 7 and 12 questions under a limit of 50 give min(50, 20, 19) = 19.
    return int(std::min({ _tree.limits.maxExerciseQuestions,
        exerciseQuestionsPerSubject * _subjectIds.size(), qint64(available()) }));
}

int SubjectSelection::questionCount() const
{
    const int maximum = maxQuestions();
    if (maximum < 1)
        return 0;
    // A maximum of 19 gives ceil(9.5) = 10 by default. The exit above keeps the clamp's bounds in
    // order.
    const double wanted = _chosenCount.value_or(std::ceil(maximum / 2.0));
    return int(roundHalfAwayFromZero(std::clamp(wanted, 1.0, double(maximum))));
}

void SubjectSelection::chooseCount(double position)
{
    _chosenCount = position;
}

bool SubjectSelection::canStartExercise() const
{
    return maxQuestions() >= 1;
}

bool SubjectSelection::examChoiceOffered() const
{
    return !_tree.examAllMainSubjects && _tree.mainSubjects.size() > 1;
}

bool SubjectSelection::chooseExamMain(qint64 mainSubjectId)
{
    if (!_main(mainSubjectId))
        return false;
    _examMainSubjectId = mainSubjectId;
    return true;
}

int SubjectSelection::examQuestions() const
{
    // The exact opposite of examChoiceOffered(). When a choice is offered but not made, no main
    // subject matches, the sum stays 0 and the exam cannot start.
    const bool all = _tree.examAllMainSubjects || _tree.mainSubjects.size() < 2;
    qint64 sum = 0;
    for (const MainSubject &main : _tree.mainSubjects) {
        if (all || main.subjectId == _examMainSubjectId)
            sum += main.questionCount;
    }
    return int(std::min(sum, _tree.limits.examQuestions));
}

int SubjectSelection::examMinutes() const
{
    // Adding 59 rounds up: 41 questions of 45 seconds are 1845 seconds, and 1904 / 60 gives 31
    // minutes.
    return int((examQuestions() * _tree.limits.maxSecondsPerQuestion + 59) / 60);
}

bool SubjectSelection::canStartExam() const
{
    return examQuestions() >= 1 && (!examChoiceOffered() || _examMainSubjectId.has_value());
}

// The pointer leads into _tree, so it must not be kept past a setTree().
const MainSubject *SubjectSelection::_main(qint64 mainSubjectId) const
{
    for (const MainSubject &main : _tree.mainSubjects) {
        if (main.subjectId == mainSubjectId)
            return &main;
    }
    return nullptr;
}

void SubjectSelection::_select(const QList<qint64> &subjectIds, bool on)
{
    for (const qint64 id : subjectIds) {
        if (!on)
            _subjectIds.removeAll(id);
        else if (!_subjectIds.contains(id))
            _subjectIds.append(id);
    }
    // The count falls back to the default of the new maximum.
    _chosenCount.reset();
}
