#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The game state held by the level controller; writing it runs the state's entry actions.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class GameState : std::int32_t {
    Map = 0,
    PrepareGame = 1,
    Playing = 2,
    Highscore = 3,
    GameOver = 4,
    Pause = 5,
    PreWinAnimations = 6,
    Win = 7,
    WaitForPopup = 8,
    WaitAfterClose = 9,
    BlockedGame = 10,
    Tutorial = 11,
    PreTutorial = 12,
    WaitForPotion = 13,
    PreFailed = 14,
    RegenLevel = 15,
};

inline constexpr std::array<std::string_view, 16> kGameStateNames = {
    "Map",          "PrepareGame",    "Playing",          "Highscore",
    "GameOver",     "Pause",          "PreWinAnimations", "Win",
    "WaitForPopup", "WaitAfterClose", "BlockedGame",      "Tutorial",
    "PreTutorial",  "WaitForPotion",  "PreFailed",        "RegenLevel"};

constexpr std::string_view ToString(GameState value) {
    return EnumName(kGameStateNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
