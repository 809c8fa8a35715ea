#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/screen_state.h"
#include "screens/setup/setup_opener.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "support/contrast.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// What a student sees of an item: its rectangle in the window, cut by every clipping item
// around it; empty when nothing of it shows.
QRectF shownRect(const QQuickItem *item, const QRectF &local)
{
    QRectF rect = item->mapRectToScene(local);
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            rect &= around->mapRectToScene(around->boundingRect());
    }
    return rect;
}

qreal shownOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

bool insideFlickable(const QQuickItem *item)
{
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable"))
            return true;
    }
    return false;
}

// Where a text's glyphs lie in the item: its content, placed by its alignment.
QRectF glyphRect(const QQuickItem *text)
{
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignRight ? text->width() - contentWidth
        : horizontal & Qt::AlignHCenter         ? (text->width() - contentWidth) / 2
                                                : 0;
    const qreal y = vertical & Qt::AlignBottom ? text->height() - contentHeight
        : vertical & Qt::AlignVCenter          ? (text->height() - contentHeight) / 2
                                               : 0;
    return { x, y, contentWidth, contentHeight };
}

// The control a text lies outside of, of those it belongs to (a button's label, the dialog
// around the button) up to the view it scrolls in; none when it lies inside all.
const QQuickItem *controlLeft(const QQuickItem *text, const QRectF &glyphs)
{
    for (const QQuickItem *around = text->parentItem();
         around && !around->inherits("QQuickFlickable"); around = around->parentItem()) {
        const QRectF rect = around->mapRectToScene(around->boundingRect()).adjusted(-1, -1, 1, 1);
        if (around->inherits("QQuickControl") && !rect.contains(glyphs))
            return around;
    }
    return nullptr;
}

// A wrapping text that had to break a word: the word is wider than the text's width.
bool breaksAWord(const QQuickItem *text)
{
    if (text->property("wrapMode").toInt() == 0 || text->property("textFormat").toInt() != 0)
        return false;
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const QStringList words = text->property("text").toString().split(' ', Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
        [&](const QString &word) { return metrics.horizontalAdvance(word) > text->width() + 1; });
}

QString describe(const QQuickItem *item)
{
    const QString name = item->objectName().isEmpty() ? QString() : item->objectName() + ' ';
    const QString text = item->property("text").toString().left(40);
    return QStringLiteral("%1%2 \"%3\"")
        .arg(name, QString::fromUtf8(item->metaObject()->className()), text);
}

void collect(QQuickItem *item, QList<QQuickItem *> &shown)
{
    // A tooltip comes and goes with where the mouse happens to rest.
    if (!item->isVisible() || shownOpacity(item) < 0.01
        || (item->parent() && item->parent()->inherits("QQuickToolTip")))
        return;
    shown.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, shown);
}

// The popups open on top, which alone take the student's eye and input; none: the page.
QQuickItem *inSight(QQuickWindow *window)
{
    QQuickItem *overlay = nullptr;
    const QList<QQuickItem *> layers = window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (layer->inherits("QQuickOverlay"))
            overlay = layer;
    }
    if (overlay) {
        const QList<QQuickItem *> popups = overlay->childItems();
        for (QQuickItem *popup : popups) {
            // A tooltip over the page leaves the page in sight.
            if (popup->isVisible() && popup->inherits("QQuickPopupItem")
                && !popup->parent()->inherits("QQuickToolTip"))
                return popup;
        }
    }
    return window->contentItem();
}

// What is wrong with the layout in sight: a shown text cut short or elided, two shown texts on
// top of each other, an item wider than the window, a text below the window with no scrolling
// to reach it.
QStringList layoutFaults(QQuickWindow *window)
{
    QList<QQuickItem *> shown;
    collect(inSight(window), shown);
    const QRectF windowRect(0, 0, window->width(), window->height());
    QStringList faults;
    QList<QPair<QQuickItem *, QRectF>> texts;
    for (QQuickItem *item : std::as_const(shown)) {
        const QRectF rect = shownRect(item, item->boundingRect());
        if (rect.isEmpty() || !item->isVisible())
            continue;
        // A picture may be cropped by the window; a control or a text may not.
        const bool mustFit = item->inherits("QQuickControl") || item->inherits("QQuickText");
        if (mustFit && (rect.left() < -1 || rect.right() > windowRect.right() + 1))
            faults << QStringLiteral("wider than the window: %1 at %2..%3")
                          .arg(describe(item))
                          .arg(rect.left())
                          .arg(rect.right());
        if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty())
            continue;
        if (item->property("truncated").toBool())
            faults << QStringLiteral("cut short: %1").arg(describe(item));
        if (breaksAWord(item))
            faults << QStringLiteral("a word broken: %1").arg(describe(item));
        if (rect.top() > windowRect.bottom() && !insideFlickable(item))
            faults << QStringLiteral("out of reach: %1").arg(describe(item));
        const QRectF glyphs = shownRect(item, glyphRect(item));
        if (glyphs.isEmpty())
            continue;
        const bool belowTheEdge
            = glyphs.bottom() > windowRect.bottom() + 1 && !insideFlickable(item);
        if (glyphs.top() < -1 || glyphs.left() < -1 || glyphs.right() > windowRect.right() + 1
            || belowTheEdge)
            faults << QStringLiteral("cut off at the window's edge: %1").arg(describe(item));
        const QQuickItem *parent = item->parentItem();
        const QRectF box = parent->mapRectToScene(parent->boundingRect());
        if (!box.isEmpty() && !box.adjusted(-1, -1, 1, 1).contains(glyphs))
            faults
                << QStringLiteral("out of its box: %1 in %2").arg(describe(item), describe(parent));
        if (const QQuickItem *control = controlLeft(item, glyphs))
            faults << QStringLiteral("out of its control: %1 in %2")
                          .arg(describe(item), describe(control));
        texts.append({ item, glyphs & windowRect });
    }
    for (qsizetype first = 0; first < texts.size(); ++first) {
        for (qsizetype second = first + 1; second < texts.size(); ++second) {
            const QRectF common = texts.at(first).second & texts.at(second).second;
            // Lines that touch by a pixel of their leading do not cover each other's glyphs.
            if (common.width() > 2 && common.height() > 2)
                faults << QStringLiteral("overlapping: %1 and %2")
                              .arg(describe(texts.at(first).first),
                                  describe(texts.at(second).first));
        }
    }
    return faults;
}

// Partly scrolled out of a view that scrolls: the student scrolls to see it whole.
bool partlyScrolledAway(const QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        const bool scrolls = around->inherits("QQuickFlickable")
            && around->property("contentHeight").toReal() > around->height() + 1;
        if (scrolls && !around->mapRectToScene(around->boundingRect()).contains(rect))
            return true;
    }
    return false;
}

// What is wrong with the focus ring where it is in `withRing` and left out in `without`: cut by
// a clipping item around it, or at the middle of a side less than 3:1 against what shows there
// without it.
QStringList ringFaults(const QQuickItem *ring, const QImage &withRing, const QImage &without)
{
    const QRectF rect = ring->mapRectToScene(ring->boundingRect());
    if (shownRect(ring, ring->boundingRect()) != rect)
        return { QStringLiteral("cut off") };
    if (!QRectF(withRing.rect()).contains(rect.topLeft() * withRing.devicePixelRatio())
        || !QRectF(withRing.rect()).contains(rect.bottomRight() * withRing.devicePixelRatio()))
        return { QStringLiteral("out of the window") };
    const qreal band = ring->property("border").value<QObject *>()->property("width").toReal() / 2;
    const qreal scale = withRing.devicePixelRatio();
    const QList<QPointF> sides { { rect.center().x(), rect.top() + band },
        { rect.center().x(), rect.bottom() - band }, { rect.left() + band, rect.center().y() },
        { rect.right() - band, rect.center().y() } };
    QStringList faults;
    for (const QPointF &side : sides) {
        const QPoint pixel = (side * scale).toPoint();
        const QColor ringColour = withRing.pixelColor(pixel);
        const QColor ground = without.pixelColor(pixel);
        const double ratio = contrastRatio(ringColour, ground);
        if (ratio < 3)
            faults << QStringLiteral("%1 on %2 at %3,%4: %5:1")
                          .arg(ringColour.name(), ground.name())
                          .arg(pixel.x())
                          .arg(pixel.y())
                          .arg(ratio, 0, 'f', 2);
    }
    return faults;
}

// Whether a popup (a dialog, a menu, the keys overview) shows below `item`.
bool showsAPopup(const QQuickItem *item)
{
    for (const QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickPopupItem") || showsAPopup(child))
            return true;
    }
    return false;
}

} // namespace

// Every page at a large text size, in a wide window and a narrow one, read off the item tree:
// nothing cut off, elided, on top of another text, or out of reach.
class TextSizeLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keysSetTheSize();
    void everyPageFits_data();
    void everyPageFits();

private:
    QQuickWindow *window() const { return _app->window(); }
    void look(const QString &page);
    void tourFocus(const QString &page);
    QQuickItem *await(const QString &name);
    void awaitStill();
    void closePopup();
    void clickInView(const QString &name);
    void keepOpenExam(const Product &product);
    void takeQuiz(const StartedTest &test, bool timed);

    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<QTemporaryDir> _journal;
    std::unique_ptr<VeltoraApp> _app;
    QStringList _faults;
};

void TextSizeLayoutTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    _service = std::make_unique<ServiceProcess>();
}

QQuickItem *TextSizeLayoutTest::await(const QString &name)
{
    QQuickItem *item = awaitShown(window(), name);
    awaitStill();
    return item;
}

// Once the page stack and the popups have stopped moving, and what was changed is laid out.
void TextSizeLayoutTest::awaitStill()
{
    QQuickItem *stack = named(window(), QStringLiteral("pageStack"));
    QTRY_VERIFY(stack && !stack->property("busy").toBool());
    QTest::qWait(400);
}

void TextSizeLayoutTest::look(const QString &page)
{
    awaitStill();
    // For a person to look at what was read: VELTORA_LAYOUT_SHOTS=FOLDER.
    const QString shots = qEnvironmentVariable("VELTORA_LAYOUT_SHOTS");
    if (!shots.isEmpty())
        window()->grabWindow().save(QStringLiteral("%1/%2-%3-%4.png")
                                        .arg(shots, QTest::currentDataTag(), page)
                                        .arg(_faults.size()));
    const QStringList faults = layoutFaults(window());
    for (const QString &fault : faults)
        _faults << page + QStringLiteral(": ") + fault;
    tourFocus(page);
}

// Each control of what is in sight reached by Tab, once round: it shows the kit's focus ring,
// whole and standing out from what it is drawn on. The focus goes back where it was.
void TextSizeLayoutTest::tourFocus(const QString &page)
{
    QQuickItem *had = window()->activeFocusItem();
    // A control that takes the focus scrolls itself into sight; the views go back to their
    // start or end, or else to where they were.
    struct Scroll
    {
        QPointer<QQuickItem> view;
        bool atStart;
        bool atEnd;
        qreal contentY;
    };
    QList<Scroll> scrolled;
    const QList<QQuickItem *> items = window()->contentItem()->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (item->inherits("QQuickFlickable"))
            scrolled.append({ item, item->property("atYBeginning").toBool(),
                item->property("atYEnd").toBool(), item->property("contentY").toReal() });
    }
    QList<QQuickItem *> seen;
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(window(), Qt::Key_Tab);
        QQuickItem *focused = window()->activeFocusItem();
        // A dialog with one control keeps the focus where it was.
        if (!focused || seen.contains(focused) || (seen.isEmpty() && focused == had))
            break;
        seen << focused;
        const QList<QQuickItem *> rings = allNamed(inSight(window()), QStringLiteral("focusRing"));
        if (rings.size() != 1) {
            _faults << QStringLiteral("%1: %2 focus rings on %3")
                           .arg(page)
                           .arg(rings.size())
                           .arg(describe(focused));
            continue;
        }
        QQuickItem *ring = rings.constFirst();
        // Reached where it stands out of sight: the ring cannot show whole, nor is it to.
        const QQuickItem *around = ring->parentItem();
        const QRectF control = around->mapRectToScene(around->boundingRect());
        if (shownRect(around, around->boundingRect()) != control || partlyScrolledAway(ring)
            || !QRectF(0, 0, window()->width(), window()->height()).contains(control))
            continue;
        const QImage withRing = window()->grabWindow();
        ring->setOpacity(0);
        const QImage without = window()->grabWindow();
        ring->setOpacity(1);
        const QStringList faults = ringFaults(ring, withRing, without);
        for (const QString &fault : faults)
            _faults << QStringLiteral("%1: ring of %2 %3").arg(page, describe(focused), fault);
        if (qEnvironmentVariableIsSet("VELTORA_LAYOUT_SHOTS"))
            withRing.save(QStringLiteral("%1/%2-%3-focus-%4.png")
                              .arg(qEnvironmentVariable("VELTORA_LAYOUT_SHOTS"),
                                  QTest::currentDataTag(), page)
                              .arg(step));
    }
    if (had)
        had->forceActiveFocus();
    for (const Scroll &scroll : std::as_const(scrolled)) {
        if (!scroll.view)
            continue;
        const bool isItemView = scroll.view->inherits("QQuickItemView");
        if (scroll.atStart && isItemView)
            QMetaObject::invokeMethod(scroll.view, "positionViewAtBeginning");
        else if (scroll.atEnd && isItemView)
            QMetaObject::invokeMethod(scroll.view, "positionViewAtEnd");
        else if (scroll.atStart)
            scroll.view->setProperty("contentY", scroll.view->property("originY"));
        else
            scroll.view->setProperty("contentY", scroll.contentY);
    }
    awaitStill();
}

// Until the popup has gone, the page's keys go to it: a busy machine may take longer than a
// moment to close it.
void TextSizeLayoutTest::closePopup()
{
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!showsAPopup(window()->contentItem()));
    awaitStill();
}

// Scrolls the item into the view around it, as a student would, and clicks it.
void TextSizeLayoutTest::clickInView(const QString &name)
{
    QQuickItem *item = awaitShown(window(), name);
    QQuickItem *flickable = item ? item->parentItem() : nullptr;
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (flickable) {
        auto *content = flickable->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        flickable->setProperty("contentY", top - flickable->height() / 2);
        flickable->metaObject()->invokeMethod(flickable, "returnToBounds");
    }
    awaitStill();
    click(item);
}

// A mock exam begun, one answer given, kept as a run the program was closed on.
void TextSizeLayoutTest::keepOpenExam(const Product &product)
{
    Session &session = _app->session();
    OpenTests *kept = _app->scope().openTests();
    const StartedTest exam
        = waitForSuccess(session.api()->startExam(product.productId, std::nullopt, true));
    waitForSuccess(
        kept->begin(openTestOwnerOf(session), exam, product.name, QDateTime::currentDateTimeUtc()));
    const Question &question = exam.questions.constFirst();
    kept->choose(exam.testId, question.questionId, question.answers.constFirst().answerId);
    waitForSuccess(kept->written());
    kept->hold(exam.testId);
    kept->release(exam.testId);
}

// Answers the first question, looks, asks to hand in and to leave, looks at the list of
// questions, then answers the rest and hands in.
void TextSizeLayoutTest::takeQuiz(const StartedTest &test, bool timed)
{
    const QString kind = timed ? QStringLiteral("timed exam") : QStringLiteral("exercise");
    openQuiz(*_app->scope().navigator(), test, QStringLiteral("Brisko Basis"));
    await(QStringLiteral("quizScreen"))->forceActiveFocus();
    look(kind);
    QTest::keyClick(window(), Qt::Key_B);
    look(kind + QStringLiteral(" answered"));
    QTest::keyClick(window(), Qt::Key_F1);
    await(QStringLiteral("closeKeysButton"));
    QVERIFY(showingText(window()->contentItem(), QStringLiteral("Naar de laatste vraag")));
    look(kind + QStringLiteral(" keys"));
    closePopup();
    named(window(), QStringLiteral("quizScreen"))->forceActiveFocus();
    if (QQuickItem *overview = named(window(), QStringLiteral("overviewButton"))) {
        click(overview);
        await(QStringLiteral("grid"));
        look(kind + QStringLiteral(" question list"));
        closePopup();
        named(window(), QStringLiteral("quizScreen"))->forceActiveFocus();
    }
    QTest::keyClick(window(), Qt::Key_Escape);
    await(QStringLiteral("dialogText"));
    look(kind + QStringLiteral(" leave dialog"));
    closePopup();
    for (int question = 1; question < test.questions.size(); ++question) {
        QTest::keyClick(window(), Qt::Key_Return);
        QTest::keyClick(window(), Qt::Key_B);
    }
    QTest::keyClick(window(), Qt::Key_Return);
    if (timed) {
        // A mock exam shows its overview before the hand-in.
        await(QStringLiteral("examOverviewScreen"));
        look(kind + QStringLiteral(" overview"));
        click(named(window(), QStringLiteral("handInButton")));
    }
    await(QStringLiteral("resultScreen"));
}

// Ctrl+Plus (with or without Shift, as keyboards give it), Ctrl+Minus and Ctrl+0 anywhere; the
// texts follow at once.
void TextSizeLayoutTest::keysSetTheSize()
{
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin());
    QVERIFY(_app->start());
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(awaitShown(window(), QStringLiteral("signInButton")));
    const auto pixelSize = [this] {
        return named(window(), QStringLiteral("signInButton"))
            ->findChild<QQuickItem *>(QStringLiteral("label"))
            ->property("font")
            .value<QFont>()
            .pixelSize();
    };
    const int atFirst = pixelSize();
    const QList<std::pair<QKeyCombination, int>> presses {
        { Qt::ControlModifier | Qt::Key_Plus, 110 },
        { Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus, 125 },
        { Qt::ControlModifier | Qt::Key_Equal, 150 },
        { Qt::ControlModifier | Qt::Key_Minus, 125 },
        { Qt::ControlModifier | Qt::Key_0, 100 },
        { Qt::ControlModifier | Qt::Key_Minus, 100 },
    };
    for (const auto &[keys, percent] : presses) {
        QTest::keyClick(window(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(_app->textSize().percent(), percent);
        QCOMPARE(pixelSize(), qRound(atFirst * percent / 100.0));
    }
    _app.reset();
}

void TextSizeLayoutTest::everyPageFits_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("size");
    QTest::newRow("200 % in 1280 × 800") << 200 << QSize(1280, 800);
    QTest::newRow("150 % in 480 × 800") << 150 << QSize(480, 800);
}

void TextSizeLayoutTest::everyPageFits()
{
    QFETCH(int, percent);
    QFETCH(QSize, size);
    _faults.clear();
    _journal = std::make_unique<QTemporaryDir>();
    _app = std::make_unique<VeltoraApp>(
        std::make_unique<MemoryCredentialStore>(), _service->origin(), _journal->path());
    _app->textSize().setPercent(percent);
    QVERIFY(_app->start({ { QStringLiteral("width"), size.width() },
        { QStringLiteral("height"), size.height() } }));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    await(QStringLiteral("loginScreen"));
    look(QStringLiteral("login"));
    Session &session = _app->session();
    waitForSuccess(session.login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    await(QStringLiteral("homeScreen"));
    const Product product = session.products().constFirst();
    keepOpenExam(product);
    await(QStringLiteral("openTestCard"));
    look(QStringLiteral("home with the open test"));
    clickInView(QStringLiteral("discardButton"));
    await(QStringLiteral("confirmButton"));
    look(QStringLiteral("discard dialog"));
    click(named(window(), QStringLiteral("confirmButton")));
    QVERIFY(awaitGone(window(), QStringLiteral("openTestCard")));

    click(await(QStringLiteral("destination1")));
    await(QStringLiteral("scoresList"));
    await(QStringLiteral("weakestCard"));
    look(QStringLiteral("scores"));
    // The rows below the chart are made once they come in sight.
    QMetaObject::invokeMethod(named(window(), QStringLiteral("scoresList")), "positionViewAtIndex",
        Q_ARG(int, 0), Q_ARG(int, 1));
    clickInView(QStringLiteral("menuButton"));
    click(await(QStringLiteral("deleteItem")));
    await(QStringLiteral("confirmButton"));
    look(QStringLiteral("delete dialog"));
    closePopup();
    click(await(QStringLiteral("destination0")));

    openSetup(*_app->scope().navigator(), product, false);
    await(QStringLiteral("content"));
    click(named(window(), QStringLiteral("expandButton")));
    look(QStringLiteral("exercise setup"));
    click(named(window(), QStringLiteral("backButton")));
    openSetup(*_app->scope().navigator(), product, true);
    await(QStringLiteral("content"));
    look(QStringLiteral("exam setup"));
    click(named(window(), QStringLiteral("backButton")));

    takeQuiz(waitForSuccess(session.api()->startExercise(101, { 21 }, 5)), false);
    look(QStringLiteral("result"));
    click(named(window(), QStringLiteral("reviewButton")));
    QQuickItem *reviewList = await(QStringLiteral("reviewList"));
    look(QStringLiteral("review"));
    QTest::keyClick(window(), Qt::Key_End);
    QTRY_VERIFY(reviewList->property("atYEnd").toBool());
    look(QStringLiteral("review at its end"));
    QTest::keyClick(window(), Qt::Key_Question);
    await(QStringLiteral("closeKeysButton"));
    QVERIFY(showingText(window()->contentItem(), QStringLiteral("Naar het eind")));
    look(QStringLiteral("review keys"));
    closePopup();
    QTest::keyClick(window(), Qt::Key_Home);
    QTRY_VERIFY(reviewList->property("atYBeginning").toBool());
    click(named(window(), QStringLiteral("backButton")));
    await(QStringLiteral("resultScreen"));
    takeQuiz(waitForSuccess(session.api()->startExam(102, std::nullopt, true)), true);
    look(QStringLiteral("exam result"));

    _app->scope().navigator()->popToFirst();
    await(QStringLiteral("homeScreen"));
    click(await(named(window(), QStringLiteral("railSignOutButton"))
            ? QStringLiteral("railSignOutButton")
            : QStringLiteral("signOutButton")));
    await(QStringLiteral("confirmButton"));
    look(QStringLiteral("sign-out dialog"));

    _app.reset();
    QVERIFY2(_faults.isEmpty(), qPrintable(_faults.join('\n')));
}

QTEST_MAIN(TextSizeLayoutTest)
#include "tst_text_size_layout.moc"
