#pragma once

#include <qcoro/qcorotask.h>

// Lets `task` run on without anybody waiting for it. Such a task must handle its own
// failures; an exception that still escapes it is a fault in the program, and ends it
// instead of vanishing unseen in the task's result.
void detach(QCoro::Task<> task);
