#include <algorithm>
#include <vector>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "meta/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kLabelSeconds = 1.0f;
constexpr int kTimeLevelStripes = 8;
constexpr int kMostStripes = 15;
constexpr float kStripeSeconds = 0.5f;
constexpr float kBeforeFiringSeconds = 0.3f;
constexpr float kFiringPauseSeconds = 0.1f;
constexpr float kFiringCascadeSeconds = 1.0f;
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

// One special piece at a time, each with the cascade it sets off, until none is left.
Routine FireSpecialPieces(LevelManager& level) {
    // A copy arriving at its goal icon can end the level while the cascade of the last move
    // still runs: that cascade ends first, since two at once would move the same pieces.
    while (level.DragBlocked()) co_await WaitForFixedUpdate{};
    while (true) {
        const LevelManager::PieceList specials = level.GetAllExtaItems();
        if (specials.empty() || level.gameStatus() == GameState::Win) break;
        specials.front()->DestroyItem(false, "", false);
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
