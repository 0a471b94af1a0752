#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server/ApiError.h"
#include "server/HttpRequest.h"
#include "server/HttpResponse.h"
#include "server/RequestLog.h"

namespace tessera::cloud {

// How every answer is written: JSON bodies, errors as {"error":{"code","message"}}, and a
// guard that turns whatever a handler throws into such an error.
class HttpReply {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    static void json(HttpResponse& res, int status, const nlohmann::json& body);
    static void error(HttpResponse& res, const ApiError& error);
    // Wraps a route so no exception leaves it, and no exception's text reaches the client.
    static Handler guarded(Handler handler, RequestLog& log);
    // The token of "Authorization: Bearer <token>", or "" when there is none.
    static std::string bearerToken(const HttpRequest& req);
};

}  // namespace tessera::cloud
