/*
 * Takes one running app window through a chain of Qt Test slots, from the sign-in form to the
 * deletion of the finished exercise. Qt Test runs the slots in the order they are declared, and
 * each stage starts on the page where the one before it stopped, so they cannot be reordered or
 * run singly. The lookups and clicks come from ui_driver; the private helpers add waiting,
 * answering and scrolling. The result's id, noted when the result page opens, is how the last two
 * stages recognise this run's row among the scores.
 */
#include "api/practice_records.h"
#include "app/veltora_app.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/setup/setup_screen_state.h"
#include "state/keychain_credential_store.h"
#include "support/opened_screen.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>
#include <set>

// A statically linked QML plugin needs this reference, or the linker may drop it and its types are
// then unknown to the engine.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Compared for exact equality with the `name` of the cards and tiles, so both names have to match
// what the service delivers.
const QString product = QStringLiteral("Brisko Basis");
const QString subject = QStringLiteral("Nederlandse spelling");
// Some expected texts further down are written out for five questions with two wrong ("60%", "3
// van 5 goed", "2 vragen fout"). Change them together with this number and the lists below.
constexpr int questionCount = 5;
// Positions in the test (from 1) answered wrongly on purpose, and the others.
const QList<int> wrongOnPurpose = { 2, 4 };
// Together the two lists cover 1 to questionCount once each. They stay in ascending order because
// they are compared with the sorted numbers from reviewNumbersShown().
const QList<int> rightOnPurpose = { 1, 3, 5 };

// The key of the answer to give: the correct one, or for a wrong answer the first other one.
int answerKey(const Question &question, bool right)
{
    // Without a correct id no answer equals the empty optional: asking for the right key then
    // gives Key_unknown, asking for a wrong one gives Key_A.
    const std::optional<qint64> correct = question.correctId();
    for (int position = 0; position < question.answers.size(); ++position) {
        // Both sides are bools, so one test serves both wishes. With answer ids 7, 8, 9 and 8
        // correct, `right` stops at position 1 (Key_B) and a wrong answer at position 0 (Key_A).
        if ((question.answers.at(position).answerId == correct) == right)
            return Qt::Key_A + position;
    }
    return Qt::Key_unknown;
}

} // namespace

// One student from signing in to deleting the result again, in the real window on the real
// keyring against the stand-in service: only clicks and keys drive it; the state objects are
// read only to know the right answers and to check.
class WholeJourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void signIn();
    void setUpAnExercise();
    void answerByKeyboardSomeWrong();
    void resultReplacesTheQuiz();
    void reviewKeepsTheNumbersOfTheTest();
    void redoTheWrongOnes();
    void newResultTopsTheScores();
    void deleteThroughTheRowMenu();

private:
    QQuickWindow *window() const { return _app->window(); }
    QQuickItem *waitFor(const QString &name);
    QQuickItem *waitForPage(const QString &name);
    void pressKey(Qt::Key key);
    QuizScreenState *quizState();
    void answer(const QList<Question> &questions, const QList<int> &wrong);
    void turnWheel(QQuickItem *item, int notches);
    QList<int> reviewNumbersShown();
    QObject *scoresState();
    QQuickItem *topRow();

    // Members are destroyed from the last to the first: the spy goes before the app it listens to,
    // and the app before the service it talks to.
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _app;
    std::unique_ptr<QSignalSpy> _replaced;
    // 0 stands for "no result yet"; resultReplacesTheQuiz() sets it.
    qint64 _resultId = 0;
    // Each stage goes on from where the one before left the window.
    bool _earlierStageFailed = false;
};

QQuickItem *WholeJourneyTest::waitFor(const QString &name)
{
    QQuickItem *item = nullptr;
    // On a timeout QTRY_VERIFY2 records the failure and runs a plain `return;`, which only fits a
    // void function. The lambda takes that return, so the caller goes on and gets null.
    [&] { QTRY_VERIFY2((item = named(window(), name)), qPrintable(name + " shows")); }();
    return item;
}

// The page called `name` once it shows and the stack has stopped moving, which it does
// before it takes clicks.
QQuickItem *WholeJourneyTest::waitForPage(const QString &name)
{
    QQuickItem *page = waitFor(name);
    QQuickItem *stack = named(window(), QStringLiteral("pageStack"));
    // If the stack keeps moving the test is marked failed, but the page is still returned; a
    // non-null result alone does not prove that the stack came to rest.
    [&] { QTRY_VERIFY2(stack && !stack->property("busy").toBool(), "the pages stand still"); }();
    return page;
}

void WholeJourneyTest::pressKey(Qt::Key key)
{
    QTest::keyClick(window(), key);
}

QuizScreenState *WholeJourneyTest::quizState()
{
    QQuickItem *quiz = waitForPage(QStringLiteral("quizScreen"));
    // Null when the page did not show or its property holds no QuizScreenState, so callers check
    // before use.
    return quiz ? quiz->property("screenState").value<QuizScreenState *>() : nullptr;
}

// Answers `questions` in order by their letter keys, going on with Enter; after the last
// question Enter finishes the run.
void WholeJourneyTest::answer(const QList<Question> &questions, const QList<int> &wrong)
{
    // Counts from 1 to match both the "Vraag 1 / 5" text and the lists of wrong positions; only
    // the index into `questions` is shifted back.
    for (int position = 1; position <= questions.size(); ++position) {
        const int key = answerKey(questions.at(position - 1), !wrong.contains(position));
        // A failing check here leaves only this helper. The calling stage runs on, though already
        // marked as failed.
        QVERIFY2(key != Qt::Key_unknown, qPrintable(QStringLiteral("question %1").arg(position)));
        // Waiting for this question's number keeps the letter key from landing on the question
        // before it.
        QTRY_COMPARE(textOf(named(window(), QStringLiteral("positionText"))),
            QStringLiteral("Vraag %1 / %2").arg(position).arg(questions.size()));
        pressKey(Qt::Key(key));
        // The verdict shows that the answer was taken; only then is Return sent to go on.
        QTRY_VERIFY(named(window(), QStringLiteral("verdict")));
        pressKey(Qt::Key_Return);
    }
}

// Turns the mouse wheel over `item` by one notch, up or down.
void WholeJourneyTest::turnWheel(QQuickItem *item, int notches)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // An angle delta of 120 is one wheel notch. Positive values scroll towards the beginning, so 1
    // goes up and -1 goes down; the pixel delta stays empty.
    QWheelEvent wheel(centre, window()->mapToGlobal(centre), {}, QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &wheel);
    // Lets the event loop move the list before the caller reads its position again.
    QTest::qWait(50);
}

// The numbers of the review's cards, scrolled through from top to bottom with the wheel.
QList<int> WholeJourneyTest::reviewNumbersShown()
{
    QQuickItem *list = waitFor(QStringLiteral("reviewList"));
    if (!list)
        return {};
    // QTRY_COMPARE calls this method repeatedly, and a call can leave the list at its end, so each
    // one first goes back to the top. The limit of 40 stops a list that never gets there from
    // hanging the test.
    for (int step = 0; step < 40 && !list->property("atYBeginning").toBool(); ++step)
        turnWheel(list, 1);
    // A card is met again at several scroll positions; the set counts it once and hands the
    // numbers back in ascending order.
    std::set<int> numbers;
    for (int step = 0; step < 40; ++step) {
        // The list keeps cards that scrolled away for later use; only its rows count.
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            QQuickItem *card = nullptr;
            // Gives null for a row the list has no item for at this scroll position; later steps
            // pick that row up.
            QMetaObject::invokeMethod(
                list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, row));
            if (card)
                numbers.insert(
                    textOf(named(card, QStringLiteral("number"))).section(' ', 1).toInt());
        }
        // Checked after the rows are read, so the cards at the very end are counted too.
        if (list->property("atYEnd").toBool())
            break;
        turnWheel(list, -1);
    }
    return { numbers.begin(), numbers.end() };
}

QObject *WholeJourneyTest::scoresState()
{
    QQuickItem *tab = waitFor(QStringLiteral("scoresTab"));
    // The state is looked up among the tab's QObject children and kept as a plain QObject, which
    // is why its signal is later named by string.
    return tab ? tab->findChild<QObject *>(QStringLiteral("scoresState")) : nullptr;
}

// The first row of the scores list: the delegate around the row's button, which holds the
// row's values.
QQuickItem *WholeJourneyTest::topRow()
{
    // Goes by the row's own index, since the order of a view's child items need not follow the
    // order of its rows.
    for (QQuickItem *button : allNamed(window()->contentItem(), QStringLiteral("resultRow"))) {
        if (button->parentItem()->property("index").toInt() == 0)
            return button->parentItem();
    }
    return nullptr;
}

void WholeJourneyTest::initTestCase()
{
    registerFonts();
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded, thus before
    // start().
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Made before the app, which is given its origin.
    _service = std::make_unique<ServiceProcess>();
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<KeychainCredentialStore>(), _service->origin());
    // Tall enough that the setup screen's cards show without scrolling.
    QVERIFY(_app->start({ { QStringLiteral("width"), 1100 }, { QStringLiteral("height"), 1300 } }));
    // Records from before the first stage, so that the count of replacements covers the whole
    // journey: one after the quiz and none after the redo.
    _replaced
        = std::make_unique<QSignalSpy>(_app->scope().navigator(), &Navigator::replaceRequested);
    // Items have active focus only while their window is active, and the keyboard steps depend on
    // it.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void WholeJourneyTest::init()
{
    // Skipping here keeps the stage's body from running, so one failure does not drag a row of
    // follow-on failures behind it.
    if (_earlierStageFailed)
        QSKIP("an earlier stage failed");
}

void WholeJourneyTest::cleanup()
{
    // Once set the flag stays set, whatever a later stage reports.
    _earlierStageFailed = _earlierStageFailed || QTest::currentTestFailed();
}

void WholeJourneyTest::signIn()
{
    QVERIFY(signInThroughForm(window()));
    // Signing in only waits for the home page; the cards may come in after it.
    QTRY_VERIFY2(namedWith(window(), QStringLiteral("productCard"), "name", product),
        "the product's card shows");
}

void WholeJourneyTest::setUpAnExercise()
{
    QQuickItem *card = namedWith(window(), QStringLiteral("productCard"), "name", product);
    QVERIFY(card);
    QCOMPARE(textOf(named(card, QStringLiteral("practiseButton"))), QStringLiteral("Oefenen"));
    QVERIFY(click(named(card, QStringLiteral("practiseButton"))));

    QQuickItem *setup = waitForPage(QStringLiteral("setupScreen"));
    QVERIFY(setup);
    const auto *setupState = setup->property("screenState").value<SetupScreenState *>();
    QVERIFY(setupState);
    QCOMPARE(setupState->product().name, product);
    QVERIFY2(!setupState->openAsExam(), "an exercise, not an exam");
    QTRY_VERIFY2(namedWith(window(), QStringLiteral("mainSubjectTile"), "name", subject),
        "the subjects show");
    QQuickItem *tile = namedWith(window(), QStringLiteral("mainSubjectTile"), "name", subject);
    QVERIFY(click(named(tile, QStringLiteral("mainCheckBox"))));
    QQuickItem *slider = waitFor(QStringLiteral("countSlider"));
    // The click gives the slider the focus the arrow keys need. It may move the value as well, so
    // the loop below can step both ways: from 8 it presses Left, from 3 Right.
    QVERIFY(click(slider));
    QQuickItem *count = named(window(), QStringLiteral("questionCount"));
    for (int step = 0; step < 60 && textOf(count).toInt() != questionCount; ++step)
        pressKey(textOf(count).toInt() > questionCount ? Qt::Key_Left : Qt::Key_Right);
    // The loop also ends after 60 presses, so the number reached is checked here.
    QCOMPARE(textOf(count).toInt(), questionCount);

    QQuickItem *start = named(window(), QStringLiteral("startButton"));
    QCOMPARE(textOf(start), QStringLiteral("Start oefening"));
    QVERIFY(click(start));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
}

void WholeJourneyTest::answerByKeyboardSomeWrong()
{
    const QuizScreenState *state = quizState();
    QVERIFY(state);
    // A copy, because the quiz page is replaced on the last answer while answer() is still reading
    // the list.
    const StartedTest test = state->test();
    QCOMPARE(test.questions.size(), questionCount);
    answer(test.questions, wrongOnPurpose);
}

void WholeJourneyTest::resultReplacesTheQuiz()
{
    QTRY_COMPARE(_replaced->size(), 1);
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
    QTRY_VERIFY(!named(window(), QStringLiteral("quizScreen")));
    // 5 questions less 2 wrong ones leaves 3, so the line reads "3 van de 5 goed".
    const int right = questionCount - int(wrongOnPurpose.size());
    QTRY_COMPARE(textOf(named(window(), QStringLiteral("scoreLine"))),
        QStringLiteral("%1 van de %2 goed").arg(right).arg(questionCount));
    QCOMPARE(textOf(named(window(), QStringLiteral("verdictLine"))),
        QStringLiteral("Je had 2 vragen fout. Oefen ze meteen opnieuw."));
    // The recorded signal's arguments lead to the opened result screen, whose detail holds the id.
    _resultId = openedScreen<ResultScreenState>(_replaced->first())->detail().userTestId;
    QVERIFY(_resultId != 0);
}

void WholeJourneyTest::reviewKeepsTheNumbersOfTheTest()
{
    QVERIFY(click(waitFor(QStringLiteral("reviewButton"))));
    QVERIFY(waitForPage(QStringLiteral("reviewScreen")));
    QQuickItem *wrong = waitFor(QStringLiteral("segment_wrong"));
    QVERIFY(wrong);
    QTRY_VERIFY2(wrong->property("selected").toBool(), "the review opens on the wrong answers");
    QTRY_VERIFY(named(window(), QStringLiteral("reviewCard")));
    // The cards keep their positions in the test: 2 and 4, not renumbered to 1 and 2.
    QTRY_COMPARE(reviewNumbersShown(), wrongOnPurpose);

    QVERIFY(click(named(window(), QStringLiteral("segment_right"))));
    QTRY_VERIFY(named(window(), QStringLiteral("segment_right"))->property("selected").toBool());
    QTRY_COMPARE(reviewNumbersShown(), rightOnPurpose);

    QVERIFY(click(named(window(), QStringLiteral("backButton"))));
    QTRY_VERIFY(!named(window(), QStringLiteral("reviewScreen")));
    // Also waits for the page stack to rest, since the next stage begins with a click.
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
}

void WholeJourneyTest::redoTheWrongOnes()
{
    QVERIFY(click(waitFor(QStringLiteral("redoButton"))));
    const QuizScreenState *state = quizState();
    QVERIFY(state);
    QTRY_COMPARE(state->title(), QStringLiteral("Foute vragen oefenen"));
    // This run holds just the two questions missed before. The 2 passed to answer() is a position
    // in this run, not the question's number in the test.
    const QList<Question> questions = state->run().questions();
    QCOMPARE(questions.size(), int(wrongOnPurpose.size()));
    // The second goes wrong again.
    answer(questions, { 2 });

    QTRY_COMPARE(textOf(named(window(), QStringLiteral("dialogText"))),
        QStringLiteral("Je had 1 van de 2 vragen goed."));
    QVERIFY(showingText(window()->contentItem(), QStringLiteral("Klaar!")));
    QQuickItem *back = named(window(), QStringLiteral("confirmButton"));
    QCOMPARE(textOf(back), QStringLiteral("Terug"));
    QVERIFY(click(back));
    QTRY_VERIFY(!named(window(), QStringLiteral("quizScreen")));
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
    // Still one: the redo ends in a dialog and asks for no second result page.
    QCOMPARE(_replaced->size(), 1);
}

void WholeJourneyTest::newResultTopsTheScores()
{
    QVERIFY(backFromResultToHome(window()));
    QVERIFY(openScoresTab(window()));
    QObject *state = scoresState();
    QVERIFY(state);
    QQuickItem *row = topRow();
    QVERIFY(row);
    // The id ties the top row to this very run, not merely to a result with the same score.
    QCOMPARE(row->property("userTestId").toLongLong(), _resultId);
    QCOMPARE(row->property("productName").toString(), product);
    QCOMPARE(row->property("percentText").toString(), QStringLiteral("60%"));
    // Only the end of the text is compared, so whatever stands before the score is left open.
    QVERIFY2(
        textOf(named(row, QStringLiteral("detail"))).endsWith(QStringLiteral(" · 3 van 5 goed")),
        qPrintable(textOf(named(row, QStringLiteral("detail")))));
}

void WholeJourneyTest::deleteThroughTheRowMenu()
{
    QObject *state = scoresState();
    QVERIFY(state);
    QQuickItem *list = named(window(), QStringLiteral("scoresList"));
    const int before = list->property("count").toInt();
    QQuickItem *row = topRow();
    QVERIFY(row);
    // By keyboard: Tab to the row's menu, open it and choose "Verwijderen". The dialog starts
    // on "Annuleren"; Tab leads on to "Verwijderen", which Space presses.
    QQuickItem *menuButton = named(row, QStringLiteral("menuButton"));
    // The number of focus stops before the menu is not fixed here, so Tab is pressed until the
    // button has the focus, at most 30 times.
    for (int press = 0; press < 30 && !menuButton->hasActiveFocus(); ++press)
        pressKey(Qt::Key_Tab);
    QVERIFY2(menuButton->hasActiveFocus(), "Tab reaches the row's menu");
    pressKey(Qt::Key_Return);
    QQuickItem *entry = waitFor(QStringLiteral("deleteItem"));
    QVERIFY(entry);
    // Return goes to whatever has the focus, so the entry must have it first.
    QTRY_VERIFY(entry->hasActiveFocus());
    pressKey(Qt::Key_Return);

    QVERIFY(waitFor(QStringLiteral("confirmButton")));
    QTRY_COMPARE(textOf(window()->activeFocusItem()), QStringLiteral("Annuleren"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(textOf(window()->activeFocusItem()), QStringLiteral("Verwijderen"));
    // Set up before Space is pressed, so that no load change is missed.
    QSignalSpy loads(state, SIGNAL(loadChanged()));
    pressKey(Qt::Key_Space);

    QTRY_VERIFY2(loads.size() >= 2, "the list loads anew after the deletion");
    QTRY_COMPARE(list->property("count").toInt(), before - 1);
    for (QQuickItem *shown : allNamed(window()->contentItem(), QStringLiteral("resultRow")))
        QVERIFY(shown->parentItem()->property("userTestId").toLongLong() != _resultId);
}

// The class is declared in a .cpp file, so its moc output has to be included below for the slots
// to be found and linked.
QTEST_MAIN(WholeJourneyTest)
#include "tst_whole_journey.moc"
