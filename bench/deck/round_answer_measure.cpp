// Measures the UI thread's work per answer in a round of the Herhalen deck (Herhaling), in the
// real application window signed in on the stand-in service, its home screen with both tabs
// under the quiz: from the key that chooses an answer to the frame that shows its verdict, the
// UI thread's CPU time (the quiz, its models and view, and with the deck on the deck's part:
// the rating, the new schedule, the write handed to the store's worker, and the card and chart
// that follow the deck). A deck of 10,000 cards over the student's products, kept in a real
// file; against the same round with the deck off, the quiz alone, in rounds taken in turns.
//
//   QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1400x1000x24" \
//       build/bench/deck/round_answer_measure [rounds]

#include "app/veltora_app.h"
#include "async/detach.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "measuring.h"
#include "screens/deck/deck_round_opener.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "support/sample_sign_in.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int deckCards = 10000;

double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool nextFrame(QQuickWindow *window)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(2000);
}

// Questions of four options, each answered wrong in a result.
QList<Question> questionsOf(qint64 first, int count)
{
    QList<Question> questions;
    for (qint64 id = first; id < first + count; ++id) {
        Question question;
        question.questionId = id;
        question.text = u"Welke regel geldt hier, vraag %1?"_s.arg(id);
        question.feedback = u"Zo zit het."_s;
        for (qint64 answer = 1; answer <= 4; ++answer)
            question.answers.append(Answer { .answerId = id * 10 + answer,
                .text = u"Antwoord %1"_s.arg(answer),
                .isCorrect = answer == 1 });
        question.givenAnswerId = id * 10 + 2;
        questions.append(question);
    }
    return questions;
}

// 10,000 cards spread over the student's products, every one due.
QList<Question> fill(Deck &deck, const QList<Product> &products)
{
    const QDateTime made = QDateTime::currentDateTime().addDays(-1);
    const int perProduct = deckCards / int(products.size());
    QList<Question> first;
    for (int index = 0; index < products.size(); ++index) {
        const QList<Question> questions = questionsOf((index + 1) * 1000000, perProduct);
        deck.takeReview(900000 + index, products.at(index).productId, made, questions, made);
        if (index == 0)
            first = questions;
    }
    return first;
}

QuizScreenState *opened(VeltoraApp &app)
{
    QQuickItem *page = awaitPage(app.window(), u"quizScreen"_s);
    if (!page)
        return nullptr;
    QTest::qWait(500);
    page->forceActiveFocus();
    return page->property("screenState").value<QuizScreenState *>();
}

// Every question answered by its key, every other one wrong; the UI thread's CPU time of each.
bool takeRound(VeltoraApp &app, QuizScreenState &quiz, std::vector<double> &samples)
{
    for (int position = 0; position < quiz.questionCount(); ++position) {
        quiz.go(position);
        nextFrame(app.window());
        const Question &question = quiz.run().current();
        int key = Qt::Key_A;
        for (int option = 0; option < question.answers.size(); ++option) {
            if ((question.answers.at(option).answerId == question.correctId())
                == (position % 2 == 1))
                key = Qt::Key_A + option;
        }
        QSignalSpy swapped(app.window(), &QQuickWindow::frameSwapped);
        const double start = threadCpuMilliseconds();
        QTest::keyClick(app.window(), Qt::Key(key));
        if (!swapped.wait(2000) || !quiz.revealed())
            return false;
        samples.push_back(threadCpuMilliseconds() - start);
    }
    return true;
}

void closeRound(VeltoraApp &app)
{
    app.scope().navigator()->popToFirst();
    awaitGone(app.window(), u"quizScreen"_s);
    QTest::qWait(300);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(u"Material"_s);
    const int rounds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;

    ServiceProcess service;
    QTemporaryDir journal;
    VeltoraApp app(std::make_unique<MemoryCredentialStore>(), service.origin(), journal.path());
    if (!app.start({ { u"width"_s, 1280 }, { u"height"_s, 900 } }))
        return 1;
    signIn(app.session());
    if (!awaitShown(app.window(), u"productGrid"_s))
        return 2;
    Deck &deck = *app.scope().deck();
    while (app.scope().deckHarvest()->busy() || !deck.loaded())
        QTest::qWait(100);
    // Both tabs made, as the student has seen them.
    click(showingText(awaitShown(app.window(), u"navRail"_s), u"Scores"_s));
    awaitShown(app.window(), u"deckForecastChart"_s);
    click(showingText(awaitShown(app.window(), u"navRail"_s), u"Oefenen"_s));
    const QList<Question> product = fill(deck, app.session().products());
    QCoro::waitFor(deck.written());
    const qint64 productId = app.session().products().constFirst().productId;

    std::vector<double> withDeck, withoutDeck;
    for (int round = 0; round < rounds; ++round) {
        const QList<Question> questions = product.mid(round * Deck::roundSize, Deck::roundSize);
        const bool on = round % 2 == 0;
        if (on) {
            const RoundStart start { productId, u"Brisko Basis"_s, 45, questions };
            detach(openDeckRound(*app.scope().navigator(), deck, start));
        } else {
            // The deck off: the same round, its answers going nowhere.
            auto *alone = new QuizScreenState;
            alone->setRound(roundTest(productId, questions));
            alone->setProductName(u"Brisko Basis"_s);
            detach(app.scope().navigator()->open(Screen::Quiz, alone));
        }
        QuizScreenState *quiz = opened(app);
        if (!quiz || !takeRound(app, *quiz, on ? withDeck : withoutDeck))
            return 3;
        closeRound(app);
        QCoro::waitFor(deck.written());
    }
    std::printf("UI thread CPU per answer, key to verdict frame, %d rounds of %d, deck of %d\n",
        rounds, Deck::roundSize, deck.numbers().cards);
    std::printf("  with the deck     median %6.3f ms\n", median(withDeck));
    std::printf("  floor: deck off   median %6.3f ms\n", median(withoutDeck));
    std::printf("  ratio             %.3f\n", median(withDeck) / median(withoutDeck));
    return 0;
}
