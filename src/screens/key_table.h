#pragma once

#include <QCoreApplication>
#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Every key of the program, what it does and on which page: the one table that the key
// handling reads and the key overview ("Sneltoetsen") shows, so that the two cannot drift
// apart. A bookmark key or another action takes one row more.
namespace keys {

Q_NAMESPACE
// Its pages and actions as QML sees them (KeyTable.Quiz).
QML_NAMED_ELEMENT(KeyTable)

enum class Page { Everywhere, Quiz, Review };
Q_ENUM_NS(Page)

// The groups of the overview, in its order.
enum class Group { Answer, Move, HandIn, Leave, Scroll, TextSize, Help };

enum class Action {
    Choose,
    Previous,
    Next,
    First,
    Last,
    NextOrFinish,
    Leave,
    Mark,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Top,
    Bottom,
    Larger,
    Smaller,
    NormalSize,
    ShowKeys,
};
Q_ENUM_NS(Action)

struct Row
{
    Page page;
    Group group;
    Action action;
    // For Choose, the answer at each key's position.
    QList<QKeyCombination> keys;
    // The keys as the overview names them ("A–J", "← of PageUp").
    const char *keysText;
    const char *what;
};

struct Pressed
{
    Action action;
    // The key's position in its row: the answer's for Choose.
    int position = 0;
};

const QList<Row> &table();
// What `key` (without modifiers) does on `page`; none for a key the page leaves alone.
std::optional<Pressed> find(Page page, int key);
// The key sequences of an action everywhere, as a QML Shortcut takes them.
QStringList sequencesOf(Action action);
// A button's tooltip with the first key of its action on `page`: "Volgende (→)"; the label
// alone for an action without a key there.
QString withKey(const QString &label, Page page, Action action);
QString groupTitle(Group group);
QString keysText(const Row &row);
QString whatText(const Row &row);

} // namespace keys
