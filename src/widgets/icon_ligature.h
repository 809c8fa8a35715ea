#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text that draws a Material icon in the Material Icons font, which picks its glyphs by
// ligature name. Outlined is the default look; the font has an outlined form only for some
// icons, and the others look the same either way.
class IconLigature : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString text(const QString &name, bool filled) const;
};
