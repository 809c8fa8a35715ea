#include "app/desktop_identity.h"
#include "app/single_instance.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Runs inside a private session bus (dbus-run-session). This process plays the running
// program; the real program, started a second time, must hand over to it and stop.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartRaisesTheFirstWindowAndStops()
    {
        SingleInstance first(DesktopIdentity::appId());
        QCOMPARE(first.claim(), std::nullopt);

        QWindow window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first.raiseOnRequest(&window);
        QWindow other;
        other.resize(200, 200);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.showMinimized();
        QVERIFY(!window.isActive());

        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-42"));
        second.setProcessEnvironment(environment);
        QSignalSpy finished(&second, &QProcess::finished);
        second.start(QStringLiteral(VELTORA_BINARY), QStringList());
        // The first instance answers from this event loop, so wait without blocking it.
        QVERIFY(finished.wait(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QVERIFY(!(window.windowStates() & Qt::WindowMinimized));
        QTRY_VERIFY(window.isActive());
        QCOMPARE(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-42"));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
