#pragma once

#include "screens/session_bound_state.h"

// The root switch's choice: the splash page while the session restores, the login screen
// while nobody is signed in, the home screen once someone is.
class RootState : public SessionBoundState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page page READ page NOTIFY changed)

public:
    enum class Page { Splash, Login, Home };
    Q_ENUM(Page)

    using SessionBoundState::SessionBoundState;

    Page page() const;

protected:
    void followSession() override;

private:
    Page m_page = Page::Splash;
};
