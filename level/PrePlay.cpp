/*
 * Hands the current level and the panel's goal objects to GoalPanelView on each enable, doing
 * nothing without a level.
 */
#include "level/PrePlay.h"

#include "level/GoalPanelView.h"
#include "level/LevelManager.h"

namespace tessera {

void PrePlay::OnEnable() {
    if (LevelManager* level = LevelManager::THIS) {
        GoalPanelView::Show(*level, {ingrObject, blocksObject, scoreTargetObject, bombTargetObject},
                            kFirstIconX, kSecondIconX);
    }
}

}  // namespace tessera
