/*
 * Checks what WindowGeometry reads from an INI file and what it writes there for a window it
 * follows. The table rows write a file and compare the properties read back from it; the other
 * tests move, maximise, minimise and hide a real QWindow and then look at the file. They share one
 * path in a temporary directory, removed after each row or test, so each starts with nothing
 * saved.
 */
#include "app/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class WindowGeometryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;

    QString filePath() const { return _dir.filePath(QStringLiteral("window.ini")); }

    void write(const QVariantMap &values) const
    {
        // Goes out of scope at the end of the method, which flushes the values to disk before a
        // WindowGeometry reads them.
        QSettings settings(filePath(), QSettings::IniFormat);
        settings.clear();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(QStringLiteral("window/") + it.key(), it.value());
    }

    QRect savedRect() const
    {
        // A new WindowGeometry can only know what is in the file, not what the one following the
        // window remembers. Missing keys come out as 0.
        const QVariantMap saved = WindowGeometry(filePath()).initialProperties();
        return QRect(saved.value(QStringLiteral("x")).toInt(),
            saved.value(QStringLiteral("y")).toInt(), saved.value(QStringLiteral("width")).toInt(),
            saved.value(QStringLiteral("height")).toInt());
    }

private Q_SLOTS:
    void cleanup() { QFile::remove(filePath()); }

    void readsWhatWasSaved_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint far = screen.bottomRight() + QPoint(5000, 5000);
        // Cuts the size to the available screen area, so the expectations also hold on a screen
        // smaller than the first run's size.
        const auto sized = [&](QSize size, QVariantMap properties = {}) {
            size = size.boundedTo(screen.size());
            properties.insert(QStringLiteral("width"), size.width());
            properties.insert(QStringLiteral("height"), size.height());
            return properties;
        };
        const QVariantMap firstRun = sized(WindowGeometry::firstRunSize);
        const QVariantMap place { { "x", screen.x() + 10 }, { "y", screen.y() + 20 } };
        QTest::addColumn<QVariantMap>("file");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("nothing saved: the first run's size") << QVariantMap() << firstRun;
        QTest::newRow("on a screen") << sized({ 300, 250 }, place) << sized({ 300, 250 }, place);
        // On an 800 by 800 area this saves 820 by 830 and expects 800 by 800, with the position
        // unchanged.
        QVariantMap tooLarge = place;
        tooLarge.insert(QStringLiteral("width"), screen.width() + 20);
        tooLarge.insert(QStringLiteral("height"), screen.height() + 30);
        QTest::newRow("larger than the screen") << tooLarge << sized(screen.size(), place);
        QTest::newRow("off every screen: size only")
            << sized({ 300, 250 }, { { "x", far.x() }, { "y", far.y() } }) << sized({ 300, 250 });
        // Without a usable size the valid position is dropped too.
        QTest::newRow("height missing")
            << QVariantMap { { "x", 10 }, { "y", 20 }, { "width", 500 } } << firstRun;
        QTest::newRow("not a number")
            << QVariantMap { { "x", 10 }, { "y", 20 }, { "width", "breed" }, { "height", 400 } }
            << firstRun;
        QTest::newRow("no size") << QVariantMap { { "x", 10 }, { "y", 20 }, { "width", 0 },
            { "height", 400 } } << firstRun;
    }

    void readsWhatWasSaved()
    {
        QFETCH(QVariantMap, file);
        QFETCH(QVariantMap, properties);
        write(file);
        QCOMPARE(WindowGeometry(filePath()).initialProperties(), properties);
    }

    void savesTheLastNormalGeometryWhenHidden()
    {
        QWindow window;
        window.setGeometry(40, 50, 220, 310);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowGeometry geometry(filePath());
        geometry.follow(&window);
        QSignalSpy resized(&window, &QWindow::widthChanged);
        window.setGeometry(60, 70, 280, 340);
        // The new normal geometry must have arrived before the window is maximised, or there would
        // be nothing to remember.
        QTRY_COMPARE(resized.count(), 1);
        window.showMaximized();
        QTRY_VERIFY(window.geometry() != QRect(60, 70, 280, 340));
        // The file is read straight after this call, so saving has to be finished when hide()
        // returns.
        window.hide();
        QCOMPARE(savedRect(), QRect(60, 70, 280, 340));
    }

    void savesNothingForAWindowNeverShownNormally()
    {
        QWindow window;
        WindowGeometry geometry(filePath());
        geometry.follow(&window);
        window.showMinimized();
        window.hide();
        QVERIFY(!QFile::exists(filePath()));
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "tst_window_geometry.moc"
