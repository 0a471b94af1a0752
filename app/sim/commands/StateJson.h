#pragma once

#include <nlohmann/json.hpp>

namespace tessera {

class LevelManager;
class MemoryLog;
class World;

// The state of a run as one JSON object: the game state and counters, the goals, the boosts,
// the board cell by cell (row-major) and the diagnostic lines of the run. Enumerations are
// given by name, the others as numbers.
class StateJson {
public:
    static nlohmann::ordered_json Build(const LevelManager& level, const MemoryLog& log);
    static nlohmann::ordered_json Board(const LevelManager& level);
    // Seconds to the next life as the heart plate would count them; null with every life there.
    static nlohmann::ordered_json LifeTimer(const World& world);

private:
    // The stock of every boost kind and the one armed ("None" when none is).
    static nlohmann::ordered_json Boosts(const LevelManager& level);
    static nlohmann::ordered_json Log(const MemoryLog& log);
};

}  // namespace tessera
