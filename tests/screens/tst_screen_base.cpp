#include "screens/confirmation_prompt.h"
#include "screens/home/progress_chart_state.h"
#include "screens/login/login_screen_state.h"
#include "screens/screen_state.h"
#include "state/property_snapshot.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

// The module's type registrations, which qmltyperegistrar writes from every QML_ELEMENT.
void qml_register_types_Veltora();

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
        // Must be taken before the fields are written, since announce() can find what moved only
        // against the old values.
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

// A record without operator==, and one with it.
struct Careless
{
    Q_GADGET
public:
    int value = 0;
};

struct Careful
{
    Q_GADGET
public:
    int value = 0;
    bool operator==(const Careful &) const = default;
};

class Recorded : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Careless careless READ careless NOTIFY changed)
    Q_PROPERTY(Careful careful READ careful NOTIFY changed)
    Q_PROPERTY(Careless fixed READ careless CONSTANT)

public:
    Careless careless() const { return {}; }
    Careful careful() const { return {}; }

Q_SIGNALS:
    void changed();
};

// The names of the watched properties of `type` whose values QVariant cannot compare.
QStringList uncomparable(const QMetaObject &type)
{
    QStringList names;
    for (const QMetaProperty &property : PropertySnapshot::watchedProperties(type)) {
        if (!property.metaType().isEqualityComparable())
            names << QString::fromLatin1(property.name());
    }
    return names;
}

// Every class of the module that derives from ScreenState, found in the type registry that the
// module's registration fills, and every object class reachable through their properties (their
// models, clocks, prompts and charts): a new screen is in without anyone listing it.
QList<const QMetaObject *> stateClasses()
{
    qml_register_types_Veltora();
    QList<const QMetaObject *> found;
    // Qt numbers the types registered at run time on from User + 1, without gaps.
    for (int id = QMetaType::User + 1; QMetaType::isRegistered(id); ++id) {
        const QMetaType type(id);
        if (type.flags().testFlag(QMetaType::PointerToQObject)
            && type.metaObject()->inherits(&ScreenState::staticMetaObject))
            found << type.metaObject();
    }
    for (qsizetype next = 0; next < found.size(); ++next) {
        const QMetaObject *type = found.at(next);
        for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            const QMetaType value = type->property(i).metaType();
            if (value.flags().testFlag(QMetaType::PointerToQObject)
                && !found.contains(value.metaObject()))
                found << value.metaObject();
        }
    }
    return found;
}

} // namespace

class ScreenBaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snapshotAnnouncesWhatMovedOnce_data();
    void snapshotAnnouncesWhatMovedOnce();
    void recordsWithoutComparisonAreFound();
    void everyStateClassIsWalked();
    void everyWatchedPropertyCompares_data();
    void everyWatchedPropertyCompares();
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

    // These values equal the initial ones: a default QString compares equal to "", so writing it
    // counts as no change.
    QTest::newRow("nothing moved") << 0 << "" << 0 << 0;
    // Going from 0 to 3 changes both count and countText, yet their shared signal may fire just
    // once.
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

// QVariant finds two equal records of a type without operator== different, so the snapshot
// would announce such a property after every action.
void ScreenBaseTest::recordsWithoutComparisonAreFound()
{
    QVERIFY(QVariant::fromValue(Careless()) != QVariant::fromValue(Careless()));
    QCOMPARE(uncomparable(Recorded::staticMetaObject), QStringList { "careless" });
    QCOMPARE(uncomparable(Announcer::staticMetaObject), QStringList());
}

// The walk finds the screens through the registry and their parts through the screens.
void ScreenBaseTest::everyStateClassIsWalked()
{
    const QList<const QMetaObject *> walked = stateClasses();
    QVERIFY(walked.contains(&LoginScreenState::staticMetaObject));
    QVERIFY(walked.contains(&ProgressChartState::staticMetaObject));
    QVERIFY(walked.contains(&ConfirmationPrompt::staticMetaObject));
}

void ScreenBaseTest::everyWatchedPropertyCompares_data()
{
    QTest::addColumn<const QMetaObject *>("type");
    for (const QMetaObject *type : stateClasses())
        QTest::newRow(type->className()) << type;
}

void ScreenBaseTest::everyWatchedPropertyCompares()
{
    QFETCH(const QMetaObject *, type);
    const QStringList names = uncomparable(*type);
    QVERIFY2(names.isEmpty(),
        qPrintable(names.join(u", ") + QStringLiteral(": the type needs operator==")));
}

void ScreenBaseTest::promptAnswersOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<bool>>("answers");

    QTest::newRow("yes") << "yes" << QList<bool> { true };
    QTest::newRow("no") << "no" << QList<bool> { false };
    // The second yes reaches a prompt that is already answered, so the list of answers still holds
    // one entry.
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

    // Steps run in order on one prompt; a word other than "withdraw" is an answer, and "yes" alone
    // counts as true.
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
    // The prompt has to let go of the first question before it runs the handler; clearing
    // afterwards would wipe the second question and fail here.
    QVERIFY(prompt.showing());
    QCOMPARE(prompt.confirmation().title, QStringLiteral("Klaar!"));
    QCOMPARE(heard, QList<QString> { QStringLiteral("wacht 1") });
    prompt.answer(false);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // A bool passed to arg() prints as 1 or 0.
    QCOMPARE(heard, (QList<QString> { QStringLiteral("wacht 1"), QStringLiteral("klaar 0") }));
}

QTEST_GUILESS_MAIN(ScreenBaseTest)
#include "tst_screen_base.moc"
