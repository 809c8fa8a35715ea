/*
 * Chooses the root page from the session. Both session signals lead to _follow, which works the
 * page out afresh and emits only when it differs; screen then maps that page to a URL.
 */
#include "screens/root/root_state.h"

#include "screens/screen_route.h"
#include "state/session.h"

RootState::Page RootState::page() const
{
    return _page;
}

QUrl RootState::screen() const
{
    switch (_page) {
    case Page::Splash:
        return {};
    case Page::Login:
        return loginScreen();
    case Page::Home:
        return pageOf(Screen::Home);
    }
    Q_UNREACHABLE();
}

QUrl RootState::loginScreen()
{
    return pageOf(Screen::Login);
}

void RootState::attach(Session &session)
{
    connect(&session, &Session::restoringChanged, this, &RootState::_follow);
    connect(&session, &Session::userChanged, this, &RootState::_follow);
    // The signals tell only of later changes, so the session's present state is read once here.
    _follow();
}

void RootState::_follow()
{
    const Session *current = session();
    Page next = Page::Splash;
    if (current && !current->restoring())
        next = current->signedIn() ? Page::Home : Page::Login;
    if (next == _page)
        return;
    _page = next;
    Q_EMIT pageChanged();
}
