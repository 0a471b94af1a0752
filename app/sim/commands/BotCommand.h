#pragma once

#include <filesystem>
#include <vector>

#include "app/sim/commands/BotGame.h"
#include "app/sim/commands/BotOptions.h"
#include "app/sim/commands/SimCommand.h"

namespace tessera {

// "bot --level N --runs R [--seed S] [--jobs J] [--levels DIR] [--record DIR]
//  [--skill casual|average|expert] [--boosts] [--continues N]": the bot plays R games of the
// level, run i with seed S + i, on J threads (each game its own world), and prints one JSON
// object: win rate, stars histogram, mean and spread of score and of moves used, games and
// swaps per second, rates with their 95 % intervals, why games were lost, what was left,
// score percentiles, game time, and every run with its seed. "--all" plays every level of
// the folder instead and prints a Markdown table, one row a level.
class BotCommand : public SimCommand {
public:
    explicit BotCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "bot"; }
    std::string_view Arguments() const override {
        return "--level N|--all --runs R [--seed S] [--jobs J] [--levels DIR] [--record DIR] "
               "[--skill casual|average|expert] [--boosts] [--continues N]";
    }
    std::string_view Summary() const override { return "let the bot play a level many times; JSON figures"; }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

    // R games of the level with the options' seeds, style and jobs, from level files that
    // `levels` serves under "Levels/".
    static std::vector<BotGame::Outcome> PlayAll(const BotOptions& options, int level, IResources& levels);

private:
    int RunAll(const BotOptions& options, std::ostream& out, std::ostream& err) const;
    static bool WriteReplays(const std::vector<BotGame::Outcome>& outcomes,
                             const std::filesystem::path& folder, std::ostream& err);

    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
