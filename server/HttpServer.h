#pragma once

#include <httplib.h>

#include <string>

namespace tessera::cloud {

// cpp-httplib's server with a listen queue sized for bursts of connections: the library
// listens with a backlog of 5, and a burst of clients beyond that sees connections hang
// until their read times out.
class HttpServer : public httplib::Server {
public:
    bool bindWithBacklog(const std::string& host, int& port, int backlog);  // port 0: any free one
};

}  // namespace tessera::cloud
