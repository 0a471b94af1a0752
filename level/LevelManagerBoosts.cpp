/*
 * Keeps at most one boost armed, with the other play-screen buttons locked meanwhile. The setter
 * both arms and, given null, disarms; disarming during play is what spends the boost.
 */
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "meta/shops/BoostIcon.h"

namespace tessera {

namespace {

constexpr std::int32_t kExtraMoves = 5;
constexpr std::int32_t kExtraSeconds = 30;

}  // namespace

BoostIcon* LevelManager::ActivatedBoost() const {
    // With nothing armed this is emptyBoostIcon, so a non-null result does not mean that a boost
    // is armed.
    return activatedBoost ? activatedBoost.get() : emptyBoostIcon.get();
}

void LevelManager::ActivatedBoost(BoostIcon* boost) {
    if (!boost) {
        // Must come before activatedBoost is overwritten below, since the type to spend is read
        // from it.
        if (activatedBoost && GameStatus == GameState::Playing)
            InitScript::Instance().SpendBoost(activatedBoost->type);
        UnLockBoosts();
    }
    activatedBoost = boost;
    if (!boost) return;
    // Comes after the assignment, because LockBoosts spares the button it finds armed.
    LockBoosts();
    if (boost->type == BoostType::ExtraMoves || boost->type == BoostType::ExtraTime) {
        // The amount follows the level's limit, whichever of the two buttons was used.
        Limit += limitType == LIMIT::MOVES ? kExtraMoves : kExtraSeconds;
        // Extra moves or seconds take effect at once, so the boost is disarmed in the same call,
        // which spends it during play and unlocks the buttons.
        ActivatedBoost(nullptr);
    }
}

void LevelManager::LockBoosts() {
    const BoostIcon* active = ActivatedBoost();
    for (const Ref<BoostIcon>& button : InGameBoostIcons) {
        if (button && button.get() != active) button->LockBoost();
    }
}

void LevelManager::UnLockBoosts() {
    for (const Ref<BoostIcon>& button : InGameBoostIcons) {
        if (button) button->UnLockBoost();
    }
}

}  // namespace tessera
