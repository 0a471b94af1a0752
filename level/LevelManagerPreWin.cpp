#include <algorithm>
#include <vector>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kLabelSeconds = 1.0f;
constexpr int kTimeLevelStripes = 8;
constexpr int kMostStripes = 15;
// The closing sequence is over within 20 s of most games: one stripe after another at a
// brisk pace, then the special pieces in rounds.
constexpr float kStripeSeconds = 0.15f;
constexpr float kBeforeFiringSeconds = 0.3f;
constexpr float kFiringPauseSeconds = 0.1f;
constexpr float kFiringCascadeSeconds = 0.2f;
// Each round's cascade may make new special pieces, and a board of few colours keeps making
// them: no round starts once the rounds have run this long, and what is left stays.
constexpr float kFiringRoundsSeconds = 6.0f;
constexpr float kAfterFiringSeconds = 1.0f;
constexpr float kSettlePollSeconds = 0.2f;
constexpr float kBannerSeconds = 3.0f;

// Every move left (a fixed number on a time level) becomes a striped piece.
Routine TurnLeftoverLimitIntoStripes(LevelManager& level) {
    const bool movesLevel = level.limitType == LIMIT::MOVES;
    const int wanted = std::clamp(movesLevel ? level.Limit : kTimeLevelStripes, 0, kMostStripes);
    const LevelManager::PieceList drawn = level.GetRandomItems(wanted);
    const std::vector<Ref<Item>> pieces(drawn.begin(), drawn.end());
    for (const Ref<Item>& piece : pieces) {
        if (movesLevel) --level.Limit;
        // A piece a running cascade took meanwhile is not replaced.
        if (piece) {
            piece->NextType(Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                     : ItemsTypes::HORIZONTAL_STRIPPED);
            piece->ChangeType();
        }
        co_await WaitForSeconds{kStripeSeconds};
    }
}

// In rounds: every special piece on the board goes off at once, then the cascade they set
// off runs; the special pieces that cascade makes go off in the next round. One at a time,
// each with its own cascade, a board full of stripes took minutes.
Routine FireSpecialPieces(LevelManager& level) {
    // A copy arriving at its goal icon can end the level while the cascade of the last move
    // still runs: that cascade ends first, since two at once would move the same pieces.
    while (level.DragBlocked()) co_await WaitForFixedUpdate{};
    const float lastRoundStart = level.world().time().time() + kFiringRoundsSeconds;
    while (level.world().time().time() < lastRoundStart) {
        const LevelManager::PieceList specials = level.GetAllExtaItems();
        if (specials.empty() || level.gameStatus() == GameState::Win) break;
        // One going off may take the next with it, or remove it: each is held by reference.
        const std::vector<Ref<Item>> firing(specials.begin(), specials.end());
        for (const Ref<Item>& piece : firing) {
            if (piece) piece->DestroyItem(false, "", false);
        }
        level.DragBlocked(true);
        co_await WaitForSeconds{kFiringPauseSeconds};
        level.FallingDown();
        co_await WaitForSeconds{kFiringCascadeSeconds};
        while (level.DragBlocked()) co_await WaitForFixedUpdate{};
    }
    co_await WaitForSeconds{kAfterFiringSeconds};
}

}  // namespace

Routine LevelManager::PreWinAnimationsCor() {
    ShowMenu("Canvas", "CompleteLabel");
    co_await WaitForSeconds{kLabelSeconds};
    co_await TurnLeftoverLimitIntoStripes(*this);
    co_await WaitForSeconds{kBeforeFiringSeconds};
    co_await FireSpecialPieces(*this);
    while (DragBlocked() || !GetMatches(FindSeparating::NONE, 3).empty()) {
        co_await WaitForSeconds{kSettlePollSeconds};
    }

    if (GameObject* label = FindMenu("Canvas", "CompleteLabel")) label->SetActive(false);
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->complete);
    ShowMenu("Canvas", "PreCompleteBanner");
    co_await WaitForSeconds{kBannerSeconds};
    if (GameObject* banner = FindMenu("Canvas", "PreCompleteBanner")) banner->SetActive(false);
    gameStatus(GameState::Win);
}

}  // namespace tessera
