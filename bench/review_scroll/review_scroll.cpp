// The review list under the software renderer: the time to its first frame, and the worst
// frame (with the 99th percentile and the median beside it) while it scrolls from top to
// bottom at a steady speed, for a test of 2,000 questions beside one of 20. Goal: the worst
// frame of the long list at most 1.5 times that of the short one. Since a scroll a hundred
// times longer meets more of the machine's own hiccups, two figures that leave those out are
// reported beside it: the worst frame of stretches as long as the short scroll, and the worst
// frame when each frame counts with the least time it took over three passes (a hiccup does
// not come back at the same frame; what the list costs there does).
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/bench/review_scroll/review_scroll [RUNS]
#include "api/practice_records.h"
#include "screens/review/review_question_model.h"
#include "widgets/fonts.h"

#include <QElapsedTimer>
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

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Pixels per frame: a brisk but steady scroll.
constexpr qreal scrollStep = 60;

QList<Question> sampleQuestions(int count)
{
    QList<Question> questions;
    for (int k = 0; k < count; ++k) {
        QJsonArray answers;
        for (int a = 1; a <= 4; ++a)
            answers.append(QJsonObject { { "answerId", a },
                { "text", QStringLiteral("Antwoord <b>%1</b> bij vraag %2").arg(a).arg(k + 1) } });
        questions << Question::fromJson({ { "questionId", k + 1 },
            { "text",
                QStringLiteral("<p>Wat geldt er bij situatie %1? Lees de vraag goed.</p>").arg(k) },
            { "mainSubjectName", "Verkeer" }, { "subjectName", "Borden" }, { "answers", answers },
            { "correctAnswerId", 2 },
            { "givenAnswerId", k % 3 == 0 ? QJsonValue() : QJsonValue(1 + k % 2) },
            { "feedback",
                k % 4 == 0 ? QString() : QStringLiteral("Zo zit het: <i>uitleg</i>.") } });
    }
    return questions;
}

struct Figures
{
    double firstFrameMs = 0;
    std::vector<double> frameMs;

    // The worst frame of each run of `length` frames in a row, the median of those: the worst
    // frame of a scroll as long as another, without the odd outlier that a longer scroll meets
    // more often whatever it shows.
    double worstPerStretch(size_t length) const
    {
        std::vector<double> worsts;
        for (size_t start = 0; start + length <= frameMs.size(); start += length)
            worsts.push_back(*std::max_element(
                frameMs.begin() + qsizetype(start), frameMs.begin() + qsizetype(start + length)));
        std::sort(worsts.begin(), worsts.end());
        return worsts[worsts.size() / 2];
    }

    // The frame at this fraction of the sorted frame times (1 = the worst).
    double frameAt(double fraction) const
    {
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
    }
};

Figures measure(QQmlEngine &engine, int count)
{
    ReviewQuestionModel model;
    model.setQuestions(sampleQuestions(count));
    QQuickWindow window;
    window.resize(1000, 900);

    QElapsedTimer clock;
    clock.start();
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/Veltora/screens/review/ReviewList.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        { { QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&model)) } }));
    auto *list = qobject_cast<QQuickItem *>(made.get());
    if (!list)
        qFatal("%s", qPrintable(component.errorString()));
    list->setParentItem(window.contentItem());
    list->setSize(window.size());
    window.show();
    window.grabWindow();
    Figures figures;
    figures.firstFrameMs = clock.nsecsElapsed() / 1e6;

    for (qreal y = 0; !list->property("atYEnd").toBool(); y += scrollStep) {
        list->setProperty("contentY", y);
        clock.restart();
        window.grabWindow();
        figures.frameMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    return figures;
}

constexpr int passes = 3;

// Each frame with the least time it took over the passes, which all scroll the same way.
Figures leastOfEachFrame(QQmlEngine &engine, int count, const Figures &firstPass)
{
    Figures least = firstPass;
    for (int pass = 2; pass <= passes; ++pass) {
        const Figures next = measure(engine, count);
        if (next.frameMs.size() != least.frameMs.size())
            qFatal("the passes scrolled differently");
        least.firstFrameMs = std::min(least.firstFrameMs, next.firstFrameMs);
        for (size_t frame = 0; frame < least.frameMs.size(); ++frame)
            least.frameMs[frame] = std::min(least.frameMs[frame], next.frameMs[frame]);
    }
    return least;
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // One unmeasured pass, so that both sizes meet warm caches.
    measure(engine, 20);
    for (int run = 1; run <= runs; ++run) {
        const Figures shortList = measure(engine, 20);
        const Figures longList = measure(engine, 2000);
        std::printf("run %d: first frame %.1f ms (20: %.1f ms)\n", run, longList.firstFrameMs,
            shortList.firstFrameMs);
        for (const auto &[name, fraction] : { std::pair { "worst frame", 1.0 },
                 std::pair { "99th percentile", 0.99 }, std::pair { "median frame", 0.5 } }) {
            const double longMs = longList.frameAt(fraction);
            const double shortMs = shortList.frameAt(fraction);
            std::printf("  %-16s %7.2f ms over %zu frames (20: %6.2f ms over %zu frames), "
                        "ratio %.2f\n",
                name, longMs, longList.frameMs.size(), shortMs, shortList.frameMs.size(),
                longMs / shortMs);
        }
        const size_t stretch = shortList.frameMs.size();
        const double stretchMs = longList.worstPerStretch(stretch);
        std::printf("  worst of %zu in a row %6.2f ms (median over %zu stretches; 20: %6.2f ms), "
                    "ratio %.2f\n",
            stretch, stretchMs, longList.frameMs.size() / stretch, shortList.frameAt(1.0),
            stretchMs / shortList.frameAt(1.0));
        const double leastLongMs = leastOfEachFrame(engine, 2000, longList).frameAt(1.0);
        const double leastShortMs = leastOfEachFrame(engine, 20, shortList).frameAt(1.0);
        std::printf(
            "  worst frame, each the least of %d passes %6.2f ms (20: %6.2f ms), ratio %.2f\n",
            passes, leastLongMs, leastShortMs, leastLongMs / leastShortMs);
    }
    return 0;
}
