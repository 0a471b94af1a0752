#pragma once

#include "server/RecordService.h"
#include "server/RequestLog.h"
#include "server/Router.h"
#include "server/ServiceConfig.h"
#include "server/TokenService.h"

namespace tessera::cloud {

// /v1/db/users/<account id>.
class RecordRoutes {
public:
    RecordRoutes(RecordService& records, TokenService& tokens, const ServiceConfig& config, RequestLog& log);
    void install(Router& router);

private:
    void read(const HttpRequest& req, HttpResponse& res);
    void write(const HttpRequest& req, HttpResponse& res);
    // The caller's account id, once the path names exactly that account.
    std::string owner(const HttpRequest& req);

    RecordService& records_;
    TokenService& tokens_;
    const ServiceConfig& config_;
    RequestLog& log_;
};

}  // namespace tessera::cloud
