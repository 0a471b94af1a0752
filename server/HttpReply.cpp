/*
 * Writes JSON answers and maps exceptions to error answers. Routes wrapped by `guarded` may throw:
 * refusals reach the client with their own status and message, while storage and internal failures
 * are logged in detail and answered in general terms. Refusals made by the HTTP library itself go
 * through `describeLibraryError`, which leaves answers that already have content alone.
 */
#include "server/HttpReply.h"

#include <memory>

#include "server/Precondition.h"
#include "server/StoreError.h"
#include "server/VersionConflict.h"

namespace tessera::cloud {

namespace {

constexpr const char* kJson = "application/json";

nlohmann::json errorBody(const std::string& code, const std::string& message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

}  // namespace

void HttpReply::json(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), kJson);
}

void HttpReply::error(httplib::Response& res, const ApiError& error) {
    if (error.retryAfter() > 0) res.set_header("Retry-After", std::to_string(error.retryAfter()));
    json(res, error.status(), errorBody(error.code(), error.what()));
}

void HttpReply::errorThenClose(httplib::Response& res, const ApiError& error) {
    if (error.retryAfter() > 0) res.set_header("Retry-After", std::to_string(error.retryAfter()));
    res.status = error.status();
    res.set_header("Connection", "close");
    // The library calls the provider after this function has returned, so the lambda shares
    // ownership of the text.
    auto body = std::make_shared<std::string>(errorBody(error.code(), error.what()).dump());
    res.set_content_provider(body->size(), kJson, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
        // The whole body goes out in the first call, whatever offset and length are asked for;
        // returning false then ends the connection.
        sink.write(body->data(), body->size());
        return false;
    });
}

// The returned handler keeps a reference to log, which must outlive it. Catch clauses are tried
// from top to bottom, so the general std::exception clause has to stay last.
HttpReply::Handler HttpReply::guarded(Handler handler, RequestLog& log) {
    return [handler = std::move(handler), &log](const httplib::Request& req, httplib::Response& res) {
        try {
            handler(req, res);
        } catch (const VersionConflict& conflict) {
            auto body = errorBody(conflict.code(), conflict.what());
            body["version"] = conflict.current();
            // The body reports the current version even when it is 0, but an ETag is sent only for
            // a positive one.
            if (conflict.current() > 0) res.set_header("ETag", Precondition::etag(conflict.current()));
            json(res, conflict.status(), body);
        } catch (const ApiError& refusal) {
            error(res, refusal);
        } catch (const StoreError& failure) {
            log.event(std::string("storage failure: ") + failure.what());
            error(res, ApiError(503, "storage_unavailable", "the storage did not answer; try again"));
        } catch (const std::exception& failure) {
            log.event(std::string("internal failure: ") + failure.what());
            error(res, ApiError(500, "internal", "the service failed to handle the request"));
        }
    };
}

void HttpReply::describeLibraryError(httplib::Response& res) {
    // An answer from a content provider has an empty body but does have a Content-Type, so both
    // are checked; otherwise the output of `errorThenClose` would be replaced here.
    if (!res.body.empty() || res.has_header("Content-Type")) return;
    switch (res.status) {
        case 413:
            json(res, 413,
                 errorBody("payload_too_large", "the request body is larger than the service accepts"));
            break;
        case 404:
            json(res, 404, errorBody("not_found", "no such resource"));
            break;
        case 405:
            json(res, 405, errorBody("method_not_allowed", "the method is not allowed here"));
            break;
        default:
            // Other statuses keep their number and share this general text.
            json(res, res.status, errorBody("bad_request", "the request could not be read"));
            break;
    }
}

std::string HttpReply::bearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const std::string scheme = "Bearer ";
    // "Bearer " alone counts as no token; "Bearer abc" yields "abc".
    if (header.size() <= scheme.size() || header.compare(0, scheme.size(), scheme) != 0) return "";
    return header.substr(scheme.size());
}

}  // namespace tessera::cloud
