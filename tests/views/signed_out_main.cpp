#include "view_setup.h"

#include <QtQuickTest>

// An empty store: every test file starts signed out.
class SignedOutSetup : public ViewSetup
{
    Q_OBJECT

public:
    SignedOutSetup()
        : ViewSetup({}, {})
    {
    }
};

QUICK_TEST_MAIN_WITH_SETUP(signed_out_views, SignedOutSetup)

#include "signed_out_main.moc"
