#include "widgets/service_image_provider.h"

#include "async/detach.h"
#include "async/thread_handover.h"
#include "widgets/image_loader.h"
#include "widgets/service_image_response.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <functional>
#include <limits>
#include <memory>

namespace {

const QString providerId = QStringLiteral("service");

// Base64url, so that no character of the address means anything to QUrl.
constexpr auto addressEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QUrl addressOf(const QString &id)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        id.toLatin1(), addressEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QUrl(QString::fromUtf8(*decoded)) : QUrl();
}

QCoro::Task<> load(QPointer<ImageLoader> loader, QUrl source, int width,
    std::shared_ptr<ServiceImageResponse::Link> link)
{
    QImage image;
    if (loader) {
        // Named: GCC 12 destroys a temporary of a co_await's full expression twice.
        std::function<bool()> wanted = [link] { return link->wanted(); };
        image = co_await loader->fetch(source, width, std::move(wanted));
    }
    link->deliver(image);
}

} // namespace

void ServiceImageProvider::installOn(QQmlEngine *engine)
{
    if (!engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new ServiceImageProvider(ImageLoader::of(engine)));
}

QUrl ServiceImageProvider::sourceFor(const QString &address)
{
    if (address.isEmpty())
        return {};
    return QUrl(
        QStringLiteral("image://%1/%2")
            .arg(providerId, QString::fromLatin1(address.toUtf8().toBase64(addressEncoding))));
}

ServiceImageProvider::ServiceImageProvider(ImageLoader *loader)
    : _loader(loader)
{
}

QQuickImageResponse *ServiceImageProvider::requestImageResponse(
    const QString &id, const QSize &requestedSize)
{
    auto *response = new ServiceImageResponse;
    const int width
        = requestedSize.width() > 0 ? requestedSize.width() : std::numeric_limits<int>::max();
    // The loader and its network belong to the UI thread: the load starts there. The
    // application's desk, not the provider, carries it, since the engine may let the provider
    // go from the reader's thread.
    applicationDesk().handOver(
        [loader = _loader, source = addressOf(id), width, link = response->link()] {
            detach(load(loader, source, width, link));
        });
    return response;
}
