// Writes rounds of choices through OpenTests into a folder until it is done or killed; the
// power-cut test kills it or copies its files as it goes; with PAUSE, it rests that many
// milliseconds after each "acked", so that another connection gets its turn. Prints, a line each
// and unbuffered: "entry OWNER JSON" (the keyring entries, which die with it), "begun", "acked N"
// once the first N rounds are on disk, and "done".
#include "journal_burst.h"
#include "journal_samples.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"

#include <QCoreApplication>

#include <qcoro/qcorotimer.h>

#include <chrono>

#include <unistd.h>

using namespace JournalBurst;

namespace {

void say(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        std::abort();
}

QCoro::Task<> write(
    OpenTests &tests, MemoryCredentialStore &store, int rounds, std::chrono::milliseconds pause)
{
    const std::pair<QString, qint64> owners[]
        = { { QStringLiteral("kim"), kimsTest }, { QStringLiteral("noor"), noorsTest } };
    for (const auto &[owner, testId] : owners) {
        StartedTest test = JournalSamples::startedTest(testId, questions);
        co_await tests.begin(
            owner, std::move(test), QStringLiteral("Auto"), QDateTime::currentDateTimeUtc());
        say(QStringLiteral("entry %1 %2")
                .arg(owner, *store.entry(QStringLiteral("open-test/") + owner)));
    }
    co_await tests.written();
    say(QStringLiteral("begun"));
    for (int round = 0; round < rounds; ++round) {
        tests.choose(kimsTest, question(round), answer(kimsTest, round));
        tests.choose(noorsTest, question(round), answer(noorsTest, round));
        tests.choose(strayTest, question(round), answer(strayTest, round));
        tests.moveTo(kimsTest, (round + 1) % questions);
        tests.recordTimeRun(kimsTest, (round + 1) * 1000);
        if ((round + 1) % roundsPerAck == 0) {
            co_await tests.written();
            say(QStringLiteral("acked %1").arg(round + 1));
            if (pause.count() > 0)
                co_await QCoro::sleepFor(pause);
        }
    }
    co_await tests.written();
    say(QStringLiteral("done"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        say(QStringLiteral("usage: journal_writer FOLDER ROUNDS [PAUSE]"));
        return 2;
    }
    MemoryCredentialStore store;
    OpenTests tests(store, QString::fromLocal8Bit(argv[1]));
    const std::chrono::milliseconds pause(argc == 4 ? QByteArray(argv[3]).toInt() : 0);
    QCoro::Task<> writing = write(tests, store, QByteArray(argv[2]).toInt(), pause);
    writing.then([] { QCoreApplication::quit(); });
    return app.exec();
}
