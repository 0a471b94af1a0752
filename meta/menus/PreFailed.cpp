/*
 * Fits the continue offer to the level each time its menu opens: price, captions, button picture
 * and goal marks. The banner's state is the Animator's enabled flag and nothing else, so stopping,
 * resuming and asking about it cannot disagree.
 */
#include "meta/menus/PreFailed.h"

#include <string>

#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

namespace {

constexpr const char* kBuy = "Buy";

}  // namespace

void PreFailed::OnEnable() {
    // A banner held by an offer that closed for a video runs again from its start.
    ResumeBanner();
    // Without a level controller the price falls to 0, the offer counts as move-limited and the
    // two captions keep their text.
    const LevelManager* level = LevelManager::THIS;
    FailedCost = level ? level->FailedCost : 0;
    if (GameObject* price = gameObject().Find("Buy/Price")) {
        if (auto* label = price->GetComponent<TextLabel>()) label->text = std::to_string(FailedCost);
    }
    const bool movesLevel = !level || level->limitType == LIMIT::MOVES;
    // The limit picks which amount is used: with 5 moves and 30 seconds a move-limited level reads
    // "+5 moves", any other "+30 s".
    const auto gives = [movesLevel](std::int32_t moves, std::int32_t seconds) {
        return movesLevel ? "+" + std::to_string(moves) + " moves" : "+" + std::to_string(seconds) + " s";
    };
    if (level) {
        SetText("Buy/" + std::string(kBuyGives), gives(level->ExtraFailedMoves, level->ExtraFailedSecs));
        SetText("Video/" + std::string(kVideoGives),
                gives(AnimationManager::kVideoExtraMoves, AnimationManager::kVideoExtraSecs));
    }
    const std::size_t look = movesLevel ? 0 : 1;
    // A list with a single picture leaves the button as it is on a time-limited level, where index
    // 1 is asked for.
    if (buyButton && look < buyButtons.size()) buyButton->sprite = buyButtons[look];
    if (GameObject* buy = gameObject().Find(kBuy); buy && !(level && level->shopEnabled))
        buy->SetActive(false);
    if (auto* menu = gameObject().GetComponent<AnimationManager>()) menu->ShowGoalMarks();
}

void PreFailed::SetText(const std::string& path, const std::string& text) const {
    GameObject* object = gameObject().Find(path);
    if (auto* label = object ? object->GetComponent<TextLabel>() : nullptr) label->text = text;
}

void PreFailed::StopBanner() {
    if (auto* banner = gameObject().GetComponent<Animator>()) banner->enabled(false);
}

void PreFailed::ResumeBanner() {
    if (auto* banner = gameObject().GetComponent<Animator>()) banner->enabled(true);
}

bool PreFailed::BannerStopped() const {
    const auto* banner = gameObject().GetComponent<Animator>();
    // A panel without an Animator counts as not stopped, so it never reports the waiting state.
    return banner != nullptr && !banner->enabled();
}

}  // namespace tessera
