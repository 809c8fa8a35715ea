/*
 * Checks when SceneGraphBackend::prefersSoftware chooses software rendering. Each case passes in
 * its own environment and device folder, so the graphics hardware and settings of the machine
 * running the test play no part. Software is expected when no render node is found, unless a Qt
 * variable already names a backend.
 */
#include "app/scene_graph_backend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SceneGraphBackendTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void softwareOnlyWithoutARenderNode_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("software");
        // On Linux a card node drives the display and a renderD node gives access to rendering, so
        // "card0" alone does not count as a usable GPU.
        const QStringList gpu { QStringLiteral("card0"), QStringLiteral("renderD128") };
        const QStringList displayOnly { QStringLiteral("card0") };
        QTest::addRow("no devices") << QStringList() << QString() << true;
        QTest::addRow("display without rendering") << displayOnly << QString() << true;
        QTest::addRow("render node") << gpu << QString() << false;
        // What the user set for Qt holds, either way.
        QTest::addRow("no devices, Qt Quick backend chosen")
            << QStringList() << QStringLiteral("QT_QUICK_BACKEND") << false;
        QTest::addRow("no devices, graphics API chosen")
            << QStringList() << QStringLiteral("QSG_RHI_BACKEND") << false;
    }

    void softwareOnlyWithoutARenderNode()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, variable);
        QFETCH(bool, software);
        QTemporaryDir folder;
        for (const QString &device : devices) {
            // An empty ordinary file stands in for the device, so the name has to be enough.
            QFile file(folder.filePath(device));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Starts empty instead of copying the system environment; HOME is an unrelated variable
        // that must not affect the choice.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/student"));
        if (!variable.isEmpty())
            environment.insert(variable, QStringLiteral("opengl"));
        QCOMPARE(SceneGraphBackend::prefersSoftware(environment, folder.path()), software);
    }

    void missingDeviceFolderMeansNoGpu()
    {
        QCOMPARE(SceneGraphBackend::prefersSoftware(
                     QProcessEnvironment(), QStringLiteral("/nonexistent/dri")),
            true);
    }
};

QTEST_GUILESS_MAIN(SceneGraphBackendTest)
#include "tst_scene_graph_backend.moc"
