#include "quiz_samples.h"
#include "screens/answer_option_model.h"
#include "screens/question_grid_model.h"
#include "screens/quiz_run.h"
#include "support/model_rows.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

QStringList column(const QAbstractItemModel &model, const char *role)
{
    QStringList values;
    for (const QVariantMap &row : modelRows(model))
        values << row.value(QLatin1String(role)).toString();
    return values;
}

} // namespace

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
    void firstOpen();
    void labelsAndKeysPastTen();
    void modelsFollowTheRun();
};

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
        << true << std::optional<int>(0) << -1 << QStringList { "normal", "normal", "normal" }
        << plain;
    QTest::newRow("exercise, wrong choice")
        << true << std::optional<int>(0) << 1 << QStringList { "correct", "wrong", "dimmed" }
        << QStringList { "Antwoord A: Antwoord 1, goed", "Antwoord B: Antwoord 2, fout",
               "Antwoord C: Antwoord 3" };
    QTest::newRow("exercise, right choice")
        << true << std::optional<int>(2) << 2 << QStringList { "dimmed", "dimmed", "correct" }
        << QStringList { "Antwoord A: Antwoord 1", "Antwoord B: Antwoord 2",
               "Antwoord C: Antwoord 3, goed" };
    QTest::newRow("exercise, no correct answer known")
        << true << std::optional<int>() << 0 << QStringList { "wrong", "dimmed", "dimmed" }
        << QStringList { "Antwoord A: Antwoord 1, fout", "Antwoord B: Antwoord 2",
               "Antwoord C: Antwoord 3" };
    QTest::newRow("exam, chosen") << false << std::optional<int>(0) << 1
                                  << QStringList { "normal", "selected", "normal" } << plain;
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
    QAbstractItemModelTester tester(&options);
    if (chosen >= 0)
        run.choose(run.current().answers.at(chosen).answerId);
    options.answerChanged();

    QCOMPARE(column(options, "optionState"), looks);
    QCOMPARE(column(options, "accessibleName"), names);
    const QString tappable = chosen >= 0 && showAnswers ? "false" : "true";
    QCOMPARE(column(options, "tappable"), QStringList(3, tappable));
}

void QuizRunTest::cellLooks_data()
{
    QTest::addColumn<bool>("showAnswers");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("names");

    // Question 1 right, 2 wrong, 3 open; the current one is answered right.
    QTest::newRow("exercise") << true << QStringList { "right", "wrong", "open", "current" }
                              << QStringList { "Vraag 1, beantwoord, goed",
                                     "Vraag 2, beantwoord, fout", "Vraag 3, niet beantwoord",
                                     "Vraag 4, beantwoord, goed, huidige" };
    QTest::newRow("exam") << false << QStringList { "answered", "answered", "open", "current" }
                          << QStringList { "Vraag 1, beantwoord", "Vraag 2, beantwoord",
                                 "Vraag 3, niet beantwoord", "Vraag 4, beantwoord, huidige" };
}

void QuizRunTest::cellLooks()
{
    QFETCH(bool, showAnswers);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, names);

    QuizRun run(sampleQuestions(4), showAnswers);
    QuestionGridModel grid(&run);
    QAbstractItemModelTester tester(&grid);
    const int chosenPositions[] = { 0, 1, -1, 0 };
    for (int position = 0; position < 4; ++position) {
        run.go(position);
        if (chosenPositions[position] >= 0)
            run.choose(run.current().answers.at(chosenPositions[position]).answerId);
        grid.cellChanged(position);
    }

    QCOMPARE(column(grid, "cellState"), looks);
    QCOMPARE(column(grid, "accessibleName"), names);
    QCOMPARE(column(grid, "number"), (QStringList { "1", "2", "3", "4" }));
}

void QuizRunTest::examAnswerCanChangeButNotClear()
{
    QuizRun exam(sampleQuestions(2), false);
    QVERIFY(exam.choose(11));
    QVERIFY(exam.choose(13));
    QVERIFY(!exam.choose(13));
    QCOMPARE(exam.answers(), (QHash<qint64, qint64> { { 1, 13 } }));
    QCOMPARE(exam.answeredCount(), 1);

    QuizRun exercise(sampleQuestions(2), true);
    QVERIFY(exercise.choose(12));
    QVERIFY(!exercise.choose(11));
    QCOMPARE(exercise.answers(), (QHash<qint64, qint64> { { 1, 12 } }));
}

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
    run.go(3);
    run.go(position);
    QCOMPARE(run.index(), index);
}

void QuizRunTest::firstOpen()
{
    QuizRun run(sampleQuestions(3), true);
    run.choose(11);
    run.go(2);
    run.choose(31);
    QCOMPARE(run.firstOpen(), std::optional<int>(1));
    run.go(1);
    run.choose(21);
    QCOMPARE(run.firstOpen(), std::optional<int>());
}

void QuizRunTest::labelsAndKeysPastTen()
{
    QStringList labels;
    for (int position = 0; position < 12; ++position)
        labels << QuizRun::label(position);
    QCOMPARE(
        labels, (QStringList { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "11", "12" }));

    QCOMPARE(QuizRun::positionForKey(Qt::Key_A), std::optional<int>(0));
    QCOMPARE(QuizRun::positionForKey(Qt::Key_J), std::optional<int>(9));
    QCOMPARE(QuizRun::positionForKey(Qt::Key_K), std::optional<int>());
    QCOMPARE(QuizRun::positionForKey(Qt::Key_1), std::optional<int>(0));
    QCOMPARE(QuizRun::positionForKey(Qt::Key_9), std::optional<int>(8));
    QCOMPARE(QuizRun::positionForKey(Qt::Key_0), std::optional<int>());
}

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
    QCOMPARE(column(options, "label").mid(9), (QStringList { "J", "11" }));
}

QTEST_MAIN(QuizRunTest)
#include "tst_quiz_run.moc"
