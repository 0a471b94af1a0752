/*
 * Counts points and stars, and sends copies of collected pieces and cleared block layers towards
 * the goal icons. PopupScore is the way in for points: it raises Score first, because the bar and
 * the star check both read it, and draws the popup last. CheckCollectedTarget is the way in for
 * objects: it compares them with the open goals and hands each match to CollectedTargetFlight,
 * without changing the goal counts itself.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/Item.h"
#include "level/CollectedTargetFlight.h"
#include "level/GoalPanelView.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kPopupScale = 1.0f / 1.5f;
constexpr float kPopupSeconds = 0.3f;
constexpr float kCollectedCopyScale = 0.5f;
constexpr float kFirstIconX = -105.2f;
constexpr float kSecondIconX = 33.5f;
// A cleared block layer reports itself; the block-layer template gives it this name.
constexpr std::string_view kBlockLayerName = "Block(Clone)";

// A plain piece matches when its color plus one equals the slot's collect item, so color 0 matches
// the item of value 1. An ingredient's color is instead the slot's target plus
// Item::kIngredientBase. Pieces of other kinds, such as stripes, match no slot.
bool CountsTowardsSlot(const LevelManager& level, const Item& piece, std::size_t slot) {
    if (piece.currentType == ItemsTypes::NONE)
        return piece.color() + 1 == static_cast<int>(level.collectItems[slot]);
    return piece.currentType == ItemsTypes::INGREDIENT &&
           piece.color() == static_cast<int>(level.ingrTarget[slot]) + Item::kIngredientBase;
}

// The picture a piece shows: its own, or that of the look it carries as a child.
std::string ShownPicture(const Item& piece) {
    if (piece.sprRenderer && piece.sprRenderer->enabled()) return piece.sprRenderer->sprite;
    for (const GameObject* child : piece.gameObject().children()) {
        // The first child with a renderer decides, whether or not that renderer is enabled.
        if (const auto* look = child->GetComponent<SpriteRenderer>()) return look->sprite;
    }
    return {};
}

}  // namespace

void LevelManager::PopupScore(int value, Vector3 pos, int color) {
    Score += value;
    UpdateBar();
    CheckStars();
    // The points are already counted here, so switching the popups off changes only what is shown.
    if (!showPopupScores) return;
    GameObject* popup = world().Instantiate(popupScore, pos, 0.0f, scoreCanvas_.Find(world()));
    if (!popup) return;
    popup->transform().localScale = Vector3::one() * kPopupScale;
    if (auto* label = popup->GetComponentInChildren<TextLabel>(true)) {
        label->text = std::to_string(value);
        // A negative color becomes a huge index in this cast, which is why the sign is tested on
        // color itself. A color outside either list leaves the label with the colours it came
        // with.
        const auto index = static_cast<std::size_t>(color);
        if (color >= 0 && index < scoresColors.size() && index < scoresColorsOutline.size()) {
            label->color = scoresColors[index];
            label->outlineColor = scoresColorsOutline[index];
        }
    }
    world().Destroy(popup, kPopupSeconds);
}

void LevelManager::UpdateBar() {
    GameObject* bar = scoreBar_.Find(world());
    FillBar* fill = bar ? bar->GetComponent<FillBar>() : nullptr;
    // Without a third threshold the fraction is infinite (a full bar) or, at no points, not
    // a number (an empty bar): the bar clamps both.
    if (fill) fill->SetFillAmount(static_cast<float>(Score) / static_cast<float>(star3));
}

void LevelManager::CheckStars() {
    // Each step asks for a star count below its own, so stars never goes down, and one large gain
    // can climb all the steps in a single call. With thresholds 100, 200 and 300, a score of 350
    // takes stars from 0 through 1 and 2 to 3.
    if (Score >= star1 && stars <= 0) stars = 1;
    if (Score >= star2 && stars <= 1) stars = 2;
    if (Score >= star3 && stars <= 2) stars = 3;
    const std::array<std::int32_t, 3> thresholds{star1, star2, star3};
    const std::array<GameObjectHandle, 3> indicators{star1Anim, star2Anim, star3Anim};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (Score < thresholds[i] || !indicators[i]) continue;
        // This runs after every gain of points, so the sound is tied to the indicator still being
        // inactive; it must be tested before SetActive below.
        if (!indicators[i]->activeSelf() && SoundBase::Instance) {
            SoundBase::Instance->PlayOneShot(SoundBase::Instance->getStarIngr);
        }
        indicators[i]->SetActive(true);
    }
}

void LevelManager::InitTargets() {
    GoalPanelView::Show(*this, {ingrObject, blocksObject, scoreTargetObject, bombsTargetObject}, kFirstIconX,
                        kSecondIconX);
    if (target == Target::BOMB) RandomBombs();
}

void LevelManager::CheckCollectedTarget(GameObject& obj) {
    if (const Item* piece = obj.GetComponent<Item>()) {
        for (std::size_t slot = 0; slot < ingrCountTarget.size(); ++slot) {
            // A slot with nothing left to collect is passed over. The loop goes on after a match,
            // so a piece wanted by both slots launches a copy for each.
            if (ingrCountTarget[slot] <= 0 || !CountsTowardsSlot(*this, *piece, slot)) continue;
            CollectedTargetFlight::Launch(*this, ShownPicture(*piece), obj.transform().position(),
                                          obj.transform().lossyScale() * kCollectedCopyScale,
                                          static_cast<int>(slot));
        }
    }
    if (targetBlocks > 0 && obj.name() == kBlockLayerName) {
        const auto* look = obj.GetComponent<SpriteRenderer>();
        // A layer without a renderer still launches its copy, with an empty picture name.
        CollectedTargetFlight::Launch(*this, look ? look->sprite : std::string{}, obj.transform().position(),
                                      obj.transform().lossyScale(), 0);
    }
}

}  // namespace tessera
