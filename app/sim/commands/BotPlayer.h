#pragma once

#include <cstdint>
#include <optional>

#include "app/sim/commands/BotBoostUse.h"
#include "app/sim/commands/BotPlayStyle.h"
#include "app/sim/commands/BotPolicy.h"
#include "app/sim/commands/BotSwapFinder.h"

namespace tessera {

class HeadlessGame;

// Plays a level the way the bot's policy chooses, swap after swap, until the level ends:
// won, failed (the continue offer is left open once the continues it may buy are spent),
// or stuck. Between swaps the game runs in frames of a 30-frames-a-second device until it
// is still; the rules keep their timings. On a level against the clock the bot looks at the
// board before each swap, as a player does (a newcomer three seconds, the average player
// two, an expert one); elsewhere it moves as soon as the board is still.
class BotPlayer {
public:
    static constexpr float kFrameSeconds = 1.0f / 30.0f;

    explicit BotPlayer(std::uint64_t seed, BotPlayStyle style = {})
        : policy_(seed, style.skill),
          finder_(style.skill == BotSkill::Expert),
          skill_(style.skill),
          continuesLeft_(style.continues) {
        if (style.boosts) boosts_.emplace();
    }

    // Plays from wherever the game stands; returns at once unless it is Playing.
    void PlayOut(HeadlessGame& game);
    // Runs frames until the game is still; false when it is not within ten minutes of game time.
    static bool RunUntilStill(HeadlessGame& game);

    // Swaps made so far.
    int swaps() const { return swaps_; }
    int continuesBought() const { return continuesBought_; }
    int boostsUsed() const { return boosts_ ? boosts_->used() : 0; }

private:
    void PlayUntilStopped(HeadlessGame& game);
    // Buys a continue at the offer, when one is left to buy; true when play goes on.
    bool BuyContinue(HeadlessGame& game);

    BotPolicy policy_;
    BotSwapFinder finder_;
    BotSkill skill_ = BotSkill::Average;
    std::optional<BotBoostUse> boosts_;
    int continuesLeft_ = 0;
    int continuesBought_ = 0;
    int swaps_ = 0;
};

}  // namespace tessera
