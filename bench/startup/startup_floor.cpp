// The floor of the start-up measurement: the least a Qt Quick Material window costs on this
// machine, drawn by the renderer the client picks here. Prints "first-frame <microseconds since
// the epoch>" when its first frame is shown.
#include "app/scene_graph_backend.h"
#include "startup_moment.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {

const char window[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 1100
    height: 760
    visible: true
    title: "floor"
    Material.theme: Material.Light
    Material.accent: "#D7141C"

    Label {
        anchors.centerIn: parent
        text: "Qt Quick Material"
    }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(window);
    auto *shown = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!shown)
        return 1;
    QObject::connect(
        shown, &QQuickWindow::frameSwapped, shown,
        [reported = false]() mutable {
            if (reported)
                return;
            reported = true;
            reportStartupMoment("first-frame");
        },
        Qt::DirectConnection);
    return application.exec();
}
