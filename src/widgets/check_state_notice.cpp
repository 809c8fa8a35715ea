/*
 * Follows one box at a time and turns its signal into an accessibility event.
 */
#include "widgets/check_state_notice.h"

#include <QAccessible>

QObject *CheckStateNotice::box() const
{
    return _box;
}

void CheckStateNotice::setBox(QObject *box)
{
    if (box == _box)
        return;
    // Otherwise the former box would still trigger events, sent in the new box's name.
    if (_box)
        disconnect(_box, nullptr, this, nullptr);
    _box = box;
    // By name: the box's class is private to Qt Quick Controls.
    if (_box)
        connect(_box, SIGNAL(checkStateChanged()), this, SLOT(_notify()));
    Q_EMIT boxChanged();
}

void CheckStateNotice::_notify()
{
    if (!_box || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    // These flags say which states changed, not what they are now.
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(_box, changed);
    QAccessible::updateAccessibility(&event);
}
