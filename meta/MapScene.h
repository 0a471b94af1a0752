#pragma once

namespace tessera {

class GameObject;
class World;

// The map's scene objects under the object holding LevelsMap: a landscape, one marker per
// shipped level file along a winding path (lock, stars in both styles, number, goal icon,
// the character's standing point), the character, and the map camera's bounds.
class MapScene {
public:
    // World units between two levels up the map, and from the first level to the map's foot.
    static constexpr float kLevelSpacing = 2.0f;
    static constexpr float kFirstLevelY = -4.5f;

    static void Build(World& world, GameObject& map);
};

}  // namespace tessera
