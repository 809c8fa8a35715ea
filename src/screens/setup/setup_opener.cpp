/*
 * Builds the setup screen's state and hands it to the navigator to open. The state is made without
 * a parent and set up fully before the page opens.
 */
#include "screens/setup/setup_opener.h"

#include "screens/navigator.h"
#include "screens/setup/setup_screen_state.h"

SetupScreenState *newSetupState(const Product &product, bool openAsExam)
{
    auto *setup = new SetupScreenState;
    setup->setProduct(product);
    setup->setOpenAsExam(openAsExam);
    return setup;
}

QCoro::Task<> openSetup(Navigator &navigator, const Product &product, bool openAsExam)
{
    // Not a coroutine itself: the state is made during the call, and the navigator's own task is
    // passed on.
    return navigator.open(Screen::Setup, newSetupState(product, openAsExam));
}

SetupScreenState *newSetupStateWithSubject(const Product &product, qint64 subjectId)
{
    auto *setup = new SetupScreenState;
    setup->setProduct(product);
    setup->setPreselectedSubject(subjectId);
    return setup;
}

QCoro::Task<> openSetupWithSubject(Navigator &navigator, const Product &product, qint64 subjectId)
{
    return navigator.open(Screen::Setup, newSetupStateWithSubject(product, subjectId));
}
