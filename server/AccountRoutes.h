/*
 * Declares the HTTP side of accounts and sessions: install() hands the private handlers to a
 * Router, which then calls them for matching requests.
 */
#pragma once

#include "server/AccountService.h"
#include "server/ClientAddress.h"
#include "server/RequestLog.h"
#include "server/Router.h"
#include "server/ServiceConfig.h"
#include "server/TokenService.h"

namespace tessera::cloud {

// /v1/accounts, /v1/sessions and /v1/providers.
class AccountRoutes {
public:
    AccountRoutes(AccountService& accounts, TokenService& tokens, const ClientAddress& addresses,
                  const ServiceConfig& config, RequestLog& log);
    // Call before requests are served; the routes point back at this object, so it must outlive
    // their use.
    void install(Router& router);

private:
    void createAccount(const HttpRequest& req, HttpResponse& res);
    void signIn(const HttpRequest& req, HttpResponse& res);
    void refresh(const HttpRequest& req, HttpResponse& res);
    void signOut(const HttpRequest& req, HttpResponse& res);
    void profile(const HttpRequest& req, HttpResponse& res);
    void updateProfile(const HttpRequest& req, HttpResponse& res);
    void currentToken(const HttpRequest& req, HttpResponse& res);
    void providers(const HttpRequest& req, HttpResponse& res);

    Caller caller(const HttpRequest& req);
    std::string clientAddress(const HttpRequest& req) const;

    // Borrowed from the owner, which must keep all five alive longer than this object; CloudServer
    // does so by declaring them earlier.
    AccountService& accounts_;
    TokenService& tokens_;
    const ClientAddress& addresses_;
    const ServiceConfig& config_;
    RequestLog& log_;
};

}  // namespace tessera::cloud
