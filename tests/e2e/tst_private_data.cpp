#include "support/service_process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QByteArray password = "oefenen";

// A home and XDG folders of its own, as a student's first start on a new account would find.
struct FreshHome
{
    QTemporaryDir root;

    QString path(const QString &name) const { return root.filePath(name); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QList<std::pair<const char *, const char *>> folders {
            { "HOME", "home" },
            { "XDG_CONFIG_HOME", "home/.config" },
            { "XDG_DATA_HOME", "home/.local/share" },
            { "XDG_STATE_HOME", "home/.local/state" },
            { "XDG_CACHE_HOME", "home/.cache" },
            { "XDG_RUNTIME_DIR", "runtime" },
            { "TMPDIR", "tmp" },
        };
        for (const auto &[variable, folder] : folders) {
            QDir().mkpath(path(QLatin1String(folder)));
            environment.insert(QLatin1String(variable), path(QLatin1String(folder)));
        }
        QFile::setPermissions(path("runtime"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return environment;
    }

    // Every file written under the home and the other folders, as bytes.
    QList<std::pair<QString, QByteArray>> files() const
    {
        QList<std::pair<QString, QByteArray>> found;
        QDirIterator it(
            root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                found.append({ file.fileName(), file.readAll() });
        }
        return found;
    }
};

struct Run
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// One start of the core in its own desktop session with the given kind of keyring. Its own
// output is kept apart from the bus's and the keyring daemon's.
Run runCore(const FreshHome &home, const QString &keyring, const QStringList &arguments)
{
    QTemporaryDir outputs;
    const QString output = outputs.filePath("output");
    const QString errors = outputs.filePath("errors");
    QStringList command;
    if (keyring == u"none")
        command << "--config-file" << QStringLiteral(VELTORA_E2E_DIR "/bus_without_services.conf");
    command << "--"
            << "sh" << QStringLiteral(VELTORA_E2E_DIR "/private_desktop.sh") << keyring << output
            << errors << QStringLiteral(VELTORA_CORE_JOURNEY) << arguments;
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(QStringLiteral("dbus-run-session"), command);
    process.waitForFinished(120000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        contentOf(output), contentOf(errors) };
}

} // namespace

// What the program leaves behind: no password or token in any file it writes or in its
// output, and a sign-in that works without a usable keyring.
class PrivateData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { _service = std::make_unique<ServiceProcess>(); }

    void noSecretIsWrittenOrPrinted()
    {
        FreshHome home;
        QTemporaryDir elsewhere;
        const QString tokenFile = elsewhere.filePath("tokens");

        const Run run = runCore(home, "unlocked", { _service->origin(), "practise", tokenFile });

        QVERIFY2(run.exitCode == 0, run.errors.constData());
        QFile tokens(tokenFile);
        QVERIFY(tokens.open(QIODevice::ReadOnly));
        QList<QByteArray> secrets { password };
        for (const QByteArray &token : tokens.readAll().split('\n')) {
            if (!token.isEmpty())
                secrets << token << token.split('.').last();
        }
        QVERIFY(secrets.size() >= 3);
        // The keyring itself lives in the home; its file holds the entries encrypted.
        QVERIFY(!home.files().isEmpty());
        for (const QByteArray &secret : std::as_const(secrets)) {
            for (const auto &[name, content] : home.files())
                QVERIFY2(!content.contains(secret), qPrintable(name));
            QVERIFY(!run.output.contains(secret));
            QVERIFY(!run.errors.contains(secret));
        }
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.errors, QByteArray());
    }

    void signInWithoutAUsableKeyring_data()
    {
        QTest::addColumn<QString>("keyring");
        QTest::newRow("no Secret Service") << "none";
        QTest::newRow("locked keyring") << "locked";
    }

    void signInWithoutAUsableKeyring()
    {
        QFETCH(QString, keyring);
        FreshHome home;

        const Run first = runCore(home, keyring, { _service->origin(), "first-start" });
        const Run next = runCore(home, keyring, { _service->origin(), "next-start" });

        QVERIFY2(first.exitCode == 0, first.errors.constData());
        QVERIFY2(next.exitCode == 0, next.errors.constData());
        for (const Run &run : { first, next }) {
            QCOMPARE(run.output, QByteArray());
            QCOMPARE(run.errors, QByteArray());
        }
    }

private:
    std::unique_ptr<ServiceProcess> _service;
};

QTEST_GUILESS_MAIN(PrivateData)
#include "tst_private_data.moc"
