/*
 * Remembers the result of a scene search by name and searches again once the kept object fails a
 * check.
 */
#include "level/NamedObjectLookup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

GameObject* NamedObjectLookup::Find(const World& world) {
    if (GameObject* kept = kept_.get();
        kept && &kept->world() == &world && kept->activeInHierarchy() && kept->name() == name_) {
        return kept;
    }
    GameObject* found = world.Find(name_);
    // A failed search empties the handle, so the next call searches afresh.
    kept_ = found ? found->handle() : GameObjectHandle{};
    return found;
}

}  // namespace tessera
