/*
 * Builds a byte string from a row's table name and fields and takes its HMAC-SHA256 under the
 * test's key. The journal uses the same functions to sign a row and to check it, so the fields and
 * their order here are part of the file's format: changing either makes rows already signed stop
 * matching.
 */
#include "state/journal_row_mac.h"

#include "api/hmac_sha256.h"

#include <QtEndian>

#include <openssl/crypto.h>

namespace {

// Each field with its length (or at its fixed size), so that no two rows read the same.
class Fields
{
public:
    // The table name comes first, so a choice and a time spent with the same four values still get
    // different MACs.
    explicit Fields(QByteArrayView table) { add(table); }

    Fields &add(QByteArrayView bytes)
    {
        // The length keeps neighbours apart: "ab", "c" and "a", "bc" would otherwise both read
        // "abc".
        add(qint64(bytes.size()));
        _bytes.append(bytes);
        return *this;
    }
    Fields &add(const QString &text) { return add(QByteArrayView(text.toUtf8())); }
    Fields &add(qint64 value)
    {
        char big[sizeof value];
        // A fixed byte order gives the same MAC on any machine.
        qToBigEndian(value, big);
        _bytes.append(big, sizeof big);
        return *this;
    }

    QByteArray macUnder(const QByteArray &key) const
    {
        // An empty MAC matches nothing.
        return HmacSha256::of(key, _bytes).value_or(QByteArray());
    }

private:
    QByteArray _bytes;
};

} // namespace

QByteArray JournalRowMac::ofTest(const QByteArray &key, const JournalRecord &record)
{
    return Fields("open_tests")
        .add(record.owner)
        .add(record.testId)
        .add(record.type)
        .add(record.productName)
        .add(record.questionCount)
        .add(record.timeLimitSeconds)
        .add(record.openedAtMilliseconds)
        .add(QByteArrayView(record.sealedTest))
        .macUnder(key);
}

QByteArray JournalRowMac::ofProgress(const QByteArray &key, const QString &owner, qint64 testId,
    int index, qint64 ranMilliseconds, bool shown, int abnormalEnds)
{
    return Fields("progress")
        .add(owner)
        .add(testId)
        .add(qint64(index))
        .add(ranMilliseconds)
        .add(qint64(shown))
        .add(qint64(abnormalEnds))
        .macUnder(key);
}

QByteArray JournalRowMac::ofChoice(
    const QByteArray &key, const QString &owner, qint64 testId, qint64 questionId, qint64 answerId)
{
    return Fields("choices").add(owner).add(testId).add(questionId).add(answerId).macUnder(key);
}

QByteArray JournalRowMac::ofMark(
    const QByteArray &key, const QString &owner, qint64 testId, qint64 questionId)
{
    return Fields("marks").add(owner).add(testId).add(questionId).macUnder(key);
}

QByteArray JournalRowMac::ofTimeSpent(const QByteArray &key, const QString &owner, qint64 testId,
    qint64 questionId, qint64 milliseconds)
{
    return Fields("times_spent")
        .add(owner)
        .add(testId)
        .add(questionId)
        .add(milliseconds)
        .macUnder(key);
}

bool JournalRowMac::matches(QByteArrayView expected, QByteArrayView stored)
{
    // The sizes are checked first, so the comparison never reads past the shorter value and two
    // empty MACs do not count as equal.
    return expected.size() == HmacSha256::size && stored.size() == expected.size()
        && CRYPTO_memcmp(expected.data(), stored.data(), size_t(expected.size())) == 0;
}
