/*
 * Builds the game's scene in a world of in-memory services and drives it by stepping frames. The
 * constructors end in Start, which steps the scene until its controller exists. StartLevel then
 * opens a level, Swipe or Settle sets the board moving, and RunUntilStill steps until the game
 * waits for the player. They reach the level through LevelManager::THIS, so this game's world has
 * to be the current one.
 */
#include "app/sim/commands/HeadlessGame.h"

#include "account/LoginHandler.h"
#include "board/BoardDump.h"
#include "board/Square.h"
#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/Camera.h"

namespace tessera {

// resources_ refers into ownResources_, and ownResources_ is given log_, so the members must stay
// declared in the order log_, ownResources_, resources_.
HeadlessGame::HeadlessGame(const std::filesystem::path& levelsFolder, std::uint64_t seed)
    : ownResources_(std::in_place, std::map<std::string, std::filesystem::path>{{"Levels/", levelsFolder}},
                    log_),
      resources_(*ownResources_),
      clock_(ManualClock::TimePoint{kClockStart}),
      world_(Services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio_, &application_}),
      scope_(world_) {
    Start(seed);
}

// The quit handlers run before the flush, so that what they save is in the store by then. The
// store comes from the world's services, which is where the game itself looks for it.
void HeadlessGame::Quit() {
    ApplicationLifecycle::OnQuit.Raise();
    world_.services().settings->Flush();
}

bool HeadlessGame::SpendLifeToPlay() {
    if (AnimationManager::PlayerLives() < 1) return false;
    InitScript::Instance().SpendLife(1);
    return true;
}

HeadlessGame::HeadlessGame(IResources& levels, std::uint64_t seed)
    : resources_(levels),
      clock_(ManualClock::TimePoint{kClockStart}),
      world_(Services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio_, &application_}),
      scope_(world_) {
    Start(seed);
}

void HeadlessGame::Start(std::uint64_t seed) {
    seed_ = seed;
    world_.random().Seed(seed);
    GameScene::Register(world_);
    // The player record, fresh for every run: 20 gems and full lives.
    world_.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
    world_.LoadScene(GameScene::kName);
    world_.Step(kFrameSeconds);  // builds the scene at the end of the frame
    world_.Step(kFrameSeconds);  // starts it: the controller enters Map
}

// Valid only after Start has stepped the scene into being, as the pointer is followed without a
// test.
LevelManager& HeadlessGame::controller() const { return *LevelManager::THIS; }

bool HeadlessGame::StartLevel(int level) {
    // The level number has to be set before the status changes, because the change itself loads
    // the level: levelLoaded is read below without a frame in between.
    settings_.SetInt("OpenLevel", level);
    controller().gameStatus(GameState::PrepareGame);
    // Seeding after the load discards the effect of all random draws made up to here, such as
    // those of a level played before.
    world_.random().Seed(seed_);
    return controller().levelLoaded;
}

bool HeadlessGame::RunUntilStill(float limitSeconds, float frameSeconds) {
    return world_.RunUntil([this] { return IsStill(); }, limitSeconds, frameSeconds);
}

bool HeadlessGame::OfferShown() const {
    const GameObject* canvas = world_.Find("CanvasGlobal");
    const GameObject* offer = canvas != nullptr ? canvas->Find("PreFailed") : nullptr;
    return offer != nullptr && offer->activeInHierarchy();
}

bool HeadlessGame::IsStill() const {
    const LevelManager& level = controller();
    switch (level.gameStatus()) {
        case GameState::Playing:
            // A move has run its course only when its collected copies have landed too, and
            // with its limit out the level is about to be decided (at the frame's end, or once
            // a bomb's failure has played): neither is a board waiting for the player.
            return level.MoveHasEnded() && !level.bombGoingOff && level.Limit > 0;
        case GameState::PreFailed:
            // The state alone is not enough: until the offer is active there is nothing for the
            // player to answer, so the game keeps running.
            return OfferShown();
        case GameState::Win:
        case GameState::GameOver:
        case GameState::Map:
            return true;
        default:
            return false;
    }
}

std::optional<BoardDumpError> HeadlessGame::LoadBoard(std::string_view dump) {
    return BoardDump::Load(controller(), dump);
}

// Takes three frames, one for each pointer event, so the game sees every stage of the drag in a
// frame of its own. A way of {1, 0} ends one squareWidth to the side. Without a square or a camera
// it returns at once and no time passes.
void HeadlessGame::Swipe(int col, int row, Vector2 way) {
    const LevelManager& level = controller();
    const Square* cell = level.GetSquare(col, row);
    const Camera* camera = world_.mainCamera();
    if (cell == nullptr || camera == nullptr) return;
    const Vector3 from = cell->transform().position();
    const Vector3 to = from + Vector3{way.x * level.squareWidth, way.y * level.squareHeight, 0.0f};
    world_.input().PointerDown(camera->WorldToScreenPoint(from));
    world_.Step(kFrameSeconds);
    world_.input().PointerMove(camera->WorldToScreenPoint(to));
    world_.Step(kFrameSeconds);
    world_.input().PointerUp(camera->WorldToScreenPoint(to));
    world_.Step(kFrameSeconds);
}

// Steps no frame itself, so the cascade plays out only when the caller goes on to run the game,
// for instance with RunUntilStill.
void HeadlessGame::Settle() {
    controller().DragBlocked(true);
    controller().FindMatches();
}

}  // namespace tessera
