/*
 * Checks the navigator against the real window: what a page receives, when the wait for it ends
 * and how long its state lives. push(), replace() and openQuiz() each return a task that finishes
 * when their page has gone; tracked() turns this into a flag the tests can poll. The depth of the
 * page stack, 1 with only the bottom page, shows which pages are open. The tests share the service
 * process, but each makes its own app.
 */
#include "api/account_records.h"
#include "api/practice_records.h"
#include "app/veltora_app.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// VELTORA_TEST_DIR must be a string literal set by the build, as it is joined to the file name at
// compile time.
const QUrl recordPage = QUrl::fromLocalFile(QStringLiteral(VELTORA_TEST_DIR "/RecordPage.qml"));

// Whether a navigator's wait for its page has ended.
struct Wait
{
    bool ended = false;
};

// Takes both arguments by value, so they live in the coroutine's frame; references would dangle
// once tracked() has returned. If the wait throws, `ended` stays false.
QCoro::Task<> track(QCoro::Task<> wait, std::shared_ptr<Wait> state)
{
    co_await std::move(wait);
    state->ended = true;
}

std::shared_ptr<Wait> tracked(QCoro::Task<> wait)
{
    auto state = std::make_shared<Wait>();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without it.
    // The shared state stays valid even if the wait ends after the test has let go of it.
    track(std::move(wait), state);
    return state;
}

Product sampleProduct()
{
    Product product;
    // This is 2^53 + 1, which a double cannot hold: passing through a JavaScript number would make
    // it 9007199254740992, and the comparison would fail.
    product.productId = 9007199254740993;
    product.name = QStringLiteral("Brisko Basis");
    product.validUntil = QDateTime(QDate(2027, 9, 16), QTime(10, 30), Qt::UTC);
    product.canDoExam = true;
    return product;
}

// Builds an equal value on every call, so a test can pass one and compare with another. The markup
// in the answer must arrive unchanged, and the correct id matches the only answer.
StartedTest sampleTest()
{
    Answer answer;
    answer.answerId = 3;
    answer.text = QStringLiteral("<b>Drie</b>");
    Question question;
    question.questionId = 42;
    question.answers = { answer };
    question.correctAnswerId = 3;
    StartedTest test;
    test.testId = 77;
    test.attemptToken = QStringLiteral("poging");
    test.type = QStringLiteral("exam");
    test.questions = { question };
    return test;
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordsArriveIntactAndWaitsEndWithTheirPage();
    void signOutClosesEveryPage();
    void aScreensStateLivesAsLongAsItsPage();

private:
    std::unique_ptr<ServiceProcess> _service;
};

void NavigationTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>();
}

void NavigationTest::recordsArriveIntactAndWaitsEndWithTheirPage()
{
    VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(veltora.start());
    Navigator *navigator = veltora.scope().navigator();
    QQuickItem *pageStack = named(veltora.window(), QStringLiteral("pageStack"));

    const auto first = tracked(navigator->push(recordPage,
        { { QStringLiteral("product"), QVariant::fromValue(sampleProduct()) },
            { QStringLiteral("test"), QVariant::fromValue(sampleTest()) } }));
    // Read without waiting: the page is on the stack by the time push() hands back its task.
    QCOMPARE(pageStack->property("depth").toInt(), 2);
    auto *page = pageStack->property("currentItem").value<QQuickItem *>();
    QVERIFY(page);
    const auto product = page->property("product").value<Product>();
    QCOMPARE(product.productId, sampleProduct().productId);
    QCOMPARE(product.validUntil, sampleProduct().validUntil);
    const auto test = page->property("test").value<StartedTest>();
    QCOMPARE(test.attemptToken, QStringLiteral("poging"));
    QVERIFY(test.isExam());
    QCOMPARE(test.questions.constFirst().answers.constFirst().text, QStringLiteral("<b>Drie</b>"));
    QCOMPARE(test.questions.constFirst().correctId(), 3);
    QVERIFY(!first->ended);

    // Replacing ends the first page's wait but keeps the depth at 2, while the new page's wait
    // stays open.
    const auto second = tracked(
        navigator->replace(recordPage, { { QStringLiteral("label"), QStringLiteral("b") } }));
    QTRY_VERIFY(first->ended);
    QCOMPARE(pageStack->property("depth").toInt(), 2);
    QVERIFY(!second->ended);

    navigator->pop();
    QTRY_VERIFY(second->ended);
    QCOMPARE(pageStack->property("depth").toInt(), 1);
}

void NavigationTest::signOutClosesEveryPage()
{
    VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(veltora.start());
    QTRY_VERIFY(!veltora.session().restoring());
    waitForSuccess(veltora.session().startDemo());
    Navigator *navigator = veltora.scope().navigator();
    QQuickItem *pageStack = named(veltora.window(), QStringLiteral("pageStack"));
    const auto lower = tracked(navigator->push(recordPage, {}));
    const auto upper = tracked(navigator->push(recordPage, {}));
    QCOMPARE(pageStack->property("depth").toInt(), 3);

    waitForSuccess(veltora.session().logout());

    // Checked without a retry, so the pages must be off the stack by the time logout() has
    // succeeded. Their waits may end a little later and are polled.
    QCOMPARE(pageStack->property("depth").toInt(), 1);
    QTRY_VERIFY(lower->ended && upper->ended);
    QTRY_VERIFY(named(veltora.window(), QStringLiteral("loginScreen")));
}

// A typed opener hands the page the state it made, which goes once the page has gone.
void NavigationTest::aScreensStateLivesAsLongAsItsPage()
{
    VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(veltora.start());
    QTRY_VERIFY(!veltora.session().restoring());
    waitForSuccess(veltora.session().startDemo());
    QQuickItem *pageStack = named(veltora.window(), QStringLiteral("pageStack"));

    const auto open = tracked(
        openQuiz(*veltora.scope().navigator(), sampleTest(), QStringLiteral("Brisko Basis")));
    QTRY_VERIFY(named(veltora.window(), QStringLiteral("quizScreen")));
    auto *page = pageStack->property("currentItem").value<QQuickItem *>();
    // A QPointer turns null when its object is deleted, which is how the end of the test sees the
    // state go; a plain pointer would dangle.
    const QPointer<QuizScreenState> quiz = page->property("screenState").value<QuizScreenState *>();
    QVERIFY(quiz);
    QCOMPARE(quiz->test(), sampleTest());
    QCOMPARE(quiz->productName(), QStringLiteral("Brisko Basis"));
    // Compares addresses: the state has to use this app's own scope, not a copy.
    QCOMPARE(quiz->scope(), &veltora.scope());

    veltora.scope().navigator()->pop();
    QTRY_VERIFY(open->ended);
    // Polled separately from the wait, as the state may be deleted later than the wait ends.
    QTRY_VERIFY(!quiz);
    QCOMPARE(pageStack->property("depth").toInt(), 1);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
