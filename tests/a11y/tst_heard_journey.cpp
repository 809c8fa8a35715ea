/*
 * Walks the program through one long journey and checks, page by page, that the expected lines are
 * heard. The table in journey() pairs a step that reaches a page with the lines wanted there. A
 * step also stores texts that are known only at run time in _facts, and withFacts puts them into
 * the wanted lines before heardNow reads the program from another process. Lines that stay missing
 * are gathered over the whole journey and reported together at the end. The steps share one
 * running application, so their order matters.
 */
#include "app/veltora_app.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"
#include "widgets/rich_text_guard.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML module is linked in statically, and this reference makes its plugin part of the
// executable; without it the module's types would not be found at run time.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The table in journey() spells this name and the subject's out again in its wanted lines, so a
// change here has to be made there too.
const QString product = QStringLiteral("Brisko Basis");
const QString subject = QStringLiteral("Nederlandse spelling");
// The table has this count written into its lines, such as "Vraag 1 / 3" and "Fout: 3", so the two
// must change together.
constexpr int exerciseQuestions = 3;
// The limit of a single read, not of a page, which may be read several times.
constexpr int readTimeoutMs = 60000;
// Counts the first read as well: ten reads at most, with nine pauses between them.
constexpr int rereads = 10;

// What a screen reader reaches in this program now, as heard.py prints it. The program keeps
// answering the reader's questions while it reads.
QStringList heardNow()
{
    QProcess reader;
    // An event loop answers each of the reader's hundreds of calls as it comes; a polling wait
    // slept between its rounds, and every call waited for that.
    QEventLoop loop;
    // Three things end the wait. A process that cannot be started emits errorOccurred but not
    // finished, so both are connected, and the timer ends it for a reader that hangs. The
    // connections are made before start() so that no signal comes before its receiver.
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(readTimeoutMs, &loop, &QEventLoop::quit);
    // The reader is given this process's id, which tells it which program on the desktop to read.
    reader.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(VELTORA_HEARD_READER),
            QString::number(QCoreApplication::applicationPid()) });
    loop.exec();
    if (reader.state() != QProcess::NotRunning)
        reader.kill();
    const QString output = QString::fromUtf8(reader.readAllStandardOutput());
    // A failed read becomes one line that equals no wanted line. The page is then read again, and
    // if the failure lasts, the report shows the reader's own error output under "heard".
    if (reader.exitCode() != 0)
        return { QStringLiteral("<reader failed: %1 %2>")
                     .arg(output, QString::fromUtf8(reader.readAllStandardError())) };
    return output.split(u'\n', Qt::SkipEmptyParts);
}

// `wanted` among `lines`; a wanted line without the focus mark also matches with it.
bool isHeard(const QStringList &lines, const QString &wanted)
{
    // Whole lines are compared, so "label: Vraag 1" is not satisfied by "label: Vraag 1 / 3". A
    // wanted line that itself starts with "> " needs the focus to be there, as the second form
    // would then carry the mark twice.
    return lines.contains(wanted) || lines.contains(QStringLiteral("> ") + wanted);
}

// Reports only what is absent: the order of the lines, repeats and further lines that were heard
// make no difference. An empty result means the page was heard as wanted.
QStringList notHeard(const QStringList &lines, const QStringList &wanted)
{
    QStringList missing;
    for (const QString &line : wanted) {
        if (!isHeard(lines, line))
            missing.append(line);
    }
    return missing;
}

} // namespace

// One student's journey through the real application, read page by page from the desktop's
// accessibility bus by a separate process, as a screen reader reads it: each page of the
// journey is listed with what must be heard there ("role: name (description)", "> " where the
// focus must be).
class HeardJourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs private slots as tests, with initTestCase before the others. The helpers and
    // steps below are plain methods so that they are not run as tests of their own.
    void initTestCase();
    void everyPageIsHeard();

private:
    // One row of the journey. The lines in `heard` may hold placeholders in braces, which are
    // filled in after `reach` has run.
    struct Page
    {
        QString name;
        // Brings the application from the page of the row before to this one, and reports failure
        // through Qt Test instead of a return value.
        void (HeardJourneyTest::*reach)();
        QStringList heard;
    };
    static QList<Page> journey();

    QQuickWindow *window() const { return _app->window(); }
    QQuickItem *waitFor(const QString &name);
    QQuickItem *waitForPage(const QString &name);
    void press(Qt::Key key);
    void answerAndGoOn();
    Qt::Key wrongKey();
    void noteTheQuestion();
    void noteTheAnswers();
    QStringList withFacts(const QStringList &lines) const;

    // The steps, declared in the order journey() runs them. Each starts from the state the one
    // before it left, an open dialog or a half-finished run included, so none can be moved or left
    // out on its own.
    void openLogin();
    void signIn();
    void openExerciseSetup();
    void startExercise();
    void askToStop();
    void finishExercise();
    void openReview();
    void openExamSetup();
    void startExam();
    void goToTheLastQuestion();
    void openACellByKeys();
    void goToTheFirstQuestion();
    void chooseInExam();
    void askToHandInEarly();
    void openScores();
    void askToDelete();
    void openDeckChart();
    void openDeckCard();
    void startDeckRound();
    void finishDeckRound();
    QuizScreenState *deckRound() const;

    // Members are destroyed in reverse order of declaration, which the order here relies on: the
    // harvest goes before the deck and the session it was made with, the deck before its folder,
    // and the application before the service it talks to.
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _app;
    // The study deck, without the journal of open tests, whose questions the journey asks
    // otherwise.
    QTemporaryDir _deckFolder;
    std::unique_ptr<Deck> _deck;
    std::unique_ptr<DeckHarvest> _deckHarvest;
    // What the service chose, by the names the table uses.
    QHash<QString, QString> _facts;
};

// The rows run from top to bottom, and their numbers follow from what the steps do. The exercise
// is answered wrong throughout, hence 0 of 3 right and "Fout: 3"; the exam gets one answer out of
// 25, hence "Beantwoord: 1" and "Niet beantwoord: 24". A row lists what must be heard, not
// everything the page says.
QList<HeardJourneyTest::Page> HeardJourneyTest::journey()
{
    using T = HeardJourneyTest;
    // {question}, {trail} and {optionA} stand for the question the service chose, {given} and
    // {right} for its answers as the review says them, {weakest} and {practise} for the weakest
    // subject's text and button, {trend} and {chart} for the progress chart's summary and name
    // as the scores tab holds them; {deck...} for what the deck's card, round and chart say.
    return {
        { "login", &T::openLogin,
            { "heading: Inloggen", "label: Gebruik hetzelfde account als op de website.",
                "> text: E-mailadres", "password text: Wachtwoord", "push button: Toon wachtwoord",
                "push button: Inloggen", "push button: Probeer de demo zonder account",
                "label: Oefen gratis met een aantal voorbeeldvragen." } },
        { "home", &T::signIn,
            { "heading: Hoi Sanne", "> label: Hoi Sanne, je producten",
                "label: Kies een product om te oefenen of een proefexamen te doen.",
                "heading: Brisko Basis", "push button: Oefenen: Brisko Basis",
                "push button: Examen: Brisko Basis", "heading: Brisko Taalbox",
                "push button: Oefenen: Brisko Taalbox",
                "page tab: Oefenen (geselecteerd) [selected]", "page tab: Scores",
                "push button: Uitloggen" } },
        { "setup, exercise", &T::openExerciseSetup,
            { "push button: Terug", "heading: Nieuwe sessie",
                "> label: Nieuwe sessie, Brisko Basis", "heading: Brisko Basis",
                "heading: Soort sessie",
                "radio button: Oefenen (Direct uitleg per vraag) [checked]",
                "radio button: Proefexamen (25 vragen, als het echte examen)",
                "heading: Onderwerpen", "label: 0 gekozen",
                "check box: Nederlandse spelling (0 gekozen, Kies je onderwerpen)",
                "label: 38 vragen · 4 onderwerpen",
                "push button: Toon onderwerpen van Nederlandse spelling", "heading: Aantal vragen",
                "label: Kies eerst een of meer onderwerpen.", "heading: Oefening",
                "push button: Start oefening" } },
        { "quiz, exercise", &T::startExercise,
            { "heading: Oefening", "label: Brisko Basis", "label: Vraag 1 / 3",
                "label: 0 van 3 beantwoord", "label: {trail}", "label: {question}",
                "> label: Vraag 1 van 3. {question}", "push button: {optionA}",
                "heading: Alle vragen", "list: Alle vragen",
                "push button: Vraag 1, niet beantwoord, huidige",
                "push button: Vraag 3, niet beantwoord", "label: Huidige", "label: Nog te doen",
                "push button: Eerste open vraag", "push button: Ronde afronden",
                "push button: Vorige vraag", "push button: Volgende" } },
        { "quiz, \"Stoppen?\"", &T::askToStop,
            { "label: 1 van 3 beantwoord", "dialog: Stoppen? (Je antwoorden worden niet bewaard.)",
                "heading: Stoppen?", "label: Je antwoorden worden niet bewaard.",
                "> push button: Doorgaan", "push button: Stoppen" } },
        { "result", &T::finishExercise,
            { "heading: Uitslag", "heading: Oefening",
                "progress bar: Score 0 procent, onvoldoende = 0",
                "> label: Uitslag: 0 procent, onvoldoende, 0 van 3 goed", "label: Onvoldoende",
                "label: 0 van de 3 goed", "label: Je had 3 vragen fout. Oefen ze meteen opnieuw.",
                "label: Goed: 0", "label: Fout: 3", "push button: Bekijk de antwoorden",
                "push button: Oefen de foute vragen opnieuw", "push button: Terug: uitslag sluiten",
                "heading: Per onderwerp",
                "push button: Nederlandse spelling, 0 van 3 goed, 0 procent, onvoldoende" } },
        { "review", &T::openReview,
            { "heading: Antwoorden", "label: 0 van de 3 goed", "radio button: Fout (3)",
                "radio button: Goed (0)", "radio button: Alle (3) [checked]", "label: Vraag 1",
                "label: Fout", "label: {given}", "label: {right}", "label: Uitleg",
                "label: Vraag 3" } },
        { "setup, exam", &T::openExamSetup,
            { "radio button: Oefenen (Direct uitleg per vraag)",
                "radio button: Proefexamen (25 vragen, als het echte examen) [checked]",
                "heading: Proefexamen", "radio button: Nederlandse spelling",
                "check box: Met timer [checked]", "push button: Start examen" } },
        { "quiz, exam", &T::startExam,
            { "heading: Proefexamen Nederlandse spelling", "label: Vraag 1 / 25",
                "label: 0 van 25 beantwoord", "> label: Vraag 1 van 25. {question}",
                "label: {trail}", "label: {question}", "push button: {optionA}",
                "label: Beantwoord", "push button: Ronde afronden" } },
        { "quiz, exam, End", &T::goToTheLastQuestion,
            { "label: Vraag 25 / 25", "> label: Vraag 25 van 25. {question}" } },
        { "quiz, exam, a cell of the grid by Tab and Return", &T::openACellByKeys,
            { "label: Vraag 7 / 25", "> label: Vraag 7 van 25. {question}" } },
        { "quiz, exam, Home", &T::goToTheFirstQuestion,
            { "label: Vraag 1 / 25", "> label: Vraag 1 van 25. {question}" } },
        { "quiz, exam, a choice", &T::chooseInExam, { "> label: A gekozen: {choiceA}" } },
        { "exam overview", &T::askToHandInEarly,
            { "heading: Alles nagekeken?",
                "> label: Overzicht: 1 van 25 beantwoord, 0 gemarkeerd, nog 25 minuten",
                "label: Je hebt 24 vragen nog niet beantwoord.", "label: Beantwoord: 1",
                "label: Niet beantwoord: 24", "label: Gemarkeerd: 0", "list: Alle vragen",
                "push button: Vraag 2, niet beantwoord", "push button: Terug naar de vragen",
                "push button: Inleveren" } },
        { "scores", &T::openScores,
            { "heading: Scores", "> label: {scoresSummary}",
                "page tab: Scores (geselecteerd) [checked] [selected]", "page tab: Oefenen",
                "label: Al je oefeningen en proefexamens.", "heading: Oefen je zwakste onderwerp",
                "label: {weakest}", "push button: {practise}", "heading: Voortgang",
                "label: {trend}",
                "chart: {chart} (Met pijl links en rechts ga je langs je toetsen)" } },
        { "scores, \"Resultaat verwijderen?\"", &T::askToDelete,
            { "heading: Resultaat verwijderen?", "> push button: Annuleren",
                "push button: Verwijderen" } },
        { "scores, Herhalen", &T::openDeckChart,
            { "heading: Herhalen", "label: {deckNumbers}",
                "> chart: {deckChart} (Met pijl links en rechts ga je langs de dagen)" } },
        { "home, Herhalen", &T::openDeckCard,
            { "heading: Herhalen · {deckProduct}", "label: {deckDue}",
                "push button: Herhaal nu: Herhalen · {deckProduct}" } },
        { "quiz, Herhaling", &T::startDeckRound,
            { "heading: Herhaling", "label: {deckProduct}", "label: {question}",
                "push button: {optionA}", "push button: Klaar" } },
        { "quiz, Herhaling, \"Klaar!\"", &T::finishDeckRound,
            { "heading: {deckScore}", "label: {deckNext}", "> push button: Terug" } },
    };
}

QQuickItem *HeardJourneyTest::waitFor(const QString &name)
{
    return awaitShown(window(), name);
}

QQuickItem *HeardJourneyTest::waitForPage(const QString &name)
{
    return awaitPage(window(), name);
}

void HeardJourneyTest::press(Qt::Key key)
{
    // The key goes to the window and from there to whatever item has the focus, so a step must
    // have the right page or dialog in front before it presses anything.
    QTest::keyClick(window(), key);
}

// The key of a wrong answer to the current question: every answer of the exercise is wrong, so
// that the result and the review say the same on every run.
Qt::Key HeardJourneyTest::wrongKey()
{
    // The quiz page must be open, because its screenState is read here without waiting for it.
    const auto *quiz = named(window(), QStringLiteral("quizScreen"))
                           ->property("screenState")
                           .value<QuizScreenState *>();
    const Question &question = quiz->run().current();
    // Takes the first answer that is not the right one: with the right answer in first place this
    // is position 1, so Key_B, and otherwise position 0, so Key_A. The sum works because Qt
    // numbers its letter keys consecutively. The same question gives the same key each time, which
    // noteTheAnswers relies on.
    for (int position = 0; position < question.answers.size(); ++position) {
        if (question.answers.at(position).answerId != question.correctId())
            return Qt::Key(Qt::Key_A + position);
    }
    // Reached when the question has no wrong answer to give.
    return Qt::Key_unknown;
}

// Gives a wrong answer to the current question and goes on with Enter, which after the last
// question finishes the run.
void HeardJourneyTest::answerAndGoOn()
{
    press(wrongKey());
    // Return may follow only once the answer has been judged. If the verdict does not come, the
    // macro leaves this method and Return is not pressed.
    QTRY_VERIFY(named(window(), QStringLiteral("verdict")));
    press(Qt::Key_Return);
}

// The shown question's text, subject trail and first option's name, as the quiz holds them.
void HeardJourneyTest::noteTheQuestion()
{
    // Called whenever a step arrives at another question. insert() replaces the earlier value, so
    // {question}, {trail} and {optionA} stand for the question noted last, and a step that moves
    // on without this call would leave the old texts in the wanted lines.
    const QObject *quiz
        = named(window(), QStringLiteral("quizScreen"))->property("screenState").value<QObject *>();
    QVERIFY(quiz);
    // A question in markup is heard in its plain form.
    _facts.insert(QStringLiteral("question"),
        RichTextGuard::readable(quiz->property("questionText").toString()));
    // The trail is expected with one space on each side of the mark, and with both names present.
    _facts.insert(QStringLiteral("trail"),
        quiz->property("mainSubjectName").toString() + QStringLiteral(" › ")
            + quiz->property("subjectName").toString());
    const auto *options = quiz->property("options").value<QAbstractItemModel *>();
    QVERIFY(options && options->rowCount() > 0);
    // roleNames() maps a role's number to its name, so key() searches it backwards for the number
    // that data() needs.
    const int role = options->roleNames().key("accessibleName");
    _facts.insert(QStringLiteral("optionA"), options->index(0, 0).data(role).toString());
}

// How the review will say the first question's answers: the wrong one given and the right one.
void HeardJourneyTest::noteTheAnswers()
{
    const auto *quiz = named(window(), QStringLiteral("quizScreen"))
                           ->property("screenState")
                           .value<QuizScreenState *>();
    const Question &question = quiz->run().current();
    // Turns the key back into a position, Key_B into 1 for instance. With the right answer at A,
    // the loop then stores "Antwoord A: ..., goed antwoord" as {right} and "Antwoord B: ..., fout,
    // jouw antwoord" as {given}. This holds only if the caller afterwards answers this question
    // with wrongKey() too.
    const int given = int(wrongKey() - Qt::Key_A);
    for (int position = 0; position < question.answers.size(); ++position) {
        const Answer &answer = question.answers.at(position);
        const QString said = QStringLiteral("Antwoord %1: %2")
                                 .arg(QChar(u'A' + position))
                                 .arg(RichTextGuard::readable(answer.text));
        if (position == given)
            _facts.insert(QStringLiteral("given"), said + QStringLiteral(", fout, jouw antwoord"));
        if (answer.answerId == question.correctId())
            _facts.insert(QStringLiteral("right"), said + QStringLiteral(", goed antwoord"));
    }
}

QStringList HeardJourneyTest::withFacts(const QStringList &lines) const
{
    QStringList filled;
    // Taken by value, because replace() changes the line and the table's own copy is const.
    for (QString line : lines) {
        // Tries every fact on every line, so a line can hold several placeholders. One whose fact
        // has not been noted keeps its braces, is not heard and so turns up in the report under
        // its own name.
        for (auto fact = _facts.cbegin(); fact != _facts.cend(); ++fact)
            line.replace(u'{' + fact.key() + u'}', fact.value());
        filled.append(line);
    }
    return filled;
}

void HeardJourneyTest::initTestCase()
{
    // Fonts and style have to be set before start() loads any QML, since Qt Quick Controls takes
    // its style when it is first loaded.
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>();
    // The credential store is made new for this run, as the first row expects to begin at the
    // login page.
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    // The deck lives in the temporary folder, which is removed together with the test object.
    _deck = std::make_unique<Deck>(std::make_unique<DeckStore>(_deckFolder.path()));
    _deckHarvest = std::make_unique<DeckHarvest>(_app->session(), *_deck, _service->origin());
    // The scope receives plain pointers while this class stays the owner. It is done before
    // start(), so that the deck is in place when the pages are made.
    _app->scope().setDeck(_deck.get(), _deckHarvest.get());
    // Wide enough for the quiz's side column, tall enough for the setup's cards.
    QVERIFY(_app->start({ { QStringLiteral("width"), 1100 }, { QStringLiteral("height"), 1300 } }));
    // The steps press keys and wait for items to have active focus, and many wanted lines carry
    // the focus mark, all of which needs the window to be the active one.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void HeardJourneyTest::everyPageIsHeard()
{
    // Missing lines are collected instead of failing at once, so that one run tells about every
    // page it reached.
    QStringList faults;
    for (const Page &page : journey()) {
        (this->*page.reach)();
        // A failed check inside a step only returns from that step, so the failure has to be
        // looked for here. The journey then stops, because the next step would start from the
        // wrong page, and the message includes the faults gathered so far, which would otherwise
        // be lost.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("could not reach %1; before it:\n%2")
                                 .arg(page.name, faults.join(u'\n'))));
        // The tree follows the page a moment later; read again until it has or gives up.
        const QStringList wanted = withFacts(page.heard);
        QStringList lines = heardNow();
        // Ends early once nothing is missing, so a page that is right at once is read a single
        // time.
        for (int read = 1; read < rereads && !notHeard(lines, wanted).isEmpty(); ++read) {
            // qWait keeps events running during the pause, which lets the page and its accessible
            // tree catch up; a plain sleep would hold them still.
            QTest::qWait(300);
            lines = heardNow();
        }
        // Worked out from the last read alone: a line heard in an earlier read but gone from this
        // one counts as missing. When nothing is missing, setting VELTORA_HEARD_SHOW, even to an
        // empty value, prints what was heard, which helps when writing a new row.
        const QStringList missing = notHeard(lines, wanted);
        if (!missing.isEmpty())
            faults.append(QStringLiteral("%1: not heard:\n    %2\n  heard:\n    %3")
                              .arg(page.name, missing.join(QStringLiteral("\n    ")),
                                  lines.join(QStringLiteral("\n    "))));
        else if (qEnvironmentVariableIsSet("VELTORA_HEARD_SHOW"))
            qInfo().noquote() << page.name << "\n   " << lines.join(QStringLiteral("\n    "));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void HeardJourneyTest::openLogin()
{
    QVERIFY(waitForPage(QStringLiteral("loginScreen")));
    // The row wants the focus mark on the e-mail field, so the step is not done until the focus
    // has arrived.
    QTRY_VERIFY(named(window(), QStringLiteral("emailField"))->hasActiveFocus());
}

void HeardJourneyTest::signIn()
{
    QVERIFY(signInThroughForm(window()));
    // The home page can show before its products do, so this waits for the card that the next step
    // uses.
    QTRY_VERIFY(namedWith(window(), QStringLiteral("productCard"), "name", product));
}

void HeardJourneyTest::openExerciseSetup()
{
    QQuickItem *card = namedWith(window(), QStringLiteral("productCard"), "name", product);
    // Each product's card has a button of this name, so it is looked up inside the card found by
    // its product.
    QVERIFY(click(named(card, QStringLiteral("practiseButton"))));
    QVERIFY(waitForPage(QStringLiteral("setupScreen")));
    QTRY_VERIFY(namedWith(window(), QStringLiteral("mainSubjectTile"), "name", subject));
}

void HeardJourneyTest::startExercise()
{
    QQuickItem *tile = namedWith(window(), QStringLiteral("mainSubjectTile"), "name", subject);
    QVERIFY(click(named(tile, QStringLiteral("mainCheckBox"))));
    // The click gives the slider the keyboard focus, so that the arrow keys below move it.
    QVERIFY(click(waitFor(QStringLiteral("countSlider"))));
    QQuickItem *count = named(window(), QStringLiteral("questionCount"));
    // The direction is chosen anew from the count shown before each press, so it does not matter
    // where the click left the slider. The limit of 60 presses lets a slider that never shows 3
    // end in the comparison below instead of looping for ever.
    for (int step = 0; step < 60 && textOf(count).toInt() != exerciseQuestions; ++step)
        press(textOf(count).toInt() > exerciseQuestions ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(textOf(count).toInt(), exerciseQuestions);
    QVERIFY(click(named(window(), QStringLiteral("startButton"))));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
    noteTheQuestion();
}

void HeardJourneyTest::askToStop()
{
    // Must come before the key is pressed and while the first question is still the current one.
    // The texts are wanted two rows later, on the answers page, when the quiz has long moved on.
    noteTheAnswers();
    press(wrongKey());
    QTRY_VERIFY(named(window(), QStringLiteral("verdict")));
    // Leaving with an answer given brings up the question whether to stop, and the step ends with
    // that dialog still open.
    QVERIFY(click(named(window(), QStringLiteral("backButton"))));
    QVERIFY(waitFor(QStringLiteral("confirmButton")));
}

void HeardJourneyTest::finishExercise()
{
    press(Qt::Key_Escape);
    // Return must not be pressed while the dialog is open, because its focused button would take
    // it instead of the quiz.
    QTRY_VERIFY(!named(window(), QStringLiteral("confirmButton")));
    press(Qt::Key_Return);
    // Starts at 2 because askToStop already answered the first question; the Return above only
    // moves on from it.
    for (int question = 2; question <= exerciseQuestions; ++question) {
        // Waits until the quiz shows the new question, so that the key is worked out for that one
        // and the verdict waited for is not the one before.
        QTRY_COMPARE(textOf(named(window(), QStringLiteral("positionText"))),
            QStringLiteral("Vraag %1 / %2").arg(question).arg(exerciseQuestions));
        answerAndGoOn();
    }
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
    QTRY_VERIFY(named(window(), QStringLiteral("scoreLine")));
}

void HeardJourneyTest::openReview()
{
    QVERIFY(click(waitFor(QStringLiteral("reviewButton"))));
    QVERIFY(waitForPage(QStringLiteral("reviewScreen")));
    // Chooses all answers explicitly, since the row wants that segment checked and both the first
    // and the last question heard.
    QVERIFY(click(waitFor(QStringLiteral("segment_all"))));
    QTRY_VERIFY(named(window(), QStringLiteral("reviewCard")));
}

void HeardJourneyTest::openExamSetup()
{
    QVERIFY(click(named(window(), QStringLiteral("backButton"))));
    // The answers page must be gone before the way home begins, as that starts from the result
    // page beneath it.
    QTRY_VERIFY(!named(window(), QStringLiteral("reviewScreen")));
    QVERIFY(backFromResultToHome(window()));
    QQuickItem *card = namedWith(window(), QStringLiteral("productCard"), "name", product);
    QVERIFY(click(named(card, QStringLiteral("examButton"))));
    QVERIFY(waitForPage(QStringLiteral("setupScreen")));
    QTRY_VERIFY(named(window(), QStringLiteral("startButton")));
}

void HeardJourneyTest::startExam()
{
    QQuickItem *tile = namedWith(window(), QStringLiteral("radioTile"), "name", subject);
    // The radio button is searched for inside the tile of the chosen subject, because the other
    // tiles have one as well.
    QVERIFY(click(named(tile, QStringLiteral("examRadio"))));
    QQuickItem *start = named(window(), QStringLiteral("startButton"));
    // The button becomes enabled after a subject has been chosen, and a click before that would do
    // nothing.
    QTRY_VERIFY(start->property("enabled").toBool());
    QVERIFY(click(start));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
    noteTheQuestion();
}

void HeardJourneyTest::goToTheLastQuestion()
{
    press(Qt::Key_End);
    // The position text shows that the jump is complete; noting the question earlier could store
    // the text of the one being left.
    QTRY_COMPARE(
        textOf(named(window(), QStringLiteral("positionText"))), QStringLiteral("Vraag 25 / 25"));
    noteTheQuestion();
}

// Tab reaches "Alle vragen", the arrows its seventh cell; Return opens that question, which is
// heard.
void HeardJourneyTest::openACellByKeys()
{
    QQuickItem *grid = named(window(), QStringLiteral("grid"));
    QVERIFY(grid);
    // The counter hides the method of the same name, hence this->press. The limit ends the search
    // when Tab does not reach the grid, and the check below then reports it.
    for (int press = 0; press < 60 && !grid->hasActiveFocus(); ++press)
        this->press(Qt::Key_Tab);
    QVERIFY2(grid->hasActiveFocus(), "Tab reaches the grid");
    // Only Left is needed, since the step before ended on question 25: from index 24 it takes 18
    // presses to reach index 6, well within the 30 allowed. Indexes count from 0, so index 6 is
    // question 7.
    for (int press = 0; press < 30 && grid->property("currentIndex").toInt() > 6; ++press)
        this->press(Qt::Key_Left);
    QCOMPARE(grid->property("currentIndex").toInt(), 6);
    press(Qt::Key_Return);
    QTRY_COMPARE(
        textOf(named(window(), QStringLiteral("positionText"))), QStringLiteral("Vraag 7 / 25"));
    noteTheQuestion();
}

void HeardJourneyTest::goToTheFirstQuestion()
{
    press(Qt::Key_Home);
    // Waits for the first question to show before noting it, as with the jump to the last.
    QTRY_COMPARE(
        textOf(named(window(), QStringLiteral("positionText"))), QStringLiteral("Vraag 1 / 25"));
    noteTheQuestion();
}

// The first answer chosen by its key, which a mock exam does not judge.
void HeardJourneyTest::chooseInExam()
{
    const auto *quiz = named(window(), QStringLiteral("quizScreen"))
                           ->property("screenState")
                           .value<QuizScreenState *>();
    QString answer = RichTextGuard::readable(quiz->run().current().answers.at(0).text);
    // The choice is heard as a sentence, so an answer without closing punctuation is expected with
    // a full stop: "fiets" becomes "fiets.", while "Ja!" stays as it is.
    if (!answer.back().isPunct())
        answer += u'.';
    _facts.insert(QStringLiteral("choiceA"), answer);
    press(Qt::Key_A);
    // An exam shows no verdict to wait for, so the count of answered questions tells that the key
    // was taken. The overview page later repeats this 1.
    QTRY_COMPARE(quiz->answeredCount(), 1);
}

void HeardJourneyTest::askToHandInEarly()
{
    // Goes to the overview with 24 of the 25 questions still open, which is what its row expects
    // to hear.
    QVERIFY(click(waitFor(QStringLiteral("overviewFinishButton"))));
    QVERIFY(waitForPage(QStringLiteral("examOverviewScreen")));
}

void HeardJourneyTest::openScores()
{
    // Hands in from the overview page that the step before left open.
    QVERIFY(click(named(window(), QStringLiteral("handInButton"))));
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
    // The result can show while the quiz is still closing, so this waits until the quiz has gone
    // before leaving for the home page.
    QTRY_VERIFY(!named(window(), QStringLiteral("quizScreen")));
    QVERIFY(backFromResultToHome(window()));
    QVERIFY(openScoresTab(window()));
    // The weakest subject's card, once the details of the newest results are in.
    const QObject *scores = named(window(), QStringLiteral("scoresTab"))
                                ->findChild<QObject *>(QStringLiteral("scoresState"));
    const QObject *weakest = scores->property("weakest").value<QObject *>();
    QVERIFY(weakest);
    // The card's texts are read only after it is shown, because until then the subject and the
    // button's name may not be settled.
    QTRY_VERIFY(weakest->property("shown").toBool());
    _facts.insert(QStringLiteral("weakest"), weakest->property("text").toString());
    _facts.insert(QStringLiteral("scoresSummary"), scores->property("arrivalSpoken").toString());
    _facts.insert(QStringLiteral("practise"), weakest->property("practiseName").toString());
    // The chart must already be shown by now, since its summary and name go into the wanted lines.
    const QObject *chart = scores->property("chart").value<QObject *>();
    QVERIFY(chart && chart->property("shown").toBool());
    _facts.insert(QStringLiteral("trend"), chart->property("trend").toString());
    _facts.insert(QStringLiteral("chart"), chart->property("spokenName").toString());
}

void HeardJourneyTest::askToDelete()
{
    QQuickItem *menuButton = named(window(), QStringLiteral("menuButton"));
    // Uses Tab instead of a click, so the step also proves that a row's menu can be reached from
    // the keyboard. The limit of 30 keeps it from looping when it cannot.
    for (int press = 0; press < 30 && !menuButton->hasActiveFocus(); ++press)
        this->press(Qt::Key_Tab);
    QVERIFY2(menuButton->hasActiveFocus(), "Tab reaches a row's menu");
    press(Qt::Key_Return);
    // The menu needs a moment to open and take the focus; a second Return sent too early would go
    // to the menu button again.
    QTRY_VERIFY(waitFor(QStringLiteral("deleteItem"))->hasActiveFocus());
    press(Qt::Key_Return);
    // The step ends with the dialog open and unanswered, so nothing has been deleted yet.
    QVERIFY(waitFor(QStringLiteral("confirmButton")));
}

// The deck's chart on the scores tab, focused, with what it holds by then.
void HeardJourneyTest::openDeckChart()
{
    // Closes the delete dialog that askToDelete left open, and waits until it is gone before
    // moving the focus.
    press(Qt::Key_Escape);
    QTRY_VERIFY(!named(window(), QStringLiteral("confirmButton")));
    QQuickItem *chart = waitFor(QStringLiteral("deckForecastChart"));
    QVERIFY(chart);
    // The harvest has to be finished first, as the numbers noted below could otherwise change
    // before they are heard.
    QTRY_VERIFY(!_deckHarvest->busy());
    // The row wants the focus mark on the chart. The reason given is Tab, so the chart takes the
    // focus as it would from the keyboard.
    chart->forceActiveFocus(Qt::TabFocusReason);
    const QObject *forecast = named(window(), QStringLiteral("deckForecastCard"))
                                  ->property("forecast")
                                  .value<QObject *>();
    _facts.insert(QStringLiteral("deckNumbers"), forecast->property("numbersText").toString());
    _facts.insert(QStringLiteral("deckChart"), forecast->property("spokenName").toString());
}

void HeardJourneyTest::openDeckCard()
{
    QQuickItem *rail = waitFor(QStringLiteral("navRail"));
    // The rail's entry is found by the text it shows, within the rail, because the same word is on
    // buttons elsewhere.
    QVERIFY(click(showingText(rail, QStringLiteral("Oefenen"))));
    QQuickItem *card = waitFor(QStringLiteral("deckCard"));
    QVERIFY(card);
    // Takes everything after the first " · ": "Herhalen · Brisko Basis" gives "Brisko Basis", and
    // a product name that holds the separator itself stays whole.
    _facts.insert(QStringLiteral("deckProduct"),
        textOf(named(card, QStringLiteral("deckCardHeading"))).section(QStringLiteral(" · "), 1));
    _facts.insert(QStringLiteral("deckDue"), textOf(named(card, QStringLiteral("deckCardDue"))));
}

void HeardJourneyTest::startDeckRound()
{
    // The wanted line for this page's heading uses {deckProduct}, which openDeckCard noted, while
    // the question is noted below once the quiz is there.
    QVERIFY(click(named(waitFor(QStringLiteral("deckCard")), QStringLiteral("deckStartButton"))));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
    noteTheQuestion();
}

QuizScreenState *HeardJourneyTest::deckRound() const
{
    // Looks the quiz up on each call instead of keeping a pointer, as the journey opens a quiz
    // page more than once. One must be open when this is called.
    return named(window(), QStringLiteral("quizScreen"))
        ->property("screenState")
        .value<QuizScreenState *>();
}

// Every question answered wrong by its key and gone on from with Enter, the last one ending it.
void HeardJourneyTest::finishDeckRound()
{
    // The number of questions depends on what the deck holds due, so it is read from the round and
    // not fixed as in the exercise.
    const int count = deckRound()->property("questionCount").toInt();
    for (int question = 1; question <= count; ++question) {
        QTRY_COMPARE(textOf(named(window(), QStringLiteral("positionText"))),
            QStringLiteral("Vraag %1 / %2").arg(question).arg(count));
        answerAndGoOn();
    }
    // The last Return ends the round, and its closing message comes up as a dialog whose text is
    // read while it is open.
    QVERIFY(waitFor(QStringLiteral("confirmButton")));
    // No answer was right, so a round of three questions is expected to say "Klaar! 0 van de 3
    // goed."
    _facts.insert(
        QStringLiteral("deckScore"), QStringLiteral("Klaar! 0 van de %1 goed.").arg(count));
    _facts.insert(QStringLiteral("deckNext"), deckRound()->prompt()->confirmation().text);
}

// Supplies main(), with the application object that the window and the event loops need. The class
// is declared in a source file, so the output of moc has to be included after it.
QTEST_MAIN(HeardJourneyTest)
#include "tst_heard_journey.moc"
