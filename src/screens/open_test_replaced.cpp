/*
 * Builds the question put before an open test is discarded; its texts are translated under the
 * SetupScreenState context, its button labels are shared ones.
 */
#include "screens/open_test_replaced.h"

#include "screens/common_texts.h"

#include <QCoreApplication>

Confirmation throwingOpenTestAway()
{
    return { QCoreApplication::translate("SetupScreenState", "Open toets weggooien?"),
        QCoreApplication::translate("SetupScreenState",
            "Je hebt nog een toets die niet is ingeleverd. Als je een nieuwe start, gaan "
            "je antwoorden daarop verloren."),
        CommonTexts::cancel(), CommonTexts::throwAway(), true };
}
