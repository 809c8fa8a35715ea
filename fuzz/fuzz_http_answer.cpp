// The request layer's reading of a raw HTTP answer: status, headers and body arrive over a real
// local socket. The first byte picks the call (m: me, d: delete, r: review with encrypted
// questions, l: sign-in); the rest is the answer. A call gives its value or fails with
// ApiException or RecordError, never anything else.
#include "api/api_client.h"
#include "api/record_error.h"
#include "fuzz_key_material.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;

namespace {

struct Harness
{
    ScriptedServer server;
    ApiClient client { server.origin(), QStringLiteral("ToviBrisko"), nullptr, 2s };
    int renewals = 0;

    Harness()
    {
        client.onUnauthorized = [this]() -> QCoro::Task<bool> {
            ++renewals;
            co_return false;
        };
    }

    QCoro::Task<> call(char selector)
    {
        client.setAccessToken(QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJqdGkiOiJmdXp6In0.c2ln"));
        switch (selector) {
        case 'd':
            co_await client.deleteResult(9);
            break;
        case 'r':
            co_await client.review(9);
            break;
        case 'l':
            co_await client.login(QStringLiteral("a@b.nl"), QStringLiteral("geheim"));
            break;
        default:
            co_await client.me();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    useSeedKeyMaterial();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto *bytes = reinterpret_cast<const char *>(data);
    // A fresh server and client each time: nothing carries over from one answer to the next.
    const auto harness = std::make_unique<Harness>();
    const ScriptedResponse answer { .raw = QByteArray(bytes + 1, qsizetype(size - 1)) };
    for (const char *target :
        { "/api/auth/me", "/api/results/9", "/api/results/9/review", "/api/auth/login" })
        harness->server.on(QString::fromLatin1(target), answer);
    const TaskOutcome<void> outcome = waitForOutcome(harness->call(bytes[0]));
    if (outcome.failure && !outcome.apiFailure() && !outcome.failedWith<RecordError>())
        std::abort();
    // A refused token is renewed at most once per call.
    if (harness->renewals > 1)
        std::abort();
    return 0;
}
