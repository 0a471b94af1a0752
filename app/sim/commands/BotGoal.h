#pragma once

namespace tessera {

class LevelManager;
class Square;

// How far the level's goal stands from being met, as the win/lose check sees it.
class BotGoal {
public:
    // What is still to do: pieces or ingredients to collect, block layers to clear, bombs to
    // clear, or, on a score level, points short of the first star. 0 when met.
    static int Left(const LevelManager& level);
    // The goal is met and the score reaches the first star: the level is won.
    static bool Won(const LevelManager& level);
    // The block layers still on the cell. Its obstacle list also holds a cage, solid,
    // undestroyable or thriving block on top of them, which is no part of a blocks goal.
    static int LayersOn(const Square& cell);
};

}  // namespace tessera
