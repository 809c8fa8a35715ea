/*
 * Tests for a host first, then the scheme, then loopback on both sides.
 */
#include "widgets/image_address.h"

#include "state/loopback_origin.h"

namespace {

bool isLoopbackHttp(const QUrl &url)
{
    return url.scheme() == u"http" && isLoopbackHost(url.host());
}

} // namespace

bool isAcceptedImageAddress(const QUrl &address, const QUrl &serviceOrigin)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == u"https")
        return true;
    return isLoopbackHttp(address) && isLoopbackHttp(serviceOrigin);
}
