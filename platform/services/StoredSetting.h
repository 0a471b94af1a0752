#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tessera {

// One value of the settings store as kept on disk: an integer, a real or a text.
using StoredSetting = std::variant<std::int64_t, double, std::string>;

}  // namespace tessera
