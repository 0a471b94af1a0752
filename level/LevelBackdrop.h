#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

class SpriteRenderer;

// What the view shows behind a level: the darkened, blurred picture of the level's area of
// the map ("background/<area>"), named by the sprite of this object, which is tagged
// "Backdrop" for the front ends to paint across the view. Empty on the map, where the map's
// own landscape covers the view. Looks only: the rules never read it.
class LevelBackdrop : public Behaviour {
public:
    static constexpr const char* kTag = "Backdrop";

    static void Build(World& world);

protected:
    void Update() override;
};

}  // namespace tessera
