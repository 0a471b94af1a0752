#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// The map's scrolling, carried by the main camera. The level controller enables it only
// while the map is shown, so a drag on the board never moves the camera.
class MapCamera : public Behaviour {};

}  // namespace tessera
