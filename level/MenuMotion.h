#pragma once

namespace tessera {

class GameObject;
class World;

// How the pop-up menus move, for the eye alone: each menu's panel ("Image") drops in from
// above with a small overshoot and fades in whenever the menu opens, and the stars of the
// completion menu pop into their slots as they are shown. Menus whose own animator already
// opens them keep theirs; nothing here changes when a menu counts as open.
class MenuMotion {
public:
    static void Apply(World& world);

private:
    static void AddDrop(GameObject& menu);
    static void AddStarPops(GameObject& menu);
};

}  // namespace tessera
