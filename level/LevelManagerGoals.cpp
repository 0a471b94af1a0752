#include <string>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kPopupScale = 1.0f / 1.5f;
constexpr float kPopupSeconds = 0.3f;

}  // namespace

void LevelManager::PopupScore(int value, Vector3 pos, int color) {
    Score += value;
    if (!showPopupScores) return;
    GameObject* popup = world().Instantiate(popupScore, pos, 0.0f, world().Find("CanvasScore"));
    if (!popup) return;
    popup->transform().localScale = Vector3::one() * kPopupScale;
    if (auto* label = popup->GetComponentInChildren<TextLabel>(true)) {
        label->text = std::to_string(value);
        const auto index = static_cast<std::size_t>(color);
        if (color >= 0 && index < scoresColors.size() && index < scoresColorsOutline.size()) {
            label->color = scoresColors[index];
            label->outlineColor = scoresColorsOutline[index];
        }
    }
    world().Destroy(popup, kPopupSeconds);
}

// Goal counters arrive with the targets work: until then no destroyed piece or cleared
// layer counts towards a goal, no level is decided and no goal panel is set up.
void LevelManager::CheckCollectedTarget(GameObject& obj) { static_cast<void>(obj); }
void LevelManager::CheckWinLose() {}
void LevelManager::InitTargets() {}
Routine LevelManager::PreWinAnimationsCor() { co_return; }

}  // namespace tessera
