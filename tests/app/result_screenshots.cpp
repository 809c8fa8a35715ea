// Walks the real application to the result and review pages of the sample student against
// the stand-in service and saves each at the narrow and the wide width as a PNG, for a
// person to look at: a passed exam and a failed exercise with a main subject opened, and the
// review under each filter. The sample questions all carry an explanation, so a review card
// without one is shown on its own list beside them.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/tests/app/result_screenshots OUTPUT_FOLDER
#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/review_question_model.h"
#include "state/detach.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <memory>

// Drives one window through a fixed sequence: sign in, pick two results, open each, then go from
// the second to its review. The application, its session and the window are shared by all these
// steps, and each helper leaves its page open for the next, so their order matters. Waiting is
// done with the event loop running, which lets requests, page changes and animations go on
// meanwhile. A step that reports failure ends the run with a message and exit code 1. The images
// are not compared with anything.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

const QList<int> widths = { 480, 1280 };

// Leaves the window at the last width, so clicks made after a save land in the 1280 wide layout.
// The wait gives the new layout and running animations time to settle before the grab. The name
// "review-all" gives review-all-480.png and review-all-1280.png.
void save(QQuickWindow *window, const QString &folder, const QString &name)
{
    for (int width : widths) {
        window->resize(width, 900);
        QTest::qWait(1200);
        const QString path
            = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width));
        window->grabWindow().save(path);
        std::printf("%s\n", qPrintable(path));
    }
}

bool await(QQuickWindow *window, const QString &name)
{
    return QTest::qWaitFor([&] { return named(window, name) != nullptr; }, 10000);
}

// The first tile header on the page whose main subject has subjects.
QQuickItem *openableTile(QQuickWindow *window)
{
    QQuickItem *found = nullptr;
    const QList<QQuickItem *> all = window->contentItem()->findChildren<QQuickItem *>();
    for (QQuickItem *item : all) {
        // Visibility and enabledness include those of the parent items, so a tile on a hidden page
        // is passed over.
        if (item->objectName() == u"tileHeader" && item->isVisible() && item->isEnabled())
            return item;
    }
    return found;
}

// The first result of that kind with that outcome, else the first of that kind.
std::optional<ResultSummary> firstResult(Session &session, bool exam, bool passed)
{
    // Kept across sites: if site one has only a failed exam and site two a passed one, a search
    // for a passed exam returns the second. Empty when no site has a result of that kind.
    std::optional<ResultSummary> fallback;
    for (qint64 site : session.siteIds()) {
        const QList<ResultSummary> results = QCoro::waitFor(session.api()->results(site));
        for (const ResultSummary &result : results) {
            if (result.isExam() == exam && result.passed == passed)
                return result;
            if (result.isExam() == exam && !fallback)
                fallback = result;
        }
    }
    return fallback;
}

bool shootResult(
    VeltoraApp &app, const ResultSummary &result, const QString &folder, const QString &name)
{
    QQuickWindow *window = app.window();
    // The opening is not awaited here; if it fails, that shows only as a score card missing after
    // ten seconds.
    detach(app.scope().navigator()->openResult(result.userTestId));
    if (!await(window, QStringLiteral("scoreCard")))
        return false;
    // A page without an openable tile is still saved, just with nothing opened.
    if (QQuickItem *tile = openableTile(window))
        click(tile);
    save(window, folder, name);
    return true;
}

bool shootReview(QQuickWindow *window, const QString &folder)
{
    if (!click(named(window, QStringLiteral("reviewButton")))
        || !await(window, QStringLiteral("reviewCard")))
        return false;
    // No filter has been clicked yet, so this is the review as it opens.
    save(window, folder, QStringLiteral("review-wrong"));
    for (const char *filter : { "right", "all" }) {
        if (!click(named(window, QStringLiteral("segment_") + QLatin1String(filter))))
            return false;
        save(window, folder, QStringLiteral("review-") + QLatin1String(filter));
    }
    return true;
}

// Cards of an unanswered question and of one without explanation.
bool shootCardsOnTheirOwn(QQmlEngine *engine, const QString &folder)
{
    const QJsonArray answers { QJsonObject { { "answerId", 1 }, { "text", "Links" } },
        QJsonObject { { "answerId", 2 }, { "text", "Rechts" } },
        QJsonObject { { "answerId", 3 }, { "text", "Rechtdoor" } } };
    ReviewQuestionModel model;
    // The first question has feedback but no given answer; the second was answered with 1 where 3
    // is correct, and has no feedback.
    model.setQuestions({ Question::fromJson({ { "questionId", 1 }, { "text", "Waar rijd je heen?" },
                             { "mainSubjectName", "Verkeer" }, { "subjectName", "Voorrang" },
                             { "answers", answers }, { "correctAnswerId", 2 },
                             { "feedback", "Rechts gaat <b>voor</b>." } }),
        Question::fromJson({ { "questionId", 2 }, { "text", "En hier?" }, { "answers", answers },
            { "correctAnswerId", 3 }, { "givenAnswerId", 1 } }) });
    QQuickWindow window;
    window.setColor(QColor(0xF1F3F9));
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/Veltora/screens/review/ReviewList.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        { { QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&model)) } }));
    auto *list = qobject_cast<QQuickItem *>(made.get());
    // Also null when the component failed to load.
    if (!list)
        return false;
    // This sets only the visual parent; `made` still owns the list and, declared last, destroys it
    // before the window and the model.
    list->setParentItem(window.contentItem());
    // The list gets its size only from these signals. Going from 480 to 1280 changes the width
    // alone.
    QObject::connect(
        &window, &QQuickWindow::widthChanged, list, [&] { list->setSize(window.size()); });
    QObject::connect(
        &window, &QQuickWindow::heightChanged, list, [&] { list->setSize(window.size()); });
    window.show();
    save(&window, folder, QStringLiteral("review-cards-unanswered-no-explanation"));
    return true;
}

int fail(const char *step)
{
    std::fprintf(stderr, "result_screenshots: %s\n", step);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    registerFonts();
    // The style must be set before any QML that uses Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    ServiceProcess service;
    // Declared after the service, so the application is gone before the service it talks to.
    VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), service.origin());
    if (!veltora.start())
        return fail("the window did not load");
    QQuickWindow *window = veltora.window();
    QCoro::waitFor(
        veltora.session().login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    if (!await(window, QStringLiteral("homeScreen")))
        return fail("no home screen");

    // Either may have the other outcome if no result matches fully; only a missing kind ends the
    // run.
    const std::optional<ResultSummary> passedExam = firstResult(veltora.session(), true, true);
    const std::optional<ResultSummary> failedExercise
        = firstResult(veltora.session(), false, false);
    if (!passedExam || !failedExercise)
        return fail("no exam or exercise among the sample results");
    if (!shootResult(veltora, *passedExam, folder, QStringLiteral("result-passed-exam")))
        return fail("no result page for the exam");
    // The first result page leaves before the second opens, so its score card is not taken for the
    // new one.
    veltora.scope().navigator()->pop();
    QTest::qWait(500);
    if (!shootResult(veltora, *failedExercise, folder, QStringLiteral("result-failed-exercise")))
        return fail("no result page for the exercise");
    if (!shootReview(window, folder))
        return fail("no review");
    // The review must still be open here, as its screen supplies the engine.
    if (!shootCardsOnTheirOwn(qmlEngine(named(window, QStringLiteral("reviewScreen"))), folder))
        return fail("no cards on their own");
    return 0;
}
