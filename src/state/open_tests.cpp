#include "state/open_tests.h"

#include "api/aes_gcm.h"
#include "api/json_reading.h"
#include "async/off_thread.h"
#include "state/credential_store.h"
#include "state/loopback_origin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString tokenName = u"attemptToken"_s;
const QString keyName = u"key"_s;
const QString rowKeyName = u"rowKey"_s;

// What opens a kept test: its key, the key its rows are signed under and the attempt token,
// which stay out of the database. An entry written before rows were signed has no row key.
struct Entry
{
    QString attemptToken;
    QByteArray key;
    std::optional<QByteArray> rowKey;
};

QString entryText(const Entry &entry)
{
    QJsonObject json { { tokenName, entry.attemptToken },
        { keyName, QString::fromLatin1(entry.key.toBase64()) } };
    if (entry.rowKey)
        json.insert(rowKeyName, QString::fromLatin1(entry.rowKey->toBase64()));
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::optional<QByteArray> keyFrom(const QJsonValue &value)
{
    QByteArray::FromBase64Result key = QByteArray::fromBase64Encoding(
        value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!value.isString() || !key || key.decoded.size() != AesGcm::keySize)
        return std::nullopt;
    return std::move(key.decoded);
}

std::optional<Entry> entryFrom(const QString &text)
{
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    std::optional<QByteArray> key = keyFrom(json.value(keyName));
    std::optional<QByteArray> rowKey = keyFrom(json.value(rowKeyName));
    if (!json.value(tokenName).isString() || !key || (json.contains(rowKeyName) && !rowKey))
        return std::nullopt;
    return Entry { json.value(tokenName).toString(), std::move(*key), std::move(rowKey) };
}

// The token is taken out before sealing, so the database does not hold it even in sealed form;
// opened puts it back from the entry.
QByteArray sealedWithoutToken(const StartedTest &test, const QByteArray &key)
{
    QJsonObject json = test.toJson();
    json.remove(tokenName);
    return AesGcm::seal(key, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// Cleaned again, as a journal of before kept the markup as it came.
std::optional<StartedTest> opened(QByteArray sealed, const Entry &entry, const QUrl &origin)
{
    const std::optional<QByteArrayView> plain = AesGcm::openInPlace(entry.key, sealed);
    if (!plain)
        return std::nullopt;
    try {
        StartedTest test = StartedTest::fromJson(
            JsonReading::answerObject(JsonReading::parse(plain->toByteArray())));
        test.cleanMarkup(origin);
        test.attemptToken = entry.attemptToken;
        return test;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

qint64 timeRunBy(const KeptTest &kept, const QDateTime &now)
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
    for (qint64 &spent : kept.spentMilliseconds)
        spent = std::clamp<qint64>(spent, 0, 366LL * 24 * 3600 * 1000);
    if (!kept.openedAt.isValid() || kept.openedAt > now)
        kept.openedAt = now;
    return kept;
}

} // namespace

OpenTests::OpenTests(CredentialStore &store, QString folder, const QString &origin, QObject *parent)
    : QObject(parent)
    , _store(store)
    , _origin(origin)
    // Owners without a scope are the real service's, as all were before.
    , _ownerScope(isLoopbackOrigin(origin) ? u'@' + origin : QString())
    , _journal(std::move(folder))
{
    connect(&_journal, &TestJournal::callDone, this, &OpenTests::callDone, Qt::DirectConnection);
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
    const Entry entry { test.attemptToken, AesGcm::randomKey(), AesGcm::randomKey() };
    const qint64 testId = test.testId;
    // Queued before the first wait, so that choices made right away land after the row.
    _journal.open({ .owner = _keptAs(owner),
                      .testId = testId,
                      .type = test.type,
                      .productName = std::move(productName),
                      .questionCount = test.numberOfQuestions,
                      .timeLimitSeconds = test.maxTimeSeconds,
                      .sealedTest = sealedWithoutToken(test, entry.key),
                      .openedAtMilliseconds = openedAt.toMSecsSinceEpoch() },
        *entry.rowKey);
    const QString key = _entryKey(owner);
    const QString value = entryText(entry);
    try {
        co_await _store.write(key, value);
    } catch (const CredentialStoreError &) {
        // Rows that nothing could open are no journal.
        if (self)
            _journal.forget(_keptAs(owner), testId);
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

void OpenTests::mark(qint64 testId, qint64 questionId, bool marked)
{
    _journal.mark(testId, questionId, marked);
}

void OpenTests::recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds)
{
    _journal.recordTimeSpent(testId, questionId, milliseconds);
}

void OpenTests::recordTimeRun(qint64 testId, qint64 milliseconds)
{
    _journal.recordTimeRun(testId, milliseconds);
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
    const QString keptAs = _keptAs(owner);
    const std::optional<JournalRecord> found = co_await _journal.find(keptAs);
    // The keyring is asked only when there is something to open.
    if (!self || !found)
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
    std::optional<Entry> entry = text ? entryFrom(*text) : std::nullopt;
    // Rows kept before they were signed are taken as they stand, this once, and signed.
    const bool signsUnsignedRows = entry && !entry->rowKey;
    if (signsUnsignedRows)
        entry->rowKey = AesGcm::randomKey();
    std::optional<JournalRecord> record;
    if (entry) {
        // Named, as GCC 12 frees a temporary of a co_await's operand one time too many.
        QCoro::Task<std::optional<JournalRecord>> verifying
            = _journal.find(keptAs, RowKey { *entry->rowKey, signsUnsignedRows });
        record = co_await verifying;
        if (!self)
            co_return std::nullopt;
    }
    std::optional<StartedTest> test;
    if (record) {
        // Named, as GCC 12 frees a temporary awaiter while the worker still writes into it.
        auto opening = offThread([sealed = record->sealedTest, entry = *entry, origin = _origin] {
            return opened(sealed, entry, origin);
        });
        test = co_await opening;
        if (!self)
            co_return std::nullopt;
    }
    if (!test) {
        co_await _forget(owner, found->testId);
        co_return std::nullopt;
    }
    if (signsUnsignedRows) {
        try {
            co_await _store.write(key, entryText(*entry));
        } catch (const CredentialStoreError &) {
            // Without the row key, the rows are taken as they stand once more next time.
        }
        if (!self)
            co_return std::nullopt;
    }
    co_return heldToBounds(
        KeptTest { .test = std::move(*test),
            .productName = record->productName,
            .answers = record->answers,
            .marked = record->marked,
            .spentMilliseconds = record->spentMilliseconds,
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

void OpenTests::noteRefused(qint64 testId)
{
    _refused.insert(testId);
    Q_EMIT changed();
}

bool OpenTests::refused(qint64 testId) const
{
    return _refused.contains(testId);
}

QCoro::Task<> OpenTests::written()
{
    co_await _journal.written();
}

quint64 OpenTests::callsQueued() const
{
    return _journal.callsQueued();
}

void OpenTests::_tellNotKeeping()
{
    if (std::exchange(_toldNotKeeping, true))
        return;
    Q_EMIT notKeeping();
}

QString OpenTests::_entryKey(const QString &owner)
{
    // One entry per owner, so a later begin overwrites the key and token of the earlier test.
    return u"open-test/"_s + owner;
}

QString OpenTests::_keptAs(const QString &owner) const
{
    return owner + _ownerScope;
}

QCoro::Task<> OpenTests::_forget(QString owner, std::optional<qint64> testId)
{
    _journal.forget(_keptAs(owner), testId);
    const QString key = _entryKey(owner);
    try {
        co_await _store.remove(key);
    } catch (const CredentialStoreError &) {
        // Without its rows the entry opens nothing.
    }
}
