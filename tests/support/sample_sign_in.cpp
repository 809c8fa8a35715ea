/*
 * Restores the session before signing in, blocking on each task until it succeeds or fails the
 * test.
 */
#include "sample_sign_in.h"

#include "state/session.h"
#include "support/task_outcome.h"

void signIn(Session &session, SampleUser user)
{
    waitForSuccess(session.restore());
    if (user == SampleUser::Demo)
        waitForSuccess(session.startDemo());
    else
        waitForSuccess(
            session.login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
}
