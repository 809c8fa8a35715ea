#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Decides whether HtmlText draws a text as HTML: when it holds a "<" anywhere or a character
// reference such as "&amp;" or "&#39;" (pattern &#?\w+;).
class HtmlDetector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool isHtml(const QString &text) const;
    // The Text.textFormat for the text: rich text for HTML, plain text otherwise.
    Q_INVOKABLE int textFormat(const QString &text) const;
};
