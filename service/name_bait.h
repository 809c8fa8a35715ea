#pragma once

#include "api_reply.h"

#include <QString>
#include <QStringList>

// With --markup-names, the names of sites, products, subjects and people are served with markup
// around them: bold, a character reference and an image on this service. A client that shows
// them as the plain text they are asks for none of those images; the service notes each request
// for one, and lists them at /bait.
class NameBait
{
public:
    NameBait(bool on, QString origin);

    bool on() const { return _on; }
    // The name as served; `kind` names the image it carries ("product", "site", ...).
    QString dress(const QString &name, const QString &kind) const;
    // Notes a request for one of the images.
    void note(const QString &image);
    // {"requested": [image, ...]} in the order they came.
    ApiReply requests() const;

private:
    bool _on;
    QString _origin;
    QStringList _requested;
};
