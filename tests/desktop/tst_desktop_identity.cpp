#include "app/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

class DesktopIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop entry is named before the first window; the icon, whose sizes all have to be
    // decoded, only when it is asked for after the first frame.
    void iconComesApartFromTheDesktopEntry()
    {
        DesktopIdentity::apply();
        QCOMPARE(QGuiApplication::desktopFileName(), DesktopIdentity::appId());
        QVERIFY(QGuiApplication::windowIcon().isNull());

        DesktopIdentity::applyIcon(DesktopIdentity::readIconAside().get());
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        for (int side : { 16, 32, 48, 64, 128, 256 })
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "tst_desktop_identity.moc"
