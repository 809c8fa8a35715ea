// The deck on a real SQLite file: kept across a restart per owner; a file it cannot read is set
// aside and a fresh one begun; a disk that refuses leaves the deck working in memory only.

#include "deck/deck.h"
#include "deck/deck_database.h"
#include "deck/deck_store.h"
#include "reviewed_questions.h"
#include "support/file_damage.h"
#include "support/task_outcome.h"
#include "support/without_override.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both owners live in one database file and differ only in the leading account number, so a lookup
// that ignored that number would give Sam Kim's cards.
const QString kim = u"7@ToviBrisko@http://127.0.0.1:1"_s;
const QString sam = u"8@ToviBrisko@http://127.0.0.1:1"_s;

// SetAside means the old file stays under a new name and a fresh one stores the deck. Unusable
// means nothing new is stored and the old file stays as it was.
enum class Outcome { SetAside, Unusable };

// A deck of some size, with answers, holders and results read.
void fill(Deck &deck)
{
    // Thirty days back keeps the moments used below in the past, the last being 25 days ago.
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    deck.takeReview(41, 101, start, reviewedQuestions(1000, 150, false), start);
    // Right answers make no cards of their own: cards 1000 to 1039 only gain result 42 as a second
    // holder. The total is therefore 150 + 60 = 210.
    deck.takeReview(42, 101, start.addDays(2), reviewedQuestions(1000, 40, true), start.addDays(2));
    deck.takeReview(
        43, 102, start.addDays(3), reviewedQuestions(2000, 60, false), start.addDays(3));
    // Ids divisible by three, such as 2001, are answered wrong and the others right, so both kinds
    // of history reach the file.
    for (qint64 id = 2000; id < 2030; ++id)
        deck.recordAnswer(id, id % 3 != 0, 5, 60, start.addDays(5));
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class DeckStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptPerOwner();
    void damage_data();
    void damage();
};

void DeckStoreTest::keptPerOwner()
{
    // Declared before the decks so that it is destroyed after them, when they are done with the
    // folder.
    QTemporaryDir home;
    const QString folder = home.filePath(u"veltora"_s);
    Deck kept(std::make_unique<DeckStore>(folder));
    waitForSuccess(kept.open(kim));
    fill(kept);
    QCOMPARE(kept.numbers().cards, 210);
    // The second deck reads the file itself, so the writes have to be finished first.
    waitForSuccess(kept.written());

    Deck again(std::make_unique<DeckStore>(folder));
    waitForSuccess(again.open(kim));
    QCOMPARE(again.numbers(), kept.numbers());
    // Both ends of the range held by two results, a card of result 41 alone, one answered right,
    // one answered wrong, and one never answered.
    for (qint64 id : { 1000, 1039, 1149, 2000, 2001, 2059 })
        QCOMPARE(*again.card(id), *kept.card(id));
    QCOMPARE(again.card(1000)->resultIds, (QSet<qint64> { 41, 42 }));
    QVERIFY(again.hasRead(41) && again.hasRead(42) && again.hasRead(43));
    QCOMPARE(again.card(2003)->history.size(), 1);

    // Opening for another owner on the same object must also drop the cards already in memory.
    waitForSuccess(again.open(sam));
    QCOMPARE(again.numbers(), DeckNumbers {});
    QVERIFY(!again.hasRead(41));
}

void DeckStoreTest::damage_data()
{
    QTest::addColumn<FileDamage>("damage");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("truncated file") << FileDamage::Truncated << Outcome::SetAside;
    QTest::newRow("random bytes") << FileDamage::RandomBytes << Outcome::SetAside;
    QTest::newRow("newer schema version") << FileDamage::NewerVersion << Outcome::SetAside;
    QTest::newRow("read-only folder") << FileDamage::ReadOnlyFolder << Outcome::Unusable;
}

void DeckStoreTest::damage()
{
    QFETCH(FileDamage, damage);
    QFETCH(Outcome, outcome);
    QTemporaryDir home;
    const QString folder = home.filePath(u"veltora"_s);
    const QString path = QDir(folder).filePath(DeckDatabase::fileName);
    {
        Deck deck(std::make_unique<DeckStore>(folder));
        waitForSuccess(deck.open(kim));
        fill(deck);
        waitForSuccess(deck.written());
    }
    // The bytes are kept to compare with the file at the end. Were they empty, that comparison
    // would prove nothing.
    const QByteArray bytes = damageFile(path, damage, DeckDatabase::schemaVersion);
    QVERIFY(!bytes.isEmpty());

    const WithoutOverride heldToModes;
    {
        Deck deck(std::make_unique<DeckStore>(folder));
        waitForSuccess(deck.open(kim));
        QVERIFY(deck.loaded());
        QCOMPARE(deck.numbers(), DeckNumbers {});
        // It works in memory either way; a fresh file keeps it.
        fill(deck);
        QCOMPARE(deck.numbers().cards, 210);
        // This has to succeed in the read-only row too, where the cards are not stored.
        waitForSuccess(deck.written());
    }
    Deck reopened(std::make_unique<DeckStore>(folder));
    waitForSuccess(reopened.open(kim));
    // Only a new deck shows what reached the disk. In the read-only row it is empty, even though
    // the untouched file was filled for the same owner.
    QCOMPARE(reopened.numbers().cards, outcome == Outcome::SetAside ? 210 : 0);

    const QStringList aside
        = QDir(folder).entryList({ DeckDatabase::fileName + u".damaged-*"_s }, QDir::Files);
    if (outcome == Outcome::Unusable) {
        QVERIFY(aside.isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // The folder must be writable again before the temporary directory can remove what is in
        // it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
    // The wildcard also accepts names that continue after the stamp. The pattern ends at the
    // stamp, which leaves the database file itself.
    QCOMPARE(aside.filter(QRegularExpression(u"damaged-[0-9T]+$"_s)).size(), 1);
    QFile setAside(
        QDir(folder).filePath(aside.filter(QRegularExpression(u"damaged-[0-9T]+$"_s)).first()));
    QVERIFY(setAside.open(QIODevice::ReadOnly));
    QCOMPARE(setAside.readAll(), bytes);
}

QTEST_GUILESS_MAIN(DeckStoreTest)
#include "tst_deck_store.moc"
