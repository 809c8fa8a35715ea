#pragma once

#include <QUrl>

// Whether the program fetches an image the service names at `address`: over https from any
// host, over plain http only from a loopback host and only when the service itself is a
// loopback http origin (the stand-in service of a development build). Everything else, file:,
// qrc:, data: and image: included, is refused.
bool isAcceptedImageAddress(const QUrl &address, const QUrl &serviceOrigin);
