// Walks the real application through the study deck against the stand-in service and saves, at
// every width, the products tab with its Herhalen card, a round (Herhaling) with the verdict of
// a wrong answer, the end of the round, and the scores tab's deck card with a day picked on its
// chart, as PNG files for a person to look at. Under the software renderer:
//
//     QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1400x1000x24" \
//         build/tools/screenshots/deck_tour OUTPUT_FOLDER
#include "deck/deck_harvest.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screenshot_rig.h"
#include "ui_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

int keyForWrongAnswer(const Question &question)
{
    for (int position = 0; position < question.answers.size(); ++position) {
        if (question.answers.at(position).answerId != question.correctId())
            return Qt::Key_A + position;
    }
    return Qt::Key_A;
}

// Every question answered, the first wrong by its key, the rest in the state; then the end.
void answerAll(const ScreenshotRig &rig, QuizScreenState &quiz)
{
    for (int position = 1; position < quiz.questionCount(); ++position) {
        quiz.go(position);
        const Question &question = quiz.run().current();
        quiz.choose(position % 2 ? question.correctId().value_or(0)
                                 : question.answers.constLast().answerId);
    }
    quiz.finish();
    rig.await(QStringLiteral("confirmButton"));
}

} // namespace

int main(int argc, char *argv[])
{
    ScreenshotRig rig(argc, argv, "deck_tour");
    if (!rig.startSignedIn())
        return rig.fail("no home screen");
    if (!rig.await(QStringLiteral("deckCard")))
        return rig.fail("no Herhalen card");
    rig.shootAtEveryWidth(QStringLiteral("deck/card"));

    if (!click(rig.await(QStringLiteral("deckStartButton"))))
        return rig.fail("no Herhaal nu");
    QQuickItem *page = rig.await(QStringLiteral("quizScreen"));
    if (!page)
        return rig.fail("no round");
    QTest::qWait(800);
    page->forceActiveFocus();
    auto *quiz = page->property("screenState").value<QuizScreenState *>();
    QTest::keyClick(rig.window(), Qt::Key(keyForWrongAnswer(quiz->run().current())));
    rig.shootAtEveryWidth(QStringLiteral("deck/round-wrong-answer"));
    answerAll(rig, *quiz);
    rig.shootAtEveryWidth(QStringLiteral("deck/round-end"));
    click(rig.await(QStringLiteral("confirmButton")));
    if (!QTest::qWaitFor([&rig] { return !named(rig.window(), QStringLiteral("quizScreen")); }))
        return rig.fail("no way back from the round");

    if (!click(rig.await(QStringLiteral("destination1")))
        || !rig.await(QStringLiteral("deckForecastChart")))
        return rig.fail("no deck on the scores tab");
    rig.shootAtEveryWidth(QStringLiteral("deck/scores"), [&rig] {
        QQuickItem *chart = rig.await(QStringLiteral("deckForecastChart"));
        // Scrolled so that the chart stands in sight.
        QQuickItem *list = named(rig.window(), QStringLiteral("scoresList"));
        auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        if (content)
            list->setProperty("contentY", chart->mapToItem(content, QPointF()).y() - 200);
        chart->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(rig.window(), Qt::Key_Home);
        QTest::keyClick(rig.window(), Qt::Key_Right);
    });
    return 0;
}
