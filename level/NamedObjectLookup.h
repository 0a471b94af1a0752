#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObjectHandle.h"

namespace tessera {

class GameObject;
class World;

// World::Find by a plain name, for an object asked after again and again (the score bar
// and the score canvas at every points popup): the object found is kept while it is still
// in the scene asked about, active and so named, and looked for again once it is not.
// Meant for names that one object of the scene carries at a time, as the kept one is not
// compared with others of its name that may come before it in the scene.
class NamedObjectLookup {
public:
    explicit NamedObjectLookup(std::string name) : name_(std::move(name)) {}

    GameObject* Find(const World& world);

private:
    std::string name_;
    GameObjectHandle kept_;
};

}  // namespace tessera
