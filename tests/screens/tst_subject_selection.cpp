/*
 * Checks how a SubjectSelection turns ticked subjects and limits into the size of an exercise or
 * exam. A test builds a product tree as JSON text, loads it through setTree, makes choices by id
 * and then reads the derived numbers back. The tree has to come first, because choices made
 * without one are refused. Most cases are table rows with their expected results, and each row
 * gets a selection of its own, so no state passes between them.
 */
#include "screens/setup/subject_selection.h"
#include "scripted_practice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using Ids = QList<qint64>;

// High enough never to be the cap here: even three subjects at ten questions each reach only 30.
const QByteArray roomyLimits
    = R"({"maxExerciseQuestions":50,"examQuestions":50,"maxSecondsPerQuestion":60})";

SubjectSelection selectionOf(const QByteArray &tree)
{
    SubjectSelection selection;
    // Text that doesn't parse gives an empty object rather than an error, so a typo in a tree
    // surfaces later, as refused choices.
    selection.setTree(ProductSubjects::fromJson(QJsonDocument::fromJson(tree).object()));
    return selection;
}

// Main subject 10 with a subject without questions (12), 20 with one subject, 30 with none
// that can be chosen.
SubjectSelection threeMains()
{
    // Subject ids follow their main subject's id, counting from one: 10 holds 11 to 14, 20 holds
    // 21, and 30 holds 31 and 32.
    return selectionOf(subjectTree(roomyLimits,
        mainSubject(10, { 5, 0, 7, 3 }) + "," + mainSubject(20, { 4 }) + ","
            + mainSubject(30, { 0, 0 })));
}

} // namespace

// Qt Test runs the private slots in order and calls a slot ending in _data first, to fill the
// table for the test of the same name. Renaming one of a pair means renaming both.
class SubjectSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingBeforeATree();
    void tickingASubject_data();
    void tickingASubject();
    void tickingAMainSubject_data();
    void tickingAMainSubject();
    void exerciseSize_data();
    void exerciseSize();
    void choosingASubjectResetsTheCount();
    void examSize_data();
    void examSize();
};

void SubjectSelectionTest::nothingBeforeATree()
{
    // Deliberately without setTree: choices return false and sizes read 0 instead of failing.
    SubjectSelection selection;

    QVERIFY(!selection.setSubjectChosen(11, true));
    QVERIFY(!selection.toggleMain(10));
    QVERIFY(!selection.chooseExamMain(10));
    QCOMPARE(selection.subjectIds(), Ids {});
    QCOMPARE(selection.maxQuestions(), 0);
    QCOMPARE(selection.questionCount(), 0);
    QVERIFY(!selection.canStartExercise());
    QVERIFY(!selection.examChoiceOffered());
    QCOMPARE(selection.examQuestions(), 0);
    QCOMPARE(selection.examMinutes(), 0);
    QVERIFY(!selection.canStartExam());
}

void SubjectSelectionTest::tickingASubject_data()
{
    QTest::addColumn<Ids>("ticked");
    QTest::addColumn<qint64>("subjectId");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("choosable");
    QTest::addColumn<Ids>("after");

    // Values must have exactly the column's type, hence the qint64 casts: a plain 13 is an int and
    // fails the type check.
    QTest::newRow("one with questions") << Ids {} << qint64(13) << true << true << Ids { 13 };
    // Ids come back in the order of ticking, not sorted and not in tree order.
    QTest::newRow("after those already ticked")
        << Ids { 21, 13 } << qint64(11) << true << true << Ids { 21, 13, 11 };
    QTest::newRow("ticked again, kept once")
        << Ids { 13 } << qint64(13) << true << true << Ids { 13 };
    QTest::newRow("dropped") << Ids { 11, 13 } << qint64(11) << false << true << Ids { 13 };
    // Still true although nothing changes: the result tells whether the subject can be chosen, not
    // whether the selection changed.
    QTest::newRow("dropped when not ticked")
        << Ids { 13 } << qint64(11) << false << true << Ids { 13 };
    QTest::newRow("one without questions") << Ids {} << qint64(12) << true << false << Ids {};
    QTest::newRow("one of a main subject without questions")
        << Ids {} << qint64(31) << true << false << Ids {};
    QTest::newRow("a main subject's id") << Ids {} << qint64(10) << true << false << Ids {};
    // Unticking is refused too for an unknown id, unlike the unticked but known subject 11 above.
    QTest::newRow("one not in the tree")
        << Ids { 13 } << qint64(99) << false << false << Ids { 13 };
}

void SubjectSelectionTest::tickingASubject()
{
    QFETCH(Ids, ticked);
    QFETCH(qint64, subjectId);
    QFETCH(bool, on);
    QFETCH(bool, choosable);
    QFETCH(Ids, after);
    SubjectSelection selection = threeMains();
    for (const qint64 id : ticked)
        QVERIFY(selection.setSubjectChosen(id, true));

    QCOMPARE(selection.setSubjectChosen(subjectId, on), choosable);

    QCOMPARE(selection.subjectIds(), after);
    // Holds whether or not the subject is ticked: after "dropped", 11 still has its main subject,
    // while 12 and 31, without questions, have none.
    QCOMPARE(selection.mainSubjectOf(subjectId).has_value(), choosable);
}

void SubjectSelectionTest::tickingAMainSubject_data()
{
    QTest::addColumn<Ids>("ticked");
    QTest::addColumn<qint64>("mainSubjectId");
    QTest::addColumn<bool>("choosable");
    QTest::addColumn<Ids>("after");

    QTest::newRow("none ticked: all with questions")
        << Ids {} << qint64(10) << true << Ids { 11, 13, 14 };
    // A partly ticked main subject is completed, not cleared: 13 keeps its place, then 11 and 14
    // follow in tree order, and 12 is skipped.
    QTest::newRow("partly ticked: the rest after those")
        << Ids { 13 } << qint64(10) << true << Ids { 13, 11, 14 };
    QTest::newRow("all ticked: all dropped") << Ids { 14, 11, 13 } << qint64(10) << true << Ids {};
    QTest::newRow("another main subject's stay")
        << Ids { 21, 11, 13, 14 } << qint64(10) << true << Ids { 21 };
    // With nothing to tick, the toggle reports false and leaves the ticks of other main subjects
    // alone.
    QTest::newRow("none that can be chosen") << Ids { 13 } << qint64(30) << false << Ids { 13 };
    QTest::newRow("not in the tree") << Ids { 13 } << qint64(99) << false << Ids { 13 };
}

void SubjectSelectionTest::tickingAMainSubject()
{
    QFETCH(Ids, ticked);
    QFETCH(qint64, mainSubjectId);
    QFETCH(bool, choosable);
    QFETCH(Ids, after);
    SubjectSelection selection = threeMains();
    for (const qint64 id : ticked)
        QVERIFY(selection.setSubjectChosen(id, true));

    QCOMPARE(selection.toggleMain(mainSubjectId), choosable);

    QCOMPARE(selection.subjectIds(), after);
}

void SubjectSelectionTest::exerciseSize_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QList<qint64>>("questionCounts");
    QTest::addColumn<int>("chosen");
    // The slider's position; none for the default.
    QTest::addColumn<std::optional<double>>("position");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("count");

    using Counts = QList<qint64>;
    // A typed empty optional, as std::nullopt itself would not match the column's type.
    const std::optional<double> byDefault;
    QTest::newRow("nothing chosen") << qint64(50) << Counts { 3 } << 0 << byDefault << 0 << 0 << 0;
    QTest::newRow("3 questions") << qint64(50) << Counts { 3 } << 1 << byDefault << 3 << 3 << 2;
    QTest::newRow("25 questions: ten per subject")
        << qint64(50) << Counts { 25 } << 1 << byDefault << 25 << 10 << 5;
    // The maximum is the smallest of the limit, ten per chosen subject and the questions
    // available: min(20, 30, 75) = 20. The default is half of that, 10.
    QTest::newRow("three of 25 with limit 20")
        << qint64(20) << Counts { 25, 25, 25 } << 3 << byDefault << 75 << 20 << 10;
    QTest::newRow("two of 25 with limit 50")
        << qint64(50) << Counts { 25, 25 } << 2 << byDefault << 50 << 20 << 10;
    // Here the questions available decide: min(50, 20, 8) = 8.
    QTest::newRow("two of 4: fewer than ten each")
        << qint64(50) << Counts { 4, 4 } << 2 << byDefault << 8 << 8 << 4;
    QTest::newRow("maximum 1") << qint64(50) << Counts { 1 } << 1 << byDefault << 1 << 1 << 1;
    QTest::newRow("limit 0") << qint64(0) << Counts { 25 } << 1 << byDefault << 25 << 0 << 0;
    // Half of 7 is 3.5, which becomes 4; for the same reason a maximum of 1 still gives a default
    // of 1.
    QTest::newRow("odd maximum rounds the default up")
        << qint64(7) << Counts { 25 } << 1 << byDefault << 25 << 7 << 4;
    QTest::newRow("chosen") << qint64(50) << Counts { 25 } << 1 << std::optional(7.0) << 25 << 10
                            << 7;
    QTest::newRow("chosen half rounds away from zero")
        << qint64(50) << Counts { 25 } << 1 << std::optional(6.5) << 25 << 10 << 7;
    QTest::newRow("chosen above the maximum")
        << qint64(50) << Counts { 25 } << 1 << std::optional(17.0) << 25 << 10 << 10;
    // A chosen position is kept within 1 and the maximum, so 0 becomes 1.
    QTest::newRow("chosen below 1")
        << qint64(50) << Counts { 25 } << 1 << std::optional(0.0) << 25 << 10 << 1;
    // A maximum of 0 wins over the lower bound of 1, so the count is 0.
    QTest::newRow("chosen with nothing to ask")
        << qint64(0) << Counts { 25 } << 1 << std::optional(5.0) << 25 << 0 << 0;
}

void SubjectSelectionTest::exerciseSize()
{
    QFETCH(qint64, limit);
    QFETCH(QList<qint64>, questionCounts);
    QFETCH(int, chosen);
    QFETCH(std::optional<double>, position);
    QFETCH(int, available);
    QFETCH(int, maximum);
    QFETCH(int, count);
    SubjectSelection selection = selectionOf(
        subjectTree(QStringLiteral(R"({"maxExerciseQuestions":%1})").arg(limit).toUtf8(),
            mainSubject(10, questionCounts)));
    for (int i = 0; i < chosen; ++i)
        QVERIFY(selection.setSubjectChosen(11 + i, true));
    // Set after the ticks, since each change of subjects discards a chosen count.
    if (position)
        selection.chooseCount(*position);

    QCOMPARE(selection.available(), available);
    QCOMPARE(selection.maxQuestions(), maximum);
    QCOMPARE(selection.questionCount(), count);
    QCOMPARE(selection.canStartExercise(), maximum >= 1);
}

void SubjectSelectionTest::choosingASubjectResetsTheCount()
{
    SubjectSelection selection
        = selectionOf(subjectTree(roomyLimits, mainSubject(10, { 25, 25, 25 })));
    selection.setSubjectChosen(11, true);
    selection.chooseCount(7);
    QCOMPARE(selection.questionCount(), 7);

    // 7 would still fit the new maximum of 20, so the 10 shows a return to the default, not a
    // clamp.
    selection.setSubjectChosen(12, true);
    QCOMPARE(selection.questionCount(), 10);
    selection.chooseCount(17);
    // Clamping 17 to the new maximum would give 10; the default for one subject is 5.
    selection.setSubjectChosen(11, false);
    QCOMPARE(selection.questionCount(), 5);
    selection.chooseCount(3);
    // Only 12 is ticked, so the toggle adds 11 and 13: maximum 30, default 15.
    selection.toggleMain(10);
    QCOMPARE(selection.questionCount(), 15);
}

void SubjectSelectionTest::examSize_data()
{
    QTest::addColumn<QByteArray>("tree");
    QTest::addColumn<qint64>("chosenMain");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("canStart");

    const QByteArray three = threeMainSubjects();
    QTest::newRow("40 × 72 s") << subjectTree(examLimits(50, 72), mainSubject(10, { 40 }))
                               << qint64(0) << false << 40 << 48 << true;
    // 45 × 50 = 2250 seconds is 37.5 minutes, rounded up to 38.
    QTest::newRow("45 × 50 s rounds up") << subjectTree(examLimits(50, 50), mainSubject(10, { 45 }))
                                         << qint64(0) << false << 45 << 38 << true;
    QTest::newRow("exam questions limit")
        << subjectTree(examLimits(30, 60), mainSubject(10, { 80 })) << qint64(0) << false << 30
        << 30 << true;
    QTest::newRow("no questions") << subjectTree(examLimits(50, 60), mainSubject(10, { 0 }))
                                  << qint64(0) << false << 0 << 0 << false;
    QTest::newRow("choice offered, none chosen")
        << subjectTree(examLimits(50, 60), three) << qint64(0) << true << 0 << 0 << false;
    // Only the chosen main subject's 30 questions count; until one is chosen, as in the row above,
    // the exam has no questions and can't start.
    QTest::newRow("choice offered, second chosen")
        << subjectTree(examLimits(50, 60), three) << qint64(20) << true << 30 << 30 << true;
    QTest::newRow("choice offered, limited")
        << subjectTree(examLimits(25, 60), three) << qint64(20) << true << 25 << 25 << true;
    QTest::newRow("choice offered, one not in the tree")
        << subjectTree(examLimits(50, 60), three) << qint64(99) << true << 0 << 0 << false;
    QTest::newRow("all main subjects") << subjectTree(examLimits(100, 60), three, true, true)
                                       << qint64(0) << false << 55 << 55 << true;
    // The choice is accepted and remembered, yet the exam still draws on all 55 questions.
    QTest::newRow("all main subjects, one chosen all the same") << subjectTree(examLimits(100, 60),
        three, true, true) << qint64(20) << false << 55 << 55 << true;
}

void SubjectSelectionTest::examSize()
{
    QFETCH(QByteArray, tree);
    QFETCH(qint64, chosenMain);
    QFETCH(bool, offered);
    QFETCH(int, questions);
    QFETCH(int, minutes);
    QFETCH(bool, canStart);
    SubjectSelection selection = selectionOf(tree);

    // 0 stands for no choice, and 99 is the id that isn't in the tree.
    if (chosenMain)
        QCOMPARE(selection.chooseExamMain(chosenMain), chosenMain != 99);

    QCOMPARE(selection.examChoiceOffered(), offered);
    QCOMPARE(selection.examMainSubjectId().has_value(), chosenMain && chosenMain != 99);
    QCOMPARE(selection.examQuestions(), questions);
    QCOMPARE(selection.examMinutes(), minutes);
    QCOMPARE(selection.canStartExam(), canStart);
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(SubjectSelectionTest)
#include "tst_subject_selection.moc"
