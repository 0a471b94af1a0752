/*
 * Connects a behaviour to its world: named operations, routines and the holds that decide whether
 * its updates are called. Clearing a hold asks the registry to list the behaviour again; setting
 * one only marks it, and the registry drops it from its lists later.
 */
#include "platform/engine/Behaviour.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

void Behaviour::RegisterOperation(std::string name, std::function<void()> operation) {
    operations_.Set(name, std::move(operation));
}

bool Behaviour::Invoke(std::string_view name) {
    const std::function<void()>* registered = operations_.Find(name);
    // Entered before either path, so registered operations and InvokeOwn both run inside this
    // behaviour's world.
    WorldScope scope(world());
    if (!registered) return InvokeOwn(name);
    // A copy, so the operation may re-register itself while it runs.
    const std::function<void()> operation = *registered;
    // A name registered with an empty function does nothing yet still counts as found, so
    // InvokeOwn is not tried.
    if (operation) operation();
    return true;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    WorldScope scope(world());
    if (destroyed_ || !gameObject().activeInHierarchy()) {
        Log::Warning("A routine cannot start on \"" + gameObject().name() + "\": the object is inactive");
        return {};
    }
    return world().routines().Start(std::move(routine), *this);
}

void Behaviour::StopCoroutine(RoutineHandle routine) { world().routines().Stop(routine); }

void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

bool Behaviour::IsCoroutineRunning(RoutineHandle routine) const {
    return world().routines().IsRunning(routine);
}

void Behaviour::SkipUpdates(bool skip) {
    updateHolds_ = skip ? updateHolds_ | kSkipping : updateHolds_ & ~kSkipping;
    // A constructor may call this before there is an object, and so no world to reach; the bit set
    // then is read when the registry adopts the behaviour.
    if (!skip && gameObject_) world().behaviours_.MayUpdate(*this);
}

void Behaviour::SkipFixedUpdates(bool skip) {
    fixedHolds_ = skip ? fixedHolds_ | kSkipping : fixedHolds_ & ~kSkipping;
    if (!skip && gameObject_) world().behaviours_.MayUpdate(*this);
}

void Behaviour::EnabledChanged() {
    // Recorded even while asleep or inactive, so the hold matches enabled() later. The callbacks
    // below wait: an object that becomes active gets its OnEnable through the registry's Activate.
    Hold(kDisabled, !enabled());
    if (destroyed_ || !awake_ || !gameObject().activeInHierarchy()) return;
    if (enabled()) {
        world().behaviours_.Enable(*this);
    } else {
        world().behaviours_.Disable(*this);
    }
}

}  // namespace tessera
