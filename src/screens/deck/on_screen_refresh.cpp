/*
 * Refreshes at once on screen; hidden, it only remembers, so five changes cost one refresh on
 * showing.
 */
#include "screens/deck/on_screen_refresh.h"

OnScreenRefresh::OnScreenRefresh(std::function<void()> refresh)
    : _refresh(std::move(refresh))
{
}

void OnScreenRefresh::changed()
{
    _stale = !_onScreen;
    if (_onScreen)
        _refresh();
}

void OnScreenRefresh::setOnScreen(bool onScreen)
{
    if (_onScreen == onScreen)
        return;
    _onScreen = onScreen;
    // `_onScreen` is already true, so changed() clears `_stale` and refreshes.
    if (_onScreen && _stale)
        changed();
}

bool OnScreenRefresh::onScreen() const
{
    return _onScreen;
}
