#pragma once

namespace tessera {

class GameObject;
class LevelManager;
class World;

// The scene objects of the level's goals: the goal panels and the score bar with its star
// indicators in the in-level top bar, and the captions of a completed level.
class GoalPanels {
public:
    // Builds the top bar's goal objects under the panel and hands them to the controller.
    static void BuildTopBar(World& world, GameObject& panel, LevelManager& controller);
    // "CompleteLabel" and "PreCompleteBanner", hidden, under the level's canvas.
    static void BuildCompletionCaptions(World& world, GameObject& canvas);
};

}  // namespace tessera
