#include "screens/confirmation_prompt.h"
#include "state/property_snapshot.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Two values that always change together, one of their own, and one that never changes.
class Announcer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString fixed READ fixed CONSTANT)

public:
    int count() const { return _count; }
    QString countText() const { return QString::number(_count); }
    QString name() const { return _name; }
    QString fixed() const { return QStringLiteral("vast"); }

    void change(int count, const QString &name)
    {
        const PropertySnapshot before(this);
        _count = count;
        _name = name;
        before.announce();
    }

Q_SIGNALS:
    void countChanged();
    void nameChanged();

private:
    int _count = 0;
    QString _name;
};

} // namespace

class ScreenBaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snapshotAnnouncesWhatMovedOnce_data();
    void snapshotAnnouncesWhatMovedOnce();
    void promptAnswersOnce_data();
    void promptAnswersOnce();
    void askingAgainLeavesTheFirstUnanswered();
};

void ScreenBaseTest::snapshotAnnouncesWhatMovedOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("countSignals");
    QTest::addColumn<int>("nameSignals");

    QTest::newRow("nothing moved") << 0 << "" << 0 << 0;
    QTest::newRow("a group of two: one signal") << 3 << "" << 1 << 0;
    QTest::newRow("one of its own") << 0 << "Ada" << 0 << 1;
    QTest::newRow("both") << 3 << "Ada" << 1 << 1;
}

void ScreenBaseTest::snapshotAnnouncesWhatMovedOnce()
{
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(int, countSignals);
    QFETCH(int, nameSignals);

    Announcer announcer;
    QSignalSpy counts(&announcer, &Announcer::countChanged);
    QSignalSpy names(&announcer, &Announcer::nameChanged);
    announcer.change(count, name);
    QCOMPARE(counts.size(), countSignals);
    QCOMPARE(names.size(), nameSignals);
}

void ScreenBaseTest::promptAnswersOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<bool>>("answers");

    QTest::newRow("yes") << "yes" << QList<bool> { true };
    QTest::newRow("no") << "no" << QList<bool> { false };
    QTest::newRow("yes twice") << "yes yes" << QList<bool> { true };
    QTest::newRow("withdrawn, then yes") << "withdraw yes" << QList<bool> {};
}

void ScreenBaseTest::promptAnswersOnce()
{
    QFETCH(QString, how);
    QFETCH(QList<bool>, answers);

    ConfirmationPrompt prompt;
    QList<bool> heard;
    const Confirmation asked { QStringLiteral("Stoppen?"), QStringLiteral("Echt?"),
        QStringLiteral("Doorgaan"), QStringLiteral("Stoppen"), true };
    prompt.ask(asked, [&heard](bool yes) { heard << yes; });
    QVERIFY(prompt.showing());
    QCOMPARE(prompt.confirmation(), asked);

    for (const QString &step : how.split(u' ')) {
        if (step == u"withdraw")
            prompt.withdraw();
        else
            prompt.answer(step == u"yes");
    }
    QCOMPARE(heard, answers);
    QVERIFY(!prompt.showing());
}

// A handler that asks again at once (a score after a hand-in, say) leaves that question open.
void ScreenBaseTest::askingAgainLeavesTheFirstUnanswered()
{
    ConfirmationPrompt prompt;
    QList<QString> heard;
    const Confirmation first { QStringLiteral("Wacht!"), {}, QStringLiteral("Nee"),
        QStringLiteral("Ja") };
    const Confirmation second { QStringLiteral("Klaar!"), {}, {}, QStringLiteral("Terug") };
    prompt.ask(first, [&](bool yes) {
        heard << QStringLiteral("wacht %1").arg(yes);
        prompt.ask(second, [&](bool again) { heard << QStringLiteral("klaar %1").arg(again); });
    });

    prompt.answer(true);
    QVERIFY(prompt.showing());
    QCOMPARE(prompt.confirmation().title, QStringLiteral("Klaar!"));
    QCOMPARE(heard, QList<QString> { QStringLiteral("wacht 1") });
    prompt.answer(false);
    QCOMPARE(heard, (QList<QString> { QStringLiteral("wacht 1"), QStringLiteral("klaar 0") }));
}

QTEST_GUILESS_MAIN(ScreenBaseTest)
#include "tst_screen_base.moc"
