#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/IClock.h"

namespace tessera {

// Where a simulated run keeps the player: the record and settings in a data folder across
// runs, as the game does (in memory without one), and the wall clock's moment at the start
// (a fixed moment that stands still without one).
struct PlayerData {
    std::optional<std::filesystem::path> folder;
    std::optional<IClock::TimePoint> clockStart;

    // "--data DIR" and "--clock TIME" (ISO 8601 in UTC, such as 2027-01-05T09:30:00Z): true
    // when `option` is one of them, with a fault text in `fault` when its value is wrong.
    bool Take(const std::string& option, const std::string& value, std::optional<std::string>& fault);
    static constexpr const char* kDataHelp =
        "keep the player's record and settings in DIR across runs, as the game does (default: in memory)";
    static constexpr const char* kClockHelp =
        "the wall clock when the run starts, ISO 8601 UTC such as 2027-01-05T09:30:00Z; it advances "
        "with game time";
};

}  // namespace tessera
