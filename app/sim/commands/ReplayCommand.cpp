#include "app/sim/commands/ReplayCommand.h"

#include <fstream>
#include <sstream>

#include "app/replay/ReplayRecorder.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"
#include "platform/engine/Key.h"
#include "platform/engine/World.h"

namespace tessera {

std::optional<Replay::End> ReplayCommand::Play(const Replay& replay,
                                               const std::filesystem::path& levelsFolder,
                                               const std::function<void(const LevelManager&)>& atEnd) {
    HeadlessGame game(levelsFolder, replay.seed);
    World& world = game.controller().world();
    world.SetScreenSize(replay.screenWidth, replay.screenHeight);
    if (!game.StartLevel(replay.level)) return std::nullopt;
    // As the recorder did when the level started.
    world.random().Seed(replay.seed);
    auto touch = replay.touches.begin();
    auto key = replay.keys.begin();
    std::uint64_t frame = 0;
    for (const Replay::FrameRun& run : replay.frames) {
        for (std::uint64_t i = 0; i < run.count; ++i, ++frame) {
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
    if (atEnd) atEnd(game.controller());
    return ReplayRecorder::EndOf(game.controller());
}

int ReplayCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::filesystem::path levels = defaultLevels_;
    if (args.size() == 3 && args[1] == "--levels") levels = args[2];
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--levels")) return UsageError(err);
    const std::string& file = args[0];
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        err << file << ": cannot read the replay file\n";
        return kExitFaults;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::string fault;
    // str(), not view(): libc++ 14 (emscripten's) has no ostringstream::view.
    const std::optional<Replay> replay = Replay::Parse(text.str(), fault);
    if (!replay) {
        err << file << ": " << fault << '\n';
        return kExitFaults;
    }
    if (!replay->end) {
        err << file << ": the replay has no end to compare with (\"end\" is null)\n";
        return kExitFaults;
    }
    const std::optional<Replay::End> replayed = Play(*replay, levels);
    if (!replayed) {
        err << file << ": level " << replay->level << " does not load from " << levels.string() << '\n';
        return kExitFaults;
    }
    const bool same = *replayed == *replay->end;
    out << nlohmann::ordered_json{{"same", same},
                                  {"recorded", Replay::EndJson(*replay->end)},
                                  {"replayed", Replay::EndJson(*replayed)}}
               .dump()
        << '\n';
    return same ? kExitSuccess : kExitFaults;
}

}  // namespace tessera
