#include "closed_origin.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// A socket bound without listening: a connection to its port is refused. Without SO_REUSEADDR
// nothing else can bind the port while it is held, also not a server that asks for it.
quint16 refusingPort()
{
    const int held = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (held < 0 || bind(held, reinterpret_cast<sockaddr *>(&address), size) != 0
        || getsockname(held, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        throw std::runtime_error("no port to hold on 127.0.0.1");
    return ntohs(address.sin_port);
}

} // namespace

QString closedOrigin()
{
    static const quint16 port = refusingPort();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
