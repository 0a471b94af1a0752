#pragma once

#include <cstdint>
#include <string>

namespace tessera {

// What a new player record starts with, and where its cloud copy lives.
struct InitValues {
    std::int32_t capOfLife = 5;
    std::int32_t firstGems = 20;
    // The cloud service of this game; a local one unless the build is pointed elsewhere.
    std::string databaseUrl = "http://127.0.0.1:8787";
};

}  // namespace tessera
