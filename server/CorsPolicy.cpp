/*
 * Compares a request's origin with the configured list and builds the headers that let a browser
 * page from that origin use the API; an origin outside the list gets no headers at all.
 */
#include "server/CorsPolicy.h"

#include <algorithm>
#include <cctype>

namespace tessera::cloud {

CorsPolicy::CorsPolicy(std::vector<std::string> origins) : origins_(std::move(origins)) {}

bool CorsPolicy::validOrigin(const std::string& origin) {
    std::size_t schemeEnd = origin.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = origin.substr(0, schemeEnd);
    std::string host = origin.substr(schemeEnd + 3);
    if (scheme != "http" && scheme != "https") return false;
    if (host.empty() || host.size() > 255) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

bool CorsPolicy::allows(const std::string& origin) const {
    return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

CorsPolicy::Headers CorsPolicy::answerHeaders(const std::string& origin) const {
    if (!allows(origin)) return {};
    return {{"Access-Control-Allow-Origin", origin},
            {"Vary", "Origin"},
            {"Access-Control-Expose-Headers", "ETag, Retry-After"}};
}

CorsPolicy::Headers CorsPolicy::preflightHeaders(const std::string& origin) const {
    if (!allows(origin)) return {};
    return {{"Access-Control-Allow-Origin", origin},
            {"Vary", "Origin"},
            {"Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE"},
            {"Access-Control-Allow-Headers", "Authorization, Content-Type, If-Match, If-None-Match"},
            {"Access-Control-Max-Age", "600"}};
}

}  // namespace tessera::cloud
