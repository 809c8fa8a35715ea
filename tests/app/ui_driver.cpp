/*
 * Finds items in a Qt Quick window by walking the item tree, and works them with simulated clicks
 * and keys. Apart from madeUnder(), the walks pass over a hidden item together with everything
 * below it. The await functions poll with the QTRY macros, so they belong inside a running Qt Test
 * function; they record a failure and hand back null or false. The journey steps at the end chain
 * these calls with &&, so the first one that fails stops the rest.
 */
#include "ui_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Goes depth first and returns the first match, a parent before its children. `root` itself is not
// tested, and a null `root` gives null, so lookups can be nested without a check in between.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &fits)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (fits(child))
            return child;
        if (QQuickItem *found = findItem(child, fits))
            return found;
    }
    return nullptr;
}

// A user clicks what the window shows: wait for a frame, which lays out what changed before.
void waitForFrame(QQuickWindow *window)
{
    // The spy is made before the frame is requested, so it cannot miss it. If no frame comes
    // within a second, the click goes ahead all the same.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    frames.wait(1000);
}

} // namespace

QQuickItem *named(QQuickWindow *window, const QString &name)
{
    return named(window->contentItem(), name);
}

QQuickItem *named(QQuickItem *root, const QString &name)
{
    return findItem(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

// Matches inside other matches are included. Unlike findItem(), this needs a `root` that is not
// null.
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        found.append(allNamed(child, name));
    }
    return found;
}

QList<QQuickItem *> madeUnder(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(madeUnder(child, name));
    }
    return found;
}

QQuickItem *namedWith(
    QQuickWindow *window, const QString &name, const char *property, const QVariant &value)
{
    for (QQuickItem *item : allNamed(window->contentItem(), name)) {
        // An item without the property yields an invalid QVariant, which does not equal a real
        // value.
        if (item->property(property) == value)
            return item;
    }
    return nullptr;
}

QString textOf(QQuickItem *item)
{
    // The placeholder lets a comparison fail with a readable message when the item is missing;
    // read as a number it gives 0.
    return item ? item->property("text").toString() : QStringLiteral("<not shown>");
}

QQuickItem *showingText(QQuickItem *root, const QString &text)
{
    return findItem(
        root, [&text](QQuickItem *item) { return item->property("text").toString() == text; });
}

int countNamed(QQuickItem *root, const QString &name)
{
    return int(allNamed(root, name).size());
}

// True means that the click was sent, not that anything reacted; callers wait for the effect
// themselves.
bool click(QQuickItem *item)
{
    if (!item)
        return false;
    waitForFrame(item->window());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

bool type(QQuickItem *field, const QString &text)
{
    if (!click(field))
        return false;
    // Typing replaces what the field held, as after a user's select-all.
    QTest::keyClick(field->window(), Qt::Key_A, Qt::ControlModifier);
    // Each character goes through Latin-1, so `text` must not hold characters outside it.
    for (const QChar character : text)
        QTest::keyClick(field->window(), character.toLatin1());
    return true;
}

QQuickItem *awaitShown(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = nullptr;
    [&] { QTRY_VERIFY2((item = named(window, name)), qPrintable(name + " shows")); }();
    return item;
}

QQuickItem *awaitPage(QQuickWindow *window, const QString &name)
{
    QQuickItem *page = awaitShown(window, name);
    QQuickItem *stack = named(window, QStringLiteral("pageStack"));
    [&] { QTRY_VERIFY2(stack && !stack->property("busy").toBool(), "the pages stand still"); }();
    return page;
}

bool awaitGone(QQuickWindow *window, const QString &name)
{
    [&] { QTRY_VERIFY2(!named(window, name), qPrintable(name + " goes")); }();
    // The lambda only records a failure and returns nothing, so the outcome is looked up once
    // more.
    return !named(window, name);
}

bool signInThroughForm(QQuickWindow *window)
{
    // Only the first field is waited for; the password field and the button are expected to show
    // along with it.
    return type(awaitShown(window, QStringLiteral("emailField")),
               QStringLiteral("student@example.com"))
        && type(named(window, QStringLiteral("passwordField")), QStringLiteral("oefenen"))
        && click(named(window, QStringLiteral("signInButton")))
        && awaitPage(window, QStringLiteral("homeScreen"));
}

bool backFromResultToHome(QQuickWindow *window)
{
    // During a transition both pages can show at once. Waiting until the old one is gone keeps the
    // next lookup by name from finding an item on it.
    return click(awaitShown(window, QStringLiteral("backTextButton")))
        && awaitPage(window, QStringLiteral("setupScreen"))
        && awaitGone(window, QStringLiteral("resultScreen"))
        && click(awaitShown(window, QStringLiteral("backButton")))
        && awaitPage(window, QStringLiteral("homeScreen"))
        && awaitGone(window, QStringLiteral("setupScreen"));
}

bool openScoresTab(QQuickWindow *window)
{
    QQuickItem *rail = awaitShown(window, QStringLiteral("navRail"));
    // Searching only under the rail avoids the same word elsewhere on the page. A missing rail
    // gives no item, so click() returns false.
    return click(showingText(rail, QStringLiteral("Scores")))
        && awaitShown(window, QStringLiteral("resultRow"));
}
