#pragma once

#include <string_view>

namespace tessera {

// Why a bot's game was not won.
enum class BotLoss {
    None,
    // The moves or the seconds ran out with the goal not met.
    LimitOut,
    // A timed bomb went off.
    Bomb,
    // The goal was met but the score stayed below the first star.
    ScoreShort,
    // The bot found nothing to do while the level still went on.
    Stuck,
};

constexpr std::string_view ToString(BotLoss loss) {
    switch (loss) {
        case BotLoss::LimitOut:
            return "limit";
        case BotLoss::Bomb:
            return "bomb";
        case BotLoss::ScoreShort:
            return "score";
        case BotLoss::Stuck:
            return "stuck";
        default:
            return "none";
    }
}

}  // namespace tessera
