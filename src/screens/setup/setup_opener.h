#pragma once

#include "api/account_records.h"

#include <qcoro/qcorotask.h>

class Navigator;
class SetupScreenState;

// The ways into the setup screen. Each opener makes the screen's state with the function beside
// it (the caller owns what that gives) and opens the page with it; its task ends when the page
// has left the stack.
SetupScreenState *newSetupState(const Product &product, bool openAsExam);
QCoro::Task<> openSetup(Navigator &navigator, const Product &product, bool openAsExam);

// The setup of an exercise with one subject ticked; with nothing ticked when the product no
// longer has that subject.
SetupScreenState *newSetupStateWithSubject(const Product &product, qint64 subjectId);
QCoro::Task<> openSetupWithSubject(Navigator &navigator, const Product &product, qint64 subjectId);
