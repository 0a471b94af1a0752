#include "platform/engine/BehaviourRegistry.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

BehaviourRegistry::BehaviourRegistry(World& world) : world_(world) {
    updaters_.reserve(256);
    fixedUpdaters_.reserve(256);
    pendingStarts_.reserve(64);
    startsRunning_.reserve(64);
    waitingToWake_.reserve(64);
}

void BehaviourRegistry::Adopt(Behaviour& behaviour) {
    behaviour.addedAs_ = added_++;
    behaviour.inUpdates_ = true;
    updaters_.push_back(&behaviour);
    fixedUpdaters_.push_back(&behaviour);
    pendingStarts_.push_back(&behaviour);
    startsMayBeDue_ = true;
    if (behaviour.gameObject().activeInHierarchy()) {
        WorldScope scope(world_);
        Activate(behaviour);
    }
}

void BehaviourRegistry::Activate(Behaviour& behaviour) {
    startsMayBeDue_ = true;
    MayUpdate(behaviour);
    if (!behaviour.awake_) {
        if (constructionDepth_ > 0) {
            waitingToWake_.push_back(&behaviour);
            return;
        }
        Wake(behaviour);
        if (!behaviour.isActiveAndEnabled()) return;
    }
    if (behaviour.enabled()) Enable(behaviour);
}

void BehaviourRegistry::Wake(Behaviour& behaviour) {
    behaviour.awake_ = true;
    behaviour.Awake();
}

void BehaviourRegistry::Enable(Behaviour& behaviour) {
    startsMayBeDue_ = true;
    MayUpdate(behaviour);
    behaviour.OnEnable();
}

void BehaviourRegistry::Disable(Behaviour& behaviour) { behaviour.OnDisable(); }

void BehaviourRegistry::Retire(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    // Its places in the update lists go at the end of the frame (its memory lasts until
    // then); destroyed_ keeps it from being called meanwhile.
    behaviour.destroyed_ = true;
    haveHoles_ = true;
    if (behaviour.awake_) behaviour.OnDestroy();
    // OnDestroy may not start routines, but it may try.
    behaviour.StopAllCoroutines();
}

std::size_t BehaviourRegistry::BeginConstruction() {
    return constructionDepth_++ == 0 ? waitingToWake_.size() : 0;
}

void BehaviourRegistry::EndConstruction(std::size_t firstWaiting) {
    if (--constructionDepth_ > 0) return;
    WorldScope scope(world_);
    // Waking may build more groups; they wake inside their own scopes and take their
    // entries back off the end, so the index stays good.
    for (std::size_t i = firstWaiting; i < waitingToWake_.size(); ++i) {
        Behaviour& behaviour = *waitingToWake_[i];
        if (!behaviour.awake_ && !behaviour.destroyed_ && behaviour.gameObject().activeInHierarchy()) {
            Activate(behaviour);
        }
    }
    waitingToWake_.resize(std::min(firstWaiting, waitingToWake_.size()));
}

void BehaviourRegistry::RunPendingStarts() {
    // Nothing woke, was activated or enabled since the last look: it would find the same.
    if (!startsMayBeDue_) return;
    startsMayBeDue_ = false;
    startsRunning_.swap(pendingStarts_);
    for (Behaviour* behaviour : startsRunning_) {
        if (behaviour->destroyed_ || behaviour->started_) continue;
        if (!behaviour->isActiveAndEnabled() || !behaviour->awake_) {
            pendingStarts_.push_back(behaviour);
            continue;
        }
        behaviour->started_ = true;
        MayUpdate(*behaviour);
        behaviour->Start();
    }
    startsRunning_.clear();
}

void BehaviourRegistry::RunFixedUpdates() {
    // Walked by index up to the count at the start: behaviours added meanwhile wait for the
    // next pass, as before.
    const std::size_t count = fixedUpdaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = fixedUpdaters_[i];
        if (!behaviour->fixedUpdates_ || !behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
        behaviour->FixedUpdate();
        // The base body ran: it may leave the list (several physics steps share a frame).
        if (!behaviour->fixedUpdates_) haveHoles_ = true;
    }
}

void BehaviourRegistry::MayUpdate(Behaviour& behaviour) {
    if (behaviour.inUpdates_ || !behaviour.updates_ || behaviour.destroyed_) return;
    behaviour.inUpdates_ = true;
    const auto place = std::lower_bound(updaters_.begin(), updaters_.end(), behaviour.addedAs_,
                                        [](const Behaviour* listed, std::uint64_t added) { return listed->addedAs_ < added; });
    const auto index = static_cast<std::size_t>(place - updaters_.begin());
    updaters_.insert(place, &behaviour);
    if (!updating_) return;
    // Placed before the one being called it waits for the next frame, after it it is
    // called in this one, as if it had never left.
    if (index <= updateAt_) ++updateAt_;
    ++updateEnd_;
}

void BehaviourRegistry::RunUpdates() {
    updating_ = true;
    struct EndOnExit {
        bool& flag;
        ~EndOnExit() { flag = false; }
    } endUpdates{updating_};
    updateEnd_ = updaters_.size();
    for (updateAt_ = 0; updateAt_ < updateEnd_; ++updateAt_) {
        Behaviour* behaviour = updaters_[updateAt_];
        if (!behaviour->updates_ || behaviour->skipUpdates_ || !behaviour->started_ ||
            !behaviour->isActiveAndEnabled()) {
            // It leaves the list between frames and comes back when it may be called.
            haveHoles_ = true;
            continue;
        }
        behaviour->Update();
        if (!behaviour->updates_) haveHoles_ = true;
    }
}

void BehaviourRegistry::Compact() {
    if (haveHoles_) {
        // Stable erasure keeps the order of those that stay.
        std::erase_if(updaters_, [](Behaviour* behaviour) {
            const bool leaves = !behaviour->updates_ || behaviour->skipUpdates_ || !behaviour->started_ ||
                                !behaviour->isActiveAndEnabled();
            if (leaves) behaviour->inUpdates_ = false;
            return leaves;
        });
        std::erase_if(fixedUpdaters_,
                      [](const Behaviour* behaviour) { return behaviour->destroyed_ || !behaviour->fixedUpdates_; });
        // Only a retired behaviour is destroyed, and retiring makes holes: without them no
        // pending Start can point at memory about to be released.
        std::erase_if(pendingStarts_, [](const Behaviour* behaviour) { return behaviour->destroyed_; });
        haveHoles_ = false;
    }
}

}  // namespace tessera
