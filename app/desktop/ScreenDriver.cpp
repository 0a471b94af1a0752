/*
 * Steps the world in sixtieths of a second until the game reaches the wanted screen, and stops at
 * the first stage that fails, with the reason kept in failure_. The stages build on one another:
 * StartLevel goes through ShowMap, and PlayLevel and EndLevel go through StartLevel. Show can then
 * open a menu over the result. Waits for a game state have a time limit, so a game that does not
 * get there ends in a failure rather than a hang.
 */
#include "app/desktop/ScreenDriver.h"

#include "app/desktop/HintPlayer.h"
#include "level/LevelManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/settings/InitScript.h"
#include "meta/shops/BoostShop.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The scene is built at the end of the first frame and starts in the second.
constexpr float kSceneStartSeconds = 2.0f * ScreenDriver::kFrameSeconds;
// The map's markers and pin settle, menus finish sliding in and counting stars.
constexpr float kMapSettleSeconds = 1.0f;
constexpr float kMenuSettleSeconds = 3.0f;
// A level comes in (pre-play panel, slide-in) well within this.
constexpr float kLevelStartSeconds = 15.0f;
// The pre-win sequence fires every special piece on the board first.
constexpr float kLevelEndSeconds = 60.0f;

}  // namespace

// The result is false in every case, so a caller can record the reason and report the failure in
// one statement.
bool ScreenDriver::Fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
}

bool ScreenDriver::Show(const ScreenshotRequest& request) {
    if (!ShowScreen(request)) return false;
    // The menu is opened only after the screen has been reached; an empty name skips this step and
    // counts as success.
    return request.menu.empty() || OpenMenu(request.menu, request.level);
}

bool ScreenDriver::ShowScreen(const ScreenshotRequest& request) {
    switch (request.screen) {
        case ShotScreen::Map:
            return ShowMap();
        case ShotScreen::Level:
            return PlayLevel(request.level, request.afterSeconds);
        case ShotScreen::Complete:
            return WinLevel(request.level);
        case ShotScreen::Continue:
            return RunOutOfLimit(request.level);
    }
    return Fail("unknown screen");
}

// As the game opens it: the start menu by choosing the level, the boost shop for a kind.
bool ScreenDriver::OpenMenu(const std::string& name, int level) {
    GameObject* menu = MenuLookup::Find(world_, name);
    if (menu == nullptr) return Fail("the scene has no menu \"" + name + "\"");
    if (name == "MenuPlay") {
        InitScript::Instance().OnLevelClicked(level);
    } else if (auto* shop = menu->GetComponent<BoostShop>()) {
        shop->SetBoost(BoostType::Bomb);
    } else {
        menu->SetActive(true);
    }
    return MenuShown(name, kMenuSettleSeconds);
}

bool ScreenDriver::RunUntil(GameState state, float limitSeconds) {
    return world_.RunUntil(
        [state] { return LevelManager::THIS && LevelManager::THIS->gameStatus() == state; }, limitSeconds,
        kFrameSeconds);
}

void ScreenDriver::Play(float seconds) {
    // The hint step comes before the frame, so that frame sees its pointer event. A part of a
    // frame is played whole: 0.04 seconds takes 3 frames, and 0 seconds none.
    for (float played = 0.0f; played < seconds; played += kFrameSeconds) {
        player_.PlayHintStep();
        world_.Step(kFrameSeconds);
    }
}

bool ScreenDriver::ShowMap() {
    // The limit comes to three frames: two for the scene to be built and started, and one to
    // spare.
    if (!RunUntil(GameState::Map, kSceneStartSeconds + kFrameSeconds))
        return Fail("the game did not start on the map");
    world_.RunFor(kMapSettleSeconds, kFrameSeconds);
    return true;
}

bool ScreenDriver::StartLevel(int number) {
    if (!ShowMap()) return false;
    // The number must be stored before the state changes, because PrepareGame brings in the level
    // that "OpenLevel" names.
    world_.services().settings->SetInt("OpenLevel", number);
    LevelManager::THIS->gameStatus(GameState::PrepareGame);
    if (!RunUntil(GameState::Playing, kLevelStartSeconds)) {
        return Fail("level " + std::to_string(number) + " did not come into play");
    }
    return true;
}

bool ScreenDriver::PlayLevel(int number, float seconds) {
    if (!StartLevel(number)) return false;
    Play(seconds);
    return true;
}

bool ScreenDriver::EndLevel(int number, bool won) {
    if (!StartLevel(number)) return false;
    LevelManager& level = *LevelManager::THIS;
    if (won) {
        // A win needs the level's goals met as well as the score, so the targets are set to
        // nothing left and the bomb count to what the level asks for. A loss leaves them as they
        // are.
        level.targetBlocks = 0;
        level.ingrCountTarget = {0, 0};
        level.currentBombsToWinGame = level.bombsToWinGame;
    }
    // The score must be final before the bar and the stars are brought up to date, and the limit
    // spent before CheckWinLose looks at it. With star3 at 3000, a win scores exactly 3000 and a
    // loss 0.
    LevelManager::Score = won ? level.star3 : 0;
    level.UpdateBar();
    level.CheckStars();
    level.Limit = 0;
    level.CheckWinLose();
    return true;
}

bool ScreenDriver::MenuShown(std::string_view menu, float settleSeconds) {
    world_.RunFor(settleSeconds, kFrameSeconds);
    const GameObject* canvas = world_.Find("CanvasGlobal");
    const GameObject* shown = canvas != nullptr ? canvas->Find(menu) : nullptr;
    // Being switched on is not enough: a menu inside an inactive parent cannot be seen, so it
    // counts as not open.
    if (shown == nullptr || !shown->activeInHierarchy())
        return Fail("the menu \"" + std::string(menu) + "\" is not open");
    return true;
}

bool ScreenDriver::WinLevel(int number) {
    if (!EndLevel(number, true)) return false;
    // EndLevel only sets the ending going; the state reaches Win after the pre-win sequence has
    // played out.
    if (!RunUntil(GameState::Win, kLevelEndSeconds))
        return Fail("level " + std::to_string(number) + " was not won");
    return MenuShown("MenuComplete", kMenuSettleSeconds);
}

bool ScreenDriver::RunOutOfLimit(int number) {
    if (!EndLevel(number, false)) return false;
    if (!RunUntil(GameState::PreFailed, kLevelEndSeconds)) {
        return Fail("level " + std::to_string(number) + " did not offer to continue");
    }
    return MenuShown("PreFailed", kMenuSettleSeconds);
}

}  // namespace tessera
