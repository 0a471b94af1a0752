#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/replay/Replay.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class InputState;
class LevelManager;
class World;

// Records every level played in its world as a Replay. When a level starts (the level
// controller's OnEnterGame) the random source is seeded afresh, so what follows depends
// only on that seed, the frame lengths, the touches and the keys, read each frame from the
// input the rules see. The recorder lives on an object kept across scene loads.
//
// The desktop game needs one call after building its world:
//     ReplayRecorder::Attach(world, userDataFolder / "replays");
// and then finds one file per level played ("level-7-<seed>.json") in that folder,
// written when the level is won, lost, or left for the map.
class ReplayRecorder : public Behaviour {
public:
    // Records into files in the folder, each level with a seed drawn from the world's
    // random source (so play stays as random as before).
    static ReplayRecorder& Attach(World& world, std::filesystem::path folder);
    // Keeps the recording in memory; every level starts from `levelSeed`.
    static ReplayRecorder& Attach(World& world, std::uint64_t levelSeed);

    // The level being recorded, or the last one finished.
    const Replay& replay() const { return replay_; }
    // Stops the recording here and notes how the level stands.
    void Finish();

    // How the level stands, as a replay's end notes it.
    static Replay::End EndOf(const LevelManager& level);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BeginLevel();
    void RecordInput(const InputState& input);
    // The keys that went down or up this frame.
    void RecordKeys(const InputState& input, std::uint64_t frame);
    void Write() const;

    std::optional<std::filesystem::path> folder_;
    std::optional<std::uint64_t> levelSeed_;
    Replay replay_;
    bool recording_ = false;
    std::uint64_t startFrame_ = 0;
    // Counted here rather than summed from the replay's frame runs every frame.
    std::uint64_t recordedFrames_ = 0;
    Vector2 lastPointer_;
};

}  // namespace tessera
