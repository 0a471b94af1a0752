#pragma once

#include <string_view>

namespace tessera {

class GameObject;
class World;

// Menus are found by name under one of the two root canvases: "CanvasGlobal" holds the
// pop-up menus, "Canvas" the level's own panels. Both stay active while their menus hide,
// so a lookup by child path finds a hidden menu too.
class MenuLookup {
public:
    static constexpr std::string_view kMenuCanvas = "CanvasGlobal";
    static constexpr std::string_view kLevelCanvas = "Canvas";

    // The menu, hidden or shown; nullptr when the scene has none of that name.
    static GameObject* Find(const World& world, std::string_view menu, std::string_view canvas = kMenuCanvas);
    // Shows the menu, when the scene has it.
    static void Open(const World& world, std::string_view menu, std::string_view canvas = kMenuCanvas);
    // The menu is there and shown.
    static bool IsOpen(const World& world, std::string_view menu, std::string_view canvas = kMenuCanvas);
};

}  // namespace tessera
