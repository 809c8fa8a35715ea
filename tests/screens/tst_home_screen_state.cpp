/*
 * Checks the home screen's tabs and sign-out question, and what the products tab shows to a
 * student and to the demo. The tests with a session build a Home, which signs in on the shared
 * service process first and then gives both states the scope. From there they act on a state and
 * compare its texts, its prompt or the session behind it. Only the tab choices are tested on a
 * bare state without a session.
 */
#include "brand/brand.h"
#include "format/date_format.h"
#include "screens/home/home_screen_state.h"
#include "screens/home/products_tab_state.h"
#include "signed_in_fixture.h"
#include "support/model_rows.h"
#include "support/service_process.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The home screen and its products tab on a signed-in session.
struct Home : SignedIn
{
    // The base class has signed in by the time this body runs, so both states meet a session that
    // already has its user and products.
    Home(const QString &origin, bool demo)
        : SignedIn(origin, demo ? SampleUser::Demo : SampleUser::Student)
    {
        home.setScope(&scope);
        products.setScope(&scope);
    }

    // Destroyed before the scope and the session, which belong to the base class.
    HomeScreenState home;
    ProductsTabState products;
};

// Gives the first card with that name, or an empty map if there is none. An empty map reads as
// false and as empty text, so a check that something is false also holds for a missing card; the
// caller compares the list of names first.
QVariantMap cardNamed(const QList<QVariantMap> &cards, const QString &name)
{
    for (const QVariantMap &card : cards) {
        if (card.value(QStringLiteral("name")).toString() == name)
            return card;
    }
    return {};
}

} // namespace

class HomeScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabChoices_data();
    void tabChoices();
    void sessionAnnouncementsKeepTheScoresTab();
    void signOutTexts_data();
    void signOutTexts();
    void signOutOnlyOnYes();
    void accountProducts();
    void demoProducts();

private:
    std::unique_ptr<ServiceProcess> _service;
};

// One service process serves all the tests here, each with a session of its own.
void HomeScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

void HomeScreenStateTest::tabChoices_data()
{
    // The columns are the tabs chosen in turn, the tab shown at the end, and the list that
    // scoresTabs() then gives.
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("scoresTabs");

    QTest::newRow("start") << QList<int> {} << 0 << QList<int> {};
    QTest::newRow("products") << QList<int> { 0 } << 0 << QList<int> {};
    QTest::newRow("scores") << QList<int> { 1 } << 1 << QList<int> { 1 };
    // The list never has more than one entry in these rows. Its number counts the choices of the
    // scores tab: choosing it a second time replaces 1 by 2, whether or not products came in
    // between.
    QTest::newRow("scores twice") << QList<int> { 1, 1 } << 1 << QList<int> { 2 };
    // Going back to the products leaves the entry in place.
    QTest::newRow("scores, products") << QList<int> { 1, 0 } << 0 << QList<int> { 1 };
    QTest::newRow("scores, products, scores") << QList<int> { 1, 0, 1 } << 1 << QList<int> { 2 };
}

void HomeScreenStateTest::tabChoices()
{
    QFETCH(QList<int>, choices);
    QFETCH(int, tab);
    QFETCH(QList<int>, scoresTabs);

    // Choosing tabs needs no scope, so the state stands alone here.
    HomeScreenState state;
    for (int choice : choices)
        state.chooseTab(choice);
    QCOMPARE(state.tab(), tab);
    QCOMPARE(state.scoresTabs(), scoresTabs);
    // Scores count as opened from the first choice on, also after going back to the products.
    QCOMPARE(state.scoresOpened(), !scoresTabs.isEmpty());
}

void HomeScreenStateTest::sessionAnnouncementsKeepTheScoresTab()
{
    Home signedIn(_service->origin(), false);
    signedIn.home.chooseTab(1);
    // Set up after the choice above, whose own tabChanged must not count.
    QSignalSpy tabChanges(&signedIn.home, &HomeScreenState::tabChanged);

    Q_EMIT signedIn.session.userChanged();
    Q_EMIT signedIn.session.siteChanged();
    QVERIFY(tabChanges.isEmpty());
    // A 2 here would mean that an announcement was taken for a new choice of the tab.
    QCOMPARE(signedIn.home.scoresTabs(), QList<int> { 1 });
}

void HomeScreenStateTest::signOutTexts_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("confirm");

    QTest::newRow("account") << false << "Uitloggen"
                             << "Uitloggen?"
                             << "Je moet daarna opnieuw inloggen."
                             << "Uitloggen";
    QTest::newRow("demo") << true << "Demo stoppen"
                          << "Demo stoppen?"
                          << "Je gaat terug naar het inlogscherm."
                          << "Stoppen";
}

void HomeScreenStateTest::signOutTexts()
{
    QFETCH(bool, demo);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, confirm);

    Home signedIn(_service->origin(), demo);
    QCOMPARE(signedIn.home.signOutLabel(), label);
    // Only asks. The session stays signed in until the prompt gets its answer.
    signedIn.home.signOut();
    QVERIFY(signedIn.home.prompt()->showing());
    const Confirmation asked = signedIn.home.prompt()->confirmation();
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.text, text);
    // The same for both kinds of user, so it is not a column.
    QCOMPARE(asked.cancelText, QStringLiteral("Annuleren"));
    QCOMPARE(asked.confirmText, confirm);
}

void HomeScreenStateTest::signOutOnlyOnYes()
{
    Home signedIn(_service->origin(), false);
    signedIn.home.signOut();
    signedIn.home.prompt()->answer(false);
    // There is no signal to wait for when nothing should happen. The short wait gives a sign-out
    // that was started after all the time to show.
    QTest::qWait(50);
    QVERIFY(signedIn.session.signedIn());

    // Asking again after a no must work, so the same screen is used for the yes.
    signedIn.home.signOut();
    signedIn.home.prompt()->answer(true);
    // The sign-out ends some time after the answer, hence the repeated check.
    QTRY_VERIFY(!signedIn.session.signedIn());
    // Signing out also forgets the address, so the next start has nobody to sign in.
    QVERIFY(!signedIn.session.rememberedEmail());
}

void HomeScreenStateTest::accountProducts()
{
    Home signedIn(_service->origin(), false);
    const ProductsTabState &tab = signedIn.products;
    QCOMPARE(tab.heading(), QStringLiteral("Hoi Sanne"));
    QCOMPARE(
        tab.intro(), QStringLiteral("Kies een product om te oefenen of een proefexamen te doen."));
    QVERIFY(!tab.demo());
    QVERIFY(tab.hasProducts());

    const QList<QVariantMap> cards = modelRows(*signedIn.products.products());
    QStringList names;
    for (const QVariantMap &card : cards)
        names << card.value(QStringLiteral("name")).toString();
    // The order counts as well as the names.
    QCOMPARE(names,
        QStringList(
            { "Brisko Basis", "Brisko Examentraining", "Brisko Taalbox", "Calmira Topografie" }));

    const QVariantMap basis = cardNamed(cards, QStringLiteral("Brisko Basis"));
    // Read from the session, so that the expected text follows whatever date the service gives. It
    // relies on the first product of the session being the one on this card.
    const QDateTime validUntil = signedIn.session.products().constFirst().validUntil.value();
    QCOMPARE(basis.value(QStringLiteral("details")).toString(),
        QStringLiteral("ToviBrisko · geldig t/m ") + formatDate(validUntil));
    QVERIFY(basis.value(QStringLiteral("canDoExam")).toBool());
    QVERIFY(basis.value(QStringLiteral("imageUrl")).toString().startsWith(u"http"));
    QCOMPARE(basis.value(QStringLiteral("productId")).toLongLong(), 101);
    // The list of names above has shown that this card exists, so a false here really comes from
    // the card.
    QVERIFY(!cardNamed(cards, QStringLiteral("Brisko Taalbox"))
                 .value(QStringLiteral("canDoExam"))
                 .toBool());
}

void HomeScreenStateTest::demoProducts()
{
    Home signedIn(_service->origin(), true);
    const ProductsTabState &tab = signedIn.products;
    QCOMPARE(tab.heading(), QStringLiteral("Demo"));
    QCOMPARE(tab.intro(),
        QStringLiteral("Probeer een paar voorbeeldvragen. In de demo kun je "
                       "alleen oefenen."));
    QVERIFY(tab.demo());
    // Taken from the current brand, so the expected texts hold for whichever brand is built.
    const QString title = Brand::current().appTitle;
    QCOMPARE(tab.demoNotice(),
        QStringLiteral("Dit is de demo. Wil je alle vragen, proefexamens en je scores "
                       "bewaren? Bestel %1 en log daarna in met je account.")
            .arg(title));
    QCOMPARE(tab.orderLabel(), QStringLiteral("Bestel ") + title);
    QCOMPARE(signedIn.products.products()->rowCount(), 1);
}

QTEST_GUILESS_MAIN(HomeScreenStateTest)
#include "tst_home_screen_state.moc"
