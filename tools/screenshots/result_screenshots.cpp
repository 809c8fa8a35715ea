// Walks the real application to the result and review pages of the sample student against
// the stand-in service and saves each at the narrow and the wide width as a PNG, for a
// person to look at: a passed exam and a failed exercise with a main subject opened, and the
// review under each filter. The sample questions all carry an explanation, so a review card
// without one is shown on its own list above them.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" \
//         build/tools/screenshots/result_screenshots OUTPUT_FOLDER
#include "api/api_client.h"
#include "async/detach.h"
#include "screens/result/result_opener.h"
#include "screens/review/review_question_model.h"
#include "screenshot_rig.h"
#include "support/task_outcome.h"
#include "ui_driver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The first result of that kind with that outcome, else the first of that kind.
std::optional<ResultSummary> firstResult(Session &session, bool exam, bool passed)
{
    std::optional<ResultSummary> fallback;
    for (qint64 site : session.siteIds()) {
        const QList<ResultSummary> results = waitForValue(session.api()->results(site));
        for (const ResultSummary &result : results) {
            if (result.isExam() == exam && result.passed == passed)
                return result;
            if (result.isExam() == exam && !fallback)
                fallback = result;
        }
    }
    return fallback;
}

bool shootResult(ScreenshotRig &rig, const ResultSummary &result, const QString &name)
{
    detach(openResult(*rig.app().scope().navigator(), result.userTestId));
    if (!rig.await(QStringLiteral("scoreCard")))
        return false;
    // Clicks land where the page is once its arrival has ended.
    QTest::qWait(800);
    // Every main subject of the samples has subjects, so the first one opens.
    click(named(rig.window(), QStringLiteral("tileHeader")));
    rig.shootAtEveryWidth(name);
    return true;
}

bool shootReview(const ScreenshotRig &rig)
{
    if (!click(named(rig.window(), QStringLiteral("reviewButton")))
        || !rig.await(QStringLiteral("reviewCard")))
        return false;
    rig.shootAtEveryWidth(QStringLiteral("review/wrong"));
    for (const char *filter : { "right", "all" }) {
        if (!click(named(rig.window(), QStringLiteral("segment_") + QLatin1String(filter))))
            return false;
        rig.shootAtEveryWidth(QStringLiteral("review/") + QLatin1String(filter));
    }
    return true;
}

QList<Question> questionsWithAndWithoutExplanation()
{
    const QJsonArray answers { QJsonObject { { "answerId", 1 }, { "text", "Links" } },
        QJsonObject { { "answerId", 2 }, { "text", "Rechts" } },
        QJsonObject { { "answerId", 3 }, { "text", "Rechtdoor" } } };
    return { Question::fromJson({ { "questionId", 1 }, { "text", "Waar rijd je heen?" },
                 { "mainSubjectName", "Verkeer" }, { "subjectName", "Voorrang" },
                 { "answers", answers }, { "correctAnswerId", 2 },
                 { "feedback", "Rechts gaat <b>voor</b>." } }),
        Question::fromJson({ { "questionId", 2 }, { "text", "En hier?" }, { "answers", answers },
            { "correctAnswerId", 3 }, { "givenAnswerId", 1 } }) };
}

std::unique_ptr<QQuickItem> made(QQmlComponent &component, const QVariantMap &properties = {})
{
    return std::unique_ptr<QQuickItem>(
        qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
}

// The review's list with cards of an unanswered question and of one without explanation,
// laid on the page background over the whole window.
bool shootCardsOnTheirOwn(const ScreenshotRig &rig)
{
    ReviewQuestionModel model;
    model.setQuestions(questionsWithAndWithoutExplanation());
    QQmlEngine *engine = qmlEngine(named(rig.window(), QStringLiteral("reviewScreen")));
    QQmlComponent backdropComponent(engine);
    backdropComponent.setData("import QtQuick\nRectangle { color: \"#F1F3F9\"; z: 1000 }", {});
    QQmlComponent listComponent(
        engine, QUrl(QStringLiteral("qrc:/Veltora/screens/review/ReviewList.qml")));
    const std::unique_ptr<QQuickItem> backdrop = made(backdropComponent);
    const std::unique_ptr<QQuickItem> list = made(listComponent,
        { { QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&model)) } });
    if (!backdrop || !list)
        return false;
    QQuickItem *window = rig.window()->contentItem();
    backdrop->setParentItem(window);
    list->setParentItem(backdrop.get());
    rig.shootAtEveryWidth(QStringLiteral("review/cards-unanswered-no-explanation"), [&] {
        backdrop->setSize(window->size());
        list->setSize(window->size());
    });
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    ScreenshotRig rig(argc, argv, "result_screenshots");
    if (!rig.startSignedIn())
        return rig.fail("no home screen");

    Session &session = rig.app().session();
    const std::optional<ResultSummary> passedExam = firstResult(session, true, true);
    const std::optional<ResultSummary> failedExercise = firstResult(session, false, false);
    if (!passedExam || !failedExercise)
        return rig.fail("no exam or exercise among the sample results");
    if (!shootResult(rig, *passedExam, QStringLiteral("result/passed-exam")))
        return rig.fail("no result page for the exam");
    rig.app().scope().navigator()->pop();
    QTest::qWait(500);
    if (!shootResult(rig, *failedExercise, QStringLiteral("result/failed-exercise")))
        return rig.fail("no result page for the exercise");
    if (!shootReview(rig))
        return rig.fail("no review");
    if (!shootCardsOnTheirOwn(rig))
        return rig.fail("no cards on their own");
    return 0;
}
