#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessera {

class GameObject;
class World;

// The map's scene objects under the object holding LevelsMap: a landscape in areas, one marker per
// shipped level file along a winding path (lock, stars in both styles, number, goal icon,
// the character's standing point), the character, and the map camera's bounds.
class MapScene {
public:
    // World units between two levels up the map, and from the first level to the map's foot.
    static constexpr float kLevelSpacing = 2.0f;
    static constexpr float kFirstLevelY = -4.5f;
    // The landscape changes along the path, an area every ten levels; beyond the last the
    // night goes on.
    static constexpr int kLevelsPerArea = 10;
    static constexpr std::array<std::string_view, 5> kAreas{"meadow", "shore", "forest", "mountains",
                                                            "night"};

    static void Build(World& world, GameObject& map);
    // The area a level lies in (levels from 1), and the pictures of an area (from 0): its
    // piece of the map ("map/<area>") and the level's backdrop ("background/<area>").
    static std::size_t AreaOfLevel(int level);
    static std::string MapPicture(std::size_t area);
    static std::string BackdropPicture(std::size_t area);
};

}  // namespace tessera
