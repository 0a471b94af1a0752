#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ServiceOutcome.h"

namespace tessera {

// The cloud JSON database of the signed-in account, addressed by paths ("users/<id>").
// Documents carry a version, so a writer states which one it means to replace. Every
// completion arrives on the thread that steps the world.
class ICloudDatabase {
public:
    struct Document {
        ServiceOutcome outcome;
        bool exists = false;
        std::string json;
        // The version read; empty when the document does not exist.
        std::string version;
    };
    struct Written {
        ServiceOutcome outcome;
        // The write was refused because the document is no longer the version named;
        // `version` is then the one stored now.
        bool conflict = false;
        std::string version;
    };

    virtual ~ICloudDatabase() = default;

    // Points the database at the service; false, with an error in the log, for an address
    // it refuses. Requests before a successful call fail.
    virtual bool Open(std::string_view serviceAddress) = 0;
    virtual void Get(std::string path, std::function<void(const Document&)> done) = 0;
    // Replaces the document only while it is still `expectedVersion`; an empty version
    // means the document must not exist yet.
    virtual void Put(std::string path, std::string json, std::string expectedVersion,
                     std::function<void(const Written&)> done) = 0;
};

}  // namespace tessera
