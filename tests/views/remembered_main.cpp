#include "view_setup.h"

#include <QtQuickTest>

// A remembered account whose automatic sign-in meets a service that drops every sign-in.
class RememberedSetup : public ViewSetup
{
    Q_OBJECT

public:
    RememberedSetup()
        : ViewSetup({ QStringLiteral("--drop"), QStringLiteral("/api/auth/login") },
            { { QStringLiteral("vt_email"), QStringLiteral("student@example.com") },
                { QStringLiteral("vt_password"), QStringLiteral("oefenen") } })
    {
    }
};

QUICK_TEST_MAIN_WITH_SETUP(remembered_views, RememberedSetup)

#include "remembered_main.moc"
