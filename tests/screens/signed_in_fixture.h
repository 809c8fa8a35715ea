#pragma once

#include "api/api_client.h"
#include "screens/navigator.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/page_stack_stand_in.h"
#include "support/sample_sign_in.h"
#include "support/task_outcome.h"

#include <QList>

#include <memory>

// The sample student, or the demo, signed in on a service, with the scope that screens are
// handed.
struct SignedIn
{
    explicit SignedIn(const QString &origin, SampleUser user = SampleUser::Student)
        : session(std::make_unique<MemoryCredentialStore>(), origin)
    {
        signIn(session, user);
    }

    // The student's earlier results on the first site, newest first as the service lists them.
    QList<ResultSummary> results()
    {
        return waitForSuccess(session.api()->results(session.siteIds().constFirst()));
    }

    ResultDetail result(qint64 userTestId)
    {
        return waitForSuccess(session.api()->result(userTestId));
    }

    Session session;
    SessionScope scope { &session };
};
