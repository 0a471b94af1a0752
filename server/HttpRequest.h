#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/HeaderList.h"

namespace tessera::cloud {

// One request as the routes see it, whole: the body is read (and capped) before a route runs.
struct HttpRequest {
    std::string method;
    std::string target;  // as sent, percent-encoded, with the query
    std::string path;    // percent-decoded, without the query
    HeaderList headers;
    std::vector<std::pair<std::string, std::string>> query;  // decoded
    std::string body;
    std::string remoteAddr;
    std::string pathTail;  // what a prefix route matched after its prefix

    std::string header(const std::string& name) const { return headers.get(name); }
    std::optional<std::string> param(const std::string& name) const;
    // The target's path, still encoded.
    std::string rawPath() const { return target.substr(0, target.find('?')); }

    // Fills `path` and `query` from `target`.
    void splitTarget();
};

}  // namespace tessera::cloud
