#include "ui_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace {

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

} // namespace

QQuickItem *named(QQuickWindow *window, const QString &name)
{
    return findItem(
        window->contentItem(), [&name](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *showingText(QQuickItem *root, const QString &text)
{
    return findItem(
        root, [&text](QQuickItem *item) { return item->property("text").toString() == text; });
}

int countNamed(QQuickItem *root, const QString &name)
{
    int count = 0;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        count += child->objectName() == name ? 1 : 0;
        count += countNamed(child, name);
    }
    return count;
}

bool click(QQuickItem *item)
{
    if (!item)
        return false;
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
    for (const QChar character : text)
        QTest::keyClick(field->window(), character.toLatin1());
    return true;
}
