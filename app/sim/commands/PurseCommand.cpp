/*
 * Starts a game without a window, lets time pass on the map, quits and prints what the player then
 * has. Run reads the options in pairs, builds the game and advances its world; Purse collects the
 * figures from the logged-in user, the life counter and the boost stock. Purse must come after
 * Quit, so that the figures include what quitting changes, and while the game object still lives,
 * because it reads the game's world.
 */
#include "app/sim/commands/PurseCommand.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "account/LoginHandler.h"
#include "app/sim/commands/HeadlessGame.h"
#include "app/sim/commands/PlayerData.h"
#include "app/sim/commands/StateJson.h"
#include "meta/settings/InitScript.h"
#include "model/BoostType.h"

namespace tessera {

namespace {

// A map of the run's frames: the map's own, as the window shows it.
constexpr float kMapFrameSeconds = 1.0f / 60.0f;
// Longer waits go in larger steps: the map's countdown needs no more.
constexpr float kLongWaitFrameSeconds = 1.0f;
constexpr float kLongWaitSeconds = 600.0f;

// The whole text must be a number: "5s" stops short of the end and is refused. The test is written
// as !(seconds >= 0) so that "nan", which from_chars accepts, fails it too; infinity fails the
// upper limit.
std::optional<float> WaitSeconds(const std::string& text) {
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc{} || stop != end || !(seconds >= 0.0f) ||
        seconds > PurseCommand::kLongestWaitSeconds)
        return std::nullopt;
    return seconds;
}

nlohmann::ordered_json Purse(HeadlessGame& game) {
    const User& user = LoginHandler::Instance->user;
    nlohmann::ordered_json purse;
    purse["lives"] = user.life;
    purse["gems"] = user.gem;
    purse["lifeTimer"] = StateJson::LifeTimer(game.world());
    nlohmann::ordered_json boosts = nlohmann::ordered_json::object();
    // Relies on the boost kinds being numbered from 0 without gaps and on None coming after them.
    for (int value = 0; value < static_cast<int>(BoostType::None); ++value) {
        const auto kind = static_cast<BoostType>(value);
        boosts[std::string(ToString(kind))] = InitScript::Instance().BoostStock(kind);
    }
    purse["boosts"] = std::move(boosts);
    int openLevel = 0;
    nlohmann::ordered_json stars = nlohmann::ordered_json::object();
    // A user without level records gives openLevel 0 and an empty stars object.
    if (user.level) {
        for (const auto& [key, level] : *user.level) {
            stars[key] = level.star;
            int number = 0;
            // Level keys are text and are compared as numbers, so "10" ranks above "9". A key that
            // does not start with a number counts as 0.
            std::from_chars(key.data(), key.data() + key.size(), number);
            openLevel = std::max(openLevel, number);
        }
    }
    purse["openLevel"] = openLevel;
    purse["stars"] = std::move(stars);
    return purse;
}

}  // namespace

int PurseCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    PlayerData player;
    std::filesystem::path levels = defaultLevels_;
    float wait = 1.0f;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& option = args[at];
        // The options here all take a value, so a last word without a partner is an error. A
        // repeated option overwrites the earlier one.
        if (at + 1 == args.size()) {
            err << "tessera-sim purse: " << option << " needs a value\n";
            return UsageError(err);
        }
        const std::string& value = args[++at];
        std::optional<std::string> fault;
        if (player.Take(option, value, fault)) {
            // --data or --clock, read there.
        } else if (option == "--wait") {
            const std::optional<float> seconds = WaitSeconds(value);
            if (!seconds)
                fault = "--wait needs seconds from 0 to " +
                        std::to_string(static_cast<int>(kLongestWaitSeconds)) + ", not \"" + value + "\"";
            else
                wait = *seconds;
        } else if (option == "--levels") {
            levels = value;
        } else {
            fault = "unknown option \"" + option + "\"";
        }
        if (fault) {
            err << "tessera-sim purse: " << *fault << '\n';
            return UsageError(err);
        }
    }
    // Held in an optional so that the game can be built inside the try block and still live after
    // it.
    std::optional<HeadlessGame> game;
    try {
        game.emplace(levels, 1, player);
    } catch (const std::exception& error) {
        err << "tessera-sim purse: " << error.what() << '\n';
        return kExitFaults;
    }
    // At 60 frames a second the longest wait, 604800 seconds, would need over 36 million frames;
    // in steps of one second it needs 604800. A wait of exactly 600 still uses the short frames.
    const float frame = wait > kLongWaitSeconds ? kLongWaitFrameSeconds : kMapFrameSeconds;
    game->world().RunFor(wait, frame);
    game->Quit();
    out << Purse(*game).dump() << '\n';
    return kExitSuccess;
}

}  // namespace tessera
