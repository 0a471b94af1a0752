#include "server/HttpServer.h"

#include <sys/socket.h>

namespace tessera::cloud {

bool HttpServer::bindWithBacklog(const std::string& host, int& port, int backlog) {
    bool bound = port == 0 ? (port = bind_to_any_port(host)) > 0 : bind_to_port(host, port);
    // Listening again on a listening socket only changes its backlog.
    return bound && ::listen(svr_sock_, backlog) == 0;
}

}  // namespace tessera::cloud
