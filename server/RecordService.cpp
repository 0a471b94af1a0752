#include "server/RecordService.h"

#include <algorithm>

#include "server/StoreError.h"
#include "server/VersionConflict.h"

namespace tessera::cloud {

namespace {
// A refusal that neither the precondition nor the limit explains means another writer
// committed in between; trying again settles it.
constexpr int kMaxRaces = 16;
}  // namespace

RecordService::RecordService(Storage& storage, const Clock& clock, RateRule writes)
    : storage_(storage), clock_(clock), writes_(writes) {}

std::optional<StoredRecord> RecordService::read(const std::string& accountId) {
    return storage_.record(accountId);
}

std::int64_t RecordService::write(const std::string& accountId, const std::string& body,
                                  const Precondition& precondition) {
    for (int attempt = 0; attempt < kMaxRaces; ++attempt) {
        auto now = clock_.now();
        if (auto version = storage_.writeRecord(accountId, body, precondition, now, writes_)) return *version;
        // Refused: find out why from the record as it is now.
        auto current = storage_.record(accountId);
        std::int64_t version = current ? current->version : 0;
        if (!precondition.holdsFor(version)) throw VersionConflict(version);
        if (current && current->windowStart > now - writes_.windowSeconds &&
            current->writesInWindow >= writes_.limit) {
            auto wait = std::max<std::int64_t>(1, current->windowStart + writes_.windowSeconds - now);
            throw ApiError(429, "too_many_writes", "too many record writes; try again later", wait);
        }
    }
    throw StoreError("record of " + accountId + " kept changing under the writer");
}

}  // namespace tessera::cloud
