// The time budget of hostile question markup (not a test): each hostile row of
// tests/views/quiz/tst_hostile_markup.qml is cleaned as its record arrives and shown by HtmlText
// in a real window; printed is the median time from handing over the text to the frame that
// shows it, beside a plain one-paragraph question (the floor).
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bench/rich_text/hostile_markup [rounds]

#include "app/scene_graph_backend.h"
#include "markup/rich_text_cleaner.h"
#include "measuring.h"
#include "window_program.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

// Links the QML module's plugin into the executable, so that `import Veltora` in main() finds
// HtmlText.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Used both for the image address in rows() and as the service given to clean(), so the huge image
// lies on the service's own origin.
const QUrl service(QStringLiteral("http://127.0.0.1:9"));

// The name and markup of each row, the floor first. Repeats set the length: the last row is 4
// characters times 65,536, so 262,144, and the line breaks come to 500,000.
QList<std::pair<const char *, QString>> rows()
{
    const QString image = service.toString() + QStringLiteral("/1.png");
    return {
        { "plain paragraph (floor)",
            QStringLiteral("<p>Een auto rijdt <b>120 km/h</b> waar 100 km/h mag. Hoeveel procent "
                           "rijdt de auto te hard?</p>") },
        { "huge font size", QStringLiteral("<p style=\"font-size:60000px\">W</p>") },
        { "negative font size", QStringLiteral("<p style=\"font-size:-500px\">W</p>") },
        { "font size attribute", QStringLiteral("<font size=\"100000\">W</font>") },
        { "line height", QStringLiteral("<p style=\"line-height:100000px\">W<br>W</p>") },
        { "letter spacing", QStringLiteral("<p style=\"letter-spacing:100000px\">WWWW</p>") },
        { "huge table",
            QStringLiteral(
                "<table width=\"10000000\" height=\"10000000\" border=\"100000\" "
                "cellpadding=\"100000\"><tr><td colspan=\"100000\">W</td></tr></table>") },
        { "huge image",
            QStringLiteral("<img src=\"%1\" width=\"10000000\" height=\"10000000\">").arg(image) },
        { "tables nested 1,000 deep",
            QStringLiteral("<table><tr><td>").repeated(1000) + u'W'
                + QStringLiteral("</td></tr></table>").repeated(1000) },
        { "lists nested 1,000 deep",
            QStringLiteral("<ul><li>").repeated(1000) + u'W'
                + QStringLiteral("</li></ul>").repeated(1000) },
        { "100,000 line breaks", QStringLiteral("W<br>").repeated(100000) },
        { "unclosed quotes to the cap", QStringLiteral("<a \"").repeated(64 * 1024) },
    };
}

// Both times are in milliseconds from the same start, so `shown` includes `cleaned`: 2 ms of
// cleaning and a frame 10 ms later give 2 and 12.
struct Times
{
    double cleaned = 0;
    double shown = 0;
};

// Milliseconds from handing over `html` to its cleaning's end, and to the frame that shows it.
Times shown(QQuickWindow &window, QQuickItem &text, const QString &html)
{
    // The rounds hand over the same markup again, so the item is emptied and that frame waited for
    // first; otherwise a later round might change nothing on screen.
    text.setProperty("html", QString());
    QSignalSpy cleared(&window, &QQuickWindow::frameSwapped);
    window.requestUpdate();
    cleared.wait(1000);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer clock;
    clock.start();
    const QString cleaned = RichTextCleaner::clean(html, service);
    const double cleaning = double(clock.nsecsElapsed()) / 1e6;
    text.setProperty("html", cleaned);
    // Asks for a frame even if the cleaned text leaves nothing to draw; without it the wait below
    // could run to its 60 seconds.
    window.requestUpdate();
    frames.wait(60000);
    return { cleaning, double(clock.nsecsElapsed()) / 1e6 };
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application and the window, since the scene graph's backend can't change
    // once a window uses it.
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    useKitLooks();
    // At least one round, because median() needs a value: "0" or a word, which atoi reads as 0,
    // gives 1, and no argument gives 5.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The fixed width makes the text wrap alike in every run.
    component.setData("import QtQuick\nimport Veltora\nHtmlText { width: 600 }", QUrl());
    std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem *>(component.create()));
    if (!text) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);
    // Sets only the visual parent; the unique_ptr still owns the item. Declared after it, the
    // window is destroyed first.
    text->setParentItem(window.contentItem());
    window.show();
    QSignalSpy exposed(&window, &QQuickWindow::frameSwapped);
    // Lets the window's first frame pass, so that its setup isn't counted in a row's time.
    exposed.wait(5000);

    std::printf("%-28s %9s %14s %10s\n", "markup (median ms)", "cleaned", "first frame", "chars");
    for (const auto &[name, html] : rows()) {
        shown(window, *text, html); // once first, so that nothing loads inside a round
        std::vector<double> cleaned;
        std::vector<double> frames;
        for (int round = 0; round < rounds; ++round) {
            const Times times = shown(window, *text, html);
            cleaned.push_back(times.cleaned);
            frames.push_back(times.shown);
        }
        // The last column counts the markup as handed over, before cleaning.
        std::printf("%-28s %9.2f %14.2f %10lld\n", name, median(cleaned), median(frames),
            static_cast<long long>(html.size()));
    }
    return 0;
}
