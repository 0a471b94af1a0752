/*
 * Serves reading and writing of an account's own record over HTTP. Both handlers first settle who
 * is calling through owner(), which throws before storage is touched. The record's version travels
 * back as an ETag, which a client can send in If-Match on its next write.
 */
#include "server/RecordRoutes.h"

#include "server/ApiError.h"
#include "server/HttpReply.h"
#include "server/JsonBody.h"

namespace tessera::cloud {

RecordRoutes::RecordRoutes(RecordService& records, TokenService& tokens, const ServiceConfig& config,
                           RequestLog& log)
    : records_(records), tokens_(tokens), config_(config), log_(log) {}

// The handlers capture this object, so it must outlive their use by the router.
void RecordRoutes::install(Router& router) {
    // Everything after users/ is taken as one piece and compared with the caller's id as it
    // stands, so no spelling (encoded, "..", other case, trailing slash) reaches another record.
    const std::string prefix = "/v1/db/users/";
    router.addPrefix("GET", prefix,
                     HttpReply::guarded([this](const auto& req, auto& res) { read(req, res); }, log_));
    router.addPrefix("PUT", prefix,
                     HttpReply::guarded([this](const auto& req, auto& res) { write(req, res); }, log_));
}

std::string RecordRoutes::owner(const HttpRequest& req) {
    std::string token = HttpReply::bearerToken(req);
    if (token.empty())
        throw ApiError(401, "missing_token", "sign in and send Authorization: Bearer <idToken>");
    auto caller = tokens_.authenticate(token);
    // Checked before any lookup, so another account's path gives 403 whether or not a record
    // exists there.
    if (req.pathTail != caller.accountId)
        throw ApiError(403, "forbidden", "a record is readable and writable by its own account only");
    return caller.accountId;
}

void RecordRoutes::read(const HttpRequest& req, HttpResponse& res) {
    auto record = records_.read(owner(req));
    if (!record) throw ApiError(404, "not_found", "this account has no record yet");
    res.status = 200;
    res.setHeader("ETag", Precondition::etag(record->version));
    res.setContent(record->body, "application/json");
}

void RecordRoutes::write(const HttpRequest& req, HttpResponse& res) {
    auto accountId = owner(req);
    // The parsed value is dropped: parsing only rejects bad bodies, and the text is stored exactly
    // as sent.
    JsonBody::parseObject(req.body, config_.maxJsonDepth);
    auto precondition = Precondition::fromHeaders(req.header("If-Match"), req.header("If-None-Match"));
    // The precondition goes down with the write, because a version compared here could be outdated
    // by the time of writing.
    auto version = records_.write(accountId, req.body, precondition);
    res.setHeader("ETag", Precondition::etag(version));
    HttpReply::json(res, 200, {{"version", version}});
}

}  // namespace tessera::cloud
