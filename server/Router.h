#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/HttpRequest.h"
#include "server/HttpResponse.h"

namespace tessera::cloud {

// Picks the route for a request by method and path: exact paths, or a prefix whose rest the
// route reads from HttpRequest::pathTail. HEAD is answered by the GET route.
class Router {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    void add(const std::string& method, const std::string& path, Handler handler);
    void addPrefix(const std::string& method, const std::string& prefix, Handler handler);
    // False when no route takes this method and path; `res` is then untouched.
    bool dispatch(HttpRequest& req, HttpResponse& res) const;

private:
    struct Route {
        std::string method;
        std::string path;
        bool prefix;
        Handler handler;
    };
    std::vector<Route> routes_;
};

}  // namespace tessera::cloud
