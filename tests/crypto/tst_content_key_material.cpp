#include "api/content_crypto.h"
#include "content_sealer.h"

#include <veltora/build_settings.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The key material the client starts with, and what changing it does to the cached key. A
// program of its own, since the other tests replace the build's key material.
class ContentKeyMaterialTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildSettingsByDefaultAndCacheForgottenOnChange();
};

namespace {

const QString jti = QStringLiteral("sessie-material");

QString decryptedUnder(const QByteArray &secret, const QByteArray &label, const QString &plaintext)
{
    const QByteArray key = ContentSealer::keyFor(secret, label, jti);
    QJsonValue answer = QJsonArray { QJsonObject {
        { "text", ContentSealer::seal(key, plaintext, "twelve bytes") } } };
    ContentCrypto::decryptQuestions(answer, ContentSealer::tokenWithJti(jti));
    return answer[0]["text"].toString();
}

} // namespace

void ContentKeyMaterialTest::buildSettingsByDefaultAndCacheForgottenOnChange()
{
    const QByteArray buildSecret(veltora::build::contentSecret);
    const QByteArray buildLabel(veltora::build::contentLabel);
    const QByteArray otherSecret(48, 'k');
    const QByteArray otherLabel("anders-qc-v12:");
    const quint64 start = ContentCrypto::keyDerivations();

    QCOMPARE(decryptedUnder(buildSecret, buildLabel, "Onder de bouw"), "Onder de bouw");

    // Same jti each time: only forgetting the cached key lets the new material through.
    ContentCrypto::setKeyMaterial(otherSecret, otherLabel);
    QCOMPARE(decryptedUnder(otherSecret, otherLabel, "Onder ander"), "Onder ander");
    ContentCrypto::setKeyMaterial(buildSecret, buildLabel);
    QCOMPARE(decryptedUnder(buildSecret, buildLabel, "Weer de bouw"), "Weer de bouw");
    QCOMPARE(ContentCrypto::keyDerivations() - start, 3ull);
}

QTEST_GUILESS_MAIN(ContentKeyMaterialTest)
#include "tst_content_key_material.moc"
