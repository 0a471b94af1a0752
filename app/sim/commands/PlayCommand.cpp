#include "app/sim/commands/PlayCommand.h"

#include <fstream>
#include <sstream>

#include "app/sim/commands/HeadlessGame.h"
#include "app/sim/commands/StateJson.h"
#include "level/LevelManager.h"
#include "platform/services/LogLevelName.h"

namespace tessera {

int PlayCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string fault;
    const std::optional<PlayOptions> options = PlayOptions::Parse(args, defaultLevels_, fault);
    if (!options) {
        err << "tessera-sim play: " << fault << '\n';
        const int usage = UsageError(err);
        PlayOptions::Describe(err);
        return usage;
    }
    HeadlessGame game(options->levelsFolder, options->seed);
    if (!game.StartLevel(options->level)) {
        err << "tessera-sim play: level " << options->level << " does not load from "
            << options->levelsFolder.string() << '\n';
        for (const MemoryLog::Entry& entry : game.log().Entries()) {
            if (entry.level != LogLevel::Info) err << LogLevelName(entry.level) << ": " << entry.line << '\n';
        }
        return kExitFaults;
    }
    if (!SwapCellsOnBoard(game, options->swaps, err)) {
        const int usage = UsageError(err);
        PlayOptions::Describe(err);
        return usage;
    }
    WaitUntilStill(game, err);
    if (options->boardFile) {
        if (game.controller().gameStatus() != GameState::Playing) {
            err << "tessera-sim play: the level is " << ToString(game.controller().gameStatus())
                << ", not Playing, so the board cannot be replaced\n";
            return kExitFaults;
        }
        if (!LoadBoard(game, *options->boardFile, err)) return kExitFaults;
    }
    if (options->settle) game.Settle();
    WaitUntilStill(game, err);
    for (const SwapStep& swap : options->swaps) {
        game.Swipe(swap.col, swap.row, swap.way);
        WaitUntilStill(game, err);
    }
    out << StateJson::Build(game.controller(), game.log()).dump() << '\n';
    return kExitSuccess;
}

bool PlayCommand::SwapCellsOnBoard(const HeadlessGame& game, const std::vector<SwapStep>& swaps,
                                   std::ostream& err) {
    const LevelManager& level = game.controller();
    for (const SwapStep& swap : swaps) {
        if (swap.col < level.maxCols && swap.row < level.maxRows) continue;
        err << "tessera-sim play: --swap \"" << swap.text << "\": cell (" << swap.col << ", " << swap.row
            << ") is outside the board of level " << level.currentLevel << " (" << level.maxCols
            << " columns, " << level.maxRows << " rows)\n";
        return false;
    }
    return true;
}

void PlayCommand::WaitUntilStill(HeadlessGame& game, std::ostream& err) {
    if (game.RunUntilStill()) return;
    err << "tessera-sim play: the game was not still after " << HeadlessGame::kStillLimitSeconds
        << " s of game time; going on as it stands (" << ToString(game.controller().gameStatus()) << ")\n";
}

bool PlayCommand::LoadBoard(HeadlessGame& game, const std::filesystem::path& file, std::ostream& err) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        err << file.string() << ": cannot read the board file\n";
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (const auto refused = game.LoadBoard(text.view())) {
        err << file.string() << ": " << refused->ToString() << '\n';
        return false;
    }
    return true;
}

}  // namespace tessera
