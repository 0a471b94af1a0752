#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessera {

class Behaviour;
class World;

// The behaviours of one world and the calls of their lives: waking (held back while a
// group is under construction), enabling and disabling, Start, FixedUpdate and Update in
// the order the behaviours were added. Lists are walked by index, so callbacks may add
// or destroy behaviours; places of destroyed ones are forgotten only between frames.
class BehaviourRegistry {
public:
    explicit BehaviourRegistry(World& world);

    // A behaviour just added to an object; it wakes now if its object is active.
    void Adopt(Behaviour& behaviour);
    // Its object became active (in the hierarchy).
    void Activate(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    // Its object is being destroyed: OnDestroy if it ever woke, and no more calls.
    void Retire(Behaviour& behaviour);
    // It may be called for Update or FixedUpdate again (started, enabled, activated or no
    // longer skipping): back into each list at its place, if it left.
    void MayUpdate(Behaviour& behaviour);

    std::size_t BeginConstruction();
    void EndConstruction(std::size_t firstWaiting);

    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void Compact();

private:
    // The behaviours called for Update, or for FixedUpdate, in the order added: one that
    // would be skipped (not overriding the call, skipping it, not started, inactive or
    // disabled) leaves the list between frames and costs nothing until it comes back.
    struct CallList {
        std::vector<Behaviour*> entries;
        // While the list is walked: the place being called and the end of those present
        // at the start.
        bool walking = false;
        std::size_t at = 0;
        std::size_t end = 0;

        void Insert(Behaviour& behaviour);
    };

    void Wake(Behaviour& behaviour);
    // Whether the world calls the behaviour's Update / FixedUpdate now.
    static bool CallsUpdate(const Behaviour& behaviour);
    static bool CallsFixedUpdate(const Behaviour& behaviour);
    // Calls every behaviour of the list that is to be called (FixedUpdate or Update).
    template <bool Fixed>
    void Walk(CallList& list);

    World& world_;
    CallList updaters_;
    CallList fixedUpdaters_;
    bool haveHoles_ = false;
    std::uint64_t added_ = 0;
    std::vector<Behaviour*> pendingStarts_;
    // Whether a behaviour may have come due to start since the last look: one waiting on an
    // inactive object must not cost a look every frame.
    bool startsMayBeDue_ = false;
    std::vector<Behaviour*> startsRunning_;
    std::vector<Behaviour*> waitingToWake_;
    int constructionDepth_ = 0;
};

}  // namespace tessera
