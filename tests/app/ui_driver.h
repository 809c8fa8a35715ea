#pragma once

#include <QList>
#include <QString>

class QQuickItem;
class QQuickWindow;

// Finding and working the real application's items as a user would: by what shows, with
// mouse clicks and typed keys. Only visible items count.

QQuickItem *named(QQuickWindow *window, const QString &name);
QQuickItem *named(QQuickItem *root, const QString &name);
// Every shown item called `name` under `root`, in tree order.
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name);
QQuickItem *showingText(QQuickItem *root, const QString &text);
int countNamed(QQuickItem *root, const QString &name);

// False when there is no item to click or type into.
bool click(QQuickItem *item);
bool type(QQuickItem *field, const QString &text);
