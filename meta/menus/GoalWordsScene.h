#pragma once

namespace tessera {

class LevelManager;
class World;

// The level's goal in words wherever a player decides to play: the goal texts of the level
// controller, and on the start menu the level's number, its goal and the first star's score
// every goal also needs (which the goal panel "PrePlay" says too). Built after the level
// controller and its panels.
class GoalWordsScene {
public:
    static void Build(World& world, LevelManager& controller);
};

}  // namespace tessera
