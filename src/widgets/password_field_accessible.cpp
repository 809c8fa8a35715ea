/*
 * Wraps Qt Quick's accessibility interface for text inputs so that a password field without a name
 * answers with its placeholder. The installed factory asks Qt for the ordinary interface and hands
 * it to the wrapper, whose methods forward to it; only text() may differ, filling in the name and
 * dropping a description that repeats it. The factory wraps nothing but a non-null interface,
 * which the forwarding relies on.
 */
#include "widgets/password_field_accessible.h"

#include <QAccessible>

namespace {

// Set while Qt Quick's own factory makes the interface that ours wraps.
bool makingInner = false;

// The class name Qt passes is ignored, as inherits() also matches types derived from the text
// input.
QAccessibleInterface *wrapTextInputs(const QString &, QObject *object)
{
    // The query below comes back here for the same object; answering null then lets Qt go on to
    // the older factories, where without the flag the two would call each other endlessly.
    if (makingInner || !object || !object->inherits("QQuickTextInput"))
        return nullptr;
    // Qt Quick's interface for the input, from the factories installed before ours.
    makingInner = true;
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    makingInner = false;
    return inner ? new PasswordFieldAccessible(inner) : nullptr;
}

} // namespace

void PasswordFieldAccessible::install()
{
    QAccessible::installFactory(&wrapTextInputs);
}

PasswordFieldAccessible::PasswordFieldAccessible(QAccessibleInterface *inner)
    : _inner(inner)
{
}

PasswordFieldAccessible::~PasswordFieldAccessible()
{
    // The cache holds the inner interface too, under an id nothing asks for.
    if (const QAccessible::Id id = QAccessible::uniqueId(_inner))
        QAccessible::deleteAccessibleInterface(id);
}

// Empty means Qt's own text stands: for a plain input, a named field or one without a placeholder.
// Worked out at each call, so a name set later wins.
QString PasswordFieldAccessible::_missingName() const
{
    if (!_inner->state().passwordEdit || !_inner->text(QAccessible::Name).isEmpty())
        return {};
    const QObject *input = _inner->object();
    return input ? input->property("placeholderText").toString() : QString();
}

// With no name and "Wachtwoord" as both placeholder and description, Name gives "Wachtwoord" and
// Description nothing; a different description is passed on.
QString PasswordFieldAccessible::text(QAccessible::Text t) const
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

bool PasswordFieldAccessible::isValid() const
{
    return _inner->isValid();
}

QObject *PasswordFieldAccessible::object() const
{
    return _inner->object();
}

QWindow *PasswordFieldAccessible::window() const
{
    return _inner->window();
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> PasswordFieldAccessible::relations(
    QAccessible::Relation match) const
{
    return _inner->relations(match);
}

QAccessibleInterface *PasswordFieldAccessible::focusChild() const
{
    return _inner->focusChild();
}

QAccessibleInterface *PasswordFieldAccessible::childAt(int x, int y) const
{
    return _inner->childAt(x, y);
}

QAccessibleInterface *PasswordFieldAccessible::parent() const
{
    return _inner->parent();
}

QAccessibleInterface *PasswordFieldAccessible::child(int index) const
{
    return _inner->child(index);
}

int PasswordFieldAccessible::childCount() const
{
    return _inner->childCount();
}

int PasswordFieldAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return _inner->indexOfChild(child);
}

void PasswordFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    _inner->setText(t, text);
}

QRect PasswordFieldAccessible::rect() const
{
    return _inner->rect();
}

QAccessible::Role PasswordFieldAccessible::role() const
{
    return _inner->role();
}

QAccessible::State PasswordFieldAccessible::state() const
{
    return _inner->state();
}

void *PasswordFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return _inner->interface_cast(type);
}
