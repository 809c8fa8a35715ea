/*
 * Signs in, practises and opens the delete dialog in one real window, and at each stage checks
 * that names full of markup appear letter by letter. The stages share one service process, one app
 * and one deck, made once in initTestCase(), and each continues from the screen the stage before
 * it left. A stage waits for its screen, then showsAndIsHeard() gathers the drawn texts and the
 * accessible names and looks for the expected names in both. After a failure the remaining stages
 * are skipped, and the last stage asks the service which images were fetched.
 */
#include "app/veltora_app.h"
#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// References the plugin of the statically linked QML module, which the linker could otherwise
// leave out.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The text an item draws, as a student reads it: rich text in its rendered form.
QString drawnText(const QQuickItem *item)
{
    // property() gives an invalid variant for an item without such a property, so rectangles,
    // layouts and the like return an empty text, which collectDrawn() leaves out.
    const QVariant text = item->property("text");
    const QVariant format = item->property("textFormat");
    if (!text.isValid() || !format.isValid())
        return {};
    // AutoText is judged by its content. With `<b>Sanne</b>` it counts as rich, so a view that
    // leaves the format to Qt fails the check, while PlainText returns the tags as typed.
    const auto shownAs = Qt::TextFormat(format.toInt());
    if (shownAs == Qt::PlainText
        || (shownAs == Qt::AutoText && !Qt::mightBeRichText(text.toString())))
        return text.toString();
    QTextDocument document;
    // Rendering loses the markup: `<b>Sanne</b> &amp;` becomes `Sanne &`, which no longer contains
    // the name as served.
    document.setHtml(text.toString());
    return document.toPlainText();
}

// Adds the texts below `root`, parents before their children; the text of `root` itself is not
// read. A hidden child takes its whole subtree with it, but an item that is merely scrolled out of
// view still counts.
void collectDrawn(const QQuickItem *root, QStringList &texts)
{
    for (const QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (const QString text = drawnText(child); !text.isEmpty())
            texts.append(text);
        collectDrawn(child, texts);
    }
}

// Unlike collectDrawn(), this includes the name of the starting node. Empty names are added too,
// which does no harm as the lists are only searched for names they contain.
void collectAccessibleNames(QAccessibleInterface *node, QStringList &names)
{
    if (!node || node->state().invisible)
        return;
    names.append(node->text(QAccessible::Name));
    for (int index = 0; index < node->childCount(); ++index)
        collectAccessibleNames(node->child(index), names);
}

// The names of `wanted` that no text of `texts` holds.
QStringList missingFrom(const QStringList &texts, const QStringList &wanted)
{
    QStringList missing;
    for (const QString &name : wanted) {
        // Containing is enough, as views put words around a name: `Herhalen · ` before a product
        // still holds that product.
        if (!std::any_of(texts.begin(), texts.end(),
                [&name](const QString &text) { return text.contains(name); }))
            missing.append(name);
    }
    return missing;
}

QJsonObject getJson(const QString &address)
{
    // Has to be declared before the reply: locals go in reverse order, so the reply is deleted
    // first and the manager, its parent, does not delete it a second time.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    // Runs the event loop while it waits. A timeout gives an empty object, just as a body that is
    // not a JSON object does.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }))
        return {};
    return QJsonDocument::fromJson(reply->readAll()).object();
}

} // namespace

// Names from a service that serves them with markup around them (bold, a character reference,
// an image on the service itself), through the journey from signing in to deleting a result:
// every one shows and is heard as the literal text it is, and no image in them is asked for.
class MarkupNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test runs the slots in the order of declaration, so this order is the journey itself;
    // moving one breaks those after it.
    void home();
    void deck();
    void setup();
    void quiz();
    void result();
    void deleteDialog();
    void noImageInANameIsRequested();

private:
    QQuickWindow *window() const { return _app->window(); }
    // `name` as the service serves it with markup: `kind` names its image.
    QString served(const QString &name, const QString &kind) const;
    QStringList requestedImages() const;
    QQuickItem *waitFor(const QString &name);
    QQuickItem *waitForPage(const QString &name);
    // Every name of `names` shows literally in the window and is heard so.
    void showsAndIsHeard(const QStringList &names);

    // Members are destroyed from the last to the first: the harvest before the deck and the app
    // whose session it uses, the deck before its folder, and the service after the app.
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<VeltoraApp> _app;
    // The study deck, without the journal of open tests that would ask about leaving a quiz.
    QTemporaryDir _deckFolder;
    std::unique_ptr<Deck> _deck;
    std::unique_ptr<DeckHarvest> _deckHarvest;
    // Set by cleanup() and read by init(); it is not cleared again.
    bool _earlierStageFailed = false;
};

QString MarkupNamesTest::served(const QString &name, const QString &kind) const
{
    // Has to equal the service's own markup character for character, since names are looked up by
    // it. For `Sanne` and `first-name` it gives `<b>Sanne</b> &amp; <img src="` followed by the
    // origin and `/bait/first-name.png">`.
    return QStringLiteral("<b>%1</b> &amp; <img src=\"%2/bait/%3.png\">")
        .arg(name, _service->origin(), kind);
}

QStringList MarkupNamesTest::requestedImages() const
{
    // An unanswered request gives an empty list. Both callers expect `check.png` in it, so silence
    // from the service fails the test and does not pass as "no images".
    QStringList images;
    for (const QJsonValue image :
        getJson(_service->origin() + "/bait").value("requested").toArray())
        images.append(image.toString());
    return images;
}

QQuickItem *MarkupNamesTest::waitFor(const QString &name)
{
    return awaitShown(window(), name);
}

QQuickItem *MarkupNamesTest::waitForPage(const QString &name)
{
    return awaitPage(window(), name);
}

// Looks once, without retrying, so the caller first waits until the names are there. A failed
// check returns from this function only: the calling stage runs on, and cleanup() still notes the
// failure.
void MarkupNamesTest::showsAndIsHeard(const QStringList &names)
{
    QStringList drawn;
    collectDrawn(window()->contentItem(), drawn);
    QStringList missing = missingFrom(drawn, names);
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("not shown as typed: %1\nshown: %2")
                       .arg(missing.join(u'\n'), drawn.join(u'\n'))));

    QStringList heard;
    collectAccessibleNames(QAccessible::queryAccessibleInterface(window()), heard);
    missing = missingFrom(heard, names);
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("not heard as typed: %1\nheard: %2")
                       .arg(missing.join(u'\n'), heard.join(u'\n'))));
}

void MarkupNamesTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>(QStringList { QStringLiteral("--markup-names") });
    // The service notes a request for such an image: this one shows that it does.
    getJson(_service->origin() + "/bait/check.png");
    QCOMPARE(requestedImages(), QStringList { QStringLiteral("check.png") });

    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    _deck = std::make_unique<Deck>(std::make_unique<DeckStore>(_deckFolder.path()));
    // Needs the app's session and the deck, so it is made after both. The scope receives plain
    // pointers; this class keeps the ownership.
    _deckHarvest = std::make_unique<DeckHarvest>(_app->session(), *_deck, _service->origin());
    _app->scope().setDeck(_deck.get(), _deckHarvest.get());
    QVERIFY(_app->start({ { QStringLiteral("width"), 1100 }, { QStringLiteral("height"), 1300 } }));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // As when a screen reader starts: the test platform has no bridge of its own to say so.
    QAccessible::setActive(true);
}

void MarkupNamesTest::init()
{
    // Skipping here keeps the stage's body from running on a screen it does not expect, so the
    // first failure stays the one to read.
    if (_earlierStageFailed)
        QSKIP("an earlier stage failed");
}

void MarkupNamesTest::cleanup()
{
    // A skipped stage does not count as failed, so the old value is kept with `||`; otherwise the
    // stage after a skipped one would run again.
    _earlierStageFailed = _earlierStageFailed || QTest::currentTestFailed();
}

void MarkupNamesTest::home()
{
    QVERIFY(signInThroughForm(window()));
    const QString product = served(QStringLiteral("Brisko Basis"), QStringLiteral("product"));
    // The products come in after signing in, so the check waits for the card with the full served
    // name.
    QTRY_VERIFY(namedWith(window(), QStringLiteral("productCard"), "name", product));
    showsAndIsHeard({ QStringLiteral("Hoi ") + served(QStringLiteral("Sanne"), "first-name"),
        product, served(QStringLiteral("ToviBrisko"), QStringLiteral("site")) });
}

// The deck's card of the product, and the round it opens.
void MarkupNamesTest::deck()
{
    const QString product = served(QStringLiteral("Brisko Basis"), QStringLiteral("product"));
    const QString heading = QStringLiteral("Herhalen · ") + product;
    // Searches anew on each call, so no pointer to a replaced card is kept, and returns null while
    // the card is missing, which lets the wait below try again.
    const auto cardOf = [this, &heading]() -> QQuickItem * {
        for (QQuickItem *card : allNamed(window()->contentItem(), QStringLiteral("deckCard")))
            if (textOf(named(card, QStringLiteral("deckCardHeading"))) == heading)
                return card;
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(cardOf(), 20000);
    // The button's name holds the heading.
    showsAndIsHeard({ heading });

    QVERIFY(click(named(cardOf(), QStringLiteral("deckStartButton"))));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
    showsAndIsHeard({ product });
    QVERIFY(click(named(window(), QStringLiteral("backButton"))));
    QVERIFY(waitForPage(QStringLiteral("homeScreen")));
    // Waits until this round's quiz is gone, or setup() could take it for the quiz it opens
    // itself.
    QTRY_VERIFY(!named(window(), QStringLiteral("quizScreen")));
}

void MarkupNamesTest::setup()
{
    const QString product = served(QStringLiteral("Brisko Basis"), QStringLiteral("product"));
    QQuickItem *card = namedWith(window(), QStringLiteral("productCard"), "name", product);
    QVERIFY(click(named(card, QStringLiteral("practiseButton"))));
    QVERIFY(waitForPage(QStringLiteral("setupScreen")));
    const QString main
        = served(QStringLiteral("Nederlandse spelling"), QStringLiteral("main-subject"));
    QTRY_VERIFY(namedWith(window(), QStringLiteral("mainSubjectTile"), "name", main));
    showsAndIsHeard({ product, main });

    QQuickItem *tile = namedWith(window(), QStringLiteral("mainSubjectTile"), "name", main);
    // Picks the main subject that quiz() and result() expect to see by name.
    QVERIFY(click(named(tile, QStringLiteral("mainCheckBox"))));
    QVERIFY(click(named(window(), QStringLiteral("startButton"))));
    QVERIFY(waitForPage(QStringLiteral("quizScreen")));
}

void MarkupNamesTest::quiz()
{
    QTRY_VERIFY(named(window(), QStringLiteral("trail")));
    // Which subject the first question is of, the service decides: any of spelling's.
    const QString trail = textOf(named(window(), QStringLiteral("trail")));
    // Since the name is not known beforehand, the check looks for the image address that goes with
    // the kind `subject`.
    QVERIFY2(trail.contains(QStringLiteral("/bait/subject.png")), qPrintable(trail));
    showsAndIsHeard({ served(QStringLiteral("Brisko Basis"), QStringLiteral("product")),
        served(QStringLiteral("Nederlandse spelling"), QStringLiteral("main-subject")) });
}

void MarkupNamesTest::result()
{
    QQuickItem *positions = named(window(), QStringLiteral("positionText"));
    // Takes what follows the slash: `1 / 10` gives 10. A text without a slash gives 0, which the
    // next line rejects.
    const int count = textOf(positions).section(u'/', 1).trimmed().toInt();
    QVERIFY(count > 0);
    // Any answer will do, as only a finished test is needed. The verdict is awaited before Return,
    // so that the key comes after the answer has been handled.
    for (int question = 1; question <= count; ++question) {
        QTest::keyClick(window(), Qt::Key_A);
        QTRY_VERIFY(named(window(), QStringLiteral("verdict")));
        QTest::keyClick(window(), Qt::Key_Return);
    }
    QVERIFY(waitForPage(QStringLiteral("resultScreen")));
    QTRY_VERIFY(named(window(), QStringLiteral("scoreLine")));
    showsAndIsHeard({ served(QStringLiteral("Brisko Basis"), QStringLiteral("product")),
        served(QStringLiteral("Nederlandse spelling"), QStringLiteral("main-subject")) });
}

void MarkupNamesTest::deleteDialog()
{
    QVERIFY(backFromResultToHome(window()));
    QVERIFY(openScoresTab(window()));
    const QString product = served(QStringLiteral("Brisko Basis"), QStringLiteral("product"));
    showsAndIsHeard({ product });

    QVERIFY(click(named(window(), QStringLiteral("menuButton"))));
    QVERIFY(click(waitFor(QStringLiteral("deleteItem"))));
    QVERIFY(waitFor(QStringLiteral("confirmButton")));
    // The newest result tops the list: the one just taken.
    QTRY_VERIFY(textOf(named(window(), QStringLiteral("dialogText"))).contains(product));
    showsAndIsHeard({ product });
    // Leaves the dialog without pressing the confirm button.
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!named(window(), QStringLiteral("confirmButton")));
}

// Has to stay the last slot, as it covers whatever the earlier stages drew. `check.png`, asked for
// by initTestCase() itself, must be the sole entry; one image loaded from a name would add
// another.
void MarkupNamesTest::noImageInANameIsRequested()
{
    QCOMPARE(requestedImages(), QStringList { QStringLiteral("check.png") });
}

QTEST_MAIN(MarkupNamesTest)
#include "tst_markup_names.moc"
