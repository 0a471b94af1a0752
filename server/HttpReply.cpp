/*
 * Turns results and exceptions into HTTP answers. Each error path ends in the same JSON writer, so
 * status, Content-Type and error shape stay uniform, and the wrapper around a route picks the
 * status from the type of what was thrown.
 */
#include "server/HttpReply.h"

#include "server/HashingUnavailable.h"
#include "server/Precondition.h"
#include "server/StoreError.h"
#include "server/VersionConflict.h"

namespace tessera::cloud {

namespace {

constexpr const char* kJson = "application/json";

// Braces holding only pairs that start with a string become a JSON object; an element of another
// form would turn the whole into an array.
nlohmann::json errorBody(const std::string& code, const std::string& message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

}  // namespace

void HttpReply::json(HttpResponse& res, int status, const nlohmann::json& body) {
    res.status = status;
    // Replacing rather than throwing: a stored text is valid UTF-8, but an answer must never fail.
    res.setContent(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kJson);
}

void HttpReply::error(HttpResponse& res, const ApiError& error) {
    if (error.retryAfter() > 0) res.setHeader("Retry-After", std::to_string(error.retryAfter()));
    json(res, error.status(), errorBody(error.code(), error.what()));
}

// `log` is captured by reference, so it must outlive the returned handler.
HttpReply::Handler HttpReply::guarded(Handler handler, RequestLog& log) {
    return [handler = std::move(handler), &log](const HttpRequest& req, HttpResponse& res) {
        try {
            handler(req, res);
        } catch (const VersionConflict& conflict) {
            auto body = errorBody(conflict.code(), conflict.what());
            body["version"] = conflict.current();
            // A current version of 0 gets no ETag, though the body still reports it.
            if (conflict.current() > 0) res.setHeader("ETag", Precondition::etag(conflict.current()));
            json(res, conflict.status(), body);
        } catch (const ApiError& refusal) {
            error(res, refusal);
        } catch (const StoreError& failure) {
            log.event(std::string("storage failure: ") + failure.what());
            error(res, ApiError(503, "storage_unavailable", "the storage did not answer; try again"));
        } catch (const HashingUnavailable& failure) {
            log.event(std::string("hashing failure: ") + failure.what());
            error(res,
                  ApiError(503, "hashing_unavailable", "passwords cannot be checked just now; try again", 1));
        } catch (const std::exception& failure) {
            // The catch for the general type stays last, or it would swallow the specific ones
            // above. Details go to the log, a fixed text to the client.
            log.event(std::string("internal failure: ") + failure.what());
            error(res, ApiError(500, "internal", "the service failed to handle the request"));
        }
    };
}

std::string HttpReply::bearerToken(const HttpRequest& req) {
    const std::string header = req.header("Authorization");
    const std::string scheme = "Bearer ";
    // "Bearer abc" gives "abc"; the seven characters of "Bearer " alone count as no token.
    if (header.size() <= scheme.size() || header.compare(0, scheme.size(), scheme) != 0) return "";
    return header.substr(scheme.size());
}

}  // namespace tessera::cloud
