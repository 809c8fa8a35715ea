/*
 * Ties a screen's state to the scope it is given and reaches the session and the shared services
 * through it. Setting the scope attaches at once, except between classBegin and componentComplete,
 * when componentComplete does it instead. Without a scope the getters give null or an empty
 * string, and showMessage and back do nothing.
 */
#include "screens/screen_state.h"

#include "screens/snackbar.h"
#include "state/open_tests.h"
#include "state/property_snapshot.h"
#include "state/session.h"
#include "state/store_owner.h"

SessionScope *ScreenState::scope() const
{
    return _scope;
}

void ScreenState::setScope(SessionScope *scope)
{
    if (_scope == scope)
        return;
    // Has to come before _scope changes, since session() reads it. Otherwise the old session would
    // still drive this state, or the same session in a new scope would be connected twice.
    if (Session *old = session())
        disconnect(old, nullptr, this, nullptr);
    // What the state reads of the session arrives with it.
    const PropertySnapshot before(this);
    _scope = scope;
    before.announce();
    Session *current = session();
    if (current && !_beingMade)
        attach(*current);
}

Session *ScreenState::session() const
{
    return _scope ? _scope->session() : nullptr;
}

Navigator *ScreenState::navigator() const
{
    return _scope ? _scope->navigator() : nullptr;
}

void ScreenState::showMessage(const QString &text) const
{
    if (_scope)
        _scope->snackbar()->show(text);
}

OpenTests *ScreenState::openTests() const
{
    OpenTests *kept = _scope ? _scope->openTests() : nullptr;
    return kept && kept->available() && !openTestOwner().isEmpty() ? kept : nullptr;
}

QString ScreenState::openTestOwner() const
{
    return session() ? openTestOwnerOf(*session()) : QString();
}

void ScreenState::back()
{
    if (Navigator *pages = navigator())
        pages->pop();
}

QString openTestOwnerOf(const Session &session)
{
    return storeOwnerOf(session);
}

void ScreenState::classBegin()
{
    _beingMade = true;
}

void ScreenState::componentComplete()
{
    _beingMade = false;
    if (Session *current = session())
        attach(*current);
}

void ScreenState::attach(Session &) { }
