#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Session;

// Makes rich text from the service safe to draw: images only from the service's own origin
// over http(s), no links, no style sheets or background images that would load something,
// nothing that could run. What is not understood is dropped or shown as text, never passed on.
class RichTextGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // For HtmlText: `html` cleaned for the session's service (no images at all without one).
    Q_INVOKABLE QString clean(const QString &html, Session *session) const;

    static QString cleanHtml(const QString &html, const QUrl &origin);
    // The text a screen reader reads: tags dropped, character references resolved. The text
    // styles name rich text with it.
    Q_INVOKABLE static QString readable(const QString &html);
};
