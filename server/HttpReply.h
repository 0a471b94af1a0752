#pragma once

#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server/ApiError.h"
#include "server/RequestLog.h"

namespace tessera::cloud {

// How every answer is written: JSON bodies, errors as {"error":{"code","message"}}, and a
// guard that turns whatever a handler throws into such an error.
class HttpReply {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    static void json(httplib::Response& res, int status, const nlohmann::json& body);
    static void error(httplib::Response& res, const ApiError& error);
    // The same, and the connection ends once the answer is out: for a request whose body is
    // left unread, which would otherwise be taken for the next request. (The HTTP library
    // closes a connection when a content provider reports failure; this one fails only after
    // writing the whole answer.)
    static void errorThenClose(httplib::Response& res, const ApiError& error);
    // Wraps a route so it never lets an exception reach the HTTP library.
    static Handler guarded(Handler handler, RequestLog& log);
    // Gives the library's own refusals (413, 404, malformed requests) a JSON body.
    static void describeLibraryError(httplib::Response& res);
    // The token of "Authorization: Bearer <token>", or "" when there is none.
    static std::string bearerToken(const httplib::Request& req);
};

}  // namespace tessera::cloud
