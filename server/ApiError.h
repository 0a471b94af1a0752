#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessera::cloud {

// A refusal that reaches the client as {"error":{"code","message"}} with an HTTP status.
// `code` is stable; clients branch on it. `retryAfter` > 0 adds a Retry-After header.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string code, const std::string& message, std::int64_t retryAfter = 0)
        : std::runtime_error(message), status_(status), code_(std::move(code)), retryAfter_(retryAfter) {}

    int status() const { return status_; }
    const std::string& code() const { return code_; }
    std::int64_t retryAfter() const { return retryAfter_; }

private:
    int status_;
    std::string code_;
    std::int64_t retryAfter_;
};

}  // namespace tessera::cloud
