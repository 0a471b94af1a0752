/*
 * Carries the player between menus, level and map, and animates the level's result. Buttons mostly
 * set the game status and then call CloseMenu, which resumes a game it finds in Pause, so a status
 * meant to last is set before closing. The star and score routines are started by OnFinished and
 * run side by side.
 */
#include <string>

#include "level/LevelManager.h"
#include "meta/map/LevelsMap.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/RestartLevel.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/WaitForSeconds.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The complete menu's stars come in one by one.
constexpr float kStarSeconds = 0.5f;
// The score label counts up about once a frame.
constexpr float kScoreStepSeconds = 0.00001f;

}  // namespace

void AnimationManager::Play() {
    PlaySoundButton();
    LevelManager* level = LevelManager::THIS;
    if (Is("MenuPreGameOver")) {
        if (!Pay(kPreGameOverCost)) return;
        if (level) level->gameStatus(GameState::WaitAfterClose);
        gameObject().SetActive(false);
        // Takes the game from WaitAfterClose to Playing; CloseMenu is not used here because for
        // this menu it leads to the game-over menu.
        ResumeAfterClose();
    } else if (Is("MenuFailed")) {
        // Closing the failed menu is the way to the map; the menu must not stay over it.
        CloseMenu();
    } else if (Is("MenuPlay")) {
        // Without a life nothing is spent, and the start menu stays open behind the shop.
        if (PlayerLives() < 1) {
            BuyLifeShop();
            return;
        }
        InitScript::Instance().SpendLife(1);
        if (level) level->gameStatus(GameState::PrepareGame);
        CloseMenu();
    } else if (Is("MenuPause")) {
        // Closing a pause goes on to play.
        CloseMenu();
    }
}

void AnimationManager::Next() {
    PlaySoundButton();
    // For the complete menu, closing is what calls LeaveForNextLevel.
    CloseMenu();
}

void AnimationManager::Again() {
    world().CreateGameObject("RestartLevel")->AddComponent<RestartLevel>();
    world().LoadScene(world().sceneName());
}

void AnimationManager::BackToMap() {
    world().time().SetTimeScale(1.0f);
    // Set before closing, or CloseMenu would find Pause and set the game playing again.
    if (LevelManager::THIS) LevelManager::THIS->gameStatus(GameState::GameOver);
    CloseMenu();
}

void AnimationManager::LeaveForNextLevel() {
    LevelManager* level = LevelManager::THIS;
    if (!level) return;
    level->gameStatus(GameState::Map);
    // Stored before the start menu opens, since that menu reads this number to show the level's
    // stars.
    StoredSettings::Write(*world().services().settings, StoredSettings::OpenLevel, level->currentLevel + 1);
    level->LoadLevel();
    // Past the map's last level there is no start menu to open, so the player stays on the map.
    if (level->currentLevel > LevelsMap::LevelCount(world())) return;
    if (level->levelLoaded) {
        MenuLookup::Open(world(), "MenuPlay");
    } else {
        level->ShowLevelLoadFault();
    }
}

Routine AnimationManager::ShowStars() {
    const int stars = LevelManager::THIS ? LevelManager::THIS->stars : 0;
    for (int star = 1; star <= stars; ++star) {
        if (GameObject* picture = gameObject().Find("Image/Star" + std::to_string(star)))
            picture->SetActive(true);
        // Sounds are indexed from 0, stars from 1.
        SoundBase::Play(&SoundBase::star, static_cast<std::size_t>(star - 1));
        co_await WaitForSeconds{kStarSeconds};
    }
}

Routine AnimationManager::CountScore() {
    const GameObject* labelObject = gameObject().Find("Image/Score");
    TextLabel* label = labelObject ? labelObject->GetComponent<TextLabel>() : nullptr;
    if (!label) co_return;
    // A score of 1200 shows 0, 500 and 1000; the line after the loop then sets the exact 1200.
    for (std::int32_t shown = 0; shown <= LevelManager::Score; shown += kScoreCountStep) {
        label->text = std::to_string(shown);
        co_await WaitForSeconds{kScoreStepSeconds};
    }
    label->text = std::to_string(LevelManager::Score);
}

}  // namespace tessera
