/*
 * Checks that a cache in front of a resource source asks it for each path just once, even when
 * many threads want the same text together. Eight threads read one present and one missing path
 * through the cache, while the source behind it counts the reads that get through.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "platform/services/CachedResources.h"

namespace tessera {
namespace {

// Answers from a fixed table and counts how often each path is asked for.
class CountingResources : public IResources {
public:
    std::optional<std::string> LoadText(std::string_view path) override {
        ++reads[std::string(path)];
        if (path == "Levels/1") return "level one";
        return std::nullopt;
    }
    std::map<std::string, std::atomic<int>> reads;
};

TEST(CachedResourcesTest, ReadsEachPathOnceAndRemembersMissingTexts) {
    CountingResources source;
    // Creates both counters before the threads start. Later lookups then find existing entries;
    // inserting into the map from several threads would be a data race.
    source.reads["Levels/1"];
    source.reads["Levels/2"];
    CachedResources cache(source);
    std::vector<std::jthread> threads;
    std::atomic<int> wrong{0};
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 100; ++round) {
                if (cache.LoadText("Levels/1") != std::optional<std::string>("level one")) ++wrong;
                if (cache.LoadText("Levels/2").has_value()) ++wrong;
            }
        });
    }
    // Destroying a jthread joins it, so the counts are final from here on.
    threads.clear();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(source.reads["Levels/1"], 1);
    EXPECT_EQ(source.reads["Levels/2"], 1);
}

}  // namespace
}  // namespace tessera
