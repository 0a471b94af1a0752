#pragma once

namespace tessera {

class ISettingsStore;
class World;

// The end of a run: the game's save points hear that the application quits, then the
// settings store commits what they wrote.
class QuitSequence {
public:
    static void Run(World& world, ISettingsStore& settings);
};

}  // namespace tessera
