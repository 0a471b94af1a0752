/*
 * Plays a recorded level again and compares its end with the recorded one. Run reads and parses
 * the replay, compares the level file's hash with the one recorded and calls Play, which feeds the
 * touches and keys into a fresh game at their frame numbers and steps the world by the recorded
 * frame times. A changed level file is reported but still played, so the output shows both ends in
 * that case too.
 */
#include "app/sim/commands/ReplayCommand.h"

#include <limits>

#include "app/replay/ReplayRecorder.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelFileHash.h"
#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "platform/engine/Key.h"
#include "platform/engine/NullLog.h"
#include "platform/engine/World.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/TextFile.h"

namespace tessera {

std::optional<Replay::End> ReplayCommand::Play(const Replay& replay,
                                               const std::filesystem::path& levelsFolder,
                                               const std::function<void(const LevelManager&)>& atEnd) {
    HeadlessGame game(levelsFolder, replay.seed);
    World& world = game.controller().world();
    // Set before the level starts, so that the level begins with the recorded screen size already
    // in place.
    world.SetScreenSize(replay.screenWidth, replay.screenHeight);
    // Seeds the random source as the recorder did when the level started.
    if (!game.StartLevel(replay.level)) return std::nullopt;
    // These two cursors only move forward, so touches and keys must be sorted by frame. An event
    // whose frame has already passed would never match and would hold back those behind it.
    auto touch = replay.touches.begin();
    auto key = replay.keys.begin();
    std::uint64_t frame = 0;
    // A run stands for count frames of equal length, while the frame number goes on across runs:
    // after runs of 3 and 2 frames, an event at frame 4 falls in the last frame of the second run.
    for (const Replay::FrameRun& run : replay.frames) {
        for (std::uint64_t i = 0; i < run.count; ++i, ++frame) {
            // Input goes in before the step, so that the step of that frame sees it. Events of one
            // kind keep their recorded order, and the touches of a frame go before its keys.
            for (; touch != replay.touches.end() && touch->frame == frame; ++touch) {
                const Vector2 at{touch->x, touch->y};
                switch (touch->kind) {
                    case Replay::TouchKind::Down:
                        world.input().PointerDown(at);
                        break;
                    case Replay::TouchKind::Move:
                        world.input().PointerMove(at);
                        break;
                    case Replay::TouchKind::Up:
                        world.input().PointerUp(at);
                        break;
                }
            }
            for (; key != replay.keys.end() && key->frame == frame; ++key) {
                if (key->down) {
                    world.input().KeyDown(static_cast<Key>(key->key));
                } else {
                    world.input().KeyUp(static_cast<Key>(key->key));
                }
            }
            world.Step(run.seconds);
        }
    }
    // Called while the game still exists; the callback must not keep the reference, since the game
    // is destroyed when this method returns.
    if (atEnd) atEnd(game.controller());
    return ReplayRecorder::EndOf(game.controller());
}

int ReplayCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::filesystem::path levels = defaultLevels_;
    std::optional<std::string> file;
    for (std::size_t at = 0; at < args.size(); ++at) {
        // A closing "--levels" without a folder matches neither branch and ends in the usage
        // error, as does a second file name.
        if (args[at] == "--levels" && at + 1 < args.size()) {
            levels = args[++at];
        } else if (!args[at].starts_with("--") && !file) {
            file = args[at];
        } else {
            return UsageError(err);
        }
    }
    if (!file) return UsageError(err);
    const BoundedText text = ReadTextFile(*file, std::numeric_limits<std::size_t>::max());
    if (!text.text) {
        err << *file << ": cannot read the replay file\n";
        return kExitFaults;
    }
    std::string fault;
    const std::optional<Replay> replay = Replay::Parse(*text.text, fault);
    if (!replay) {
        err << *file << ": " << fault << '\n';
        return kExitFaults;
    }
    // Refused before playing, since without a recorded end there is nothing to compare.
    if (!replay->end) {
        err << *file << ": the replay has no end to compare with (\"end\" is null)\n";
        return kExitFaults;
    }
    const std::optional<std::string> levelHash = CurrentLevelHash(levels, replay->level);
    // True only when both hashes are known and differ. A level file that cannot be read leaves it
    // false here, and it is then up to Play whether the level loads.
    const bool levelChanged = replay->levelHash && levelHash && *replay->levelHash != *levelHash;
    if (!replay->levelHash) {
        err << *file << ": note: the replay names no level file hash (recorded before replays did); "
            << "played on the level file as it is now\n";
    } else if (levelChanged) {
        err << *file << ": the level file of level " << replay->level << " has changed since the replay was "
            << "recorded (" << *replay->levelHash << ", now " << *levelHash << ")\n";
    }
    const std::optional<Replay::End> replayed = Play(*replay, levels);
    if (!replayed) {
        err << *file << ": level " << replay->level << " does not load from " << levels.string() << '\n';
        return kExitFaults;
    }
    const bool same = *replayed == *replay->end;
    nlohmann::ordered_json result{{"same", same},
                                  {"recorded", Replay::EndJson(*replay->end)},
                                  {"replayed", Replay::EndJson(*replayed)}};
    result["levelChanged"] = replay->levelHash ? nlohmann::ordered_json(levelChanged) : nullptr;
    out << result.dump() << '\n';
    // The same end on a changed level file still counts as a failure: the match may be chance.
    return same && !levelChanged ? kExitSuccess : kExitFaults;
}

std::optional<std::string> ReplayCommand::CurrentLevelHash(const std::filesystem::path& levelsFolder,
                                                           int level) {
    NullLog quiet;
    DirectoryResources files({{"Levels/", levelsFolder}}, quiet);
    // Level 7 is asked for as "Levels/7", which the prefix table above maps to the given folder.
    // The text is read up to the level reader's own size limit.
    const BoundedText text =
        files.LoadTextUpTo("Levels/" + std::to_string(level), LevelFileReader::kMaxFileBytes);
    if (!text.text) return std::nullopt;
    return LevelFileHash(*text.text);
}

}  // namespace tessera
