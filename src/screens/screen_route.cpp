#include "screens/screen_route.h"

namespace {

// `page` is under qml/screens/, where qml/app_files.cmake lists it.
ScreenRoute route(const char *page, const char *stateProperty)
{
    return { QUrl(QStringLiteral("qrc:/Veltora/screens/") + QLatin1String(page)),
        QLatin1String(stateProperty) };
}

} // namespace

ScreenRoute routeTo(Screen screen)
{
    switch (screen) {
    case Screen::Login:
        return route("login/LoginScreen.qml", "");
    case Screen::Home:
        return route("home/HomeScreen.qml", "");
    case Screen::Setup:
        return route("setup/SetupScreen.qml", "setup");
    case Screen::Quiz:
        return route("quiz/QuizScreen.qml", "quiz");
    case Screen::Result:
        return route("result/ResultScreen.qml", "result");
    case Screen::Review:
        return route("review/ReviewScreen.qml", "review");
    }
    Q_UNREACHABLE();
}
