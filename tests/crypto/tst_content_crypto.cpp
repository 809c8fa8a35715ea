/*
 * Runs ContentCrypto::decryptQuestions over single values, tokens and whole answers, and checks
 * the resulting text, the failure or the number of key derivations. The vectors are loaded once
 * into _vectors and only read after that. Before each row the key material is set again, so
 * derivation counts do not depend on earlier rows. The data methods build their rows from the
 * vectors and rely on that loading having come first. Decryption changes the JSON in place, so
 * each test hands over its own copy and inspects that copy afterwards.
 */
#include "api/content_crypto.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

// Question content decryption against vectors made outside our code (make_vectors.py).
class ContentCryptoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void values_data();
    void values();
    void tokens_data();
    void tokens();
    void wholeAnswer();
    void answerShapes_data();
    void answerShapes();
    void malformedAnswers_data();
    void malformedAnswers();
    void failureKeepsTheAnswerWhole();
    void keyIsDerivedOncePerJti();

private:
    QJsonObject _vectors;

    QString mainToken() const { return _vectors["token"].toString(); }
    QJsonObject tokenVector(const QString &name) const;
    // The first value vector serves as the general sample, so it has to be one that decrypts under
    // mainToken().
    QString sampleValue() const { return _vectors["values"][0]["value"].toString(); }
    QString samplePlaintext() const { return _vectors["values"][0]["plaintext"].toString(); }
    QJsonObject valueVector(const QString &name) const;
    QJsonValue withSample(const QString &json) const;
};

namespace {

// The failure's message, or none when the decryption succeeded.
std::optional<QString> failureOf(QJsonValue &json, const QString &token)
{
    // Only ContentCryptoError counts as a refusal; an exception of another type escapes and fails
    // the test. After a failure json may be partly decrypted, because the call works on it
    // directly.
    try {
        ContentCrypto::decryptQuestions(json, token);
        return std::nullopt;
    } catch (const ContentCryptoError &error) {
        return QString::fromUtf8(error.what());
    }
}

// Any JSON value, also a bare scalar, from its text.
QJsonValue parsed(const QString &json)
{
    QJsonParseError error;
    // The brackets give the parser an array at the top level, so a bare scalar can be read too:
    // "a" becomes ["a"], and first() takes it out again.
    const QJsonDocument document = QJsonDocument::fromJson(('[' + json + ']').toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test row: %s", qPrintable(json));
    return document.array().first();
}

QByteArray textOf(const QJsonValue &json)
{
    // QJsonObject keeps its keys sorted, so two values with the same content give the same text
    // whatever order their keys were written in.
    return QJsonDocument(QJsonArray { json }).toJson(QJsonDocument::Compact);
}

QJsonValue questionsWithText(const QJsonValue &text)
{
    return QJsonObject { { "questions", QJsonArray { QJsonObject { { "text", text } } } } };
}

} // namespace

void ContentCryptoTest::initTestCase()
{
    QFile file(QStringLiteral(CONTENT_VECTORS_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    _vectors = QJsonDocument::fromJson(file.readAll()).object();
    // A file that is not valid JSON also ends here, since it parses to an empty object. When this
    // method fails, Qt Test runs none of the test functions.
    QVERIFY(!_vectors.isEmpty());
}

void ContentCryptoTest::init()
{
    // Also empties the key cache, so every test starts without a derived key.
    ContentCrypto::setKeyMaterial(
        _vectors["secret"].toString().toUtf8(), _vectors["label"].toString().toUtf8());
}

QJsonObject ContentCryptoTest::tokenVector(const QString &name) const
{
    for (const QJsonValue &vector : _vectors["tokens"].toArray()) {
        if (vector["name"] == name)
            return vector.toObject();
    }
    return {};
}

QJsonObject ContentCryptoTest::valueVector(const QString &name) const
{
    for (const QJsonValue &vector : _vectors["values"].toArray()) {
        if (vector["name"] == name)
            return vector.toObject();
    }
    // qFatal does not return, so a renamed vector stops the program here instead of giving rows
    // built from an empty value.
    qFatal("no value vector named %s", qPrintable(name));
}

QJsonValue ContentCryptoTest::withSample(const QString &json) const
{
    // The placeholders are filled in before parsing, so the sample plaintext must not hold a
    // character that JSON escapes, such as a quote or a backslash.
    return parsed(
        QString(json).replace("{sealed}", sampleValue()).replace("{plain}", samplePlaintext()));
}

void ContentCryptoTest::values_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QJsonValue>("expected"); // undefined: the decryption fails

    for (const QJsonValue &vector : _vectors["values"].toArray()) {
        QTest::newRow(qPrintable(vector["name"].toString()))
            << vector["value"]
            << (vector["fails"].toBool() ? QJsonValue::Undefined : vector["plaintext"]);
    }
    const QJsonValue plain("Gewone tekst");
    // mid(5) drops the five characters of "enc1:", so the value differs from a good one in the
    // case of its prefix alone.
    const QJsonValue upperCasePrefix("ENC1:" + sampleValue().mid(5));
    QTest::newRow("plain text passes") << plain << plain;
    QTest::newRow("empty text passes") << QJsonValue("") << QJsonValue("");
    QTest::newRow("prefix in capitals is plain text") << upperCasePrefix << upperCasePrefix;
    QTest::newRow("null passes") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null);
    QTest::newRow("number fails") << QJsonValue(42) << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("bool fails") << QJsonValue(true) << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("object fails") << QJsonValue(QJsonObject { { "text", "a" } })
                                  << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("list fails") << QJsonValue(QJsonArray { "a" })
                                << QJsonValue(QJsonValue::Undefined);

    // Base64 that a lenient decoder would still turn into the right bytes, so only the strict
    // reading makes these fail. onePad ends in one "=", twoPads in two.
    const QJsonObject onePadVector = valueVector("ASCII text");
    // Going by its name this value holds 28 bytes: nine groups of three and one byte over, which
    // is why its Base64 ends in two padding signs.
    const QJsonObject twoPadsVector = valueVector("empty plaintext (28 bytes)");
    const QString onePad = onePadVector["value"].toString();
    const QString twoPads = twoPadsVector["value"].toString();
    // The rows below cut off and replace these exact endings. With other endings they would no
    // longer test what their names say.
    Q_ASSERT(onePad.endsWith("e0=") && twoPads.endsWith("bA=="));
    const qsizetype at = 9; // within the Base64, past the prefix and one whole quartet
    const auto failing = [](const char *name, const QString &value) {
        QTest::newRow(name) << QJsonValue(value) << QJsonValue(QJsonValue::Undefined);
    };
    // Works on a copy and swaps one UTF-16 unit for another, so the length stays right and the odd
    // character is the sole reason to fail.
    const auto replaced
        = [&onePad](qsizetype at, QChar by) { return QString(onePad).replace(at, 1, by); };
    const char16_t digit = onePad[at].unicode();
    // The prefix fills positions 0 to 4 and the first quartet 5 to 8, so position 9 starts the
    // second quartet. Four characters go in at a time here and in the next rows, which keeps the
    // length a multiple of four; a length check alone would not catch them.
    failing("Base64 with spaces between quartets", QString(onePad).insert(at, "    "));
    failing("Base64 with a tab and line breaks", QString(onePad).insert(at, "\t\r\n "));
    failing("Base64 with line breaks at the end", onePad + "\r\n\r\n");
    failing("Base64 with padding inside", QString(twoPads).insert(at, "===="));
    failing("Base64 with padding beyond two", twoPads + "====");
    failing("Base64 padding alone", "enc1:====");
    // The ending "bA==" becomes "bA=A" here and "b===" in the next row, both still four characters
    // long.
    failing("Base64 with one padding before a digit", twoPads.chopped(1) + 'A');
    failing("Base64 with three padding", twoPads.chopped(3) + "===");
    // For the digit 'A' (0x41) this gives U+0141, which turns back into 'A' when a decoder cuts it
    // down to one byte.
    failing("non-Latin-1 character whose low byte is Base64", replaced(at, QChar(0x0100 + digit)));
    // For 'A' this gives 0xC1, which a decoder that looks at seven bits would take for 'A'.
    failing("Latin-1 letter with the high bit set", replaced(at, QChar(0x80 | digit)));
    // Full-width forms lie at a fixed distance from ASCII: 'A' (0x41) gives 0xFF21, the full-width
    // A.
    failing("full-width Base64 letter", replaced(at, QChar(0xff00 + digit - 0x20)));
    // The character takes two UTF-16 units, a surrogate pair, so two units are replaced to keep
    // the length.
    failing("Base64 with a character beyond the BMP",
        QString(onePad).replace(at, 2, QString::fromUcs4(U"\U0001D400")));

    // As Qt's own decoder did: the unused low bits of the digit before the padding are ignored.
    QTest::newRow("unused bits set before one padding")
        << QJsonValue(onePad.chopped(2) + "1=") << onePadVector["plaintext"];
    QTest::newRow("unused bits set before two padding")
        << QJsonValue(twoPads.chopped(3) + "B==") << twoPadsVector["plaintext"];
}

// Each value stands in all three places that hold text: question, explanation and answer.
void ContentCryptoTest::values()
{
    QFETCH(QJsonValue, value);
    QFETCH(QJsonValue, expected);

    // The ids are there to show that fields other than text come through unchanged.
    const QJsonObject question { { "id", 7 }, { "text", value }, { "feedback", value },
        { "answers", QJsonArray { QJsonObject { { "id", 70 }, { "text", value } } } } };
    QJsonValue answer = QJsonObject { { "questions", QJsonArray { question } } };
    const std::optional<QString> failure = failureOf(answer, mainToken());

    if (expected.isUndefined()) {
        QVERIFY2(failure, "decrypted a value that should fail");
        return;
    }
    QVERIFY2(!failure, qPrintable(failure.value_or("")));
    const QJsonObject decrypted { { "id", 7 }, { "text", expected }, { "feedback", expected },
        { "answers", QJsonArray { QJsonObject { { "id", 70 }, { "text", expected } } } } };
    QCOMPARE(textOf(answer), textOf(QJsonObject { { "questions", QJsonArray { decrypted } } }));
}

void ContentCryptoTest::tokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QJsonValue>("sample");
    QTest::addColumn<QJsonValue>("plaintext"); // undefined: the token is refused
    QTest::addColumn<QString>("error"); // empty: any message

    for (const QJsonValue &vector : _vectors["tokens"].toArray()) {
        // A vector without a sample is one whose token must be refused. It gets the general
        // sample, which is itself sound, so that a failure can be put down to the token.
        const bool accepted = vector.toObject().contains("sample");
        QTest::newRow(qPrintable(vector["name"].toString()))
            << vector["token"].toString()
            << (accepted ? vector["sample"] : QJsonValue(sampleValue()))
            << (accepted ? vector["plaintext"] : QJsonValue::Undefined)
            << vector["error"].toString();
    }
}

// The sample is encrypted under the token's own jti, so decrypting it shows the jti was read.
void ContentCryptoTest::tokens()
{
    QFETCH(QString, token);
    QFETCH(QJsonValue, sample);
    QFETCH(QJsonValue, plaintext);
    QFETCH(QString, error);

    QJsonValue answer = questionsWithText(sample);
    const std::optional<QString> failure = failureOf(answer, token);

    if (plaintext.isUndefined()) {
        QVERIFY2(failure, "accepted a token that should be refused");
        if (!error.isEmpty())
            QCOMPARE(*failure, error);
        return;
    }
    QVERIFY2(!failure, qPrintable(failure.value_or("")));
    QCOMPARE(answer["questions"][0]["text"], plaintext);
}

void ContentCryptoTest::wholeAnswer()
{
    // Takes a copy, since decryption overwrites its argument and _vectors is shared by the tests.
    QJsonValue answer = _vectors.value("answer")["input"];

    ContentCrypto::decryptQuestions(answer, mainToken());

    QCOMPARE(textOf(answer), textOf(_vectors.value("answer")["expected"]));
}

void ContentCryptoTest::answerShapes_data()
{
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<QJsonValue>("expected");
    // How many keys the row may derive. init() empties the cache before each row, so a row that
    // needs the key counts 1 even when the row before it used the same token.
    QTest::addColumn<quint64>("derivations");

    // Questions that are not a list are left as they came, so the expected text here is still the
    // sealed one, although a good token is given.
    const QString object = R"({"attemptToken":"a1","questions":{"text":"{sealed}"}})";
    QTest::newRow("questions absent") << withSample(R"({"attemptToken":"a1"})") << false
                                      << withSample(R"({"attemptToken":"a1"})") << 0ull;
    QTest::newRow("questions an object")
        << withSample(object) << true << withSample(object) << 0ull;
    QTest::newRow("questions null") << withSample(R"({"questions":null})") << false
                                    << withSample(R"({"questions":null})") << 0ull;
    QTest::newRow("empty question list needs no token")
        << withSample(R"({"attemptToken":"a1","questions":[]})") << false
        << withSample(R"({"attemptToken":"a1","questions":[]})") << 0ull;
    QTest::newRow("empty top-level list needs no token")
        << withSample("[]") << false << withSample("[]") << 0ull;
    QTest::newRow("top-level text is no list")
        << withSample(R"("{sealed}")") << true << withSample(R"("{sealed}")") << 0ull;
    // Two sealed texts but one derivation: both are decrypted with the same key.
    QTest::newRow("top-level list is the questions")
        << withSample(R"([{"text":"{sealed}","feedback":"{sealed}"}])") << true
        << withSample(R"([{"text":"{plain}","feedback":"{plain}"}])") << 1ull;
    QTest::newRow("absent feedback becomes null")
        << withSample(R"({"questions":[{"id":1,"text":"{sealed}"}]})") << true
        << withSample(R"({"questions":[{"id":1,"text":"{plain}","feedback":null}]})") << 1ull;
    // Nothing is sealed here, yet one derivation is expected: a question in the list is enough to
    // have the key derived. Unlike feedback, a missing "answers" is not filled in with null.
    QTest::newRow("absent or null answers stay so")
        << withSample(
               R"([{"text":"a","feedback":null},{"text":"b","feedback":null,"answers":null}])")
        << true
        << withSample(
               R"([{"text":"a","feedback":null},{"text":"b","feedback":null,"answers":null}])")
        << 1ull;
}

void ContentCryptoTest::answerShapes()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, withToken);
    QFETCH(QJsonValue, expected);
    QFETCH(quint64, derivations);
    // The counter keeps running through the whole program, so the test looks at the difference.
    const quint64 before = ContentCrypto::keyDerivations();

    ContentCrypto::decryptQuestions(answer, withToken ? mainToken() : QString());

    QCOMPARE(textOf(answer), textOf(expected));
    QCOMPARE(ContentCrypto::keyDerivations() - before, derivations);
}

void ContentCryptoTest::malformedAnswers_data()
{
    QTest::addColumn<QJsonValue>("answer");

    // The bad entry comes second, so a good first question must not hide it.
    QTest::newRow("question not an object")
        << withSample(R"({"questions":[{"text":"{sealed}"},1]})");
    QTest::newRow("question a list") << withSample(R"([[{"text":"{sealed}"}]])");
    QTest::newRow("answers not a list")
        << withSample(R"([{"text":"{sealed}","answers":"{sealed}"}])");
    QTest::newRow("answers an object")
        << withSample(R"([{"text":"{sealed}","answers":{"text":"{sealed}"}}])");
    QTest::newRow("answer not an object")
        << withSample(R"([{"text":"{sealed}","answers":["{sealed}"]}])");
}

void ContentCryptoTest::malformedAnswers()
{
    QFETCH(QJsonValue, answer);

    QVERIFY(failureOf(answer, mainToken()));
}

// The caller drops a failed answer, but nothing in it may be lost on the way: what was
// decrypted stays decrypted, the rest stays as it came.
void ContentCryptoTest::failureKeepsTheAnswerWhole()
{
    // The broken feedback of question 2 marks the point of failure. Question 1 is finished by then
    // and has gained its null feedback, and question 2 has its text decrypted but its answers
    // still sealed. Question 3 is untouched and so still lacks feedback. The expected value
    // therefore also fixes the order within a question: text, feedback, answers.
    QJsonValue answer = withSample(
        R"({"attemptToken":"a1","questions":[{"id":1,"text":"{sealed}","answers":[{"text":"{sealed}"}]},)"
        R"({"id":2,"text":"{sealed}","feedback":"enc1:@@@@","answers":[{"text":"{sealed}"}]},)"
        R"({"id":3,"text":"{sealed}"}]})");

    QVERIFY(failureOf(answer, mainToken()));

    const QJsonValue expected = withSample(
        R"({"attemptToken":"a1","questions":[{"id":1,"text":"{plain}","feedback":null,"answers":[{"text":"{plain}"}]},)"
        R"({"id":2,"text":"{plain}","feedback":"enc1:@@@@","answers":[{"text":"{sealed}"}]},)"
        R"({"id":3,"text":"{sealed}"}]})");
    QCOMPARE(textOf(answer), textOf(expected));
}

void ContentCryptoTest::keyIsDerivedOncePerJti()
{
    const quint64 start = ContentCrypto::keyDerivations();
    // True only when the token is accepted and the sample decrypts to its plaintext, so a wrong
    // key counts as false as well.
    const auto decryptUnder = [](const QJsonObject &vector) {
        QJsonValue answer = questionsWithText(vector["sample"]);
        const std::optional<QString> failure = failureOf(answer, vector["token"].toString());
        return !failure && answer["questions"][0]["text"] == vector["plaintext"];
    };
    const QJsonObject first = tokenVector("no padding needed");
    const QJsonObject sameJti = tokenVector("same jti, other signature");
    const QJsonObject other = tokenVector("other jti");

    QVERIFY(decryptUnder(first));
    QVERIFY(decryptUnder(first));
    // The token differs but its jti does not, so the cached key must serve: three decryptions, one
    // derivation.
    QVERIFY(decryptUnder(sameJti));
    QCOMPARE(ContentCrypto::keyDerivations() - start, 1ull);

    // A refused token must neither count as a derivation nor push out the cached key, which the
    // next call uses again.
    QVERIFY(!decryptUnder(tokenVector("jti absent")));
    QVERIFY(decryptUnder(first));
    QCOMPARE(ContentCrypto::keyDerivations() - start, 1ull);

    QVERIFY(decryptUnder(other));
    QCOMPARE(ContentCrypto::keyDerivations() - start, 2ull);
    // Going back to the first jti costs a third derivation, because the cache holds one key and
    // the other jti has replaced it.
    QVERIFY(decryptUnder(first));
    QCOMPARE(ContentCrypto::keyDerivations() - start, 3ull);
}

// No window is needed, so this runs without a display. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ContentCryptoTest)
#include "tst_content_crypto.moc"
