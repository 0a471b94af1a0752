#pragma once

#include <cstdint>
#include <string>

namespace tessera::cloud {

// What a record PUT expects to find: If-Match "<version>" (that version), If-Match * (some
// version), If-None-Match * (none yet), or nothing (write regardless).
struct Precondition {
    enum class Kind { None, Version, Exists, Absent };
    Kind kind = Kind::None;
    std::int64_t version = 0;

    static Precondition fromHeaders(const std::string& ifMatch, const std::string& ifNoneMatch);
    static std::string etag(std::int64_t version);
    // Whether a record now at `currentVersion` (0: no record yet) may be written.
    bool holdsFor(std::int64_t currentVersion) const;
};

}  // namespace tessera::cloud
