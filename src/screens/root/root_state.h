#pragma once

#include "screens/screen_state.h"

#include <QUrl>

// The root switch's choice: the splash page while the session restores, the login screen
// while nobody is signed in, the home screen once someone is.
class RootState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    // The page of the screen that the switch shows; none while the splash shows.
    Q_PROPERTY(QUrl screen READ screen NOTIFY pageChanged)
    // Loaded in the background while the splash shows.
    Q_PROPERTY(QUrl loginScreen READ loginScreen CONSTANT)

public:
    enum class Page { Splash, Login, Home };
    Q_ENUM(Page)

    using ScreenState::ScreenState;

    Page page() const;
    QUrl screen() const;
    static QUrl loginScreen();

Q_SIGNALS:
    void pageChanged();

protected:
    void attach(Session &session) override;

private:
    void _follow();

    Page _page = Page::Splash;
};
