/*
 * Checks that the API client completes a site request over TLS only when the server's certificate
 * is trusted and names the host in the URL. Each data row starts a fresh scripted server, adds its
 * certificate to the process-wide TLS defaults if the row says so, and then makes one call. Those
 * defaults are shared state: they are saved once before the first row and put back after each one,
 * so rows don't depend on their order.
 */
#include "api/api_client.h"
#include "api/api_exception.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QSslConfiguration>
#include <QTest>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

const QString sitePath = QStringLiteral("/api/sites/ToviBrisko");
const QByteArray siteJson = R"({"siteCode":"ToviBrisko"})";

} // namespace

// The client talks to a real HTTPS server, so a client that skips certificate checks fails here.
class TestApiTls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void onlyAVerifiedServerIsTalkedTo_data();
    void onlyAVerifiedServerIsTalkedTo();

private:
    QSslConfiguration _defaults;
};

void TestApiTls::initTestCase()
{
    _defaults = QSslConfiguration::defaultConfiguration();
}

void TestApiTls::cleanup()
{
    // Without this, the certificate added by one row would still be accepted in the next.
    QSslConfiguration::setDefaultConfiguration(_defaults);
}

void TestApiTls::onlyAVerifiedServerIsTalkedTo_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("connects");

    QTest::newRow("untrusted self-signed certificate") << false << "127.0.0.1" << false;
    QTest::newRow("trusted certificate") << true << "127.0.0.1" << true;
    // The certificate names only the address, not this name for it.
    QTest::newRow("trusted certificate, other host name") << true << "localhost" << false;
}

void TestApiTls::onlyAVerifiedServerIsTalkedTo()
{
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QFETCH(bool, connects);
    ScriptedServer server(ScriptedServer::Transport::Tls);
    server.on(sitePath, ScriptedResponse::json(200, siteJson));
    if (trusted) {
        // Starts from the saved defaults and must be installed before the client connects, since a
        // connection takes its settings from the default configuration.
        QSslConfiguration configuration = _defaults;
        configuration.addCaCertificate(ScriptedServer::tlsCertificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    QUrl origin(server.origin());
    // Replaces only the host; scheme and port stay, so "localhost" still reaches the same server.
    origin.setHost(host);
    ApiClient client(origin.toString(), QStringLiteral("ToviBrisko"), nullptr, 5s);

    const TaskOutcome<SiteInfo> outcome = waitForOutcome(client.site());

    if (connects) {
        const std::optional<ApiException> failure = outcome.apiFailure();
        QVERIFY2(outcome.value, failure ? qPrintable(failure->code()) : "no value");
        QCOMPARE(outcome.value->siteCode, QStringLiteral("ToviBrisko"));
        QCOMPARE(server.requests().size(), 1);
        return;
    }
    // A rejected certificate has no code of its own: it surfaces as an ordinary connection
    // failure.
    const std::optional<ApiException> failure = outcome.apiFailure();
    QVERIFY(failure);
    QCOMPARE(failure->code(), QStringLiteral("network"));
    QCOMPARE(failure->message(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
    // Not a byte of the request went over the unverified connection.
    QVERIFY(server.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestApiTls)
#include "tst_api_tls.moc"
