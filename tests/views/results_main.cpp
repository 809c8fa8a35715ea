#include "test_records.h"
#include "view_setup.h"

#include <QtQml/qqml.h>
#include <QtQuickTest>

// Signed out at the start of each test file; the tests sign the sample student in and hand
// records to the result and review pages.
class ResultsSetup : public ViewSetup
{
    Q_OBJECT

public:
    ResultsSetup()
        : ViewSetup({}, {})
    {
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        ViewSetup::applicationAvailable();
        qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "TestRecords", &_records);
    }

private:
    TestRecords _records;
};

QUICK_TEST_MAIN_WITH_SETUP(results_views, ResultsSetup)

#include "results_main.moc"
