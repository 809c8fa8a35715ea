/*
 * Works the page out anew on each call of followSession() and emits changed() only when the page
 * differs.
 */
#include "screens/root_state.h"

RootState::Page RootState::page() const
{
    return m_page;
}

void RootState::followSession()
{
    const Session *current = session();
    Page next = Page::Splash;
    if (current && !current->restoring())
        next = current->signedIn() ? Page::Home : Page::Login;
    if (next == m_page)
        return;
    m_page = next;
    Q_EMIT changed();
}
