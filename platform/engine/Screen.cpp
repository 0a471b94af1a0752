/*
 * Answers the window size from the current world, and 0 for both measures when none is current.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/World.h"

namespace tessera {

int Screen::width() {
    const World* world = World::current();
    return world ? world->screenWidth() : 0;
}

int Screen::height() {
    const World* world = World::current();
    return world ? world->screenHeight() : 0;
}

}  // namespace tessera
