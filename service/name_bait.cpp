/*
 * Wraps names in markup when switched on and records which of its images were requested.
 */
#include "name_bait.h"

#include <QJsonArray>

NameBait::NameBait(bool on, QString origin)
    : _on(on)
    , _origin(std::move(origin))
{
}

QString NameBait::dress(const QString &name, const QString &kind) const
{
    if (!_on)
        return name;
    // The three-argument form replaces all places in one pass, so a "%2" inside a name stays as it
    // is.
    return QStringLiteral("<b>%1</b> &amp; <img src=\"%2/bait/%3.png\">").arg(name, _origin, kind);
}

void NameBait::note(const QString &image)
{
    _requested.append(image);
}

ApiReply NameBait::requests() const
{
    return ApiReply::json(QJsonObject { { "requested", QJsonArray::fromStringList(_requested) } });
}
