#include "format/uri_component.h"

#include <QByteArray>

QString encodeUriComponent(const QString &text)
{
    // QByteArray's unreserved set is RFC 3986's (letters, digits, - . _ ~); encodeURIComponent
    // also leaves ! * ' ( ) alone.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!*'()"));
}
