#pragma once

#include <cstdint>

namespace tessera {

// The level a map notification is about.
struct LevelReachedEventArgs {
    std::int32_t Number = 0;
};

}  // namespace tessera
