#pragma once

namespace tessera {

class GameObjectHandle;
class World;

// Whether something lies over the board and the map that touches belong to: a pop-up menu
// or shop on "CanvasGlobal", or an advert overlay. While it holds, a press starts no drag
// of a piece and no glide of the map.
class TouchBarrier {
public:
    static bool Holds(const World& world);
    // The same for an asker of every frame, who keeps the pop-up canvas found.
    static bool Holds(const World& world, GameObjectHandle& menuCanvasSeen);
};

}  // namespace tessera
