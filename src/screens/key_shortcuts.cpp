/*
 * Hands the key table's sequences to the window, one list for each action, and labels buttons with
 * their key. It stores no keys itself, so a change in the table is enough.
 */
#include "screens/key_shortcuts.h"

#include "screens/key_table.h"

QStringList KeyShortcuts::larger() const
{
    return keys::sequencesOf(keys::Action::Larger);
}

QStringList KeyShortcuts::smaller() const
{
    return keys::sequencesOf(keys::Action::Smaller);
}

QStringList KeyShortcuts::normalSize() const
{
    return keys::sequencesOf(keys::Action::NormalSize);
}

QString KeyShortcuts::withKey(const QString &label, keys::Page page, keys::Action action) const
{
    return keys::withKey(label, page, action);
}

QStringList KeyShortcuts::showKeys() const
{
    return keys::sequencesOf(keys::Action::ShowKeys);
}
