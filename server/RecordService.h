#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/Precondition.h"
#include "server/RateRule.h"
#include "server/Storage.h"

namespace tessera::cloud {

// The JSON documents at users/<account id>: stored as sent, versioned from 1 up.
class RecordService {
public:
    RecordService(Storage& storage, const Clock& clock, RateRule writes);

    std::optional<StoredRecord> read(const std::string& accountId);
    // The new version; VersionConflict (412) or ApiError 429 when refused.
    std::int64_t write(const std::string& accountId, const std::string& body,
                       const Precondition& precondition);

private:
    Storage& storage_;
    const Clock& clock_;
    RateRule writes_;
};

}  // namespace tessera::cloud
