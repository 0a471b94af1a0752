/*
 * Asks the storage first and the hasher second, so when both are down the answer names only the
 * storage.
 */
#include "server/HealthRoute.h"

#include "server/HttpReply.h"

namespace tessera::cloud {

HealthRoute::HealthRoute(Storage& storage, PasswordHasher& hasher) : storage_(storage), hasher_(hasher) {}

void HealthRoute::install(Router& router) {
    // The handler keeps a pointer to this object, which therefore has to outlive the router's use
    // of the route.
    router.add("GET", "/healthz", [this](const HttpRequest&, HttpResponse& res) { answer(res); });
}

void HealthRoute::answer(HttpResponse& res) {
    if (!storage_.healthy())
        return HttpReply::error(res, ApiError(503, "storage_unavailable", "the storage does not answer"));
    if (!hasher_.healthy())
        return HttpReply::error(res, ApiError(503, "hashing_unavailable", "passwords cannot be hashed"));
    HttpReply::json(res, 200, {{"status", "ok"}});
}

}  // namespace tessera::cloud
