/*
 * Keeps the home screen's choice of tab and runs the sign-out in steps that wait for each other.
 * signOut starts _askToSignOut, which looks for a kept test, words the question to match and
 * leaves the answer to the prompt. A yes starts _signOut, which ends that test and then logs out.
 * A change of user only renews the sign-out's label.
 */
#include "screens/home/home_screen_state.h"
#include "screens/common_texts.h"

#include "async/detach.h"
#include "state/open_tests.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QPointer>

int HomeScreenState::tab() const
{
    return _tab;
}

bool HomeScreenState::scoresOpened() const
{
    return _scoresOpened;
}

QList<int> HomeScreenState::scoresTabs() const
{
    // Choosing the scores tab for the third time gives { 3 }. Going back to the products leaves
    // the entry as it is, so the tab already made stays.
    return _scoresOpened ? QList<int> { _scoresGeneration } : QList<int> {};
}

QString HomeScreenState::signOutLabel() const
{
    return _demo() ? tr("Demo stoppen") : CommonTexts::signOut();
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
    // An index other than ScoresTab lands on the products, so _tab holds no unknown value.
    const PropertySnapshot before(this);
    _tab = ProductsTab;
    before.announce();
}

void HomeScreenState::signOut()
{
    if (!_prompt.showing())
        detach(_askToSignOut());
}

void HomeScreenState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, &HomeScreenState::signOutLabelChanged);
}

void HomeScreenState::_openScores()
{
    const PropertySnapshot before(this);
    _tab = ScoresTab;
    _scoresOpened = true;
    ++_scoresGeneration;
    before.announce();
}

QCoro::Task<> HomeScreenState::_askToSignOut()
{
    // The screen may be gone by the time the lookup ends; this is checked before a member is used
    // again.
    const QPointer<HomeScreenState> alive(this);
    bool testOpen = false;
    if (OpenTests *kept = openTests()) {
        QCoro::Task<std::optional<KeptTest>> finding = kept->find(openTestOwner());
        const std::optional<KeptTest> found = co_await std::move(finding);
        testOpen = found.has_value();
    }
    if (!alive)
        co_return;
    // The answer acts on what the question said: the owner is passed on only when a test was
    // found, otherwise _signOut ends none.
    _prompt.ask(_signOutConfirmation(testOpen), [this, testOpen](bool yes) {
        if (yes && session())
            detach(_signOut(testOpen ? openTestOwner() : QString()));
    });
}

QCoro::Task<> HomeScreenState::_signOut(QString openTestOf)
{
    // The open test goes first: once signed out, nobody owns it.
    if (OpenTests *kept = openTests(); kept && !openTestOf.isEmpty()) {
        QCoro::Task<> forgetting = kept->end(openTestOf);
        co_await std::move(forgetting);
    }
    if (session()) {
        QCoro::Task<> signingOut = session()->logout();
        co_await std::move(signingOut);
    }
}

Confirmation HomeScreenState::_signOutConfirmation(bool testOpen) const
{
    // The demo goes first: its question is the same with or without an open test.
    if (_demo())
        return { tr("Demo stoppen?"), tr("Je gaat terug naar het inlogscherm."),
            CommonTexts::cancel(), CommonTexts::stop() };
    if (testOpen)
        return { CommonTexts::signOutQuestion(),
            tr("Je toets is nog niet ingeleverd. Als je uitlogt, gaan je antwoorden "
               "verloren."),
            CommonTexts::cancel(), CommonTexts::signOut(), true };
    return { CommonTexts::signOutQuestion(), tr("Je moet daarna opnieuw inloggen."),
        CommonTexts::cancel(), CommonTexts::signOut() };
}

bool HomeScreenState::_demo() const
{
    return session() && session()->isDemo();
}
