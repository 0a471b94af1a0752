#pragma once

#include <string_view>

namespace tessera {

class GameObject;
class World;

// Dresses the scene "game" for a phone held upright, on the 1080 x 1920 interface canvas:
// places, sizes and pictures of the in-level bars, the menus and the map, label sizes and
// colours, button looks. It finds what it dresses by name right after the scene is built,
// so the builder only makes objects and this pass alone decides how they look; an object
// the scene does not hold is left out.
class GameSceneLayout {
public:
    static void Apply(World& world);

private:
    static void DressBoard(World& world);
    static void DressTopBar(GameObject& panel);
    static void DressBottomBar(GameObject& levelCanvas);
    static void DressPauseButton(World& world, GameObject& levelCanvas);
    static void DressCompletionCaptions(GameObject& canvas);
    static void DressMap(GameObject& map);
    static void DressMenus(World& world);
    static void DressMenu(GameObject& menu, std::string_view title, float panelHeight);
    static void DressMenuParts(GameObject& menu, GameObject& panel);
    static void DressButton(GameObject& button);
    static void DressBoostButton(GameObject& button, float size);
};

}  // namespace tessera
