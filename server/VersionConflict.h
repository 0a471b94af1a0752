#pragma once

#include <cstdint>

#include "server/ApiError.h"

namespace tessera::cloud {

// 412: the record is not at the version the writer expected. Carries the current version
// (0 when there is no record) so the client can load, merge and save again.
class VersionConflict : public ApiError {
public:
    explicit VersionConflict(std::int64_t current)
        : ApiError(412, "version_mismatch",
                   "the record changed since it was read; load, merge and save again"),
          current_(current) {}
    std::int64_t current() const { return current_; }

private:
    std::int64_t current_;
};

}  // namespace tessera::cloud
