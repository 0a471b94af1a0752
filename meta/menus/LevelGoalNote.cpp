/*
 * Keeps one label in step with the level controller by polling it each frame and rewriting the
 * text on a change.
 */
#include "meta/menus/LevelGoalNote.h"

#include <string>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

namespace tessera {

void LevelGoalNote::Awake() { label_ = gameObject().GetComponent<TextLabel>(); }

void LevelGoalNote::Update() {
    const LevelManager* level = LevelManager::THIS;
    if (!label_ || !level) return;
    const std::int32_t number = line == Line::LevelNumber ? level->currentLevel : level->star1;
    // The target counts too, since the same star score reads differently on a score level. The
    // stored number starts at -1, so level 1 is written at once.
    if (number == writtenNumber_ && level->target == writtenTarget_) return;
    writtenNumber_ = number;
    writtenTarget_ = level->target;
    if (line == Line::LevelNumber) {
        label_->text = "Level " + std::to_string(number);
    } else {
        label_->text = level->target == Target::SCORE ? "" : "and score at least " + std::to_string(number);
    }
}

}  // namespace tessera
