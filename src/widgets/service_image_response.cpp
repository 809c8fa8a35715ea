#include "widgets/service_image_response.h"

#include "async/thread_handover.h"

ServiceImageResponse::Link::Link(ServiceImageResponse *response)
    : _response(response)
{
}

bool ServiceImageResponse::Link::wanted()
{
    const std::lock_guard lock(_mutex);
    return _response != nullptr;
}

void ServiceImageResponse::Link::deliver(const QImage &image)
{
    const std::lock_guard lock(_mutex);
    // While the lock is held the response cannot get past its destructor's cut(); an event
    // still waiting when it is deleted is deleted with it.
    if (ServiceImageResponse *response = _response)
        handOver(response, [response, image] { response->_finish(image); });
}

void ServiceImageResponse::Link::cut()
{
    const std::lock_guard lock(_mutex);
    _response = nullptr;
}

ServiceImageResponse::ServiceImageResponse()
    : _link(std::make_shared<Link>(this))
{
}

ServiceImageResponse::~ServiceImageResponse()
{
    _link->cut();
}

QQuickTextureFactory *ServiceImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(_image);
}

QString ServiceImageResponse::errorString() const
{
    // Read by the reader only once finished; never shown to the student.
    return _image.isNull() ? QStringLiteral("no image") : QString();
}

void ServiceImageResponse::cancel()
{
    _link->cut();
    // The reader deletes a response only once it is finished; later, not inside its own loop.
    handOver(this, [this] { _finish({}); });
}

bool ServiceImageResponse::event(QEvent *event)
{
    return runHandedOver(event) || QQuickImageResponse::event(event);
}

void ServiceImageResponse::_finish(const QImage &image)
{
    if (_finished)
        return;
    _finished = true;
    _image = image;
    Q_EMIT finished();
}
