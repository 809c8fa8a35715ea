#pragma once

#include <functional>

// Keeps a view of the deck up to date only while it is on screen: a change while it is hidden
// (under a round's page, say) is only noted, and the view looks again once it shows. A round's
// answers then cost the UI thread no recount of a deck it does not show.
class OnScreenRefresh
{
public:
    explicit OnScreenRefresh(std::function<void()> refresh);

    // Something the view shows changed.
    void changed();
    void setOnScreen(bool onScreen);
    bool onScreen() const;

private:
    std::function<void()> _refresh;
    bool _onScreen = true;
    bool _stale = false;
};
