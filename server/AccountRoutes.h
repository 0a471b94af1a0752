/*
 * Binds the account, session and provider endpoints to the services behind them. Construction only
 * stores references; install registers the handlers, which then run on the server's worker
 * threads. The object holds no per-request state, so what a request needs travels through
 * parameters and return values.
 */
#pragma once

#include <httplib.h>

#include "server/AccountService.h"
#include "server/ClientAddress.h"
#include "server/RequestLog.h"
#include "server/ServiceConfig.h"
#include "server/TokenService.h"

namespace tessera::cloud {

// /v1/accounts, /v1/sessions and /v1/providers.
class AccountRoutes {
public:
    AccountRoutes(AccountService& accounts, TokenService& tokens, const ClientAddress& addresses,
                  const ServiceConfig& config, RequestLog& log);
    // The registered handlers keep a pointer to this object, so it must stay in place while the
    // server runs.
    void install(httplib::Server& server);

private:
    void createAccount(const httplib::Request& req, httplib::Response& res);
    void signIn(const httplib::Request& req, httplib::Response& res);
    void refresh(const httplib::Request& req, httplib::Response& res);
    void signOut(const httplib::Request& req, httplib::Response& res);
    void profile(const httplib::Request& req, httplib::Response& res);
    void updateProfile(const httplib::Request& req, httplib::Response& res);
    void currentToken(const httplib::Request& req, httplib::Response& res);
    void providers(const httplib::Request& req, httplib::Response& res);

    // Throws a 401 ApiError when no bearer token was sent.
    Caller caller(const httplib::Request& req);
    std::string clientAddress(const httplib::Request& req) const;

    AccountService& accounts_;
    TokenService& tokens_;
    const ClientAddress& addresses_;
    const ServiceConfig& config_;
    RequestLog& log_;
};

}  // namespace tessera::cloud
