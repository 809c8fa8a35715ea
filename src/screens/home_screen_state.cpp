/*
 * Keeps which tab shows and a generation number for the scores tab, and chooses the sign-out texts
 * by whether the session is a demo. Choosing the scores tab raises the number even when that tab
 * is already showing.
 */
#include "screens/home_screen_state.h"

int HomeScreenState::tab() const
{
    return m_tab;
}

bool HomeScreenState::scoresOpened() const
{
    return m_scoresOpened;
}

int HomeScreenState::scoresVersion() const
{
    return m_scoresVersion;
}

QList<int> HomeScreenState::scoresTabs() const
{
    // Goes from an empty list to {1} at the first opening and to {2} at the next.
    return m_scoresOpened ? QList<int>{m_scoresVersion} : QList<int>{};
}

QString HomeScreenState::signOutLabel() const
{
    return demo() ? QStringLiteral("Demo stoppen") : QStringLiteral("Uitloggen");
}

QString HomeScreenState::signOutTitle() const
{
    return demo() ? QStringLiteral("Demo stoppen?") : QStringLiteral("Uitloggen?");
}

QString HomeScreenState::signOutText() const
{
    return demo() ? QStringLiteral("Je gaat terug naar het inlogscherm.")
                  : QStringLiteral("Je moet daarna opnieuw inloggen.");
}

QString HomeScreenState::signOutConfirmText() const
{
    return demo() ? QStringLiteral("Stoppen") : QStringLiteral("Uitloggen");
}

void HomeScreenState::chooseTab(int index)
{
    // Any index other than the scores tab leads to the products tab.
    if (index == ScoresTab) {
        openScores();
        return;
    }
    m_tab = ProductsTab;
    Q_EMIT tabChanged();
}

void HomeScreenState::answerSignOut(bool yes)
{
    // Without a session there is nothing to sign out of, so a yes is ignored.
    if (yes && session())
        session()->logout();
}

void HomeScreenState::followSession()
{
    Q_EMIT changed();
}

void HomeScreenState::openScores()
{
    m_tab = ScoresTab;
    m_scoresOpened = true;
    ++m_scoresVersion;
    Q_EMIT tabChanged();
}

bool HomeScreenState::demo() const
{
    return session() && session()->isDemo();
}
