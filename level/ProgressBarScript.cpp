/*
 * Draws the score as a share of a full bar and sets the star markers by the level's thresholds.
 * Enabling empties the bar at once, and OnEnterGame repeats that through InitBar. Every change of
 * the fill goes through UpdateDisplay, which caps it at maxWidth.
 */
#include "level/ProgressBarScript.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"

namespace tessera {

void ProgressBarScript::OnEnable() {
    Instance = this;
    slider = gameObject().GetComponent<FillBar>();
    maxWidth = 1.0f;
    UpdateDisplay(0.0f);
    PrepareStars();
    // The level file's thresholds are read after the bar shows for the new level.
    LevelManager::OnEnterGame.Subscribe(this, [this] { InitBar(); });
}

void ProgressBarScript::OnDisable() { LevelManager::OnEnterGame.Unsubscribe(this); }

void ProgressBarScript::OnDestroy() {
    // Another bar may have taken over Instance since, and that one must stay.
    if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::InitBar() {
    UpdateDisplay(0.0f);
    PrepareStars();
}

void ProgressBarScript::ResetBar() { UpdateDisplay(0.0f); }

void ProgressBarScript::UpdateDisplay(float x) {
    if (slider) slider->SetFillAmount(std::min(maxWidth * x, maxWidth));
}

// Turns the fill back into a share before adding: 0.25 shown plus 0.1 gives 0.35.
void ProgressBarScript::AddValue(float x) { UpdateDisplay(fill() * 100.0f / maxWidth / 100.0f + x); }

bool ProgressBarScript::IsFull() {
    if (fill() < maxWidth) return false;
    UpdateDisplay(0.0f);
    return true;
}

// Thresholds in whole percent of the third, as the bar has always shown them.
void ProgressBarScript::PrepareStars() {
    const LevelManager* level = LevelManager::THIS;
    if (!level) return;
    const float width = transform().sizeDelta.x;
    // A third threshold of 0 would divide by zero below.
    const int third = level->star3 != 0 ? level->star3 : 1;
    // Whole-number division: 300 of 900 gives 33, which on a bar 400 wide puts the marker at 132 -
    // 200 = -68 from the centre.
    const std::array<int, 2> percents{level->star1 * 100 / third, level->star2 * 100 / third};
    for (std::size_t i = 0; i < percents.size(); ++i) {
        if (stars[i])
            stars[i]->transform().localPosition.x =
                width * static_cast<float>(percents[i]) / 100.0f - width / 2.0f;
    }
    for (GameObjectHandle marker : stars) {
        GameObject* lit = marker ? marker->GetChild(0) : nullptr;
        if (lit) lit->SetActive(false);
    }
}

float ProgressBarScript::fill() const { return slider ? slider->fillAmount() : 0.0f; }

}  // namespace tessera
