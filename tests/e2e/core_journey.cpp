// One start of the program's core (Session with the keyring store, as the program has it)
// against the stand-in service, run as its own process by tst_private_data in a fresh home.
// Usage: core_journey ORIGIN STEP [TOKEN_FILE]
//   practise    sign in, practise, hand in, look at the results, sign out;
//   first-start sign in and start an exercise, then end without signing out;
//   next-start  start again: nothing is remembered, so the login screen would show.
// Every token the session held is appended to TOKEN_FILE, which lies outside the home. Exit
// status 0 when every step behaved; otherwise 1 with the failed step on standard error.
#include "api/api_client.h"
#include "api/api_exception.h"
#include "state/keychain_credential_store.h"
#include "state/session.h"
#include "support/task_outcome.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

const QString email = QStringLiteral("student@example.com");
const QString password = QStringLiteral("oefenen");

void check(bool holds, const char *step)
{
    if (!holds)
        throw std::runtime_error(step);
}

struct Journey
{
    Session session;
    QString tokenFile;

    Journey(const QString &origin, QString tokens)
        : session(std::make_unique<KeychainCredentialStore>(), origin)
        , tokenFile(std::move(tokens))
    {
    }

    void noteToken()
    {
        QFile file(tokenFile);
        if (tokenFile.isEmpty() || !session.api()->accessToken())
            return;
        check(file.open(QIODevice::Append), "token file");
        file.write(session.api()->accessToken()->toUtf8() + '\n');
    }

    void signIn()
    {
        waitForValue(session.restore());
        check(!session.signedIn(), "nothing remembered at the first start");
        waitForValue(session.login(email, password));
        check(session.signedIn(), "signed in");
        check(session.autoLoginErrorText().isEmpty(), "no error after signing in");
        noteToken();
    }

    void practise()
    {
        ApiClient *api = session.api();
        const StartedTest test = waitForValue(api->startExercise(101, { 21 }, 3));
        check(test.questions.size() == 3, "exercise started");
        noteToken();
        const Question &first = test.questions.first();
        const ResultDetail result
            = waitForValue(api->submit(test, { { first.questionId, *first.correctId() } }));
        check(result.correct == 1, "handed in");
        check(!waitForValue(api->results(1)).isEmpty(), "results listed");
        check(waitForValue(api->review(result.userTestId)).size() == 3, "reviewed");
        noteToken();
    }

    void signOut()
    {
        waitForValue(session.logout());
        check(!session.signedIn(), "signed out");
    }

    void startAgain()
    {
        waitForValue(session.restore());
        check(!session.signedIn(), "asked to sign in again");
        check(session.rememberedEmailText().isEmpty(), "no address remembered");
        check(session.autoLoginErrorText().isEmpty(), "no error shown");
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: core_journey ORIGIN STEP [TOKEN_FILE]\n", stderr);
        return 2;
    }
    Journey journey(arguments.at(1), arguments.value(3));
    const QString step = arguments.at(2);
    try {
        if (step == u"practise") {
            journey.signIn();
            journey.practise();
            journey.signOut();
        } else if (step == u"first-start") {
            journey.signIn();
            journey.practise();
        } else {
            journey.startAgain();
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "core_journey %s: %s\n", qPrintable(step), failure.what());
        return 1;
    }
    return 0;
}
