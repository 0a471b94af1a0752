/*
 * Tries routes in the order they were added, and the first match handles the request.
 */
#include "server/Router.h"

namespace tessera::cloud {

void Router::add(const std::string& method, const std::string& path, Handler handler) {
    routes_.push_back({method, path, false, std::move(handler)});
}

void Router::addPrefix(const std::string& method, const std::string& prefix, Handler handler) {
    routes_.push_back({method, prefix, true, std::move(handler)});
}

bool Router::dispatch(HttpRequest& req, HttpResponse& res) const {
    const std::string& method = req.method == "HEAD" ? std::string("GET") : req.method;
    for (const auto& route : routes_) {
        if (route.method != method) continue;
        // rfind from position 0 matches only at the start. Prefix "/v1/db/users/" with path
        // "/v1/db/users/abc" leaves "abc" as pathTail, while an exact route clears it.
        if (route.prefix ? req.path.rfind(route.path, 0) != 0 : req.path != route.path) continue;
        req.pathTail = route.prefix ? req.path.substr(route.path.size()) : "";
        route.handler(req, res);
        return true;
    }
    return false;
}

}  // namespace tessera::cloud
