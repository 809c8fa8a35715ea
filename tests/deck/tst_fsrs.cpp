// The scheduler against vectors made outside our code by ts-fsrs (make_fsrs_vectors.sh).
// Stability within a relative 1e-6 and difficulty within 1e-6 (ts-fsrs rounds each step to
// eight decimals, we do not); intervals, due moments, reps and lapses exactly; retrievability
// within 1e-7.

#include "deck/fsrs.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives epoch milliseconds, the unit of the card's own moments, so the two compare exactly.
qint64 moment(const QJsonValue &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

// A file that cannot be opened and one that is not valid JSON both give an empty object, which
// initTestCase turns into a failure.
QJsonObject loadVectors()
{
    QFile file(QStringLiteral(FSRS_VECTORS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class FsrsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parametersAreTheReferencesOwn();
    void schedule_data();
    void schedule();
    void retrievability_data();
    void retrievability();
    void masteredAboveTwentyOneDays();

private:
    void addHistory(const char *name, const QJsonArray &steps);
    QJsonObject _vectors;
};

// Runs before the other tests and their data functions, which read _vectors. If it fails, Qt Test
// runs none of them, so missing vectors cannot pass as a table without rows.
void FsrsTest::initTestCase()
{
    _vectors = loadVectors();
    QVERIFY(!_vectors.isEmpty());
    QVERIFY(_vectors["generator"].toString().startsWith(u"ts-fsrs 5.2.3"));
    const QJsonObject setting = _vectors["setting"].toObject();
    // The vectors hold only for the same settings. Intervals follow from the desired retention,
    // fuzz would make them random, and short-term steps would put reviews within the same day.
    QCOMPARE(setting["requestRetention"].toDouble(), Fsrs::desiredRetention);
    QCOMPARE(setting["enableFuzz"].toBool(), false);
    QCOMPARE(setting["enableShortTerm"].toBool(), false);
}

void FsrsTest::parametersAreTheReferencesOwn()
{
    const QJsonArray reference = _vectors["parameters"].toArray();
    // A failed comparison returns from the test, so the loop below never indexes past our own
    // parameters.
    QCOMPARE(qsizetype(Fsrs::parameters.size()), reference.size());
    for (qsizetype at = 0; at < reference.size(); ++at)
        QCOMPARE(Fsrs::parameters[at], reference[at].toDouble());
}

// The steps become the row's single column. A temporary's buffer will do for the name, as newRow
// copies it.
void FsrsTest::addHistory(const char *name, const QJsonArray &steps)
{
    QTest::newRow(name) << steps;
}

// Each row: steps from a new card made at the vectors' start, every one with the moment, the
// rating and the card after it.
void FsrsTest::schedule_data()
{
    QTest::addColumn<QJsonArray>("steps");
    for (const QJsonValue &first : _vectors["newCard"].toArray()) {
        QJsonObject step = first.toObject();
        // The first answer comes at the moment the card is made, with no time elapsed. The step is
        // a copy, so _vectors stays unchanged, and it is wrapped in an array to pass through the
        // same loop as the longer histories.
        step["at"] = _vectors["start"];
        const QByteArray name = "new card, rating " + QByteArray::number(step["rating"].toInt());
        addHistory(name.constData(), QJsonArray { step });
    }
    const QJsonArray histories = _vectors["histories"].toArray();
    for (qsizetype at = 0; at < histories.size(); ++at) {
        const QByteArray name = "ten mixed answers " + QByteArray::number(at + 1);
        addHistory(name.constData(), histories[at].toArray());
    }
    addHistory("long lapse", _vectors["longLapse"].toArray());
}

void FsrsTest::schedule()
{
    QFETCH(QJsonArray, steps);
    QVERIFY(!steps.isEmpty());
    // Has to be the start that the vectors were made with, since the first step's elapsed time
    // counts from it.
    CardState card = Fsrs::newCard(moment(_vectors["start"]));
    QVERIFY(card.isNew());
    for (qsizetype at = 0; at < steps.size(); ++at) {
        const QJsonObject step = steps[at].toObject();
        const QJsonObject expected = step["after"].toObject();
        // Each step continues from our own card, not from the expected one, so differences can add
        // up over a history and must still stay within the tolerance. The cast relies on Rating
        // having the same numbers as the vectors; renumbering the enum would replay other answers.
        card = Fsrs::next(card, Rating(step["rating"].toInt()), moment(step["at"]));
        const double stability = expected["stability"].toDouble();
        // The margin grows with the value: an expected stability of 50 may be off by 0.00005, one
        // of 0.5 by only 0.0000005.
        QVERIFY2(std::abs(card.stability - stability) <= 1e-6 * stability,
            qPrintable(u"step %1: stability %2, ts-fsrs %3"_s.arg(at + 1)
                           .arg(card.stability, 0, 'g', 12)
                           .arg(stability, 0, 'g', 12)));
        // Difficulty stays between 1 and 10 in FSRS, so a fixed margin is enough here.
        QVERIFY2(std::abs(card.difficulty - expected["difficulty"].toDouble()) <= 1e-6,
            qPrintable(u"step %1: difficulty %2, ts-fsrs %3"_s.arg(at + 1)
                           .arg(card.difficulty, 0, 'g', 12)
                           .arg(expected["difficulty"].toDouble(), 0, 'g', 12)));
        // Exact even though stability is not: intervals are whole days, and rounding to them
        // normally absorbs so small a difference.
        QCOMPARE(card.dueMs, moment(expected["due"]));
        QCOMPARE(card.reps, expected["reps"].toInt());
        QCOMPARE(card.lapses, expected["lapses"].toInt());
        // The expected moment is wrapped because the card's own is optional. A card that recorded
        // no review then fails the comparison.
        QCOMPARE(card.lastReviewMs, std::optional(moment(expected["lastReview"])));
    }
}

void FsrsTest::retrievability_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("expected");
    for (const QJsonValue &value : _vectors["retrievability"].toArray()) {
        const QJsonObject vector = value.toObject();
        // The name shows at most six significant digits, while the row itself carries the full
        // values.
        const QByteArray name = "S " + QByteArray::number(vector["stability"].toDouble()) + ", "
            + QByteArray::number(vector["days"].toDouble()) + " days";
        QTest::newRow(name.constData()) << vector["stability"].toDouble()
                                        << vector["days"].toDouble() << vector["value"].toDouble();
    }
}

void FsrsTest::retrievability()
{
    QFETCH(double, stability);
    QFETCH(double, days);
    QFETCH(double, expected);
    // Retrievability is a probability from 0 to 1, so the margin is absolute; a relative one would
    // become needlessly strict near zero.
    QVERIFY2(std::abs(Fsrs::retrievability(stability, days) - expected) <= 1e-7,
        qPrintable(QString::number(Fsrs::retrievability(stability, days), 'g', 12)));
}

void FsrsTest::masteredAboveTwentyOneDays()
{
    // The limit itself does not count: exactly 21 days is not yet mastered, and 21.0001 is. Only
    // stability is set, so the other fields keep their defaults.
    QVERIFY(!CardState { .stability = 21 }.mastered());
    QVERIFY(CardState { .stability = 21.0001 }.mastered());
}

QTEST_GUILESS_MAIN(FsrsTest)
#include "tst_fsrs.moc"
