/*
 * Opens and closes a menu with its sounds and clip. Awake registers OnFinished by name before the
 * clip can call it. Closing only deactivates the object, so the next activation runs OnEnable
 * again.
 */
#include "meta/AnimationManager.h"

#include "level/LevelManager.h"
#include "meta/SoundBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace tessera {

void AnimationManager::Awake() { RegisterOperation(kOpeningFinished, [this] { OnFinished(); }); }

void AnimationManager::OnEnable() {
    if (PlayOnEnable && SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->swish[0]);
    Animator* animator = gameObject().GetComponent<Animator>();
    if (animator && animator->HasClip(kOpenClip)) animator->Play(kOpenClip);
}

void AnimationManager::OnFinished() {
    if (gameObject().name() == "PrePlay") {
        // The panel is already inactive when the level controller enters WaitForPopup and runs
        // that state's actions.
        CloseMenu();
        if (LevelManager::THIS) LevelManager::THIS->gameStatus(GameState::WaitForPopup);
    }
}

void AnimationManager::CloseMenu() {
    if (SoundBase::Instance) {
        SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
        SoundBase::Instance->PlayOneShot(SoundBase::Instance->swish[1]);
    }
    gameObject().SetActive(false);
}

}  // namespace tessera
