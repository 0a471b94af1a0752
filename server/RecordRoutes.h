#pragma once

#include <httplib.h>

#include "server/RecordService.h"
#include "server/RequestLog.h"
#include "server/ServiceConfig.h"
#include "server/Storage.h"
#include "server/TokenService.h"

namespace tessera::cloud {

// /v1/db/users/<account id> and /healthz.
class RecordRoutes {
public:
    RecordRoutes(RecordService& records, TokenService& tokens, Storage& storage, const ServiceConfig& config,
                 RequestLog& log);
    void install(httplib::Server& server);

private:
    void read(const httplib::Request& req, httplib::Response& res);
    void write(const httplib::Request& req, httplib::Response& res);
    // The caller's account id, once the path names exactly that account.
    std::string owner(const httplib::Request& req);

    RecordService& records_;
    TokenService& tokens_;
    Storage& storage_;
    const ServiceConfig& config_;
    RequestLog& log_;
};

}  // namespace tessera::cloud
