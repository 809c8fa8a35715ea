#include "journal_samples.h"
#include "state/journal_database.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "support/file_damage.h"
#include "support/task_outcome.h"
#include "support/without_override.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <latch>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

// A journal file that cannot be read is set aside and a fresh one begun; a disk that refuses
// leaves the journal unusable. Never a crash, and never a test found in either case.
class TestJournalDamage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damage_data();
    void damage();
    void notOursInItsPlace_data();
    void notOursInItsPlace();
    void twoRunsStartAtOnce();
};

namespace {

enum class Outcome { SetAside, Unusable };

const QString kim = QStringLiteral("kim@brisko");
// Someone else on the machine (tests run as root, who may give files away).
constexpr uid_t someoneElse = 12345;

} // namespace

void TestJournalDamage::damage_data()
{
    QTest::addColumn<FileDamage>("damage");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("truncated file") << FileDamage::Truncated << Outcome::SetAside;
    QTest::newRow("random bytes") << FileDamage::RandomBytes << Outcome::SetAside;
    QTest::newRow("newer schema version") << FileDamage::NewerVersion << Outcome::SetAside;
    QTest::newRow("read-only folder") << FileDamage::ReadOnlyFolder << Outcome::Unusable;
    QTest::newRow("folder of someone else") << FileDamage::FolderNotOurs << Outcome::Unusable;
}

void TestJournalDamage::damage()
{
    QFETCH(FileDamage, damage);
    QFETCH(Outcome, outcome);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("veltora"));
    const QString path = QDir(folder).filePath(QStringLiteral("journal.sqlite"));
    MemoryCredentialStore store;
    // A test kept over enough pages that half the file cuts into them.
    const StartedTest test = JournalSamples::startedTest(101, 60);
    {
        OpenTests tests(store, folder);
        waitForValue(
            tests.begin(kim, test, QStringLiteral("Auto"), QDateTime::currentDateTimeUtc()));
        for (const Question &question : test.questions)
            tests.choose(101, question.questionId, question.answers[0].answerId);
        waitForValue(tests.written());
    }
    const QByteArray bytes = damageFile(path, damage, JournalDatabase::schemaVersion);
    if (bytes.isEmpty() && damage == FileDamage::FolderNotOurs)
        QSKIP("only root gives a folder away");
    QVERIFY(!bytes.isEmpty());

    const WithoutOverride heldToModes;
    {
        OpenTests tests(store, folder);
        QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
        waitForValue(tests.written());
        QCOMPARE(tests.available(), outcome == Outcome::SetAside);
        // A fresh journal works; an unusable one keeps nothing.
        waitForValue(
            tests.begin(kim, test, QStringLiteral("Auto"), QDateTime::currentDateTimeUtc()));
        QCOMPARE(waitForValue(tests.find(kim)).has_value(), outcome == Outcome::SetAside);
    }

    // The file set aside, beside the WAL set aside with it.
    const QStringList aside = QDir(folder)
                                  .entryList({ QStringLiteral("journal.sqlite.damaged-*") })
                                  .filter(QRegularExpression(QStringLiteral("damaged-[0-9T]+$")));
    if (outcome == Outcome::Unusable) {
        QVERIFY(aside.isEmpty());
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), ::geteuid(), -1), 0);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
    QCOMPARE(aside.size(), 1);
    QFile setAside(QDir(folder).filePath(aside.first()));
    QVERIFY(setAside.open(QIODevice::ReadOnly));
    QCOMPARE(setAside.readAll(), bytes);
}

namespace {

enum class NotOurs {
    LinkToAnotherDatabase,
    DanglingLink,
    Fifo,
    Folder,
    SomeoneElsesFile,
    SecondName,
    WalLink
};

// Another program's database beside the journal, which the journal must leave as it is.
struct Bystander
{
    explicit Bystander(const QString &path)
        : path(path)
    {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
            database.setDatabaseName(path);
            if (!database.open()
                || !QSqlQuery(QStringLiteral("CREATE TABLE notes (text TEXT)"), database)
                        .isActive())
                qFatal("cannot make %s", qPrintable(path));
        }
        QSqlDatabase::removeDatabase(path);
        ::chmod(QFile::encodeName(path).constData(), 0644);
        bytes = read();
        mode = modeOf(path);
    }
    QByteArray read() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static mode_t modeOf(const QString &path)
    {
        struct stat status
        {
        };
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
    }

    QString path;
    QByteArray bytes;
    mode_t mode = 0;
};

// Puts something that is not the journal's own in the place of `name`; false when this user
// cannot.
bool putInPlace(NotOurs what, const QString &place, const Bystander &other)
{
    const QByteArray at = QFile::encodeName(place);
    const QByteArray target = QFile::encodeName(other.path);
    switch (what) {
    case NotOurs::LinkToAnotherDatabase:
    case NotOurs::WalLink:
        return ::symlink(target.constData(), at.constData()) == 0;
    case NotOurs::DanglingLink:
        return ::symlink((target + ".none").constData(), at.constData()) == 0;
    case NotOurs::Fifo:
        return ::mkfifo(at.constData(), 0600) == 0;
    case NotOurs::Folder:
        return QDir().mkdir(place);
    case NotOurs::SomeoneElsesFile:
        return QFile::copy(other.path, place) && ::chown(at.constData(), someoneElse, -1) == 0;
    case NotOurs::SecondName:
        return ::link(target.constData(), at.constData()) == 0;
    }
    return false;
}

} // namespace

void TestJournalDamage::notOursInItsPlace_data()
{
    QTest::addColumn<NotOurs>("what");
    QTest::addColumn<QString>("name");

    const QString journal = QStringLiteral("journal.sqlite");
    QTest::newRow("a link to another program's database")
        << NotOurs::LinkToAnotherDatabase << journal;
    QTest::newRow("a link to nothing") << NotOurs::DanglingLink << journal;
    QTest::newRow("a named pipe") << NotOurs::Fifo << journal;
    QTest::newRow("a folder") << NotOurs::Folder << journal;
    QTest::newRow("a file of someone else") << NotOurs::SomeoneElsesFile << journal;
    QTest::newRow("a second name of another program's database") << NotOurs::SecondName << journal;
    QTest::newRow("its WAL a link to another program's file")
        << NotOurs::WalLink << QStringLiteral("journal.sqlite-wal");
}

// Whatever stands in the journal's place that is not a file of its own is set aside as it is,
// by its name: never opened, changed or followed. A fresh journal is begun beside it.
void TestJournalDamage::notOursInItsPlace()
{
    QFETCH(NotOurs, what);
    QFETCH(QString, name);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("veltora"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const Bystander other(home.filePath(QStringLiteral("other.sqlite")));
    const QString place = QDir(folder).filePath(name);
    if (!putInPlace(what, place, other))
        QSKIP("only root gives a file away");
    const mode_t kind = Bystander::modeOf(place) & S_IFMT;

    MemoryCredentialStore store;
    const StartedTest test = JournalSamples::startedTest(101, 3);
    {
        OpenTests tests(store, folder);
        QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
        waitForValue(
            tests.begin(kim, test, QStringLiteral("Auto"), QDateTime::currentDateTimeUtc()));
        tests.choose(101, test.questions[0].questionId, test.questions[0].answers[0].answerId);
        QVERIFY(waitForValue(tests.find(kim)).has_value());
        QVERIFY(tests.available());
    }

    QCOMPARE(other.read(), other.bytes);
    QCOMPARE(Bystander::modeOf(other.path), other.mode);
    const QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QString setAside
        = names
              .filter(QRegularExpression(
                  QStringLiteral("^journal\\.sqlite\\.damaged-[0-9T]+%1$")
                      .arg(name == QStringLiteral("journal.sqlite-wal") ? QStringLiteral("-wal")
                                                                        : QString())))
              .value(0);
    QVERIFY2(!setAside.isEmpty(), qPrintable(names.join(u' ')));
    QCOMPARE(Bystander::modeOf(QDir(folder).filePath(setAside)) & S_IFMT, kind);
    // The fresh journal is a file of its own.
    QCOMPARE(Bystander::modeOf(QDir(folder).filePath(QStringLiteral("journal.sqlite"))) & 07777,
        mode_t(0600));
}

// Two runs (a build against the real service and one against a loopback service) begin one fresh
// journal at the same moment: the one that finds the schema made by the other meanwhile is not
// refused, and neither sets the file aside.
void TestJournalDamage::twoRunsStartAtOnce()
{
    for (int round = 0; round < 40; ++round) {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath(QStringLiteral("state/veltora"));
        std::latch start(2);
        std::array<bool, 2> usable {};
        {
            const auto run = [&](bool &result) {
                start.arrive_and_wait();
                result = JournalDatabase(folder).usable();
            };
            const std::jthread first(run, std::ref(usable[0]));
            const std::jthread second(run, std::ref(usable[1]));
        }
        QVERIFY2(usable[0] && usable[1], qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(QDir(folder).entryList({ QStringLiteral("*.damaged-*") }), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestJournalDamage)
#include "tst_journal_damage.moc"
