#include "state/open_tests.h"

#include "api/aes_gcm.h"
#include "api/json_reading.h"
#include "state/credential_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString tokenName = u"attemptToken"_s;
const QString keyName = u"key"_s;

// What opens a kept test: its key and the attempt token, which stay out of the database.
struct Entry
{
    QString attemptToken;
    QByteArray key;
};

QString entryText(const Entry &entry)
{
    const QJsonObject json { { tokenName, entry.attemptToken },
        { keyName, QString::fromLatin1(entry.key.toBase64()) } };
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::optional<Entry> entryFrom(const QString &text)
{
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    QByteArray::FromBase64Result key = QByteArray::fromBase64Encoding(
        json.value(keyName).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!json.value(tokenName).isString() || !key || key.decoded.size() != AesGcm::keySize)
        return std::nullopt;
    return Entry { json.value(tokenName).toString(), std::move(key.decoded) };
}

QByteArray sealedWithoutToken(const StartedTest &test, const QByteArray &key)
{
    QJsonObject json = test.toJson();
    json.remove(tokenName);
    return AesGcm::seal(key, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::optional<StartedTest> opened(QByteArray sealed, const Entry &entry)
{
    const std::optional<QByteArrayView> plain = AesGcm::openInPlace(entry.key, sealed);
    if (!plain)
        return std::nullopt;
    try {
        StartedTest test = StartedTest::fromJson(
            JsonReading::answerObject(JsonReading::parse(plain->toByteArray())));
        test.attemptToken = entry.attemptToken;
        return test;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

qint64 timeHad(const KeptTest &kept, const QDateTime &now)
{
    return std::max(kept.openedAt.msecsTo(now), kept.ranMilliseconds);
}

namespace {

// What the journal says is held to what can be: a row edited by hand, or a clock set wrong,
// moves no run past its question count, its time limit or the present.
KeptTest heldToBounds(KeptTest kept, const QDateTime &now)
{
    const qint64 lastQuestion = std::max<qint64>(0, kept.test.questions.size() - 1);
    kept.index = int(std::clamp<qint64>(kept.index, 0, lastQuestion));
    const qint64 limit = std::clamp<qint64>(kept.test.maxTimeSeconds, 0, 366LL * 24 * 3600);
    kept.ranMilliseconds = std::clamp<qint64>(kept.ranMilliseconds, 0, limit * 1000);
    if (!kept.openedAt.isValid() || kept.openedAt > now)
        kept.openedAt = now;
    return kept;
}

} // namespace

OpenTests::OpenTests(CredentialStore &store, QString folder, QObject *parent)
    : QObject(parent)
    , _store(store)
    , _journal(std::move(folder))
{
    connect(&_journal, &TestJournal::stored, this, &OpenTests::stored, Qt::DirectConnection);
    connect(&_journal, &TestJournal::refused, this, [this] {
        if (!_held.isEmpty())
            _tellNotKeeping();
    });
}

bool OpenTests::available() const
{
    return _journal.usable();
}

QCoro::Task<> OpenTests::begin(
    QString owner, StartedTest test, QString productName, QDateTime openedAt)
{
    if (!available())
        co_return;
    const QPointer<OpenTests> self(this);
    ++_beginning[owner];
    const Entry entry { test.attemptToken, AesGcm::randomKey() };
    const qint64 testId = test.testId;
    // Queued before the first wait, so that choices made right away land after the row.
    _journal.open({ .owner = owner,
        .testId = testId,
        .type = test.type,
        .productName = std::move(productName),
        .questionCount = test.numberOfQuestions,
        .timeLimitSeconds = test.maxTimeSeconds,
        .sealedTest = sealedWithoutToken(test, entry.key),
        .openedAtMilliseconds = openedAt.toMSecsSinceEpoch() });
    const QString key = _entryKey(owner);
    const QString value = entryText(entry);
    try {
        co_await _store.write(key, value);
    } catch (const CredentialStoreError &) {
        // Rows that nothing could open are no journal.
        if (self)
            _journal.forget(owner, testId);
    }
    if (!self)
        co_return;
    if (--_beginning[owner] == 0)
        _beginning.remove(owner);
    Q_EMIT changed();
}

void OpenTests::choose(qint64 testId, qint64 questionId, qint64 answerId)
{
    _journal.choose(testId, questionId, answerId);
}

void OpenTests::moveTo(qint64 testId, int index)
{
    _journal.moveTo(testId, index);
}

void OpenTests::ranFor(qint64 testId, qint64 milliseconds)
{
    _journal.ranFor(testId, milliseconds);
}

QCoro::Task<> OpenTests::end(QString owner)
{
    if (!available())
        co_return;
    const QPointer<OpenTests> self(this);
    co_await _forget(owner, std::nullopt);
    if (self)
        Q_EMIT changed();
}

QCoro::Task<std::optional<KeptTest>> OpenTests::find(QString owner)
{
    // Until begin has written the entry, the rows would look like a test nothing can open.
    if (_beginning.contains(owner))
        co_return std::nullopt;
    const QPointer<OpenTests> self(this);
    const std::optional<JournalRecord> record = co_await _journal.find(owner);
    // The keyring is asked only when there is something to open.
    if (!self || !record)
        co_return std::nullopt;
    const QString key = _entryKey(owner);
    std::optional<QString> text;
    try {
        text = co_await _store.read(key);
    } catch (const CredentialStoreError &) {
        // A keyring locked today may open tomorrow: the rows stay.
        co_return std::nullopt;
    }
    if (!self)
        co_return std::nullopt;
    const std::optional<Entry> entry = text ? entryFrom(*text) : std::nullopt;
    std::optional<StartedTest> test
        = entry ? opened(record->sealedTest, *entry) : std::optional<StartedTest>();
    if (!test) {
        co_await _forget(owner, record->testId);
        co_return std::nullopt;
    }
    co_return heldToBounds(
        KeptTest { .test = std::move(*test),
            .productName = record->productName,
            .answers = record->answers,
            .index = record->index,
            .openedAt = QDateTime::fromMSecsSinceEpoch(record->openedAtMilliseconds, Qt::UTC),
            .ranMilliseconds = record->ranMilliseconds,
            .abnormalEnds = record->abnormalEnds },
        QDateTime::currentDateTimeUtc());
}

void OpenTests::hold(qint64 testId)
{
    _held.insert(testId);
    _journal.show(testId, true);
    if (!available())
        _tellNotKeeping();
    Q_EMIT changed();
}

void OpenTests::release(qint64 testId)
{
    if (!_held.remove(testId))
        return;
    _journal.show(testId, false);
    Q_EMIT changed();
}

bool OpenTests::held(qint64 testId) const
{
    return _held.contains(testId);
}

QCoro::Task<> OpenTests::written()
{
    co_await _journal.written();
}

quint64 OpenTests::asked() const
{
    return _journal.asked();
}

void OpenTests::_tellNotKeeping()
{
    if (std::exchange(_toldNotKeeping, true))
        return;
    Q_EMIT notKeeping();
}

QString OpenTests::_entryKey(const QString &owner)
{
    return u"open-test/"_s + owner;
}

QCoro::Task<> OpenTests::_forget(QString owner, std::optional<qint64> testId)
{
    _journal.forget(owner, testId);
    const QString key = _entryKey(owner);
    try {
        co_await _store.remove(key);
    } catch (const CredentialStoreError &) {
        // Without its rows the entry opens nothing.
    }
}
