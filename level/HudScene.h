#pragma once

namespace tessera {

class GameObject;
class LevelManager;
class World;

// The counters and panels that show the level and the purse: the top bar's limit with its
// icon, score, goal counts and star markers on the score bar; the pre-play panel's goals
// and goal text; the best score on the start menu; lives and gems over the map. Built
// after the top bar's goal objects, the menus and the map exist.
class HudScene {
public:
    static void Build(World& world, LevelManager& controller, GameObject& panel, GameObject& map);

private:
    static void BuildTopBar(World& world, GameObject& panel);
    static void BuildScoreBar(World& world, GameObject& bar);
    static void BuildPrePlay(World& world, GameObject& prePlay, const LevelManager& controller);
    static void BuildMapCounters(World& world, GameObject& map);
};

}  // namespace tessera
