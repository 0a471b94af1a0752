/*
 * Issues, checks, renews and ends pairs of opaque tokens, with Storage holding the state. A
 * sign-in creates a family, each refresh replaces both of its tokens, and revoking deletes it. Raw
 * tokens are hashed before they reach Storage, so they can be handed out only at the moment they
 * are made.
 */
#include "server/TokenService.h"

#include <sodium.h>

#include "server/ApiError.h"
#include "server/Secrets.h"

namespace tessera::cloud {

namespace {
// The prefixes let a token of the wrong kind be refused before any hashing or database access.
constexpr const char* kIdPrefix = "tid_";
constexpr const char* kRefreshPrefix = "trf_";
constexpr std::uint32_t kPurgeEvery = 32;
}  // namespace

TokenService::TokenService(Storage& storage, const Clock& clock, const ServiceConfig& config)
    : storage_(storage), clock_(clock), config_(config) {}

TokenPair TokenService::issue(const std::string& accountId) {
    auto now = clock_.now();
    // Expired rows go in passing: one sign-in in kPurgeEvery pays for it, chosen at random, so
    // no node needs to remember when the last purge ran.
    if (randombytes_uniform(kPurgeEvery) == 0) storage_.purgeExpired(now);
    // Both expiries below count from the single `now` read above.
    TokenPair pair{accountId, Secrets::token(kIdPrefix), Secrets::token(kRefreshPrefix),
                   config_.accessTokenSeconds};
    storage_.insertSession({Secrets::token("fam_"), accountId, Secrets::sha256Hex(pair.idToken),
                            Secrets::sha256Hex(pair.refreshToken), now + config_.accessTokenSeconds,
                            now + config_.refreshTokenSeconds});
    return pair;
}

Caller TokenService::authenticate(const std::string& idToken) {
    if (idToken.rfind(kIdPrefix, 0) != 0)
        throw ApiError(401, "invalid_token", "the id token is not one of ours");
    auto session = storage_.sessionByAccessHash(Secrets::sha256Hex(idToken));
    if (!session) throw ApiError(401, "invalid_token", "the id token is unknown or was revoked");
    // Zero seconds left already counts as expired. Until a purge removes the row, an expired token
    // is still found and gets its own error code, telling the client to refresh.
    auto left = session->accessExpiresAt - clock_.now();
    if (left <= 0) throw ApiError(401, "token_expired", "the id token has expired; refresh it");
    return {session->accountId, session->familyId, idToken, left};
}

TokenPair TokenService::refresh(const std::string& refreshToken) {
    if (refreshToken.rfind(kRefreshPrefix, 0) != 0)
        throw ApiError(401, "invalid_refresh_token", "the refresh token is not one of ours");
    auto now = clock_.now();
    // The new pair is made before the old token is judged, because the rotation has to store its
    // hashes in the same transaction; on refusal the pair is simply dropped.
    TokenPair pair{"", Secrets::token(kIdPrefix), Secrets::token(kRefreshPrefix), config_.accessTokenSeconds};
    // Family and account stay blank here: the client sends only a token, and rotateRefresh fills
    // them from the stored session.
    StoredSession next{"",
                       "",
                       Secrets::sha256Hex(pair.idToken),
                       Secrets::sha256Hex(pair.refreshToken),
                       now + config_.accessTokenSeconds,
                       now + config_.refreshTokenSeconds};
    switch (
        storage_.rotateRefresh(Secrets::sha256Hex(refreshToken), next, now, config_.refreshGraceSeconds)) {
        case RefreshOutcome::Rotated:
            pair.accountId = next.accountId;
            return pair;
        case RefreshOutcome::Reused:
            throw ApiError(401, "refresh_token_reused",
                           "the refresh token was already used; its session has been ended");
        case RefreshOutcome::Unknown:
            break;
    }
    throw ApiError(401, "invalid_refresh_token", "the refresh token is unknown, expired or revoked");
}

// Deletes by family, so the refresh token stops working together with the id token.
void TokenService::revoke(const Caller& caller) { storage_.deleteSession(caller.familyId); }

}  // namespace tessera::cloud
