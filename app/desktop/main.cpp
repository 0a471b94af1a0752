// The game program. For now it runs headless: it builds the real services, plays the
// scene "game" for a second of frames and reports what it found. The window comes later.

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "model/GameState.h"
#include "platform/Services.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/World.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/SqliteSettingsStore.h"
#include "platform/services/StreamLog.h"
#include "platform/services/SystemClock.h"

namespace {

constexpr float kRunSeconds = 1.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;

constexpr std::string_view kUsage =
    "Usage: tessera [--levels DIR]\n"
    "\n"
    "Starts Tessera, a match-3 puzzle game. This build runs without a window: it loads the\n"
    "game scene, runs one second of frames and prints the game state, the number of level\n"
    "files found and the data directory that holds the settings.\n"
    "\n"
    "  --levels DIR  read the level files from DIR (default: the shipped data/levels)\n"
    "  --help        show this text\n"
    "\n"
    "The data directory is $TESSERA_DATA_DIR, else $XDG_DATA_HOME/tessera, else\n"
    "~/.local/share/tessera.\n";

struct Options {
    std::filesystem::path levels = TESSERA_DEFAULT_LEVELS;
    bool help = false;
};

// The options, or nullopt after printing what was wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            options.help = true;
        } else if (args[i] == "--levels" && i + 1 < args.size()) {
            options.levels = args[++i];
        } else if (args[i] == "--levels") {
            std::cerr << "tessera: --levels needs a folder\n";
            return std::nullopt;
        } else {
            std::cerr << "tessera: unknown argument \"" << args[i] << "\" (try --help)\n";
            return std::nullopt;
        }
    }
    if (!options.help && !std::filesystem::is_directory(options.levels)) {
        std::cerr << "tessera: the level folder " << options.levels << " does not exist\n";
        return std::nullopt;
    }
    return options;
}

// Levels are numbered from 1 without gaps; the first missing number ends them.
int CountLevels(tessera::IResources& resources) {
    int count = 0;
    while (resources.LoadText("Levels/" + std::to_string(count + 1))) ++count;
    return count;
}

int Run(const Options& options) {
    tessera::StreamLog log(std::cerr);
    const std::filesystem::path dataDirectory = tessera::DataDirectory::Ensure();
    tessera::SqliteSettingsStore settings(log, dataDirectory / "settings.db");
    tessera::DirectoryResources resources({{"Levels/", options.levels}}, log);
    tessera::SystemClock clock;
    tessera::JsonLinesAnalytics analytics(clock, log, dataDirectory / "analytics.jsonl");
    tessera::NullAudio audio;
    tessera::NullApplication application;

    tessera::World world(tessera::Services{&log, &settings, &resources, &clock, &analytics, &audio, &application});
    const auto sinceEpoch = clock.Now().time_since_epoch();
    world.random().Seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
    tessera::GameScene::Register(world);
    world.LoadScene(tessera::GameScene::kName);
    world.RunFor(kRunSeconds, kFrameSeconds);

    const tessera::LevelManager* controller = tessera::LevelManager::THIS;
    std::cout << "tessera: ran " << world.time().frameCount() << " frames without a window\n"
              << "state: " << (controller ? tessera::ToString(controller->gameStatus()) : "no level controller")
              << "\n"
              << "levels: " << CountLevels(resources) << " found in " << options.levels.string() << "\n"
              << "data directory: " << dataDirectory.string() << "\n";
    settings.Flush();
    return controller ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) return 2;
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::cerr << "tessera: " << error.what() << "\n";
        return 1;
    }
}
