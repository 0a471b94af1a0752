#include "meta/menus/RestartLevel.h"

#include "account/LoginHandler.h"
#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WaitUntil.h"
#include "platform/engine/World.h"

namespace tessera {

void RestartLevel::Awake() {
    world().DontDestroyOnLoad(&gameObject());
    if (LevelManager::THIS) leftController_ = LevelManager::THIS->gameObject().handle();
    StartCoroutine(RestartWhenLoaded());
}

// The new controller enters Map when it starts, at the start of the frame after the load;
// routines resume later in that frame, so the level starts after the controller's own start.
Routine RestartLevel::RestartWhenLoaded() {
    co_await WaitUntil{[this] { return !leftController_ && LevelManager::THIS != nullptr; }};
    if (world().sceneName() == GameScene::kName) {
        Log::Info("restart");
        StartLevel();
    }
    world().Destroy(&gameObject());
}

void RestartLevel::StartLevel() {
    InitScript& economy = InitScript::Instance();
    const User* user = LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr;
    if (user && user->life >= 1) {
        economy.SpendLife(1);
        LevelManager::THIS->gameStatus(GameState::PrepareGame);
        return;
    }
    AnimationManager::OfferLifeShop(world());
}

}  // namespace tessera
