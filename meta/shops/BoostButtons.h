#pragma once

#include <string>

#include "model/BoostType.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class BoostIcon;
class GameObject;
class LevelManager;
class World;

// The scene objects of the boosts: the play screen's boost bar, the start menu's three
// pre-game buttons and the boost shop menu.
class BoostButtons {
public:
    // The in-game buttons, in a bar under the level's canvas, handed to the controller.
    static void BuildPlayScreen(World& world, GameObject& canvas, LevelManager& controller);
    // "Image/Boost1" .. "Image/Boost3" of the start menu "MenuPlay".
    static void BuildStartMenu(World& world, GameObject& menu);
    // The hidden menu "BoostShop" under the menu canvas.
    static void BuildShop(World& world, GameObject& canvas);
    // One button with its stock badge ("Indicator/Image/Count", "Indicator/Image/Check",
    // "Indicator/Plus") and its lock ("Lock"), tapped through its Button.
    static BoostIcon& MakeButton(World& world, std::string name, GameObject& parent, BoostType kind,
                                 Vector2 at);
};

}  // namespace tessera
