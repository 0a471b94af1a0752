#pragma once

namespace tessera {

class GameObject;
class World;

// The pop-up menus of the scene "game" and what the rules look up inside them: star
// pictures, price labels, goal marks, toggle marks, and buttons wired to the menu's actions.
// Menus open at once; only the continue offer's banner takes its time.
class MenuScene {
public:
    // The gems the continue offer asks for.
    static constexpr int kContinueCost = 10;
    // The continue offer's banner: it comes in, waits for the player's choice, runs out.
    static constexpr float kBannerInSeconds = 0.8f;
    static constexpr float kBannerSeconds = 1.6f;
    // How far above its place, in interface units, a menu drops in from.
    static constexpr float kDropHeight = 1200.0f;

    // Completes the menus already under "CanvasGlobal" and adds the shops, the settings,
    // the information pop-ups, the reward pop-up and the second continue offer.
    static void BuildMenus(World& world, GameObject& menuCanvas);
    // The level's own canvas: the final game-over screen and the pause button.
    static void BuildLevelPanels(World& world, GameObject& levelCanvas);
};

}  // namespace tessera
