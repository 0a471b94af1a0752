/*
 * Turns HTTP requests about accounts, sessions and providers into calls on AccountService and
 * TokenService, and their results into JSON. install() binds each path to a handler wrapped by
 * HttpReply::guarded. A handler takes the account from the bearer token, the fields from the body
 * or query, or both, then calls the services and writes the success reply. Refusals leave a
 * handler as a thrown ApiError, so no handler writes an error reply of its own.
 */
#include "server/AccountRoutes.h"

#include "server/ApiError.h"
#include "server/HttpReply.h"
#include "server/JsonBody.h"

namespace tessera::cloud {

namespace {

// Sign-up, sign-in and refresh all answer with this shape, so a client can store the new session
// the same way after each.
nlohmann::json signedIn(const TokenPair& pair) {
    return {{"accountId", pair.accountId},
            {"idToken", pair.idToken},
            {"refreshToken", pair.refreshToken},
            {"expiresIn", pair.expiresIn}};
}

nlohmann::json profileJson(const StoredAccount& a) {
    nlohmann::json provider = {{"providerId", "password"},
                               {"email", a.email},
                               {"displayName", a.displayName},
                               {"photoUrl", a.photoUrl},
                               {"uid", a.email}};
    // The explicit array() keeps "providers" a JSON array: nlohmann::json decides from the
    // contents of a bare brace list whether it is an object or an array.
    return {{"accountId", a.id},
            {"email", a.email},
            {"displayName", a.displayName},
            {"photoUrl", a.photoUrl},
            {"emailVerified", false},
            {"anonymous", false},
            {"providers", nlohmann::json::array({provider})}};
}

}  // namespace

AccountRoutes::AccountRoutes(AccountService& accounts, TokenService& tokens, const ClientAddress& addresses,
                             const ServiceConfig& config, RequestLog& log)
    : accounts_(accounts), tokens_(tokens), addresses_(addresses), config_(config), log_(log) {}

void AccountRoutes::install(Router& router) {
    // The wrapped handler captures this and a member pointer, so this object must live as long as
    // the router can call its routes.
    auto route = [this](void (AccountRoutes::*member)(const HttpRequest&, HttpResponse&)) {
        return HttpReply::guarded(
            [this, member](const HttpRequest& req, HttpResponse& res) { (this->*member)(req, res); }, log_);
    };
    router.add("POST", "/v1/accounts", route(&AccountRoutes::createAccount));
    router.add("POST", "/v1/sessions", route(&AccountRoutes::signIn));
    router.add("POST", "/v1/sessions/refresh", route(&AccountRoutes::refresh));
    router.add("DELETE", "/v1/sessions/current", route(&AccountRoutes::signOut));
    router.add("GET", "/v1/accounts/me", route(&AccountRoutes::profile));
    router.add("PATCH", "/v1/accounts/me", route(&AccountRoutes::updateProfile));
    router.add("GET", "/v1/accounts/me/token", route(&AccountRoutes::currentToken));
    router.add("GET", "/v1/providers", route(&AccountRoutes::providers));
}

// Throws 401 when no bearer token was sent; a token that was sent is left to TokenService to
// judge.
Caller AccountRoutes::caller(const HttpRequest& req) {
    std::string token = HttpReply::bearerToken(req);
    if (token.empty())
        throw ApiError(401, "missing_token", "sign in and send Authorization: Bearer <idToken>");
    return tokens_.authenticate(token);
}

// Throttling must count against this address and not req.remoteAddr, or all clients behind one
// trusted proxy would share a single allowance.
std::string AccountRoutes::clientAddress(const HttpRequest& req) const {
    return addresses_.resolve(req.remoteAddr, req.header("X-Forwarded-For"));
}

void AccountRoutes::createAccount(const HttpRequest& req, HttpResponse& res) {
    auto body = JsonBody::parseObject(req.body, config_.maxJsonDepth);
    auto pair =
        accounts_.create(JsonBody::requiredString(body, "email"), JsonBody::requiredString(body, "password"),
                         JsonBody::optionalString(body, "displayName").value_or(""), clientAddress(req));
    HttpReply::json(res, 201, signedIn(pair));
}

void AccountRoutes::signIn(const HttpRequest& req, HttpResponse& res) {
    auto body = JsonBody::parseObject(req.body, config_.maxJsonDepth);
    auto pair = accounts_.signIn(JsonBody::requiredString(body, "email"),
                                 JsonBody::requiredString(body, "password"), clientAddress(req));
    HttpReply::json(res, 200, signedIn(pair));
}

// Asks for no bearer token: the refresh token in the body is the credential, so a client whose id
// token has run out can still call this.
void AccountRoutes::refresh(const HttpRequest& req, HttpResponse& res) {
    auto body = JsonBody::parseObject(req.body, config_.maxJsonDepth);
    HttpReply::json(res, 200, signedIn(tokens_.refresh(JsonBody::requiredString(body, "refreshToken"))));
}

void AccountRoutes::signOut(const HttpRequest& req, HttpResponse& res) {
    tokens_.revoke(caller(req));
    res.status = 204;
}

void AccountRoutes::profile(const HttpRequest& req, HttpResponse& res) {
    HttpReply::json(res, 200, profileJson(accounts_.profile(caller(req).accountId)));
}

void AccountRoutes::updateProfile(const HttpRequest& req, HttpResponse& res) {
    // Runs before the body is parsed, so a request without a token gets its 401 whatever its body
    // holds.
    auto who = caller(req);
    auto body = JsonBody::parseObject(req.body, config_.maxJsonDepth);
    // A field left out stays nullopt and keeps its stored value, while an empty string is a value
    // and clears it.
    ProfileChange change{JsonBody::optionalString(body, "displayName"),
                         JsonBody::optionalString(body, "photoUrl")};
    HttpReply::json(res, 200, profileJson(accounts_.updateProfile(who.accountId, change)));
}

// Answers from the authenticated Caller alone, with no account lookup, unlike profile().
void AccountRoutes::currentToken(const HttpRequest& req, HttpResponse& res) {
    auto who = caller(req);
    HttpReply::json(res, 200, {{"idToken", who.idToken}, {"expiresIn", who.expiresIn}});
}

void AccountRoutes::providers(const HttpRequest& req, HttpResponse& res) {
    auto email = req.param("email");
    if (!email) throw ApiError(400, "missing_field", "query parameter 'email' is required");
    std::string callerEmail;
    // The token is optional here. Without a usable one callerEmail stays empty, which
    // providersFor() takes as "not signed in". Only ApiError is swallowed; other exceptions still
    // reach the guarded wrapper.
    if (!HttpReply::bearerToken(req).empty()) {
        try {
            callerEmail = accounts_.profile(caller(req).accountId).email;
        } catch (const ApiError&) {
            // A stale token asks as anyone would.
        }
    }
    HttpReply::json(res, 200, {{"providers", accounts_.providersFor(*email, callerEmail)}});
}

}  // namespace tessera::cloud
