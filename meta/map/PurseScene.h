#pragma once

namespace tessera {

class World;

// What the map's top bar holds around the purse: the heart plate opens the life shop and
// shows the countdown to the next life, the gem plate opens the gem shop, and a settings
// button between them opens the sound and music toggles. Built after the map's counters.
class PurseScene {
public:
    static constexpr const char* kTimerName = "LifeTimer";

    static void Build(World& world);
};

}  // namespace tessera
