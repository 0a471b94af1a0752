#pragma once

#include <cstdint>
#include <string>

namespace tessera::cloud {

struct StoredAccount {
    std::string id;
    std::string email;
    std::string passwordHash;
    std::string displayName;
    std::string photoUrl;
    std::int64_t createdAt = 0;
};

// One signed-in device: the current access and refresh token of one refresh family.
struct StoredSession {
    std::string familyId;
    std::string accountId;
    std::string accessHash;
    std::string refreshHash;
    std::int64_t accessExpiresAt = 0;
    std::int64_t refreshExpiresAt = 0;
};

enum class RefreshOutcome { Rotated, Reused, Unknown };

struct StoredRecord {
    std::string body;
    std::int64_t version = 0;
    std::int64_t windowStart = 0;     // record-write throttle: start of the current window
    std::int64_t writesInWindow = 0;  // and the writes counted in it
};

struct AttemptWindow {
    std::int64_t count = 0;
    std::int64_t windowStart = 0;
};

}  // namespace tessera::cloud
