#pragma once

#include <string_view>

namespace tessera {

// Writes to the current world's log (World::current()); dropped when there is none.
class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
};

}  // namespace tessera
