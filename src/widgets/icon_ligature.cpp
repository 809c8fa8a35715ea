/*
 * Turns an icon name into the ligature to draw, adding the outline suffix only where a fixed set
 * of names allows it.
 */
#include "widgets/icon_ligature.h"

#include <QSet>

namespace {

// Icons whose outlined form the font holds as "{name}_outline".
const QSet<QString> &namesWithOutline()
{
    // A name belongs here only if the font has its "_outline" ligature, since text() builds that
    // name without asking the font.
    static const QSet<QString> names {
        QStringLiteral("add_circle"),
        QStringLiteral("bookmark"),
        QStringLiteral("chat_bubble"),
        QStringLiteral("check_circle"),
        QStringLiteral("delete"),
        QStringLiteral("done"),
        QStringLiteral("error"),
        QStringLiteral("favorite"),
        QStringLiteral("help"),
        QStringLiteral("info"),
        QStringLiteral("label"),
        QStringLiteral("lightbulb"),
        QStringLiteral("lock"),
        QStringLiteral("mail"),
        QStringLiteral("pause_circle"),
        QStringLiteral("people"),
        QStringLiteral("person"),
        QStringLiteral("play_circle"),
        QStringLiteral("remove_circle"),
        QStringLiteral("star"),
        QStringLiteral("work"),
    };
    return names;
}

} // namespace

QString IconLigature::text(const QString &name, bool filled) const
{
    // An unfilled "person" becomes "person_outline"; a filled one, or a name outside the set, is
    // returned as it came.
    if (!filled && namesWithOutline().contains(name))
        return name + QStringLiteral("_outline");
    return name;
}
