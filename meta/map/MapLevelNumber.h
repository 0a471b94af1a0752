#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// The number label on a map marker. It sits two objects below the marker, whose name
// ("Level12") gives the number it shows.
class MapLevelNumber : public Behaviour {
protected:
    void Start() override;
};

}  // namespace tessera
