// Cards harvested from the reviews of the student's results, against the real stand-in
// service process and a real SQLite file.

#include "api/api_client.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "deck/fsrs.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/client_traffic.h"
#include "support/sample_sign_in.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int harvestTimeoutMs = 20000;

enum class Case {
    Wrong,
    Unanswered,
    RightOnACard,
    WrongOnACard,
    ReadTwice,
    DeletedResult,
    AnotherOwner,
    AnotherSite,
    Demo
};

// One result's review as the service gives it.
struct Reviewed
{
    ResultSummary summary;
    qint64 productId = 0;
    QList<Question> questions;
};

bool right(const Question &question)
{
    return question.givenAnswerId && question.givenAnswerId == question.correctId();
}

// The student on the service, with a deck kept in a folder of its own.
struct Harvesting
{
    explicit Harvesting(const QString &origin, const QString &folder)
        : session(std::make_unique<MemoryCredentialStore>(), origin)
        , deck(std::make_unique<DeckStore>(folder))
        , harvest(session, deck, origin, 100)
    {
    }

    void waitUntilIdle() const { QTRY_VERIFY_WITH_TIMEOUT(!harvest.busy(), harvestTimeoutMs); }

    QList<ResultSummary> allResults()
    {
        QList<ResultSummary> joined;
        for (const qint64 siteId : session.siteIds())
            joined += waitForSuccess(session.api()->results(siteId));
        return joined;
    }

    QList<Reviewed> reviews()
    {
        QList<Reviewed> reviewed;
        for (const ResultSummary &summary : allResults())
            reviewed.append(
                { summary, waitForSuccess(session.api()->result(summary.userTestId)).productId,
                    waitForSuccess(session.api()->review(summary.userTestId)) });
        return reviewed;
    }

    Session session;
    Deck deck;
    DeckHarvest harvest;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class DeckHarvestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void harvest_data();
    void harvest();
    void nothingButIdsOnDisk();

private:
    void _checkNewCards(Harvesting &student, bool unanswered);
    void _checkAnswerOnACard(Harvesting &student, bool answeredRight);
    void _checkReadTwice(Harvesting &student);
    void _checkDeleted(Harvesting &student);
    void _checkAnotherOwner(const Harvesting &student, const QString &owner);

    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<QTemporaryDir> _home;
    QString _folder;
};

void DeckHarvestTest::init()
{
    _service = std::make_unique<ServiceProcess>();
    _home = std::make_unique<QTemporaryDir>();
    _folder = _home->filePath(u"veltora"_s);
}

void DeckHarvestTest::cleanup()
{
    _service.reset();
    _home.reset();
}

void DeckHarvestTest::harvest_data()
{
    QTest::addColumn<Case>("situation");
    QTest::newRow("answered wrong") << Case::Wrong;
    QTest::newRow("not answered") << Case::Unanswered;
    QTest::newRow("right on an existing card") << Case::RightOnACard;
    QTest::newRow("wrong on an existing card") << Case::WrongOnACard;
    QTest::newRow("a result read twice") << Case::ReadTwice;
    QTest::newRow("a deleted result") << Case::DeletedResult;
    QTest::newRow("another owner") << Case::AnotherOwner;
    QTest::newRow("another site") << Case::AnotherSite;
    QTest::newRow("the demo") << Case::Demo;
}

void DeckHarvestTest::harvest()
{
    QFETCH(Case, situation);
    Harvesting student(_service->origin(), _folder);
    if (situation == Case::Demo) {
        const ClientTraffic traffic(student.session.api());
        signIn(student.session, SampleUser::Demo);
        student.waitUntilIdle();
        QVERIFY(student.deck.owner().isEmpty());
        QCOMPARE(student.deck.numbers(), DeckNumbers {});
        QCOMPARE(traffic.arrived(u"/api/results?siteId=1"_s), 0);
        return;
    }
    // After sign-in the harvest lists the results itself.
    signIn(student.session);
    student.waitUntilIdle();
    QVERIFY(student.deck.numbers().cards > 0);
    switch (situation) {
    case Case::Wrong:
        return _checkNewCards(student, false);
    case Case::Unanswered:
        return _checkNewCards(student, true);
    case Case::RightOnACard:
        return _checkAnswerOnACard(student, true);
    case Case::WrongOnACard:
        return _checkAnswerOnACard(student, false);
    case Case::ReadTwice:
        return _checkReadTwice(student);
    case Case::DeletedResult:
        return _checkDeleted(student);
    case Case::AnotherOwner:
        // The same site's next account, and the same account on the other brand's site.
        return _checkAnotherOwner(student, u"2@ToviBrisko@"_s + _service->origin());
    case Case::AnotherSite:
        return _checkAnotherOwner(student, u"1@ToviCalmira@"_s + _service->origin());
    case Case::Demo:
        break;
    }
}

// Every question of the kind is a card of its result's product, held by every result it was
// wrong or unanswered in, new and due now; a question always answered right is none.
void DeckHarvestTest::_checkNewCards(Harvesting &student, bool unanswered)
{
    const QDateTime now = QDateTime::currentDateTime();
    QSet<qint64> everWrong;
    int checked = 0;
    for (const Reviewed &result : student.reviews()) {
        for (const Question &question : result.questions) {
            if (right(question))
                continue;
            everWrong.insert(question.questionId);
            if (question.givenAnswerId.has_value() == unanswered)
                continue;
            const DeckCard *card = student.deck.card(question.questionId);
            QVERIFY2(card, qPrintable(QString::number(question.questionId)));
            QCOMPARE(card->productId, result.productId);
            QVERIFY(card->resultIds.contains(result.summary.userTestId));
            QVERIFY(card->state.isNew());
            QVERIFY(card->state.dueMs <= now.toMSecsSinceEpoch());
            ++checked;
        }
    }
    QVERIFY(checked > 0);
    QCOMPARE(student.deck.numbers().cards, everWrong.size());
    const DueCounts due = student.deck.dueOf(101, now);
    QVERIFY(due.now > 0);
    QCOMPARE(due.laterToday, 0);
}

// A new result that holds a card's question counts as an answer to it.
void DeckHarvestTest::_checkAnswerOnACard(Harvesting &student, bool answeredRight)
{
    ApiClient *api = student.session.api();
    // A card of product 101, and its subject taken whole in a new exercise.
    std::optional<Question> carded;
    for (const Reviewed &result : student.reviews()) {
        for (const Question &question : result.questions) {
            if (!carded && result.productId == 101 && student.deck.card(question.questionId))
                carded = question;
        }
    }
    QVERIFY(carded);
    qint64 subjectCount = 0;
    for (const MainSubject &main : waitForSuccess(api->subjects(101)).mainSubjects) {
        for (const Subject &subject : main.subjects)
            subjectCount += subject.subjectId == carded->subjectId ? subject.questionCount : 0;
    }
    const StartedTest test
        = waitForSuccess(api->startExercise(101, { carded->subjectId }, subjectCount));
    QHash<qint64, qint64> answers;
    for (const Question &question : test.questions) {
        const bool wrongHere = !answeredRight && question.questionId == carded->questionId;
        for (const Answer &answer : question.answers) {
            if ((answer.answerId == question.correctId()) != wrongHere)
                answers.insert(question.questionId, answer.answerId);
        }
    }
    QVERIFY(answers.contains(carded->questionId));
    const ResultDetail handedIn = waitForSuccess(api->submit(test, answers));

    const DeckCard before = *student.deck.card(carded->questionId);
    student.harvest.follow(student.allResults());
    student.waitUntilIdle();
    const DeckCard *after = student.deck.card(carded->questionId);
    QVERIFY(after);
    const Rating rating = answeredRight ? Rating::Good : Rating::Again;
    // Counted at its hand-in, or now if the service's clock is ahead.
    const qint64 answeredMs
        = std::min(handedIn.date.toMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(after->history, QList<DeckReview>({ { answeredMs, rating } }));
    QCOMPARE(after->state, Fsrs::next(before.state, rating, answeredMs));
    QCOMPARE(after->resultIds, before.resultIds + QSet<qint64> { handedIn.userTestId });
    // Answered right the card is due in days: none of the product's is due now any more then.
    QCOMPARE(after->state.dueMs > QDateTime::currentMSecsSinceEpoch(), true);
}

// Results read are remembered, across a restart too: none is asked for again.
void DeckHarvestTest::_checkReadTwice(Harvesting &student)
{
    const QList<ResultSummary> results = student.allResults();
    QHash<qint64, DeckCard> cards;
    for (const Reviewed &result : student.reviews()) {
        for (const Question &question : result.questions) {
            if (const DeckCard *card = student.deck.card(question.questionId))
                cards.insert(card->questionId, *card);
        }
    }
    const auto reviewsAsked = [&results](const ClientTraffic &traffic) {
        qsizetype asked = 0;
        for (const ResultSummary &result : results)
            asked += traffic.arrived(u"/api/results/%1/review"_s.arg(result.userTestId));
        return asked;
    };
    {
        const ClientTraffic traffic(student.session.api());
        student.harvest.follow(results);
        student.waitUntilIdle();
        QCOMPARE(reviewsAsked(traffic), 0);
    }
    waitForSuccess(student.deck.written());
    Harvesting again(_service->origin(), _folder);
    const ClientTraffic traffic(again.session.api());
    signIn(again.session);
    again.waitUntilIdle();
    QCOMPARE(reviewsAsked(traffic), 0);
    QCOMPARE(again.deck.numbers(), student.deck.numbers());
    for (const DeckCard &card : std::as_const(cards))
        QCOMPARE(*again.deck.card(card.questionId), card);
}

// A deleted result's cards go, unless another result holds the question too.
void DeckHarvestTest::_checkDeleted(Harvesting &student)
{
    // The results each card lists as holding its question (every one it was answered wrong
    // or not at all in, and those read after it became a card).
    QHash<qint64, QSet<qint64>> holders; // question id -> results
    for (const Reviewed &result : student.reviews()) {
        for (const Question &question : result.questions) {
            if (const DeckCard *card = student.deck.card(question.questionId))
                holders.insert(card->questionId, card->resultIds);
        }
    }
    // A result that shares a card with another.
    std::optional<qint64> deleted;
    for (auto held = holders.cbegin(); held != holders.cend() && !deleted; ++held) {
        if (held->size() > 1)
            deleted = *held->cbegin();
    }
    QVERIFY(deleted);
    waitForSuccess(student.session.api()->deleteResult(*deleted));
    student.harvest.follow(student.allResults());
    student.waitUntilIdle();
    int gone = 0;
    for (auto held = holders.cbegin(); held != holders.cend(); ++held) {
        const DeckCard *card = student.deck.card(held.key());
        if (!held->contains(*deleted)) {
            QVERIFY(card);
            continue;
        }
        const QSet<qint64> left = *held - QSet<qint64> { *deleted };
        QCOMPARE(card != nullptr, !left.isEmpty());
        if (card)
            QCOMPARE(card->resultIds, left);
        gone += card ? 0 : 1;
    }
    QVERIFY(gone > 0);
    // And so on disk.
    waitForSuccess(student.deck.written());
    Deck reopened(std::make_unique<DeckStore>(_folder));
    waitForSuccess(reopened.open(student.deck.owner()));
    QCOMPARE(reopened.numbers(), student.deck.numbers());
    QVERIFY(!reopened.hasRead(*deleted));
}

// Another owner's deck in the same file holds none of the student's cards, which stay.
void DeckHarvestTest::_checkAnotherOwner(const Harvesting &student, const QString &owner)
{
    QCOMPARE(student.deck.owner(), u"1@ToviBrisko@"_s + _service->origin());
    Deck other(std::make_unique<DeckStore>(_folder));
    waitForSuccess(other.open(owner));
    QVERIFY(other.loaded());
    QCOMPARE(other.numbers(), DeckNumbers {});
    QVERIFY(other.products().isEmpty());
}

// Only ids and schedules are kept: no question, answer or explanation text, in files of the
// user's own.
void DeckHarvestTest::nothingButIdsOnDisk()
{
    QStringList texts;
    {
        Harvesting student(_service->origin(), _folder);
        signIn(student.session);
        student.waitUntilIdle();
        for (const Reviewed &result : student.reviews()) {
            for (const Question &question : result.questions) {
                texts << question.text << question.feedback.value_or(QString());
                for (const Answer &answer : question.answers)
                    texts << answer.text;
            }
        }
        waitForSuccess(student.deck.written());
    }
    texts.removeIf([](const QString &text) { return text.size() < 6; });
    QVERIFY(texts.size() > 20);
    QCOMPARE(QFileInfo(_folder).permissions() & 0x0077, QFile::Permissions(0));
    const QStringList files = QDir(_folder).entryList({ u"deck.sqlite*"_s }, QDir::Files);
    QVERIFY(files.contains(u"deck.sqlite"_s));
    for (const QString &name : files) {
        QFile file(QDir(_folder).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.permissions() & 0x0077, QFile::Permissions(0));
        const QByteArray bytes = file.readAll();
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!bytes.contains(text.toUtf8()), qPrintable(name + u": "_s + text));
    }
}

QTEST_GUILESS_MAIN(DeckHarvestTest)
#include "tst_deck_harvest.moc"
