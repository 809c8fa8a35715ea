#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Where Qt's Image items take a service image from: through the engine's ImageLoader, never
// straight from the network.
class ServiceImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Makes sure the engine has the provider the sources below name.
    explicit ServiceImages(QQmlEngine *engine);
    static ServiceImages *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The Image source for `address`, an image address from the service; empty for none.
    Q_INVOKABLE QUrl source(const QString &address) const;
};
