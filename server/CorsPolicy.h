#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessera::cloud {

// Cross-origin access to the API for a page hosted elsewhere: only the origins named with
// --allow-origin, compared exactly; none by default. Tokens travel in the Authorization
// header, never in cookies, so credentials are never allowed.
class CorsPolicy {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit CorsPolicy(std::vector<std::string> origins);

    // "scheme://host[:port]" and nothing more, as a browser sends it in Origin.
    static bool validOrigin(const std::string& origin);

    bool allows(const std::string& origin) const;
    // Added to an API answer to a request from `origin`; empty when it is not allowed.
    Headers answerHeaders(const std::string& origin) const;
    // The answer to a preflight (OPTIONS with Access-Control-Request-Method) from an allowed origin.
    Headers preflightHeaders(const std::string& origin) const;

private:
    std::vector<std::string> origins_;
};

}  // namespace tessera::cloud
