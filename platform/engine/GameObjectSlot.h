#pragma once

#include <cstdint>
#include <memory>

namespace tessera {

class GameObject;

// One place in a world's object table. The generation moves on when the object is
// destroyed, so handles to the old object stop matching before the place is reused.
struct GameObjectSlot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
};

}  // namespace tessera
