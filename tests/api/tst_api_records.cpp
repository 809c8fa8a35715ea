/*
 * Checks how the record types turn the service's JSON into values: which input is refused with
 * RecordError, which falls back to a default and which is kept exactly. JSON literals pass through
 * JsonReading::parse and then a record's fromJson, so the parser's treatment of numbers is tested
 * along with the records. The tests share no changing state except the time zone, which
 * initTestCase sets before the date tests build their local times.
 */
#include "api/account_records.h"
#include "api/json_reading.h"
#include "api/practice_records.h"
#include "api/record_error.h"
#include "api/result_records.h"

#include <QJsonDocument>
#include <QTest>

#include <ctime>
#include <functional>

namespace {

// Parsed as the client parses the service's answers.
QJsonObject object(const QByteArray &json)
{
    // Anything that does not parse to an object becomes an empty one here, so a slip in a literal
    // shows up as absent keys and not as a parse error.
    return JsonReading::parse(json).toObject();
}

// The values read are thrown away; what matters is whether fromJson throws. The keys are what the
// "record" column holds, and a name that is not in the table gives an empty function, whose call
// throws std::bad_function_call instead of RecordError.
const QHash<QString, std::function<void(const QJsonObject &)>> readers {
    { QStringLiteral("TokenResponse"),
        [](const QJsonObject &json) { TokenResponse::fromJson(json); } },
    { QStringLiteral("MeResponse"), [](const QJsonObject &json) { MeResponse::fromJson(json); } },
    { QStringLiteral("Product"), [](const QJsonObject &json) { Product::fromJson(json); } },
    { QStringLiteral("SiteInfo"), [](const QJsonObject &json) { SiteInfo::fromJson(json); } },
    { QStringLiteral("ProductSubjects"),
        [](const QJsonObject &json) { ProductSubjects::fromJson(json); } },
    { QStringLiteral("StartedTest"), [](const QJsonObject &json) { StartedTest::fromJson(json); } },
    { QStringLiteral("Question"), [](const QJsonObject &json) { Question::fromJson(json); } },
    { QStringLiteral("ResultSummary"),
        [](const QJsonObject &json) { ResultSummary::fromJson(json); } },
    { QStringLiteral("ResultDetail"),
        [](const QJsonObject &json) { ResultDetail::fromJson(json); } },
};

// Whether the moment lies within the span of the test's own reading.
bool readJustNow(const QDateTime &moment, const QDateTime &before)
{
    // Both ends are included, because reading a record may take less than the clock's resolution
    // and give the same moment. The caller has to take "before" ahead of the reading.
    return moment >= before && moment <= QDateTime::currentDateTime();
}

} // namespace

class TestApiRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readingRules_data();
    void readingRules();
    void integersAreKeptExactly_data();
    void integersAreKeptExactly();
    void dates_data();
    void dates();
    void accountDefaults();
    void displayName_data();
    void displayName();
    void imagesOnlyFromTheWeb_data();
    void imagesOnlyFromTheWeb();
    void practiceDefaults();
    void correctId_data();
    void correctId();
    void resultDefaults();
    void percentagesAreFloatingPoint();
    void resultDetailReadsItsSubjectTree();
};

void TestApiRecords::initTestCase()
{
    // A zone away from UTC, so local and UTC readings differ.
    qputenv("TZ", "Europe/Amsterdam");
    // Setting the variable changes the environment alone; tzset makes the C library take the zone
    // from it. Qt Test runs initTestCase ahead of the other tests and their data functions, so the
    // local times built in dates_data already use this zone.
    tzset();
}

// Three rules run through the rows: a required key must be present and of its type, an optional
// key may be absent or null but not of another type, and a failure deep inside makes the outermost
// record fail.
void TestApiRecords::readingRules_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");

    // The two required keys without braces, so that a row can add one more key and owe its result
    // to that key alone.
    const QByteArray product = R"("productId":1,"siteId":2)";
    QTest::newRow("required keys only") << "Product"
                                        << "{" + product + "}" << true;
    QTest::newRow("unknown keys are ignored") << "Product"
                                              << "{" + product + R"(,"extra":[1,{}]})" << true;
    QTest::newRow("required integer absent") << "Product" << QByteArray(R"({"siteId":2})") << false;
    QTest::newRow("required integer null")
        << "Product" << QByteArray(R"({"productId":null,"siteId":2})") << false;
    QTest::newRow("required integer as text")
        << "Product" << QByteArray(R"({"productId":"1","siteId":2})") << false;
    QTest::newRow("integer with a fraction")
        << "Product"
        << "{" + product + R"(,"goodPercentage":1.5})" << false;
    // The way a number is written decides, not its value: 1.0 equals 1 and is still refused as an
    // integer. The same goes for 1e2 below.
    QTest::newRow("integer written with a zero fraction")
        << "Product" << QByteArray(R"({"productId":1.0,"siteId":2})") << false;
    QTest::newRow("integer written with an exponent")
        << "Product"
        << "{" + product + R"(,"goodPercentage":1e2})" << false;
    // As a double this number becomes 9007199254740992, so accepting it would silently give the id
    // of another product.
    QTest::newRow("id beyond double precision with a zero fraction")
        << "Product" << QByteArray(R"({"productId":9007199254740993.0,"siteId":2})") << false;
    QTest::newRow("optional integer with a zero fraction")
        << "Question" << QByteArray(R"({"questionId":1,"givenAnswerId":3.0})") << false;
    // One below the smallest qint64. Rounded to a double it becomes exactly -2^63, which would
    // pass a range check done on doubles.
    QTest::newRow("integer just below 64 bits")
        << "Product" << QByteArray(R"({"productId":-9223372036854775809,"siteId":2})") << false;
    // Whatever form the parser gives to a number with a fraction or an exponent, a record must not
    // take it for text, nor for an object as in the next row.
    QTest::newRow("text as a number with a fraction") << "Product"
                                                      << "{" + product + R"(,"name":1.0})" << false;
    QTest::newRow("object as a number with an exponent")
        << "MeResponse" << QByteArray(R"({"user":1E0})") << false;
    // The first key contains an escaped quote and a colon, and a space stands before the colon of
    // productId. The parser has to find the end of the key correctly, and the fraction under the
    // unknown key must not affect the integer that follows.
    QTest::newRow("integer after a name with escapes")
        << "Product" << QByteArray(R"({"a\"b:":1.5,"productId" : 1,"siteId":2})") << true;
    // Percentages are plain numbers, so the zero fraction that is refused for integers is fine
    // here.
    QTest::newRow("number with a zero fraction")
        << "ResultSummary" << QByteArray(R"({"userTestId":1,"percentage":75.0})") << true;
    // This is 2^63, one more than the largest qint64; it has to be refused, not wrapped round or
    // clipped.
    QTest::newRow("integer beyond 64 bits")
        << "Product" << QByteArray(R"({"productId":9223372036854775808,"siteId":2})") << false;
    QTest::newRow("integer below 64 bits")
        << "Product" << QByteArray(R"({"productId":-10000000000000000000,"siteId":2})") << false;
    // Null counts as absent and gives the default. The two rows below show that there is no
    // conversion from text or from 1.
    QTest::newRow("bool null") << "Product"
                               << "{" + product + R"(,"canDoExam":null})" << true;
    QTest::newRow("bool as text") << "Product"
                                  << "{" + product + R"(,"canDoExam":"true"})" << false;
    QTest::newRow("bool as number") << "Product"
                                    << "{" + product + R"(,"canDoExam":1})" << false;
    QTest::newRow("text as number") << "Product"
                                    << "{" + product + R"(,"name":5})" << false;
    QTest::newRow("optional text as list") << "Product"
                                           << "{" + product + R"(,"siteName":[]})" << false;
    QTest::newRow("date as number") << "Product"
                                    << "{" + product + R"(,"validUntil":20240501})" << false;
    // Text that is no date leaves the field empty, while a date given as a number, as in the row
    // above, is a failure: the type is checked strictly, the content is not.
    QTest::newRow("unparsable date is no failure")
        << "Product"
        << "{" + product + R"(,"validUntil":"binnenkort"})" << true;
    QTest::newRow("required object absent") << "MeResponse" << QByteArray("{}") << false;
    QTest::newRow("required object as list")
        << "TokenResponse" << QByteArray(R"({"user":[]})") << false;
    // The user object is there but lacks its userId; the failure of the inner record has to come
    // out through the outer one.
    QTest::newRow("required key inside required object")
        << "MeResponse" << QByteArray(R"({"user":{"firstName":"Anna"}})") << false;
    QTest::newRow("list as object")
        << "MeResponse" << QByteArray(R"({"user":{"userId":1},"products":{}})") << false;
    QTest::newRow("list element not an object")
        << "MeResponse" << QByteArray(R"({"user":{"userId":1},"products":[1]})") << false;
    QTest::newRow("list null") << "MeResponse"
                               << QByteArray(R"({"user":{"userId":1},"products":null})") << true;
    // The only product lacks its siteId. The element is not skipped: the whole answer is refused.
    QTest::newRow("list element failing its record")
        << "MeResponse" << QByteArray(R"({"user":{"userId":1},"products":[{"productId":1}]})")
        << false;
    // Here just the list itself is checked, in contrast to lists of records, where one wrong
    // element is a failure.
    QTest::newRow("list of texts whose elements are not examined")
        << "SiteInfo" << QByteArray(R"({"heroImageUrls":[1,2,null]})") << true;
    QTest::newRow("list of texts as text")
        << "SiteInfo" << QByteArray(R"({"heroImageUrls":"a.png"})") << false;
    // The limits may be absent or null, and defaults then apply, but a value of another type is
    // still refused.
    QTest::newRow("object with a default as list")
        << "ProductSubjects" << QByteArray(R"({"productId":1,"limits":[]})") << false;
    QTest::newRow("integer inside a default object as text")
        << "ProductSubjects" << QByteArray(R"({"productId":1,"limits":{"examQuestions":"50"}})")
        << false;
    QTest::newRow("nested list element not an object")
        << "ProductSubjects"
        << QByteArray(R"({"productId":1,"mainSubjects":[{"subjectId":1,"subjects":["a"]}]})")
        << false;
    QTest::newRow("optional integer as text")
        << "Question" << QByteArray(R"({"questionId":1,"givenAnswerId":"3"})") << false;
    QTest::newRow("optional bool as text")
        << "Question"
        << QByteArray(R"({"questionId":1,"answers":[{"answerId":1,"isCorrect":"yes"}]})") << false;
    // Null may stand for some lists as a whole, but not for an element within one.
    QTest::newRow("questions element not an object")
        << "StartedTest" << QByteArray(R"({"testId":1,"questions":[null]})") << false;
    QTest::newRow("number as text")
        << "ResultSummary" << QByteArray(R"({"userTestId":1,"percentage":"75"})") << false;
    QTest::newRow("number with a fraction")
        << "ResultSummary" << QByteArray(R"({"userTestId":1,"percentage":66.7})") << true;
    // A detail is read from one flat object that holds both its own keys and those of a summary.
    // This row breaks one of its own; the next leaves out userTestId, which the summary part
    // requires.
    QTest::newRow("detail's own key as text")
        << "ResultDetail" << QByteArray(R"({"userTestId":1,"durationSeconds":"60"})") << false;
    QTest::newRow("detail's summary key absent")
        << "ResultDetail" << QByteArray(R"({"productId":1})") << false;
    // The wrong value sits two lists deep. The absent subjectId is not the cause, since a
    // SubjectResult can be read without one, as imagesOnlyFromTheWeb does.
    QTest::newRow("nested subject result with text percentage")
        << "ResultDetail"
        << QByteArray(R"({"userTestId":1,"mainSubjects":[{"subjects":[{"percentage":"x"}]}]})")
        << false;
}

void TestApiRecords::readingRules()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    const QJsonValue parsed = JsonReading::parse(json);
    // Without this check a row with malformed JSON would turn into an empty object and pass as a
    // refused record for the wrong reason.
    QVERIFY(parsed.isObject());

    bool read = true;
    try {
        // Just RecordError counts as a refusal. Another exception is not caught here and fails the
        // test, even in rows that expect the record to be unreadable.
        readers.value(record)(parsed.toObject());
    } catch (const RecordError &) {
        read = false;
    }

    QCOMPARE(read, readable);
}

// The two ends of the qint64 range, and 2^53 + 1, which a double would turn into 9007199254740992.
void TestApiRecords::integersAreKeptExactly_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<qint64>("value");

    QTest::newRow("largest") << QByteArray("9223372036854775807") << qint64(9223372036854775807);
    // The smallest value cannot be written as a plain literal: C++ reads the digits first and
    // applies the minus after, and 9223372036854775808 does not fit in a qint64.
    QTest::newRow("smallest") << QByteArray("-9223372036854775808")
                              << std::numeric_limits<qint64>::min();
    QTest::newRow("beyond double precision")
        << QByteArray("9007199254740993") << qint64(9007199254740993);
}

void TestApiRecords::integersAreKeptExactly()
{
    QFETCH(QByteArray, literal);
    QFETCH(qint64, value);

    // The literal is put into the JSON without quotes, so the parser sees the digits as the
    // service would send them.
    const Product product
        = Product::fromJson(object(R"({"productId":)" + literal + R"(,"siteId":)" + literal + "}"));

    QCOMPARE(product.productId, value);
    QCOMPARE(product.siteId, value);
}

// Text with a zone gives a moment in UTC, text without one gives local time, and text that is no
// date gives nothing. The expected values need the zone set in initTestCase.
void TestApiRecords::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QDateTime>>("moment");

    const QDate day(2024, 5, 1);
    // The moment that the first rows write in different ways: 12:00 at +02:00 is 10:00 in UTC.
    const QDateTime utcTen(day, QTime(10, 0), Qt::UTC);
    QTest::newRow("Z") << "2024-05-01T10:00:00Z" << std::optional(utcTen);
    QTest::newRow("space before the time") << "2024-05-01 10:00:00Z" << std::optional(utcTen);
    QTest::newRow("offset") << "2024-05-01T12:00:00+02:00" << std::optional(utcTen);
    QTest::newRow("fraction of a second")
        << "2024-05-01T10:00:00.250Z" << std::optional(utcTen.addMSecs(250));
    QTest::newRow("no zone is local time")
        << "2024-05-01T10:00:00" << std::optional(QDateTime(day, QTime(10, 0), Qt::LocalTime));
    QTest::newRow("date only is the start of the local day")
        << "2024-05-01" << std::optional(QDateTime(day, QTime(0, 0), Qt::LocalTime));
    // In Amsterdam the clock jumps from 02:00 to 03:00 on this day, so 02:30 does not exist. Such
    // a time is expected to move on by the hour that was skipped, to 03:30, and not to be refused.
    const QDateTime afterTheSkip(QDate(2024, 3, 31), QTime(3, 30), Qt::LocalTime);
    QTest::newRow("no zone, in the hour summer time skips")
        << "2024-03-31T02:30:00" << std::optional(afterTheSkip);
    QTest::newRow("no zone, space, in the skipped hour")
        << "2024-03-31 02:30:00" << std::optional(afterTheSkip);
    // With an offset the time is definite, whatever the local clock does: 02:30 at +02:00 is 00:30
    // UTC. The 03:30 summer time above is 01:30 UTC, and an hour less gives the same 00:30.
    QTest::newRow("offset, in the skipped local hour")
        << "2024-03-31T02:30:00+02:00" << std::optional(afterTheSkip.addSecs(-3600).toUTC());
    QTest::newRow("not a date") << "binnenkort" << std::optional<QDateTime>();
    // The day is not carried over into March; a date that does not exist gives no value.
    QTest::newRow("impossible day") << "2024-02-30" << std::optional<QDateTime>();
    QTest::newRow("empty") << "" << std::optional<QDateTime>();
}

void TestApiRecords::dates()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QDateTime>, moment);

    const std::optional<QDateTime> read = JsonReading::_date(text);

    // Has to come before the values are compared, because the read one is dereferenced below and
    // must not be empty then.
    QCOMPARE(read.has_value(), moment.has_value());
    if (moment) {
        QCOMPARE(*read, *moment);
        // Comparing two QDateTimes looks at the moment alone, so 10:00 UTC equals 12:00 local
        // summer time. The time spec is compared separately to tell a UTC result from a local one.
        QCOMPARE(read->timeSpec(), moment->timeSpec());
    }
    // JSON null gives no date and does not throw.
    QVERIFY(!JsonReading::_date(QJsonValue(QJsonValue::Null)));
}

// Objects with just their required keys show the default of each field. Texts that are not
// optional become empty, while optional ones stay without a value, so a caller can tell those
// apart.
void TestApiRecords::accountDefaults()
{
    // Taken before the first record is read, as it is the lower bound for the expiry times that
    // default to the current moment.
    const QDateTime before = QDateTime::currentDateTime();
    const TokenResponse token = TokenResponse::fromJson(object(R"({"user":{"userId":4}})"));
    QCOMPARE(token.accessToken, QString());
    QVERIFY(readJustNow(token.expiresAt, before));
    QCOMPARE(token.isDemo, false);
    QCOMPARE(token.user.userId, 4);
    QVERIFY(token.products.isEmpty());
    // An expiry that cannot be read gets the same default as an absent one: the moment of reading.
    // The field is not optional, so it has no way to say "unknown".
    QVERIFY(readJustNow(
        TokenResponse::fromJson(object(R"({"user":{"userId":4},"expiresAt":"nooit"})")).expiresAt,
        before));

    const Product product = Product::fromJson(object(R"({"productId":1,"siteId":2})"));
    QCOMPARE(product.name, QString());
    QCOMPARE(product.imageUrl, std::nullopt);
    QCOMPARE(product.siteName, std::nullopt);
    QCOMPARE(product.validUntil, std::nullopt);
    QCOMPARE(product.goodPercentage, 0);
    QCOMPARE(product.canDoExam, false);

    // A site has no required key; even an empty object can be read.
    const SiteInfo site = SiteInfo::fromJson({});
    QCOMPARE(site.siteCode, QString());
    QCOMPARE(site.heroImageUrl, std::nullopt);
    QVERIFY(site.heroImageUrls.isEmpty());

    // The second product has to come second, which shows that the order of the list is kept.
    const MeResponse me = MeResponse::fromJson(object(
        R"({"isDemo":true,"user":{"userId":1},"products":[{"productId":5,"siteId":1},{"productId":6,"siteId":1}]})"));
    QCOMPARE(me.isDemo, true);
    QCOMPARE(me.products.size(), 2);
    QCOMPARE(me.products.at(1).productId, 6);
}

// An address is kept if its scheme is http or https, in capitals or not. Others are dropped, so
// that an answer from the service cannot make the program open a local file, one of its own
// resources or inline data.
void TestApiRecords::imagesOnlyFromTheWeb_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kept");

    QTest::newRow("https") << "https://img.example/p.png" << true;
    QTest::newRow("http") << "http://127.0.0.1:8787/images/p.png" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://img.example/p.png" << true;
    QTest::newRow("a file of this machine") << "file:///etc/passwd" << false;
    QTest::newRow("the program's own resources") << "qrc:/Veltora/brand/logo.png" << false;
    QTest::newRow("a path without scheme") << "/home/student/p.png" << false;
    QTest::newRow("inline data") << "data:image/png;base64,iVBORw0KGgo=" << false;
    QTest::newRow("empty") << "" << false;
}

// Every image address the service gives, read by the records that carry one.
void TestApiRecords::imagesOnlyFromTheWeb()
{
    QFETCH(QString, address);
    QFETCH(bool, kept);
    // A refused address leaves the field empty and the rest of the record is still read; it does
    // not throw.
    const std::optional<QString> expected = kept ? std::optional(address) : std::nullopt;
    const QJsonObject image { { "imageUrl", address } };
    // One object serves five records, since each ignores the keys it does not know. It therefore
    // holds the required ids of all five, and the address under both names in use.
    const QJsonObject ids { { "userId", 1 }, { "productId", 1 }, { "siteId", 1 },
        { "subjectId", 1 }, { "questionId", 1 }, { "imageUrl", address },
        { "heroImageUrl", address } };

    QCOMPARE(AppUser::fromJson(ids).imageUrl, expected);
    QCOMPARE(Product::fromJson(ids).imageUrl, expected);
    QCOMPARE(SiteInfo::fromJson(ids).heroImageUrl, expected);
    QCOMPARE(MainSubject::fromJson(ids).imageUrl, expected);
    QCOMPARE(Question::fromJson(ids).imageUrl, expected);
    QCOMPARE(SubjectResult::fromJson(image).imageUrl, expected);
}

// The order is first name, alias, name. A part that is absent, null or just white space is passed
// over, and the chosen one is trimmed: "   " followed by "  Bo " gives "Bo".
void TestApiRecords::displayName_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("first name first")
        << QByteArray(R"({"firstName":"Anna","alias":"An","name":"de Vries"})") << "Anna";
    QTest::newRow("blank first name gives the trimmed alias")
        << QByteArray(R"({"firstName":"   ","alias":"  Bo ","name":"de Vries"})") << "Bo";
    QTest::newRow("then the name")
        << QByteArray(R"({"firstName":null,"name":" de Vries"})") << "de Vries";
    QTest::newRow("all missing") << QByteArray("{}") << "";
    QTest::newRow("all blank") << QByteArray(R"({"firstName":"","alias":" ","name":"\t"})") << "";
}

void TestApiRecords::displayName()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, displayName);
    QJsonObject json = object(user);
    // The rows give just the names, and without a userId the record would be refused before a name
    // could be formed.
    json.insert(QStringLiteral("userId"), 1);

    QCOMPARE(AppUser::fromJson(json).displayName(), displayName);
}

// Mostly zero, empty or false, with two exceptions that matter to callers: an exam has 50
// questions and a test is of type "exercise" unless the service says otherwise.
void TestApiRecords::practiceDefaults()
{
    const ProductSubjects subjects = ProductSubjects::fromJson(object(R"({"productId":3})"));
    QCOMPARE(subjects.name, QString());
    QCOMPARE(subjects.examAllMainSubjects, false);
    QCOMPARE(subjects.canDoExam, false);
    QCOMPARE(subjects.limits.maxExerciseQuestions, 0);
    QCOMPARE(subjects.limits.examQuestions, 50);
    QCOMPARE(subjects.limits.avgSecondsPerQuestion, 0);
    QCOMPARE(subjects.limits.maxSecondsPerQuestion, 0);
    QVERIFY(subjects.mainSubjects.isEmpty());
    // With limits null the defaults inside still apply. If null gave an object of zeros, an exam
    // would have no questions.
    QCOMPARE(
        ProductSubjects::fromJson(object(R"({"productId":3,"limits":null})")).limits.examQuestions,
        50);
    // A value from the service goes before the default of 50.
    QCOMPARE(ProductSubjects::fromJson(object(R"({"productId":3,"limits":{"examQuestions":30}})"))
                 .limits.examQuestions,
        30);

    const MainSubject main = MainSubject::fromJson(object(R"({"subjectId":8})"));
    QCOMPARE(main.name, QString());
    QCOMPARE(main.imageUrl, std::nullopt);
    QCOMPARE(main.questionCount, 0);
    QVERIFY(main.subjects.isEmpty());

    // Without a type the test counts as an exercise, so isExam() is true just when the service
    // says "exam".
    const StartedTest exercise = StartedTest::fromJson(object(R"({"testId":2})"));
    QCOMPARE(exercise.attemptToken, QString());
    QCOMPARE(exercise.type, QStringLiteral("exercise"));
    QCOMPARE(exercise.isExam(), false);
    QCOMPARE(exercise.maxTimeSeconds, 0);
    QVERIFY(exercise.questions.isEmpty());
    QCOMPARE(StartedTest::fromJson(object(R"({"testId":2,"type":"exam"})")).isExam(), true);

    const Question question
        = Question::fromJson(object(R"({"questionId":1,"answers":[{"answerId":4}]})"));
    QCOMPARE(question.text, QString());
    QCOMPARE(question.feedback, std::nullopt);
    QCOMPARE(question.givenAnswerId, std::nullopt);
    QCOMPARE(question.answers.first().text, QString());
    // Stays empty instead of becoming false: the service has not said whether the answer is right,
    // which differs from saying it is wrong.
    QCOMPARE(question.answers.first().isCorrect, std::nullopt);
}

// The service's own id goes first, then the first answer flagged as correct, and otherwise there
// is no value.
void TestApiRecords::correctId_data()
{
    QTest::addColumn<QByteArray>("question");
    QTest::addColumn<std::optional<qint64>>("correctId");

    // The id 7 is not among the answers and still wins over the flagged answer 3, so it is not
    // checked against the list.
    QTest::newRow("service's id wins over the flags") << QByteArray(
        R"({"questionId":1,"correctAnswerId":7,"answers":[{"answerId":3,"isCorrect":true}]})")
                                                      << std::optional<qint64>(7);
    // Answers 3 and 4 are both flagged, and the first in list order is taken.
    QTest::newRow("first flagged answer") << QByteArray(
        R"({"questionId":1,"answers":[{"answerId":2,"isCorrect":false},{"answerId":3,"isCorrect":true},{"answerId":4,"isCorrect":true}]})")
                                          << std::optional<qint64>(3);
    // An absent flag and a null flag both count as not flagged, so neither answer is chosen.
    QTest::newRow("neither") << QByteArray(
        R"({"questionId":1,"answers":[{"answerId":2},{"answerId":3,"isCorrect":null}]})")
                             << std::optional<qint64>();
}

void TestApiRecords::correctId()
{
    QFETCH(QByteArray, question);
    QFETCH(std::optional<qint64>, correctId);

    QCOMPARE(Question::fromJson(object(question)).correctId(), correctId);
}

// Absent and unreadable dates both become the moment of reading, so a result has a date in either
// case.
void TestApiRecords::resultDefaults()
{
    const QDateTime before = QDateTime::currentDateTime();
    const ResultSummary summary = ResultSummary::fromJson(object(R"({"userTestId":5})"));
    QVERIFY(readJustNow(summary.date, before));
    // The default is in local time, whereas a date that comes with a zone is kept in UTC. Code
    // that shows dates has to cope with both.
    QCOMPARE(summary.date.timeSpec(), Qt::LocalTime);
    QCOMPARE(summary.productName, std::nullopt);
    QCOMPARE(summary.type, QStringLiteral("exercise"));
    QCOMPARE(summary.isExam(), false);
    QCOMPARE(summary.correct, 0);
    QCOMPARE(summary.total, 0);
    QCOMPARE(summary.percentage, 0.0);
    QCOMPARE(summary.passed, false);
    QVERIFY(readJustNow(
        ResultSummary::fromJson(object(R"({"userTestId":5,"date":"ooit"})")).date, before));
    QCOMPARE(ResultSummary::fromJson(object(R"({"userTestId":5,"type":"exam"})")).isExam(), true);

    // The detail takes its summary fields from the same object, so userTestId and type are reached
    // directly on it and isExam() works as on a summary.
    const ResultDetail detail = ResultDetail::fromJson(object(R"({"userTestId":5,"type":"exam"})"));
    QCOMPARE(detail.userTestId, 5);
    QCOMPARE(detail.isExam(), true);
    // The product id falls back to 0, but the duration stays empty, which keeps "not known" apart
    // from a test of zero seconds.
    QCOMPARE(detail.productId, 0);
    QCOMPARE(detail.durationSeconds, std::nullopt);
    QVERIFY(detail.mainSubjects.isEmpty());
    QVERIFY(readJustNow(detail.date, before));
}

// A percentage may be written in any form JSON allows for numbers: 75, 75.0, 66.7, or 5e1 for 50.
// The last form would be refused for an integer field.
void TestApiRecords::percentagesAreFloatingPoint()
{
    QCOMPARE(
        ResultSummary::fromJson(object(R"({"userTestId":1,"percentage":75})")).percentage, 75.0);
    QCOMPARE(
        ResultSummary::fromJson(object(R"({"userTestId":1,"percentage":66.7})")).percentage, 66.7);
    QCOMPARE(
        ResultSummary::fromJson(object(R"({"userTestId":1,"percentage":75.0})")).percentage, 75.0);
    QCOMPARE(
        ResultSummary::fromJson(object(R"({"userTestId":1,"percentage":5e1})")).percentage, 50.0);
}

// Reads two levels of subjects. The first main subject is complete and has a child; the second has
// just an id and a name, so its other fields have to come from defaults.
void TestApiRecords::resultDetailReadsItsSubjectTree()
{
    const ResultDetail detail = ResultDetail::fromJson(object(R"({
        "userTestId": 5, "productId": 3, "durationSeconds": 754,
        "date": "2024-05-01T10:00:00Z", "correct": 3, "total": 4, "percentage": 75, "passed": true,
        "mainSubjects": [
            {"subjectId": 1, "name": "Verkeer", "correct": 2, "total": 2, "percentage": 100,
             "passed": true, "subjects": [{"subjectId": 11, "name": "Borden", "percentage": 50}]},
            {"subjectId": 2, "name": "Techniek"}
        ]})"));

    QCOMPARE(detail.durationSeconds, 754);
    // The text ends in "Z", so the moment is expected in UTC. This comparison looks at the moment
    // alone.
    QCOMPARE(detail.date, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    QCOMPARE(detail.mainSubjects.size(), 2);
    QCOMPARE(detail.mainSubjects.at(0).name, QStringLiteral("Verkeer"));
    QCOMPARE(detail.mainSubjects.at(0).subjects.at(0).name, QStringLiteral("Borden"));
    QCOMPARE(detail.mainSubjects.at(0).subjects.at(0).percentage, 50.0);
    // A main subject without a "subjects" key gets an empty list, so a caller can walk the tree
    // without a check for each level.
    QVERIFY(detail.mainSubjects.at(1).subjects.isEmpty());
    QCOMPARE(detail.mainSubjects.at(1).passed, false);
}

// No window system is needed to read records, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestApiRecords)
#include "tst_api_records.moc"
