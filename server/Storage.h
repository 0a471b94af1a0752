#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/Precondition.h"
#include "server/RateRule.h"
#include "server/SqlDatabase.h"
#include "server/StorageRows.h"

namespace tessera::cloud {

// Every piece of state the service has: accounts, sessions, throttle counters, records.
// Nothing is cached in memory, so any number of nodes may share one database.
class Storage {
public:
    explicit Storage(std::unique_ptr<SqlDatabase> database);

    bool healthy();

    bool insertAccount(const StoredAccount& account);  // false: the e-mail is taken
    std::optional<StoredAccount> accountByEmail(const std::string& email);
    std::optional<StoredAccount> accountById(const std::string& id);
    void updateProfile(const std::string& id, const std::string& displayName, const std::string& photoUrl);
    // Only over `oldHash`, so a password changed meanwhile stays changed.
    bool replacePasswordHash(const std::string& id, const std::string& oldHash, const std::string& newHash);

    void insertSession(const StoredSession& session);
    std::optional<StoredSession> sessionByAccessHash(const std::string& accessHash);
    // Moves the family holding `spentHash` to the hashes and expiries in `next`, filling in its
    // family and account. A spent token coming back ends its family.
    RefreshOutcome rotateRefresh(const std::string& spentHash, StoredSession& next, std::int64_t now,
                                 std::int64_t graceSeconds);
    void deleteSession(const std::string& familyId);
    void purgeExpired(std::int64_t now);

    AttemptWindow countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds);
    AttemptWindow attempts(const std::string& key, std::int64_t now, std::int64_t windowSeconds);

    std::optional<StoredRecord> record(const std::string& accountId);
    // Writes in one statement when `precondition` holds and `writes` allows; the new version,
    // or nullopt when either refused (the caller reads the record to tell which).
    std::optional<std::int64_t> writeRecord(const std::string& accountId, const std::string& body,
                                            const Precondition& precondition, std::int64_t now,
                                            const RateRule& writes);

private:
    std::unique_ptr<SqlDatabase> db_;
};

}  // namespace tessera::cloud
