#pragma once

#include "api/api_client.h"
#include "screens/navigator.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/task_outcome.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <utility>

// The sample student signed in on a service, with the scope that screens are handed.
struct SignedIn
{
    explicit SignedIn(const QString &origin)
        : session(std::make_unique<MemoryCredentialStore>(), origin)
    {
        QCoro::waitFor(session.restore());
        waitForValue(
            session.login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    }

    // The student's earlier results on the first site, newest first as the service lists them.
    QList<ResultSummary> results()
    {
        return waitForValue(session.api()->results(session.siteIds().constFirst()));
    }

    ResultDetail result(qint64 userTestId)
    {
        return waitForValue(session.api()->result(userTestId));
    }

    Session session;
    SessionScope scope { &session };
};

// Carries out the navigator's requests in place of the QML page stack: every page it opens
// is a bare object, open until close() or closeAll().
class PageStackStandIn : public QObject
{
public:
    struct Page
    {
        QUrl url;
        QVariantMap properties;
        QObject *object = nullptr;
    };

    explicit PageStackStandIn(Navigator *navigator)
    {
        const auto open
            = [this, navigator](const QUrl &url, const QVariantMap &properties, int request) {
                  auto *page = new QObject(this);
                  opened.append({ url, properties, page });
                  navigator->pageOpened(request, page);
              };
        connect(navigator, &Navigator::pushRequested, this, open);
        connect(navigator, &Navigator::replaceRequested, this, open);
        connect(navigator, &Navigator::popRequested, this, [this] { ++pops; });
    }

    void closeAll()
    {
        for (Page &page : opened)
            delete std::exchange(page.object, nullptr);
    }

    QList<Page> opened;
    int pops = 0;
};
