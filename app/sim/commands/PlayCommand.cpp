/*
 * Plays one game of a level from parsed options and ends by writing its state as JSON. Run goes
 * strictly in order: build the game, pay for and prepare the level, start it, check the script
 * against its board, optionally swap in a dumped board, then take the script's steps, the bot's
 * moves and the answer to the continue offer. Between these stages the game runs until it is
 * still, so each acts on a board at rest. An early return leaves `out` untouched and puts the
 * reason on `err`.
 */
#include "app/sim/commands/PlayCommand.h"

#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>

#include "app/sim/commands/BoostActions.h"
#include "app/sim/commands/BotPlayer.h"
#include "app/sim/commands/ContinueAnswer.h"
#include "app/sim/commands/HeadlessGame.h"
#include "app/sim/commands/StateJson.h"
#include "level/LevelManager.h"
#include "platform/services/LogLevelName.h"

namespace tessera {

namespace {

// Columns and rows count from zero, so on a board of 9 columns column 8 passes and column 9 is
// refused. The option's name and the text as typed go into the message, so that the user can find
// the step in a long script.
bool CellOnBoard(const LevelManager& level, int col, int row, std::string_view option,
                 const std::string& text, std::ostream& err) {
    if (col < level.maxCols && row < level.maxRows) return true;
    err << "tessera-sim play: " << option << " \"" << text << "\": cell (" << col << ", " << row
        << ") is outside the board of level " << level.currentLevel << " (" << level.maxCols << " columns, "
        << level.maxRows << " rows)\n";
    return false;
}

}  // namespace

int PlayCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string fault;
    const std::optional<PlayOptions> options = PlayOptions::Parse(args, defaultLevels_, fault);
    if (!options) {
        err << "tessera-sim play: " << fault << '\n';
        const int usage = UsageError(err);
        PlayOptions::Describe(err);
        return usage;
    }
    // The optional lets the game be constructed inside the try block and still outlive it; emplace
    // builds it in place, without a copy or move.
    std::optional<HeadlessGame> kept;
    try {
        kept.emplace(options->levelsFolder, options->seed, options->player);
    } catch (const std::exception& error) {
        err << "tessera-sim play: " << error.what() << '\n';
        return kExitFaults;
    }
    HeadlessGame& game = *kept;
    // A player kept across runs pays for a level as the start menu asks: a life.
    if (options->player.folder && !game.SpendLifeToPlay()) {
        err << "tessera-sim play: no life left to play level " << options->level << '\n';
        return kExitFaults;
    }
    // Selection has to come before StartLevel, since these boosts belong to the start of the
    // level. The first one refused ends the run.
    for (const BoostType kind : options->preBoosts) {
        if (!BoostActions::SelectPreGame(game, kind, err)) return kExitFaults;
    }
    if (!game.StartLevel(options->level)) {
        err << "tessera-sim play: level " << options->level << " does not load from "
            << options->levelsFolder.string() << '\n';
        // The message above says only that loading failed; the log's entries other than Info are
        // added for the cause.
        for (const MemoryLog::Entry& entry : game.log().Entries()) {
            if (entry.level != LogLevel::Info) err << LogLevelName(entry.level) << ": " << entry.line << '\n';
        }
        return kExitFaults;
    }
    // The bot's own frames throughout, so that the bot plays the game "bot" plays for the seed.
    const float frameSeconds = options->bot ? BotPlayer::kFrameSeconds : HeadlessGame::kFrameSeconds;
    // The board's size is known only once the level has started, so this cannot be done while
    // parsing. Checking the whole script before its first step makes a bad cell a usage error
    // instead of a run that stops halfway.
    if (!StepCellsOnBoard(game, options->script, err)) {
        const int usage = UsageError(err);
        PlayOptions::Describe(err);
        return usage;
    }
    WaitUntilStill(game, frameSeconds, err);
    if (options->boardFile) {
        // Being still does not imply Playing: the wait above may also end in another state or run
        // out of time, and a board is replaced only in Playing.
        if (game.controller().gameStatus() != GameState::Playing) {
            err << "tessera-sim play: the level is " << ToString(game.controller().gameStatus())
                << ", not Playing, so the board cannot be replaced\n";
            return kExitFaults;
        }
        if (!LoadBoard(game, *options->boardFile, err)) return kExitFaults;
    }
    // Comes after the board is replaced, so that the cascade starts from the dumped pieces;
    // without a board file it works on the level's own.
    if (options->settle) game.Settle();
    WaitUntilStill(game, frameSeconds, err);
    for (const PlayStep& step : options->script) {
        if (!RunStep(game, step, err)) return kExitFaults;
        WaitUntilStill(game, frameSeconds, err);
    }
    // The bot takes over from wherever the script left the game, with the same seed as the game
    // itself, so one number fixes both.
    if (options->bot) BotPlayer(options->seed).PlayOut(game);
    if (options->continueChoice) ContinueAnswer::AnswerOffer(game, *options->continueChoice);
    // Quitting precedes the JSON, so the printed state is the one after it.
    if (options->player.folder) game.Quit();
    out << StateJson::Build(game.controller(), game.log()).dump() << '\n';
    return kExitSuccess;
}

void PlayCommand::Help(std::ostream& out) const {
    SimCommand::Help(out);
    out << '\n';
    PlayOptions::Describe(out);
}

bool PlayCommand::StepCellsOnBoard(const HeadlessGame& game, const std::vector<PlayStep>& script,
                                   std::ostream& err) {
    const LevelManager& level = game.controller();
    for (const PlayStep& step : script) {
        // A step holds one kind at a time, so at most one of these pointers is set; a boost step
        // sets neither and passes, as it names no cell.
        const auto* swap = std::get_if<SwapStep>(&step);
        const auto* tap = std::get_if<TapStep>(&step);
        if (swap && !CellOnBoard(level, swap->col, swap->row, "--swap", swap->text, err)) return false;
        if (tap && !CellOnBoard(level, tap->col, tap->row, "--tap", tap->text, err)) return false;
    }
    return true;
}

bool PlayCommand::RunStep(HeadlessGame& game, const PlayStep& step, std::ostream& err) {
    if (const auto* swap = std::get_if<SwapStep>(&step)) {
        game.Swipe(swap->col, swap->row, swap->way);
    } else if (const auto* tap = std::get_if<TapStep>(&step)) {
        // A swipe that goes nowhere is a press and release on the cell.
        game.Swipe(tap->col, tap->row, Vector2{});
    } else {
        // The last branch takes whatever is neither swap nor tap to be a boost. A further kind of
        // step needs its own branch before this one, or std::get throws.
        return BoostActions::Use(game, std::get<BoostStep>(step).kind, err);
    }
    return true;
}

void PlayCommand::WaitUntilStill(HeadlessGame& game, float frameSeconds, std::ostream& err) {
    // Running into the time limit is reported but is no failure: the run goes on and its exit code
    // does not change.
    if (game.RunUntilStill(HeadlessGame::kStillLimitSeconds, frameSeconds)) return;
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
    // The view points into the stream's own buffer, which lives until the function returns, so the
    // text is not copied for the call.
    if (const auto refused = game.LoadBoard(text.view())) {
        err << file.string() << ": " << refused->ToString() << '\n';
        return false;
    }
    return true;
}

}  // namespace tessera
