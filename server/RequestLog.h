#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace tessera::cloud {

// Lines on standard error, one per request and one per sign-in outcome. Callers pass only
// what may be read by anyone: never a password, a token or an Authorization header.
class RequestLog {
public:
    explicit RequestLog(std::FILE* sink) : sink_(sink) {}  // nullptr: silent

    void request(const std::string& method, const std::string& path, int status, double millis);
    void event(const std::string& text);
    // Control bytes and bytes past ASCII as %XX, cut after `maxBytes`: whatever a client
    // sent stays one readable line.
    static std::string printable(const std::string& text, std::size_t maxBytes);

private:
    void write(const std::string& text);

    std::FILE* sink_;
    std::mutex mutex_;
};

}  // namespace tessera::cloud
