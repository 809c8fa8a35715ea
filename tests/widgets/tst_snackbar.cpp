/*
 * Checks a message queue through its text: show() appends, dismiss() moves on to the next message,
 * and empty text means nothing is showing.
 */
#include "screens/snackbar.h"

#include <QSignalSpy>
#include <QTest>

class SnackbarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOneAtATimeInOrder()
    {
        Snackbar snackbar;
        snackbar.show(QStringLiteral("eerste"));
        snackbar.show(QStringLiteral("tweede"));
        QCOMPARE(snackbar.text(), QStringLiteral("eerste"));
        snackbar.dismiss();
        QCOMPARE(snackbar.text(), QStringLiteral("tweede"));
        snackbar.dismiss();
        QCOMPARE(snackbar.text(), QString());
    }

    void sameTextAgainIsAnnouncedAgain()
    {
        Snackbar snackbar;
        snackbar.show(QStringLiteral("Er ging iets mis."));
        snackbar.show(QStringLiteral("Er ging iets mis."));
        // Attached after both show() calls, so it counts only what dismiss() emits.
        QSignalSpy changes(&snackbar, &Snackbar::textChanged);
        snackbar.dismiss();
        // The text is equal before and after, so only the signal count proves the repeat was
        // announced.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(snackbar.text(), QStringLiteral("Er ging iets mis."));
    }

    void emptyTextDoesNotStallTheQueue()
    {
        Snackbar snackbar;
        snackbar.show(QStringLiteral("eerste"));
        snackbar.show(QString());
        snackbar.show(QStringLiteral("tweede"));
        // One dismiss must pass over the empty entry.
        snackbar.dismiss();
        QCOMPARE(snackbar.text(), QStringLiteral("tweede"));
    }
};

QTEST_GUILESS_MAIN(SnackbarTest)
#include "tst_snackbar.moc"
