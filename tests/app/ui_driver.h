#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

// Finding and working the real application's items as a user would: by what shows, with
// mouse clicks and typed keys. Only visible items count.

QQuickItem *named(QQuickWindow *window, const QString &name);
QQuickItem *named(QQuickItem *root, const QString &name);
// Every shown item called `name` under `root`, in tree order.
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name);
// Every item called `name` that was made under `root`, shown or not (what a view has made).
QList<QQuickItem *> madeUnder(QQuickItem *root, const QString &name);
// The first shown item called `name` whose `property` holds `value`.
QQuickItem *namedWith(
    QQuickWindow *window, const QString &name, const char *property, const QVariant &value);
QQuickItem *showingText(QQuickItem *root, const QString &text);
// The text an item shows, or "<not shown>" for none.
QString textOf(QQuickItem *item);
int countNamed(QQuickItem *root, const QString &name);

// The shown item called `name`, waited for; a test fails (and gets null) when none shows.
QQuickItem *awaitShown(QQuickWindow *window, const QString &name);
// The page called `name` once it shows and the page stack has stopped moving.
QQuickItem *awaitPage(QQuickWindow *window, const QString &name);
// Waits until no item called `name` shows; a test fails (and gets false) while one still does.
bool awaitGone(QQuickWindow *window, const QString &name);

// False when there is no item to click or type into.
bool click(QQuickItem *item);
bool type(QQuickItem *field, const QString &text);

// Steps of the sample journey, as a student takes them; each false (and the test failed) where
// a step did not come about.

// Signs the sample student in through the login form, up to the home page.
bool signInThroughForm(QQuickWindow *window);
// From the result page back through the setup to the home page.
bool backFromResultToHome(QQuickWindow *window);
// The home page's scores tab, once its first row shows.
bool openScoresTab(QQuickWindow *window);
