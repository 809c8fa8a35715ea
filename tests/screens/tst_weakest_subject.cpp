#include "api/api_client.h"
#include "screens/home/scores_tab_state.h"
#include "screens/home/weakest_subject.h"
#include "screens/home/weakest_subject_state.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/setup/setup_screen_state.h"
#include "scripted_practice.h"
#include "signed_in_fixture.h"
#include "support/client_traffic.h"
#include "support/model_rows.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The sample student's weakest subject over the newest five results of the sample history.
const QString sampleCard
    = QStringLiteral("Breuken (Rekenen): 1 van de 4 goed in je laatste toetsen");

// One subject's count in a result: "id correct/total", with its name "Onderwerp {id}".
using Seen = QString;

// A result of the product with, per main subject (named "Hoofd {index}"), its subjects as seen.
ResultDetail detail(qint64 productId, const QList<QList<Seen>> &mainSubjects)
{
    QJsonArray mains;
    for (qsizetype index = 0; index < mainSubjects.size(); ++index) {
        QJsonArray subjects;
        for (const Seen &seen : mainSubjects.at(index)) {
            const QStringList parts = seen.split(QRegularExpression(QStringLiteral("[ /]")));
            subjects.append(QJsonObject { { "subjectId", parts.at(0).toLongLong() },
                { "name", QStringLiteral("Onderwerp ") + parts.at(0) },
                { "correct", parts.at(1).toLongLong() }, { "total", parts.at(2).toLongLong() } });
        }
        mains.append(QJsonObject { { "subjectId", 100 + index },
            { "name", QStringLiteral("Hoofd %1").arg(index) }, { "subjects", subjects } });
    }
    return ResultDetail::fromJson(
        QJsonObject { { "userTestId", 1 }, { "productId", productId }, { "mainSubjects", mains } });
}

// "product/subject correct/total name (main)", or "" for none.
QString described(const std::optional<WeakestSubject> &subject)
{
    if (!subject)
        return {};
    return QStringLiteral("%1/%2 %3/%4 %5 (%6)")
        .arg(subject->productId)
        .arg(subject->subjectId)
        .arg(subject->correct)
        .arg(subject->total)
        .arg(subject->name, subject->mainSubjectName);
}

// The targets of the detail requests of these results.
QStringList detailTargets(const QList<qint64> &userTestIds)
{
    QStringList targets;
    for (const qint64 id : userTestIds)
        targets << QStringLiteral("/api/results/%1").arg(id);
    return targets;
}

// The sample student signed in on a service, with the scores tab opened on that session and
// the client's traffic counted from then on.
struct WeakestFixture : SignedIn
{
    explicit WeakestFixture(const QString &origin)
        : SignedIn(origin)
    {
        openTab();
    }

    void openTab()
    {
        traffic = std::make_unique<ClientTraffic>(session.api());
        tab = std::make_unique<ScoresTabState>();
        tab->setScope(&scope);
    }

    bool loaded() const { return tab->loadState().ready(); }
    WeakestSubjectState &weakest() const { return *tab->weakest(); }

    // The result ids of the list, newest first.
    QList<qint64> ids() const
    {
        QList<qint64> ids;
        for (const QVariantMap &row : modelRows(*tab->results()))
            ids << row.value(QStringLiteral("userTestId")).toLongLong();
        return ids;
    }

    // How often the detail of each result of the list was answered, newest first.
    QList<qsizetype> detailsArrived() const
    {
        QList<qsizetype> counts;
        for (const QString &target : detailTargets(ids()))
            counts << traffic->arrived(target);
        return counts;
    }

    // One more round trip on the client: a fetch that an answer before it set off is on the
    // wire, or back, by its end.
    void roundTrip() { waitForSuccess(session.api()->results(session.siteIds().constFirst())); }

    std::unique_ptr<ClientTraffic> traffic;
    std::unique_ptr<ScoresTabState> tab;
};

const QList<qsizetype> newestFiveOnce { 1, 1, 1, 1, 1, 0, 0 };

} // namespace

class WeakestSubjectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void picked_data();
    void picked();
    void fetchedOnceForTheSignedInStudent();
    void oneFetchAtATimeAcrossReloads();
    void failedDetailsAreSilentAndAskedAgainLater();
    void closedWhileFetching();
    void practiseOpensTheSetupWithTheSubjectTicked();

private:
    std::unique_ptr<ServiceProcess> _service;
};

void WeakestSubjectTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

void WeakestSubjectTest::picked_data()
{
    QTest::addColumn<QList<ResultDetail>>("details");
    QTest::addColumn<QString>("expected");

    // Product 1 and 3 are owned, product 2 is not.
    QTest::newRow("the lowest share of correct answers")
        << QList<ResultDetail> { detail(1, { { "11 4/5", "12 1/4" }, { "21 2/3" } }) }
        << "1/12 1/4 Onderwerp 12 (Hoofd 0)";
    QTest::newRow("summed over the results") << QList<ResultDetail> {
        detail(1, { { "11 1/2", "12 3/5" } }), detail(1, { { "11 1/2" } })
    } << "1/11 2/4 Onderwerp 11 (Hoofd 0)";
    QTest::newRow("fewer than three questions seen say nothing")
        << QList<ResultDetail> { detail(1, { { "11 0/2", "12 2/3" } }) }
        << "1/12 2/3 Onderwerp 12 (Hoofd 0)";
    QTest::newRow("a tie goes to the most questions seen")
        << QList<ResultDetail> { detail(1, { { "11 2/4" }, { "21 3/6" } }) }
        << "1/21 3/6 Onderwerp 21 (Hoofd 1)";
    QTest::newRow("then to the lowest id")
        << QList<ResultDetail> { detail(1, { { "13 1/3" }, { "12 1/3" } }) }
        << "1/12 1/3 Onderwerp 12 (Hoofd 1)";
    QTest::newRow("a product no longer owned is left out")
        << QList<ResultDetail> { detail(2, { { "31 0/5" } }), detail(1, { { "12 2/3" } }) }
        << "1/12 2/3 Onderwerp 12 (Hoofd 0)";
    QTest::newRow("the same subject id of two products is counted apart") << QList<ResultDetail> {
        detail(1, { { "11 2/3", "12 3/5" } }), detail(3, { { "11 0/1" } })
    } << "1/12 3/5 Onderwerp 12 (Hoofd 0)";
    QTest::newRow("no details") << QList<ResultDetail> {} << "";
    QTest::newRow("too few questions anywhere")
        << QList<ResultDetail> { detail(1, { { "11 0/2" } }), detail(1, { { "12 1/1" } }) } << "";
    QTest::newRow("only products no longer owned")
        << QList<ResultDetail> { detail(2, { { "11 0/9" } }) } << "";
}

void WeakestSubjectTest::picked()
{
    QFETCH(QList<ResultDetail>, details);
    QFETCH(QString, expected);

    QCOMPARE(described(weakestSubject(details, { 1, 3 })), expected);
}

void WeakestSubjectTest::fetchedOnceForTheSignedInStudent()
{
    WeakestFixture fixture(_service->origin());
    QTRY_VERIFY(fixture.loaded());
    QTRY_COMPARE(fixture.detailsArrived(), newestFiveOnce);
    fixture.roundTrip();
    QCOMPARE(fixture.detailsArrived(), newestFiveOnce);
    QTRY_VERIFY(fixture.weakest().shown());
    QCOMPARE(fixture.weakest().text(), sampleCard);

    // Kept with the session: neither a reload nor another visit of the tab asks again.
    fixture.tab->reload();
    QTRY_VERIFY(fixture.loaded());
    QCOMPARE(fixture.detailsArrived(), newestFiveOnce);
    fixture.openTab();
    QTRY_VERIFY(fixture.loaded());
    QCOMPARE(fixture.weakest().text(), sampleCard);
    QCOMPARE(fixture.traffic->inFlight(), 0);
    QCOMPARE(fixture.detailsArrived(), QList<qsizetype>(7, 0));

    // A sign-out forgets them; the next sign-in asks again.
    const qint64 newest = fixture.ids().constFirst();
    QVERIFY(fixture.session.resultDetails().find(newest));
    fixture.tab.reset();
    waitForSuccess(fixture.session.logout());
    QVERIFY(!fixture.session.resultDetails().find(newest));
    waitForSuccess(
        fixture.session.login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    fixture.openTab();
    QTRY_VERIFY(fixture.loaded());
    QTRY_COMPARE(fixture.detailsArrived(), newestFiveOnce);
    // Read off the UI thread after they arrived, the details reach the card a moment later.
    QTRY_COMPARE(fixture.weakest().text(), sampleCard);
}

void WeakestSubjectTest::oneFetchAtATimeAcrossReloads()
{
    // The first detail asked for is never answered.
    ServiceProcess service({ "--hang", "/api/results/*", "--faults-for", "1" });
    WeakestFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    fixture.roundTrip();
    QCOMPARE(fixture.traffic->inFlight(), 1);
    QCOMPARE(fixture.detailsArrived(), QList<qsizetype>(7, 0));

    fixture.tab->reload();
    QTRY_VERIFY(fixture.loaded());
    fixture.roundTrip();
    QCOMPARE(fixture.traffic->inFlight(), 1);
    QCOMPARE(fixture.detailsArrived(), QList<qsizetype>(7, 0));
    QVERIFY(!fixture.weakest().shown());
}

void WeakestSubjectTest::failedDetailsAreSilentAndAskedAgainLater()
{
    // The detail of the fifth newest result fails once.
    ServiceProcess service({ "--fail", "/api/results/90006=500", "--faults-for", "1" });
    WeakestFixture fixture(service.origin());
    QTRY_VERIFY(fixture.loaded());
    QTRY_COMPARE(fixture.detailsArrived(), newestFiveOnce);
    fixture.roundTrip();
    QCOMPARE(fixture.detailsArrived(), newestFiveOnce);
    // Picked without it: what is left of "Breuken" is too little to go by.
    QCOMPARE(fixture.weakest().text(),
        QStringLiteral("Landschap (Aardrijkskunde van Nederland): 2 van de 4 goed in je laatste "
                       "toetsen"));
    QVERIFY(fixture.loaded());
    QVERIFY(fixture.tab->loadState().error.isEmpty());
    QVERIFY(fixture.scope.snackbar()->text().isEmpty());

    const QList<qsizetype> failedOneAgain { 1, 1, 1, 1, 2, 0, 0 };
    fixture.tab->reload();
    QTRY_COMPARE(fixture.detailsArrived(), failedOneAgain);
    fixture.roundTrip();
    QCOMPARE(fixture.detailsArrived(), failedOneAgain);
    QCOMPARE(fixture.weakest().text(), sampleCard);
    QVERIFY(fixture.scope.snackbar()->text().isEmpty());
}

void WeakestSubjectTest::closedWhileFetching()
{
    ScriptedPractice practice({});
    practice.server.on(QStringLiteral("/api/results?siteId=1"),
        ScriptedResponse::json(200, R"([{"userTestId": 1, "date": "2026-02-12T10:00:00Z"}])"));
    ScriptedResponse held = ScriptedResponse::json(200,
        R"({"userTestId": 1, "productId": 7, "mainSubjects": [{"name": "Hoofd", "subjects": [
            {"subjectId": 11, "name": "Onderwerp", "correct": 0, "total": 3}]}]})");
    held.held = true;
    const QString detailTarget = QStringLiteral("/api/results/1");
    practice.server.on(detailTarget, held);
    auto tab = std::make_unique<ScoresTabState>();
    tab->setScope(&practice.scope);
    QTRY_COMPARE(practice.server.requestsTo(detailTarget).size(), 1);
    const ClientTraffic traffic(practice.session.api());

    tab.reset();
    practice.server.releaseHeld();
    QTRY_COMPARE(traffic.arrived(detailTarget), 1);
    // Whatever the answer set off has run by the end of another exchange.
    waitForSuccess(practice.session.api()->results(1));
    QVERIFY(!practice.session.resultDetails().find(1));
    QCOMPARE(practice.server.requestsTo(detailTarget).size(), 1);
}

void WeakestSubjectTest::practiseOpensTheSetupWithTheSubjectTicked()
{
    WeakestFixture fixture(_service->origin());
    PageStackStandIn stack(fixture.scope.navigator());
    QTRY_COMPARE(fixture.detailsArrived(), newestFiveOnce);
    fixture.roundTrip();
    QCOMPARE(fixture.weakest().practiseName(), QStringLiteral("Oefen dit onderwerp: Breuken"));

    fixture.weakest().practise();
    QCOMPARE(stack.opened.size(), 1);
    SetupScreenState *setup = stack.screen<SetupScreenState>();
    QVERIFY(setup);
    QTRY_VERIFY(setup->loadState().ready());
    QCOMPARE(setup->productName(), QStringLiteral("Brisko Basis"));
    QVERIFY(!setup->exam());
    QCOMPARE(setup->chosenSubjectsText(), QStringLiteral("1 gekozen"));

    // The exercise it starts asks only questions of that subject.
    setup->start();
    QTRY_COMPARE(stack.opened.size(), 2);
    const StartedTest test = stack.screen<QuizScreenState>(1)->test();
    QVERIFY(!test.questions.isEmpty());
    for (const Question &question : test.questions)
        QCOMPARE(question.subjectId, 23);
}

QTEST_GUILESS_MAIN(WeakestSubjectTest)
#include "tst_weakest_subject.moc"
