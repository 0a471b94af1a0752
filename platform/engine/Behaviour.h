#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NamedList.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace tessera {

class World;

// A component with a life: the world calls it at creation, every frame and every physics
// step. The order follows the usual engine contract:
//   Awake      once, when the component is added to an active object (or when its object
//              first becomes active); objects built by a template or a scene builder are
//              all complete before any of them wakes;
//   OnEnable   after Awake and whenever it becomes enabled in an active object;
//   Start      once, before its first Update, at the start of the frame after creation;
//   Update / FixedUpdate  every frame / physics step while enabled in an active object;
//   OnDisable  when it stops being enabled in an active object (also before destruction);
//   OnDestroy  when its object is destroyed, if it was ever awake.
// Its routines end when its object is deactivated or destroyed.
class Behaviour : public Component {
public:
    // Inline: the world asks it of every updating behaviour every frame and physics step.
    bool isActiveAndEnabled() const { return !destroyed_ && enabled() && gameObject().activeInHierarchy(); }
    // Inline: behaviours reach their world many times a frame.
    World& world() const { return gameObject().world(); }

    // Names an operation that SendMessage and animation events can call.
    void RegisterOperation(std::string name, std::function<void()> operation);
    // Runs the named operation, a registered one first, else one of the class's own (see
    // InvokeOwn); false when this behaviour has none of that name.
    bool Invoke(std::string_view name);

    // Runs the routine at once up to its first wait. Refused (empty handle, warning in
    // the log) while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops the routine the handle names, whichever behaviour started it.
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineHandle routine) const;

protected:
    Behaviour() { behaviour_ = this; }

    virtual void Awake() {}
    virtual void Start() {}
    // The base bodies do nothing but note that they ran: the class then does not override
    // them, so the world stops calling them on this behaviour. An override must therefore
    // not call Behaviour::Update() / Behaviour::FixedUpdate() (there is nothing to call).
    virtual void Update() { updateHolds_ |= kBaseBody; }
    virtual void FixedUpdate() { fixedHolds_ |= kBaseBody; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The operations every instance of a class answers to, without registering them on
    // each one: runs the named one and returns true, or returns false for a name it does
    // not know.
    virtual bool InvokeOwn(std::string_view name) {
        static_cast<void>(name);
        return false;
    }

    // While set the world does not call Update: for a behaviour whose Update has nothing
    // to do until one of its own calls gives it work (an animator between clips).
    void SkipUpdates(bool skip);
    // The same for FixedUpdate: for a behaviour whose physics step has nothing to do until
    // one of its own calls gives it work (a piece whose idle loop is not running).
    void SkipFixedUpdates(bool skip);

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class BehaviourRegistry;

    void EnabledChanged() final;
    // Sets or clears a reason in both holds. Inline: an object sets one on each of its
    // behaviours whenever it becomes active or inactive.
    void Hold(std::uint8_t reason, bool held) {
        updateHolds_ = held ? updateHolds_ | reason : updateHolds_ & ~reason;
        fixedHolds_ = held ? fixedHolds_ | reason : fixedHolds_ & ~reason;
    }

    NamedList<std::function<void()>> operations_;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Why the world does not call Update / FixedUpdate now, a bit for each reason: the
    // call is made while none is set, so one test of each tells without reaching the
    // object. kBaseBody is set by the base bodies (see there), kSkipping by SkipUpdates /
    // SkipFixedUpdates, kInactive by the object whenever it becomes active or inactive in
    // the hierarchy.
    enum : std::uint8_t {
        kNotStarted = 1,
        kDestroyed = 2,
        kDisabled = 4,
        kBaseBody = 8,
        kSkipping = 16,
        kInactive = 32,
    };
    std::uint8_t updateHolds_ = kNotStarted;
    std::uint8_t fixedHolds_ = kNotStarted;
    // Its place in the order of Updates and FixedUpdates, and whether it is in each list
    // now: one that would be skipped leaves it until it may be called again.
    std::uint64_t addedAs_ = 0;
    bool inUpdates_ = false;
    bool inFixedUpdates_ = false;
    std::size_t routineCount_ = 0;
};

}  // namespace tessera
