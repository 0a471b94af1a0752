#pragma once

namespace tessera {

class World;

// The scene "game": the level controller with its board node, the in-level interface,
// the map, the two canvases with their menus, the main camera and the sound players.
// Every object the rules look up by name is made here.
class GameScene {
public:
    static constexpr const char* kName = "game";
    // Seconds the pre-play panel shows the level's goals before the board comes in.
    static constexpr float kPrePlaySeconds = 1.5f;

    // Registers the piece, cell and effect templates and the scene itself.
    static void Register(World& world);

private:
    static void Build(World& world);
    static void BuildCamera(World& world);
    static void BuildLevelCanvas(World& world);
    static void BuildMenuCanvas(World& world);
    static void BuildLevelController(World& world);
    static void BuildSoundPlayers(World& world);
};

}  // namespace tessera
