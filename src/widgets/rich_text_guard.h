#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The views' side of RichTextCleaner: question records arrive cleaned, so the views only
// need the plain text a screen reader reads.
class RichTextGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text a screen reader reads: cleaned (no image origin), tags dropped, character
    // references resolved. The text styles name rich text with it.
    Q_INVOKABLE static QString readable(const QString &html);
};
