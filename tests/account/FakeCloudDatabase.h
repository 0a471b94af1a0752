/*
 * Records cloud reads and writes with their completions, in the order they were made, until a test
 * invokes done. The static helpers build the answers to pass in. Entries stay in the lists after
 * an answer, so a request keeps its index for the whole test.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ICloudDatabase.h"

namespace tessera {

// A cloud database whose requests wait until the test answers them.
class FakeCloudDatabase : public ICloudDatabase {
public:
    struct GetCall {
        std::string path;
        std::function<void(const Document&)> done;
    };
    struct PutCall {
        std::string path;
        std::string json;
        std::string expectedVersion;
        std::function<void(const Written&)> done;
    };

    // The address is recorded even when refuse makes the opening fail.
    bool Open(std::string_view serviceAddress) override {
        openedAddress = serviceAddress;
        return !refuse;
    }
    void Get(std::string path, std::function<void(const Document&)> done) override {
        gets.push_back({std::move(path), std::move(done)});
    }
    void Put(std::string path, std::string json, std::string expectedVersion,
             std::function<void(const Written&)> done) override {
        puts.push_back({std::move(path), std::move(json), std::move(expectedVersion), std::move(done)});
    }

    static Document Found(std::string json, std::string version) {
        return {ServiceOutcome::Completed(), true, std::move(json), std::move(version)};
    }
    // The read itself completed and only the record is absent, which sets this apart from a failed
    // read.
    static Document Missing() { return {ServiceOutcome::Completed(), false, "", ""}; }
    static Written Stored(std::string version) {
        return {ServiceOutcome::Completed(), false, std::move(version)};
    }
    // The true flag marks a version conflict, and the version is the one the cloud now holds.
    static Written Newer(std::string version) {
        return {ServiceOutcome::Failed("version_mismatch", "the record changed"), true, std::move(version)};
    }

    bool refuse = false;
    std::string openedAddress;
    std::vector<GetCall> gets;
    std::vector<PutCall> puts;
};

}  // namespace tessera
