#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tessera::cloud {

// What one connection may cost the service. Times run from the first byte of a request, so a
// client that trickles its headers a byte at a time is cut off as surely as a silent one.
struct HttpLimits {
    std::size_t maxHeaderBytes = 16 * 1024;  // the whole header section; 431 beyond it
    std::size_t maxBodyBytes = 64 * 1024;
    std::chrono::milliseconds headerTimeout{5000};    // first byte to the end of the headers
    std::chrono::milliseconds requestTimeout{15000};  // first byte to the end of the body
    std::chrono::milliseconds idleTimeout{60000};     // an open connection waiting for a request
    std::chrono::milliseconds writeTimeout{10000};    // for the client to take its answer
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 256;  // trusted proxies aside
    std::vector<std::string> trustedProxies;
    // A loop's routes wait on storage one after another, so there are as many loops as routes
    // should wait at once; routes that hash a password go to as many workers.
    std::size_t ioThreads = 64;
    std::size_t workerThreads = 64;
};

}  // namespace tessera::cloud
