#include "view_setup.h"

#include <QtQuickTest>

// Signed out at the start of each test file, with the study deck the program keeps; the tests
// sign the sample student in, whose earlier results fill it.
class DeckSetup : public ViewSetup
{
    Q_OBJECT

public:
    DeckSetup()
        : ViewSetup({}, {}, true)
    {
    }
};

QUICK_TEST_MAIN_WITH_SETUP(deck_views, DeckSetup)
#include "deck_main.moc"
