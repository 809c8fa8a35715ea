#include "screens/home/home_screen_state.h"

#include "state/detach.h"
#include "state/session.h"

int HomeScreenState::tab() const
{
    return _tab;
}

bool HomeScreenState::scoresOpened() const
{
    return _scoresOpened;
}

int HomeScreenState::scoresVersion() const
{
    return _scoresVersion;
}

QList<int> HomeScreenState::scoresTabs() const
{
    return _scoresOpened ? QList<int> { _scoresVersion } : QList<int> {};
}

QString HomeScreenState::signOutLabel() const
{
    return _demo() ? QStringLiteral("Demo stoppen") : QStringLiteral("Uitloggen");
}

ConfirmationPrompt *HomeScreenState::prompt()
{
    return &_prompt;
}

void HomeScreenState::chooseTab(int index)
{
    if (index == ScoresTab) {
        _openScores();
        return;
    }
    _tab = ProductsTab;
    Q_EMIT tabChanged();
}

void HomeScreenState::signOut()
{
    const Confirmation signingOut = _demo()
        ? Confirmation { QStringLiteral("Demo stoppen?"),
              QStringLiteral("Je gaat terug naar het inlogscherm."), QStringLiteral("Annuleren"),
              QStringLiteral("Stoppen") }
        : Confirmation { QStringLiteral("Uitloggen?"),
              QStringLiteral("Je moet daarna opnieuw inloggen."), QStringLiteral("Annuleren"),
              QStringLiteral("Uitloggen") };
    _prompt.ask(signingOut, [this](bool yes) {
        if (yes && session())
            detach(session()->logout());
    });
}

void HomeScreenState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, &HomeScreenState::signOutLabelChanged);
    Q_EMIT signOutLabelChanged();
}

void HomeScreenState::_openScores()
{
    _tab = ScoresTab;
    _scoresOpened = true;
    ++_scoresVersion;
    Q_EMIT tabChanged();
}

bool HomeScreenState::_demo() const
{
    return session() && session()->isDemo();
}
