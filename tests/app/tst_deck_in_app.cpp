// The application fills the student's deck after sign-in, a handful of results a start, and
// keeps it across a restart in the journal's folder.

#include "api/api_client.h"
#include "app/veltora_app.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "widgets/fonts.h"

#include <QDir>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

constexpr int timeoutMs = 20000;

// The set of results the deck has read, out of `results`.
QSet<qint64> readOf(const Deck &deck, const QList<ResultSummary> &results)
{
    QSet<qint64> read;
    for (const ResultSummary &result : results) {
        if (deck.hasRead(result.userTestId))
            read.insert(result.userTestId);
    }
    return read;
}

} // namespace

class DeckInAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aHandfulAStartKeptAcrossRestarts();
    void closingWhileReadingLeavesNothingBehind_data();
    void closingWhileReadingLeavesNothingBehind();
};

void DeckInAppTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void DeckInAppTest::aHandfulAStartKeptAcrossRestarts()
{
    ServiceProcess service;
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("veltora"));
    QList<ResultSummary> results;
    QSet<qint64> readFirst;
    DeckNumbers firstNumbers;
    for (int start = 1; start <= 2; ++start) {
        VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), service.origin(), folder);
        QVERIFY(veltora.start());
        waitForSuccess(veltora.session().login(
            QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
        Deck *deck = veltora.scope().deck();
        DeckHarvest *harvest = veltora.scope().deckHarvest();
        QVERIFY(deck && harvest);
        QTRY_VERIFY_WITH_TIMEOUT(deck->loaded() && !harvest->busy(), timeoutMs);
        if (start == 1) {
            results = waitForSuccess(veltora.session().api()->results(1))
                + waitForSuccess(veltora.session().api()->results(2));
            QVERIFY(results.size() > DeckHarvest::defaultReadsPerStart);
            readFirst = readOf(*deck, results);
            // The newest first.
            std::sort(results.begin(), results.end(),
                [](const ResultSummary &one, const ResultSummary &other) {
                    return one.date > other.date;
                });
            QSet<qint64> newest;
            for (const ResultSummary &result : results.first(DeckHarvest::defaultReadsPerStart))
                newest.insert(result.userTestId);
            QCOMPARE(readFirst, newest);
            firstNumbers = deck->numbers();
            QVERIFY(firstNumbers.cards > 0);
            waitForSuccess(deck->written());
            continue;
        }
        // The next start reads the rest, and keeps what the first one found.
        QCOMPARE(readOf(*deck, results).size(), results.size());
        QVERIFY(deck->numbers().cards >= firstNumbers.cards);
    }
}

void DeckInAppTest::closingWhileReadingLeavesNothingBehind_data()
{
    QTest::addColumn<int>("closeAfterMs");
    for (const int ms : { 0, 2, 5, 10, 20, 40 })
        QTest::addRow("%d ms into the reading", ms) << ms;
}

// The program may close while a review is on its way or being decoded: what arrives later
// finds the deck and the session gone and leaves them be.
void DeckInAppTest::closingWhileReadingLeavesNothingBehind()
{
    QFETCH(int, closeAfterMs);
    ServiceProcess service;
    QTemporaryDir home;
    {
        VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), service.origin(),
            QDir(home.path()).filePath(QStringLiteral("veltora")));
        QVERIFY(veltora.start());
        waitForSuccess(veltora.session().login(
            QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
        DeckHarvest *harvest = veltora.scope().deckHarvest();
        QTRY_VERIFY_WITH_TIMEOUT(harvest->busy(), timeoutMs);
        QTest::qWait(closeAfterMs);
    }
    QTest::qWait(500);
}

QTEST_MAIN(DeckInAppTest)
#include "tst_deck_in_app.moc"
