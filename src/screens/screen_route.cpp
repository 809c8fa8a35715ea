/*
 * Maps each screen to the qrc URL of its QML page, with one helper that puts the shared prefix
 * before the path.
 */
#include "screens/screen_route.h"

namespace {

// `page` is under qml/screens/, where qml/app_files.cmake lists it.
QUrl page(const char *path)
{
    return QUrl(QStringLiteral("qrc:/Veltora/screens/") + QLatin1String(path));
}

} // namespace

QUrl pageOf(Screen screen)
{
    switch (screen) {
    case Screen::Login:
        return page("login/LoginScreen.qml");
    case Screen::Home:
        return page("home/HomeScreen.qml");
    case Screen::Setup:
        return page("setup/SetupScreen.qml");
    case Screen::Quiz:
        return page("quiz/QuizScreen.qml");
    case Screen::ExamOverview:
        return page("exam_overview/ExamOverviewScreen.qml");
    case Screen::Result:
        return page("result/ResultScreen.qml");
    case Screen::Review:
        return page("review/ReviewScreen.qml");
    }
    // The switch has no default, so a compiler can warn when a new Screen lacks a case; reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
}
