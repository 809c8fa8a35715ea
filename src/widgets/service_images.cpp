/*
 * Gives QML the image sources of ServiceImageProvider, which the constructor installs on the
 * engine so that those sources resolve.
 */
#include "widgets/service_images.h"

#include "widgets/service_image_provider.h"

ServiceImages::ServiceImages(QQmlEngine *engine)
{
    ServiceImageProvider::installOn(engine);
}

ServiceImages *ServiceImages::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new ServiceImages(qmlEngine);
}

QUrl ServiceImages::source(const QString &address) const
{
    return ServiceImageProvider::sourceFor(address);
}
