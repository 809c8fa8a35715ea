#include "screens/screen_state.h"

#include "screens/snackbar.h"

SessionScope *ScreenState::scope() const
{
    return _scope;
}

void ScreenState::setScope(SessionScope *scope)
{
    if (_scope == scope)
        return;
    if (Session *old = session())
        disconnect(old, nullptr, this, nullptr);
    _scope = scope;
    Q_EMIT scopeChanged();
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
