// Measures the Herhalen deck. With a deck of 10,000 cards (ten products, due moments spread over
// a month either side of now, kept in a real file): choosing a round's due questions, and
// updating the schedule after an answer (the UI thread's part: the new state, the card's answers
// and the write handed to the store's worker); each against a like-for-like floor measured in
// turns with it. And the UI thread while 50 new results' reviews are read in the background for
// the sample student on the stand-in service: its longest stall, against the same 50 results'
// detail and review read without a deck.
//
//   build/bench/deck/deck_measure [folder]
//
// The deck's file goes into a new folder inside the given one (default: the current folder).

#include "api/api_client.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "deck/fsrs.h"
#include "measuring.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/sample_sign_in.h"
#include "support/service_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int products = 10;
constexpr int cardsPerProduct = 1000;
constexpr int turns = 2000;
constexpr int backgroundResults = 50;
constexpr qint64 dayMs = 24 * 60 * 60 * 1000;

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The 99th percentile.
double p99(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(0.99 * double(samples.size())))];
}

void report(const char *what, const std::vector<double> &samples)
{
    std::printf("  %-52s median %8.2f  p99 %8.2f  max %8.2f us\n", what, median(samples),
        p99(samples), *std::max_element(samples.cbegin(), samples.cend()));
}

QList<Question> wrongQuestions(qint64 first, int count)
{
    QList<Question> questions;
    for (qint64 id = first; id < first + count; ++id) {
        Question question;
        question.questionId = id;
        question.answers = { Answer { .answerId = 1, .isCorrect = true },
            Answer { .answerId = 2, .isCorrect = false } };
        question.givenAnswerId = 2;
        questions.append(question);
    }
    return questions;
}

// Ten products of a thousand cards, made a month ago and answered since, so that their due
// moments lie anywhere from a month ago to a month ahead.
void fill(Deck &deck, const QDateTime &now)
{
    std::mt19937 random(7);
    const QDateTime made = now.addDays(-60);
    for (int product = 0; product < products; ++product) {
        const qint64 first = (product + 1) * 100000;
        deck.takeReview(
            product + 1, 1000 + product, made, wrongQuestions(first, cardsPerProduct), made);
        for (qint64 id = first; id < first + cardsPerProduct; ++id) {
            const qint64 offsetMs = qint64(random() % (60 * dayMs / 1000)) * 1000;
            deck.recordAnswer(id, random() % 4 != 0, 30, 45, made.addMSecs(offsetMs));
        }
    }
}

// What choosing a round must do at least: the product's due moments of all cards looked at, the
// twenty most overdue of them sorted.
struct FloorDeck
{
    struct Row
    {
        qint64 productId;
        qint64 dueMs;
        qint64 questionId;
    };
    std::vector<Row> rows;

    std::vector<qint64> choose(qint64 productId, qint64 nowMs) const
    {
        std::vector<const Row *> due;
        for (const Row &row : rows) {
            if (row.productId == productId && row.dueMs <= nowMs)
                due.push_back(&row);
        }
        const auto end = due.begin() + std::min<size_t>(Deck::roundSize, due.size());
        std::partial_sort(due.begin(), end, due.end(), [](const Row *one, const Row *other) {
            return std::pair(one->dueMs, one->questionId)
                < std::pair(other->dueMs, other->questionId);
        });
        std::vector<qint64> ids;
        for (auto row = due.begin(); row != end; ++row)
            ids.push_back((*row)->questionId);
        return ids;
    }
};

void measureDeck(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTime();
    Deck deck(std::make_unique<DeckStore>(folder));
    QCoro::waitFor(deck.open(u"1@ToviBrisko@bench"_s));
    fill(deck, now);
    QCoro::waitFor(deck.written());
    FloorDeck floor;
    for (int product = 0; product < products; ++product) {
        const qint64 first = (product + 1) * 100000;
        for (qint64 id = first; id < first + cardsPerProduct; ++id) {
            const DeckCard *card = deck.card(id);
            floor.rows.push_back({ card->productId, card->state.dueMs, id });
        }
    }
    std::printf("Deck of %d cards (%d products), %d due now in product 1000\n",
        deck.numbers().cards, products, deck.dueOf(1000, now).now);

    std::vector<double> choosing, choosingFloor, answering, answeringFloor;
    std::mt19937 random(11);
    size_t checksum = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const qint64 productId = 1000 + turn % products;
        const QDateTime at = now.addSecs(turn);
        auto start = Clock::now();
        const QList<DeckCard> round = deck.chooseRound(productId, at);
        choosing.push_back(microsecondsSince(start));
        start = Clock::now();
        checksum += floor.choose(productId, at.toMSecsSinceEpoch()).size();
        choosingFloor.push_back(microsecondsSince(start));
        checksum += round.size();

        const qint64 questionId
            = (turn % products + 1) * 100000 + qint64(random() % cardsPerProduct);
        const bool right = random() % 3 != 0;
        start = Clock::now();
        deck.recordAnswer(questionId, right, 20, 45, at);
        answering.push_back(microsecondsSince(start));
        // The floor: the scheduler's arithmetic on the same card, nothing kept.
        const CardState state = deck.card(questionId)->state;
        start = Clock::now();
        const CardState next
            = Fsrs::next(state, Deck::ratingOf(right, 20, 45), at.toMSecsSinceEpoch());
        answeringFloor.push_back(microsecondsSince(start));
        checksum += size_t(next.reps);
        // The worker's writes are let through, as between answers in a round.
        if (turn % 50 == 0)
            QCoro::waitFor(deck.written());
    }
    QCoro::waitFor(deck.written());
    report("choosing a round (20 most overdue of a product)", choosing);
    report("  floor: the same over a bare vector", choosingFloor);
    report("updating the schedule after an answer", answering);
    report("  floor: FSRS's next state alone", answeringFloor);
    std::printf("  (checksum %zu; peak memory %lld KiB)\n", checksum, qlonglong(peakMemoryKib()));
}

// The longest gap between turns of the UI thread's event loop while `work` runs, in ms.
template <typename Work> double longestStall(Work work)
{
    QElapsedTimer sinceLast;
    qint64 longestNs = 0;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestNs = std::max(longestNs, sinceLast.nsecsElapsed());
        sinceLast.restart();
    });
    sinceLast.start();
    ticks.start();
    work();
    ticks.stop();
    return double(longestNs) / 1e6;
}

// Fifty exercises of 40 questions handed in, each with every other question wrong.
QList<ResultSummary> handInResults(Session &session)
{
    ApiClient *api = session.api();
    QList<qint64> subjects;
    for (const MainSubject &main : QCoro::waitFor(api->subjects(101)).mainSubjects) {
        for (const Subject &subject : main.subjects)
            subjects.append(subject.subjectId);
    }
    for (int result = 0; result < backgroundResults; ++result) {
        const StartedTest test = QCoro::waitFor(api->startExercise(101, subjects, 40));
        QHash<qint64, qint64> answers;
        int at = 0;
        for (const Question &question : test.questions) {
            const bool wrong = at++ % 2 == 0;
            for (const Answer &answer : question.answers) {
                if ((answer.answerId == question.correctId()) != wrong)
                    answers.insert(question.questionId, answer.answerId);
            }
        }
        QCoro::waitFor(api->submit(test, answers));
    }
    QList<ResultSummary> joined;
    for (const qint64 siteId : session.siteIds())
        joined += QCoro::waitFor(api->results(siteId));
    return joined;
}

void measureHarvest(const QString &folder, int run)
{
    ServiceProcess service({ u"--question-pool"_s, u"200"_s });
    QList<ResultSummary> results;
    {
        Session setup(std::make_unique<MemoryCredentialStore>(), service.origin());
        signIn(setup);
        results = handInResults(setup);
    }
    std::printf("Reading %d new results' reviews in the background (%lld results listed), run %d\n",
        backgroundResults, qlonglong(results.size()), run);
    const QString deckFolder = QDir(folder).filePath(u"harvest-%1"_s.arg(run));

    // The floor: the same results' details and reviews, read one after the other, no deck.
    Session reader(std::make_unique<MemoryCredentialStore>(), service.origin());
    signIn(reader);
    std::sort(results.begin(), results.end(),
        [](const ResultSummary &one, const ResultSummary &other) { return one.date > other.date; });
    const double floorMs = longestStall([&] {
        QCoro::waitFor([](ApiClient *api, QList<ResultSummary> read) -> QCoro::Task<> {
            for (const ResultSummary &result : read.first(backgroundResults)) {
                co_await api->result(result.userTestId);
                co_await api->review(result.userTestId);
            }
        }(reader.api(), results));
    });

    Session session(std::make_unique<MemoryCredentialStore>(), service.origin());
    Deck deck(std::make_unique<DeckStore>(deckFolder));
    DeckHarvest harvest(session, deck, service.origin(), backgroundResults);
    QElapsedTimer took;
    took.start();
    const double stallMs = longestStall([&] {
        signIn(session);
        while (harvest.busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    const qint64 tookMs = took.elapsed();
    QCoro::waitFor(deck.written());
    std::printf("  longest UI-thread stall while harvesting %7.2f ms (%d cards, %lld ms in all)\n",
        stallMs, deck.numbers().cards, qlonglong(tookMs));
    std::printf("  floor: the same reads without a deck   %7.2f ms\n", floorMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir folder(QDir(base).filePath(u"deck-measure-XXXXXX"_s));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(base));
        return 1;
    }
    measureDeck(folder.filePath(u"deck"_s));
    measureHarvest(folder.path(), 1);
    return 0;
}
