/*
 * Follows a level from its start and gathers what a Replay holds. OnEnterGame leads to BeginLevel,
 * which resets the replay and seeds the random source; each later Update adds one frame before it
 * notes that frame's input, so that the two agree on the frame number. With a folder, a level that
 * is won, lost or back on the map is finished and written to a file; without one, recording goes
 * on until Finish is called or another level starts it afresh.
 */
#include "app/replay/ReplayRecorder.h"

#include <fstream>

#include "level/LevelFileHash.h"
#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "platform/IResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Key.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

ReplayRecorder& ReplayRecorder::Attach(World& world, std::filesystem::path folder) {
    GameObject* holder = world.CreateGameObject("ReplayRecorder");
    world.DontDestroyOnLoad(holder);
    ReplayRecorder& recorder = holder->AddComponent<ReplayRecorder>();
    recorder.folder_ = std::move(folder);
    return recorder;
}

ReplayRecorder& ReplayRecorder::Attach(World& world, std::uint64_t levelSeed) {
    GameObject* holder = world.CreateGameObject("ReplayRecorder");
    world.DontDestroyOnLoad(holder);
    ReplayRecorder& recorder = holder->AddComponent<ReplayRecorder>();
    recorder.levelSeed_ = levelSeed;
    return recorder;
}

void ReplayRecorder::Awake() {
    LevelManager::OnEnterGame.Subscribe(this, [this] { BeginLevel(); });
}

// The subscribed lambda holds this, so it must not stay behind once the component is gone.
void ReplayRecorder::OnDestroy() { LevelManager::OnEnterGame.Unsubscribe(this); }

void ReplayRecorder::BeginLevel() {
    World& game = world();
    const LevelManager* level = LevelManager::THIS;
    replay_ = Replay{};
    replay_.level = level ? level->currentLevel : 1;
    const BoundedText file = game.services().resources->LoadTextUpTo(
        "Levels/" + std::to_string(replay_.level), LevelFileReader::kMaxFileBytes);
    if (file.text) replay_.levelHash = LevelFileHash(*file.text);
    // A drawn seed is taken before the source is seeded again with it, so the recorded value is
    // the one that play starts from.
    replay_.seed = levelSeed_ ? *levelSeed_ : game.random().NextU64();
    replay_.screenWidth = game.screenWidth();
    replay_.screenHeight = game.screenHeight();
    game.random().Seed(replay_.seed);
    // The frame in which the level started began before it; the recording starts with the next.
    startFrame_ = game.time().frameCount();
    recordedFrames_ = 0;
    lastPointer_ = game.input().mousePosition();
    recording_ = true;
}

void ReplayRecorder::RecordKeys(const InputState& input, std::uint64_t frame) {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (input.GetKeyDown(static_cast<Key>(key))) replay_.keys.push_back({frame, key, true});
        if (input.GetKeyUp(static_cast<Key>(key))) replay_.keys.push_back({frame, key, false});
    }
}

// Inline: it runs every frame, and mostly finds nothing to record.
inline void ReplayRecorder::RecordInput(const InputState& input) {
    const Vector2 pointer = input.mousePosition();
    // Update has already counted this frame, so the first recorded one gives 1 - 1 = 0; before the
    // count, the unsigned value would wrap.
    const std::uint64_t frame = recordedFrames_ - 1;
    const auto add = [&](Replay::TouchKind kind) {
        replay_.touches.push_back({frame, kind, pointer.x, pointer.y});
    };
    if (input.GetMouseButtonDown(0)) {
        add(Replay::TouchKind::Down);
    } else if (input.GetMouseButton(0) && (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y)) {
        add(Replay::TouchKind::Move);
    }
    // Not tied to the tests above, so a press and a release within one frame are noted as Down and
    // then Up.
    if (input.GetMouseButtonUp(0)) add(Replay::TouchKind::Up);
    lastPointer_ = pointer;
    if (input.AnyKeyEdge()) RecordKeys(input, frame);
}

void ReplayRecorder::Update() {
    World& game = world();
    if (!recording_ || game.time().frameCount() <= startFrame_) return;
    replay_.AddFrame(game.time().unscaledDeltaTime());
    ++recordedFrames_;
    RecordInput(game.input());
    const LevelManager* level = LevelManager::THIS;
    // With no level controller the state counts as the map, which ends a recording made into a
    // folder.
    const GameState state = level ? level->gameStatus() : GameState::Map;
    if (folder_ && (state == GameState::Win || state == GameState::GameOver || state == GameState::Map)) {
        Finish();
        Write();
    }
}

// A second call changes nothing, so the end noted first stays.
void ReplayRecorder::Finish() {
    if (!recording_) return;
    recording_ = false;
    if (const LevelManager* level = LevelManager::THIS) replay_.end = EndOf(*level);
}

Replay::End ReplayRecorder::EndOf(const LevelManager& level) {
    return {std::string(ToString(level.gameStatus())), LevelManager::Score, level.stars, level.moveID,
            level.Limit};
}

void ReplayRecorder::Write() const {
    std::error_code error;
    // With an error_code, a file system error does not throw; a folder that could not be made
    // shows up as a failed open and leads to the warning below.
    std::filesystem::create_directories(*folder_, error);
    const std::filesystem::path file =
        *folder_ / ("level-" + std::to_string(replay_.level) + "-" + std::to_string(replay_.seed) + ".json");
    std::ofstream out(file, std::ios::binary);
    out << replay_.ToJson().dump() << '\n';
    if (!out) Log::Warning("The replay could not be written to " + file.string());
}

}  // namespace tessera
