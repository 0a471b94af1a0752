#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessera {

// The level number a marker's object name carries: "Level12" gives 12, and so does any name
// that reads as a number once every "Level" is taken out. 0 when it does not.
std::int32_t LevelNumberInName(std::string_view name);

}  // namespace tessera
