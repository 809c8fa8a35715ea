/*
 * Wraps the accessible interface Qt Quick makes for an item and steps in where its answers fall
 * short. The factory asks Qt for the inner interface while a flag keeps the factory itself out of
 * the search, then returns a wrapper around it. Structure, geometry and state queries pass
 * straight through. text() fills in the name of a password field, and interface_cast() offers the
 * wrapper's own value methods for a progress bar. The wrapper owns the inner interface until its
 * destructor.
 */
#include "widgets/filled_in_accessible.h"

#include <QAccessible>

namespace {

// Set while Qt Quick's own factory makes the interface that ours wraps.
bool makingInner = false;

QAccessibleInterface *wrapTextInputs(const QString &, QObject *object)
{
    // Returning null passes the object on to the next factory. With the flag up that also ends the
    // recursion, as the query below comes back through this function for the same object.
    if (makingInner || !object
        || !(object->inherits("QQuickTextInput")
            || object->metaObject()->indexOfProperty("value") >= 0))
        return nullptr;
    // Qt Quick's interface for the input, from the factories installed before ours.
    makingInner = true;
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    makingInner = false;
    return inner ? new FilledInAccessible(inner) : nullptr;
}

} // namespace

void FilledInAccessible::install()
{
    QAccessible::installFactory(&wrapTextInputs);
}

FilledInAccessible::FilledInAccessible(QAccessibleInterface *inner)
    : _inner(inner)
{
}

FilledInAccessible::~FilledInAccessible()
{
    // The cache holds the inner interface too, under an id nothing asks for.
    if (const QAccessible::Id id = QAccessible::uniqueId(_inner))
        QAccessible::deleteAccessibleInterface(id);
}

QString FilledInAccessible::_missingName() const
{
    // An empty result means there is nothing to fill in: not a password field, already named, or
    // without a placeholder.
    if (!_inner->state().passwordEdit || !_inner->text(QAccessible::Name).isEmpty())
        return {};
    const QObject *input = _inner->object();
    return input ? input->property("placeholderText").toString() : QString();
}

QString FilledInAccessible::text(QAccessible::Text t) const
{
    const QString missing = _missingName();
    if (!missing.isEmpty() && t == QAccessible::Name)
        return missing;
    // Said once, as the name.
    if (!missing.isEmpty() && t == QAccessible::Description
        && _inner->text(QAccessible::Description) == missing)
        return {};
    return _inner->text(t);
}

bool FilledInAccessible::isValid() const
{
    return _inner->isValid();
}

QObject *FilledInAccessible::object() const
{
    return _inner->object();
}

QWindow *FilledInAccessible::window() const
{
    return _inner->window();
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> FilledInAccessible::relations(
    QAccessible::Relation match) const
{
    return _inner->relations(match);
}

QAccessibleInterface *FilledInAccessible::focusChild() const
{
    return _inner->focusChild();
}

QAccessibleInterface *FilledInAccessible::childAt(int x, int y) const
{
    return _inner->childAt(x, y);
}

QAccessibleInterface *FilledInAccessible::parent() const
{
    return _inner->parent();
}

QAccessibleInterface *FilledInAccessible::child(int index) const
{
    return _inner->child(index);
}

int FilledInAccessible::childCount() const
{
    return _inner->childCount();
}

int FilledInAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return _inner->indexOfChild(child);
}

void FilledInAccessible::setText(QAccessible::Text t, const QString &text)
{
    _inner->setText(t, text);
}

QRect FilledInAccessible::rect() const
{
    return _inner->rect();
}

QAccessible::Role FilledInAccessible::role() const
{
    return _inner->role();
}

QAccessible::State FilledInAccessible::state() const
{
    return _inner->state();
}

void *FilledInAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the caller gets a bare pointer: the value base lies at another
    // address than the wrapper's start. Other roles with a value keep what Qt offers for them.
    if (type == QAccessible::ValueInterface && _inner->role() == QAccessible::ProgressBar)
        return static_cast<QAccessibleValueInterface *>(this);
    return _inner->interface_cast(type);
}

QVariant FilledInAccessible::currentValue() const
{
    const QObject *item = _inner->object();
    // Read by property name at each call, so the answer is current; an invalid variant stands for
    // an object that is gone.
    return item ? item->property("value") : QVariant();
}

void FilledInAccessible::setCurrentValue(const QVariant &)
{
    // A progress bar is read, not set.
}

QVariant FilledInAccessible::maximumValue() const
{
    const QObject *item = _inner->object();
    return item ? item->property("to") : QVariant();
}

QVariant FilledInAccessible::minimumValue() const
{
    const QObject *item = _inner->object();
    return item ? item->property("from") : QVariant();
}

QVariant FilledInAccessible::minimumStepSize() const
{
    return {};
}
