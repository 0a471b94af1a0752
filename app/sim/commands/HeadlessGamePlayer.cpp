#include "app/sim/commands/HeadlessGame.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/SqliteSettingsStore.h"

namespace tessera {

// The game over a player's data folder: the one part of HeadlessGame that needs SQLite, kept
// apart so a build without it (the web build's replay tool) can still play replays.

HeadlessGame::HeadlessGame(const std::filesystem::path& levelsFolder, std::uint64_t seed,
                           const PlayerData& player)
    : ownResources_(std::in_place, std::map<std::string, std::filesystem::path>{{"Levels/", levelsFolder}},
                    log_),
      resources_(*ownResources_),
      clock_(ManualClock::TimePoint{kClockStart}),
      world_(Services{&log_, ChooseSettings(player), &resources_, ChooseClock(player), &analytics_, &audio_,
                      &application_}),
      scope_(world_) {
    if (gameClock_) gameClock_->Follow(world_);
    Start(seed);
}

ISettingsStore* HeadlessGame::ChooseSettings(const PlayerData& player) {
    if (!player.folder) return &settings_;
    storedSettings_ =
        std::make_unique<SqliteSettingsStore>(log_, DataDirectory::Ensure(*player.folder) / "settings.db");
    return storedSettings_.get();
}

IClock* HeadlessGame::ChooseClock(const PlayerData& player) {
    if (!player.clockStart) return &clock_;
    gameClock_.emplace(*player.clockStart);
    return &*gameClock_;
}

}  // namespace tessera
