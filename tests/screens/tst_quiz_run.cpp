/*
 * Checks the state of a quiz being taken and what is shown and spoken from it. A QuizRun holds the
 * questions, the position, the chosen answers and the marks; two list models and the QuizSpoken
 * functions read from it. The run sends no signals, so a test changes the run first and then tells
 * the model what changed before reading its rows. Most behaviour depends on whether the run shows
 * answers: an exercise does and locks the first choice, an exam does not and lets the choice be
 * replaced.
 */
#include "quiz_samples.h"
#include "screens/quiz/answer_option_model.h"
#include "screens/quiz/question_grid_model.h"
#include "screens/quiz/quiz_key.h"
#include "screens/quiz/quiz_looks.h"
#include "screens/quiz/quiz_run.h"
#include "screens/quiz/quiz_spoken.h"
#include "support/model_rows.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

// The icon of each option's colours.
QStringList icons(const AnswerOptionModel &options)
{
    QStringList values;
    // Each row arrives as a map from role name to value. The colours are a struct inside a
    // variant, and a value of another type would come out as a default one, so a wrong role shows
    // up as a wrong icon.
    for (const QVariantMap &row : modelRows(options))
        values << row.value(QStringLiteral("colors")).value<OptionColors>().icon;
    return values;
}

// The mark of each cell's colours, and whether it is outlined thicker than the rest.
QStringList marks(const QuestionGridModel &grid)
{
    QStringList values;
    for (const QVariantMap &row : modelRows(grid)) {
        const auto colors = row.value(QStringLiteral("colors")).value<CellColors>();
        // The outline wins over the mark: a current cell that was answered right is reported as
        // "outlined", so its own mark does not appear in these expectations.
        values << (colors.lineWidth > 2 ? QStringLiteral("outlined") : colors.mark);
    }
    return values;
}

} // namespace

// Tests that need a run make it themselves from sample questions, whose answer ids read as the
// question's id followed by the answer's number: 13 is the third answer of question 1.
class QuizRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionLooks_data();
    void optionLooks();
    void cellLooks_data();
    void cellLooks();
    void examAnswerCanChangeButNotClear();
    void goIsHeldToTheQuestions_data();
    void goIsHeldToTheQuestions();
    void firstUnanswered();
    void marksForLater();
    void takenUpAgain_data();
    void takenUpAgain();
    void labelsAndKeysPastTen();
    void modelsFollowTheRun();
    void spokenSentences_data();
    void spokenSentences();
};

// The correct answer is optional because a question can come without one, and a choice of -1
// stands for none.
void QuizRunTest::optionLooks_data()
{
    QTest::addColumn<bool>("showAnswers");
    QTest::addColumn<std::optional<int>>("correct");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("names");

    const QStringList plain { "Antwoord A: Antwoord 1", "Antwoord B: Antwoord 2",
        "Antwoord C: Antwoord 3" };
    QTest::newRow("exercise, nothing chosen")
        << true << std::optional<int>(0) << -1 << QStringList { "Normal", "Normal", "Normal" }
        << plain;
    // A wrong choice shows two things at once, the choice as Wrong and the right answer as
    // Correct. The remaining options are dimmed, and the spoken names carry the verdict only for
    // the first two.
    QTest::newRow("exercise, wrong choice")
        << true << std::optional<int>(0) << 1 << QStringList { "Correct", "Wrong", "Dimmed" }
        << QStringList { "Antwoord A: Antwoord 1, goed", "Antwoord B: Antwoord 2, fout",
               "Antwoord C: Antwoord 3" };
    QTest::newRow("exercise, right choice")
        << true << std::optional<int>(2) << 2 << QStringList { "Dimmed", "Dimmed", "Correct" }
        << QStringList { "Antwoord A: Antwoord 1", "Antwoord B: Antwoord 2",
               "Antwoord C: Antwoord 3, goed" };
    // Without a known correct answer any choice counts as wrong, and no option is shown as the
    // right one.
    QTest::newRow("exercise, no correct answer known")
        << true << std::optional<int>() << 0 << QStringList { "Wrong", "Dimmed", "Dimmed" }
        << QStringList { "Antwoord A: Antwoord 1, fout", "Antwoord B: Antwoord 2",
               "Antwoord C: Antwoord 3" };
    // The correct answer is known to the run here, but neither the looks nor the names may give it
    // away in an exam.
    QTest::newRow("exam, chosen") << false << std::optional<int>(0) << 1
                                  << QStringList { "Normal", "Selected", "Normal" } << plain;
}

void QuizRunTest::optionLooks()
{
    QFETCH(bool, showAnswers);
    QFETCH(std::optional<int>, correct);
    QFETCH(int, chosen);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, names);

    QuizRun run({ sampleQuestion(1, 3, correct) }, showAnswers);
    AnswerOptionModel options(&run);
    // The tester watches the model's signals and checks its structure on each of them, so a broken
    // reset or index fails the test without a comparison of its own.
    QAbstractItemModelTester tester(&options);
    // choose takes an answer's id, not its position, so the position from the row is translated
    // through the current question.
    if (chosen >= 0)
        run.choose(run.current().answers.at(chosen).answerId);
    // The model cannot notice the choice by itself, as the run is a plain value without signals.
    options.answerChanged();

    QCOMPARE(modelColumn(options, "look"), looks);
    QCOMPARE(modelColumn(options, "accessibleName"), names);
    // The icon is derived from the look, so that the two cannot drift apart; Normal and Dimmed
    // have none.
    QStringList expectedIcons;
    for (const QString &look : looks)
        expectedIcons << (look == u"Correct" ? "check"
                : look == u"Wrong"           ? "close"
                : look == u"Selected"        ? "dot"
                                             : "");
    QCOMPARE(icons(options), expectedIcons);
    // Only an exercise with a choice made refuses another one.
    QCOMPARE(run.mayChoose(), chosen < 0 || !showAnswers);
}

// Both rows make the same choices, so the differences come from showing the answers alone: Right
// and Wrong turn into Answered, and "goed" and "fout" disappear from the names.
void QuizRunTest::cellLooks_data()
{
    QTest::addColumn<bool>("showAnswers");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("marks");

    // Question 1 right, 2 wrong, 3 open; the current one is answered right.
    QTest::newRow("exercise") << true << QStringList { "Right", "Wrong", "Unanswered", "Current" }
                              << QStringList { "Vraag 1, beantwoord, goed",
                                     "Vraag 2, beantwoord, fout", "Vraag 3, niet beantwoord",
                                     "Vraag 4, beantwoord, goed, huidige" }
                              << QStringList { "check", "close", "", "outlined" };
    QTest::newRow("exam") << false
                          << QStringList { "Answered", "Answered", "Unanswered", "Current" }
                          << QStringList { "Vraag 1, beantwoord", "Vraag 2, beantwoord",
                                 "Vraag 3, niet beantwoord", "Vraag 4, beantwoord, huidige" }
                          << QStringList { "dot", "dot", "", "outlined" };
}

void QuizRunTest::cellLooks()
{
    QFETCH(bool, showAnswers);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, names);
    QFETCH(QStringList, marks);

    QuizRun run(sampleQuestions(4), showAnswers);
    QuestionGridModel grid(&run);
    QAbstractItemModelTester tester(&grid);
    // The first answer is the right one in these samples, so 0 answers right, 1 wrong, and -1
    // leaves the question open.
    const int chosenPositions[] = { 0, 1, -1, 0 };
    for (int position = 0; position < 4; ++position) {
        // choose works on the current question, so the run has to move first. The last step leaves
        // position 3 as the current cell.
        run.go(position);
        if (chosenPositions[position] >= 0)
            run.choose(run.current().answers.at(chosenPositions[position]).answerId);
        grid.cellChanged(position);
    }

    QCOMPARE(modelColumn(grid, "look"), looks);
    QCOMPARE(modelColumn(grid, "accessibleName"), names);
    QCOMPARE(modelColumn(grid, "number"), (QStringList { "1", "2", "3", "4" }));
    // The fetched list of the same name hides the helper, and the leading colons reach the
    // function.
    QCOMPARE(::marks(grid), marks);
}

// choose returns whether it changed anything: a new answer replaces the old one, and the same
// answer again returns false but does not clear it.
void QuizRunTest::examAnswerCanChangeButNotClear()
{
    QuizRun exam(sampleQuestions(2), false);
    QVERIFY(exam.choose(11));
    QVERIFY(exam.choose(13));
    QVERIFY(!exam.choose(13));
    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the macro.
    QCOMPARE(exam.answers(), (QHash<qint64, qint64> { { 1, 13 } }));
    QCOMPARE(exam.answeredCount(), 1);

    QuizRun exercise(sampleQuestions(2), true);
    QVERIFY(exercise.choose(12));
    // The first choice, 12, was wrong, and even the right answer is refused after it.
    QVERIFY(!exercise.choose(11));
    QCOMPARE(exercise.answers(), (QHash<qint64, qint64> { { 1, 12 } }));
}

// Positions outside the five questions go to the nearest end: -1 becomes 0 and 99 becomes 4.
void QuizRunTest::goIsHeldToTheQuestions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");

    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("inside") << 2 << 2;
    QTest::newRow("last") << 4 << 4;
    QTest::newRow("past the last") << 99 << 4;
}

void QuizRunTest::goIsHeldToTheQuestions()
{
    QFETCH(int, position);
    QFETCH(int, index);

    QuizRun run(sampleQuestions(5), true);
    // Starting from 3, which no row expects, tells a position moved to the nearest end from a call
    // that was ignored.
    run.go(3);
    run.go(position);
    QCOMPARE(run.index(), index);
}

void QuizRunTest::firstUnanswered()
{
    QuizRun run(sampleQuestions(3), true);
    run.choose(11);
    run.go(2);
    run.choose(31);
    // The first and third questions are answered, so the gap is at position 1. The result is a
    // position, not the question's id, and it is empty once all are answered.
    QCOMPARE(run.firstUnanswered(), std::optional<int>(1));
    run.go(1);
    run.choose(21);
    QCOMPARE(run.firstUnanswered(), std::optional<int>());
}

// toggleMark works on the current question and returns whether it is marked afterwards.
void QuizRunTest::marksForLater()
{
    QuizRun run(sampleQuestions(3), false);
    QCOMPARE(run.firstMarked(), std::optional<int>());
    run.go(2);
    QVERIFY(run.toggleMark());
    run.go(1);
    QVERIFY(run.toggleMark());
    // The third question was marked first, but the one with the lowest position is returned, not
    // the earliest mark.
    QCOMPARE(run.firstMarked(), std::optional<int>(1));
    QCOMPARE(run.markedCount(), 2);
    QVERIFY(!run.toggleMark());
    QVERIFY(!run.isMarked(1));
    QVERIFY(run.isMarked(2));
    QCOMPARE(run.firstMarked(), std::optional<int>(2));
    // Marks are kept by question id, so position 2 appears as 3, whereas isMarked is asked by
    // position.
    QCOMPARE(run.marked(), QSet<qint64> { 3 });
    // A mark changes no answer.
    QCOMPARE(run.answeredCount(), 0);
}

void QuizRunTest::takenUpAgain_data()
{
    using Answers = QHash<qint64, qint64>;
    QTest::addColumn<Answers>("kept");
    QTest::addColumn<int>("index");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("current");
    QTest::addColumn<QSet<qint64>>("keptMarks");
    QTest::addColumn<QSet<qint64>>("marks");

    QTest::newRow("as kept") << Answers { { 1, 12 }, { 3, 31 } } << 2
                             << Answers { { 1, 12 }, { 3, 31 } } << 2 << QSet<qint64> { 2, 3 }
                             << QSet<qint64> { 2, 3 };
    QTest::newRow("an answer to another test's question")
        << Answers { { 1, 12 }, { 9, 91 } } << 0 << Answers { { 1, 12 } } << 0 << QSet<qint64> {}
        << QSet<qint64> {};
    // Answer 31 exists, but it belongs to question 3. An answer is checked against its own
    // question, so the pair { 2, 31 } is dropped and { 3, 33 } stays.
    QTest::newRow("an answer the question does not offer")
        << Answers { { 2, 31 }, { 3, 33 } } << 1 << Answers { { 3, 33 } } << 1 << QSet<qint64> { 1 }
        << QSet<qint64> { 1 };
    QTest::newRow("a mark of another test's question")
        << Answers {} << 0 << Answers {} << 0 << QSet<qint64> { 1, 9 } << QSet<qint64> { 1 };
    QTest::newRow("a position past the end")
        << Answers {} << 7 << Answers {} << 2 << QSet<qint64> {} << QSet<qint64> {};
}

// A kept run taken up again is the same value, and never holds what its questions cannot.
void QuizRunTest::takenUpAgain()
{
    using Answers = QHash<qint64, qint64>;
    // The alias is needed here: a hash type written out has a comma in it, which the macro would
    // take as the end of its first argument.
    QFETCH(Answers, kept);
    QFETCH(int, index);
    QFETCH(Answers, answers);
    QFETCH(int, current);
    QFETCH(QSet<qint64>, keptMarks);
    QFETCH(QSet<qint64>, marks);

    const QuizRun run(sampleQuestions(3), false, kept, index, keptMarks);
    QCOMPARE(run.answers(), answers);
    QCOMPARE(run.index(), current);
    QCOMPARE(run.marked(), marks);
    QuizRun copy = run;
    QVERIFY(copy == run);
    // A run rebuilt from what its getters return equals the first one, so storing those values is
    // enough to take a run up again.
    QCOMPARE(QuizRun(run.questions(), false, run.answers(), run.index(), run.marked()), run);
    // Picks a position other than the current one, as going to the same place would leave the copy
    // equal.
    copy.go(current == 0 ? 1 : 0);
    QVERIFY(!(copy == run));
    // The copy is reset first, so that the mark alone makes the difference. Toggling changes the
    // set whether the question was marked or not.
    copy = run;
    copy.toggleMark();
    QVERIFY(!(copy == run));
}

// Ten positions have a letter; from position 10 on the label is the number counted from 1, so
// position 10 reads "11".
void QuizRunTest::labelsAndKeysPastTen()
{
    QStringList labels;
    for (int position = 0; position < 12; ++position)
        labels << QuizRun::label(position);
    QCOMPARE(
        labels, (QStringList { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "11", "12" }));

    // Gives a position only for keys that choose an answer. A key without a meaning and a key with
    // another action both come out empty.
    const auto chosen = [](int key) -> std::optional<int> {
        const std::optional<QuizKey> pressed = QuizKey::of(key);
        if (pressed && pressed->action == QuizKey::Action::Choose)
            return pressed->answerPosition;
        return std::nullopt;
    };
    QCOMPARE(chosen(Qt::Key_A), std::optional<int>(0));
    QCOMPARE(chosen(Qt::Key_J), std::optional<int>(9));
    // K would be the eleventh letter, but that position is labelled with a number and has no key.
    // The digits 1 to 9 reach positions 0 to 8, and J alone reaches the tenth.
    QCOMPARE(chosen(Qt::Key_K), std::optional<int>());
    QCOMPARE(chosen(Qt::Key_1), std::optional<int>(0));
    QCOMPARE(chosen(Qt::Key_9), std::optional<int>(8));
    QCOMPARE(chosen(Qt::Key_0), std::optional<int>());
    // The mark key lies beyond every answer letter.
    QCOMPARE(chosen(Qt::Key_M), std::optional<int>());
    QCOMPARE(QuizKey::of(Qt::Key_M)->action, QuizKey::Action::Mark);
}

// The two questions differ in their number of answers, 2 and 11, so a model that kept its old rows
// after a move would be found out by its count and by the testers.
void QuizRunTest::modelsFollowTheRun()
{
    QuizRun run({ sampleQuestion(1, 2), sampleQuestion(2, 11) }, true);
    AnswerOptionModel options(&run);
    QuestionGridModel grid(&run);
    QAbstractItemModelTester optionTester(&options);
    QAbstractItemModelTester gridTester(&grid);

    QCOMPARE(options.rowCount(), 2);
    run.go(1);
    options.questionChanged();
    QCOMPARE(options.rowCount(), 11);
    // Skips the first nine labels and leaves positions 9 and 10, the last letter and the first
    // number.
    QCOMPARE(modelColumn(options, "label").mid(9), (QStringList { "J", "11" }));
}

// The right answer is B in each row and takes its text from the row. Texts lose their markup, and
// a sentence gets a full stop only when it does not already end in a mark of its own.
void QuizRunTest::spokenSentences_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("verdict");
    // The same choice in a mock exam, which shows no verdict.
    QTest::addColumn<QString>("choice");

    // Before a choice nothing is spoken, so the explanation does not give the answer away.
    QTest::newRow("nothing chosen") << -1 << "zeven"
                                    << "Omdat het zo is."
                                    << ""
                                    << "";
    QTest::newRow("wrong, in sentences") << 0 << "<b>zeven</b>"
                                         << "<p>Drie plus vier is <i>zeven</i></p>"
                                         << "Fout. Het goede antwoord is B: zeven. Drie plus "
                                            "vier is zeven."
                                         << "A gekozen: Antwoord 1.";
    QTest::newRow("right") << 1 << "zeven"
                           << "Drie plus vier is zeven!"
                           << "Goed. Drie plus vier is zeven!"
                           << "B gekozen: zeven.";
    // An explanation of only white space counts as none and leaves no trailing space after the
    // verdict.
    QTest::newRow("right, no explanation") << 1 << "zeven"
                                           << " "
                                           << "Goed."
                                           << "B gekozen: zeven.";
    // "Zeven." keeps its one full stop instead of ending in two.
    QTest::newRow("an answer with its own full stop") << 2 << "Zeven."
                                                      << ""
                                                      << "Fout. Het goede antwoord is B: Zeven."
                                                      << "C gekozen: Antwoord 3.";
}

void QuizRunTest::spokenSentences()
{
    QFETCH(int, chosen);
    QFETCH(QString, rightText);
    QFETCH(QString, feedback);
    QFETCH(QString, verdict);
    QFETCH(QString, choice);

    Question question = sampleQuestion(1, 3, 1, feedback);
    question.text = QStringLiteral("Wat is <b>drie</b> plus vier?");
    question.answers[1].text = rightText;
    QuizRun run({ question, sampleQuestion(2) }, true);
    // The same question runs as an exercise and as an exam, and the same choice is made in both,
    // so one row covers both ways of speaking.
    QuizRun exam({ question, sampleQuestion(2) }, false);
    if (chosen >= 0) {
        run.choose(run.current().answers.at(chosen).answerId);
        exam.choose(exam.current().answers.at(chosen).answerId);
    }

    QCOMPARE(QuizSpoken::question(run), QStringLiteral("Vraag 1 van 2. Wat is drie plus vier?"));
    QCOMPARE(QuizSpoken::verdict(run), verdict);
    // An exercise speaks a verdict and no bare choice, an exam the reverse, so at most one of the
    // two sentences is there to be read out.
    QCOMPARE(QuizSpoken::choice(run), QString());
    QCOMPARE(QuizSpoken::verdict(exam), QString());
    QCOMPARE(QuizSpoken::choice(exam), choice);
}

// The generated moc code is included after this because it needs the full class definition above.
QTEST_MAIN(QuizRunTest)
#include "tst_quiz_run.moc"
