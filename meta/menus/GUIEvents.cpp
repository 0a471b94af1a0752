/*
 * Answers the buttons that lie outside the menus: each handler plays the click, then shows a
 * pop-up by name or loads the game scene.
 */
#include "meta/menus/GUIEvents.h"

#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void GUIEvents::Settings() {
    UISound();
    MenuLookup::Open(world(), "Settings");
}

void GUIEvents::Play() {
    UISound();
    // Shown before the load is asked for; a scene without this child loads all the same.
    if (GameObject* loading = gameObject().Find("Loading")) loading->SetActive(true);
    world().LoadScene(GameScene::kName);
}

void GUIEvents::Pause() {
    UISound();
    // THIS is null without a level controller, so it is tested before the status is read.
    if (LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing) {
        MenuLookup::Open(world(), "MenuPause");
    }
}

void GUIEvents::GemWheel() {
    UISound();
    MenuLookup::Open(world(), "GemWheel");
}

void GUIEvents::UISound() {
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
}

}  // namespace tessera
