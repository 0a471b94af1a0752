/*
 * Serves one JSON record per account over HTTP, plus a probe of the storage. Both record handlers
 * call owner() first, so the record service is not asked for anything until the token and the path
 * agree. Versions travel as ETag headers: a read hands one out, and a later write can send it back
 * as its condition. Refusals leave the handlers as thrown ApiErrors.
 */
#include "server/RecordRoutes.h"

#include "server/ApiError.h"
#include "server/HttpReply.h"
#include "server/JsonBody.h"

namespace tessera::cloud {

RecordRoutes::RecordRoutes(RecordService& records, TokenService& tokens, Storage& storage,
                           const ServiceConfig& config, RequestLog& log)
    : records_(records), tokens_(tokens), storage_(storage), config_(config), log_(log) {}

void RecordRoutes::install(httplib::Server& server) {
    // Everything after users/ is taken as one piece and compared with the caller's id as it
    // stands, so no spelling (encoded, "..", other case, trailing slash) reaches another record.
    const std::string path = R"(/v1/db/users/(.*))";
    // The handlers hold a bare this, so this object has to live as long as the server can still
    // call them.
    server.Get(path, HttpReply::guarded([this](const auto& req, auto& res) { read(req, res); }, log_));
    server.Put(path, HttpReply::guarded([this](const auto& req, auto& res) { write(req, res); }, log_));
    server.Get("/healthz", [this](const httplib::Request&, httplib::Response& res) {
        if (storage_.healthy())
            HttpReply::json(res, 200, {{"status", "ok"}});
        else
            HttpReply::error(res, ApiError(503, "storage_unavailable", "the storage does not answer"));
    });
}

std::string RecordRoutes::owner(const httplib::Request& req) {
    std::string token = HttpReply::bearerToken(req);
    if (token.empty())
        throw ApiError(401, "missing_token", "sign in and send Authorization: Bearer <idToken>");
    auto caller = tokens_.authenticate(token);
    // matches[0] is the whole path and matches[1] the piece after users/, hence a size of 2. For
    // account abc, "abc" passes while "abc/" is a 403.
    if (req.matches.size() != 2 || req.matches[1].str() != caller.accountId)
        throw ApiError(403, "forbidden", "a record is readable and writable by its own account only");
    return caller.accountId;
}

void RecordRoutes::read(const httplib::Request& req, httplib::Response& res) {
    auto record = records_.read(owner(req));
    if (!record) throw ApiError(404, "not_found", "this account has no record yet");
    res.status = 200;
    res.set_header("ETag", Precondition::etag(record->version));
    res.set_content(record->body, "application/json");
}

void RecordRoutes::write(const httplib::Request& req, httplib::Response& res) {
    auto accountId = owner(req);
    // The parsed result is dropped: what gets stored is req.body as sent, not a rewritten form of
    // it.
    JsonBody::parseObject(req.body, config_.maxJsonDepth);
    auto precondition =
        Precondition::fromHeaders(req.get_header_value("If-Match"), req.get_header_value("If-None-Match"));
    auto version = records_.write(accountId, req.body, precondition);
    res.set_header("ETag", Precondition::etag(version));
    HttpReply::json(res, 200, {{"version", version}});
}

}  // namespace tessera::cloud
