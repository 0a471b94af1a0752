#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "app/sim/commands/BotGame.h"
#include "app/sim/commands/BotPlayStyle.h"

namespace tessera {

// The figures of a batch of bot games as one JSON object.
class BotReport {
public:
    // `seconds` is the wall time the batch took on `jobs` threads.
    static nlohmann::ordered_json Build(int level, int jobs, const std::vector<BotGame::Outcome>& outcomes,
                                        double seconds, const BotPlayStyle& style = {});

private:
    static nlohmann::ordered_json Game(const BotGame::Outcome& outcome);
};

}  // namespace tessera
