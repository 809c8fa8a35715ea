// Every record reader on arbitrary JSON: a reading either gives a record or fails with
// RecordError; nothing else may happen.
#include "api/account_records.h"
#include "api/json_reading.h"
#include "api/practice_records.h"
#include "api/record_error.h"
#include "api/result_records.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

template <typename Record> void read(const QJsonObject &json)
{
    try {
        Record::fromJson(json);
    } catch (const RecordError &) {
    }
}

template <typename Record> void readList(const QJsonValue &json)
{
    try {
        JsonReading::_list<Record>(json);
    } catch (const RecordError &) {
    }
}

void readEveryRecord(const QJsonObject &json)
{
    read<TokenResponse>(json);
    read<MeResponse>(json);
    read<AppUser>(json);
    read<Product>(json);
    read<SiteInfo>(json);
    read<ProductSubjects>(json);
    read<StartedTest>(json);
    read<Question>(json);
    read<ResultSummary>(json);
    read<ResultDetail>(json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonValue parsed = JsonReading::parse(text);
    const QJsonDocument plain = QJsonDocument::fromJson(text);
    // Noting the form of number literals must never make JSON of non-JSON or the reverse.
    if (parsed.isNull() == (plain.isObject() || plain.isArray()))
        std::abort();
    if (parsed.isObject())
        readEveryRecord(parsed.toObject());
    readList<Product>(parsed);
    readList<ResultSummary>(parsed);
    readList<Question>(parsed);
    return 0;
}
