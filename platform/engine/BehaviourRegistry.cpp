#include "platform/engine/BehaviourRegistry.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

BehaviourRegistry::BehaviourRegistry(World& world) : world_(world) {
    behaviours_.reserve(256);
    pendingStarts_.reserve(64);
    startsRunning_.reserve(64);
    waitingToWake_.reserve(64);
}

void BehaviourRegistry::Adopt(Behaviour& behaviour) {
    behaviour.updateSlot_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
    pendingStarts_.push_back(&behaviour);
    if (behaviour.gameObject().activeInHierarchy()) {
        WorldScope scope(world_);
        Activate(behaviour);
    }
}

void BehaviourRegistry::Activate(Behaviour& behaviour) {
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

void BehaviourRegistry::Enable(Behaviour& behaviour) { behaviour.OnEnable(); }

void BehaviourRegistry::Disable(Behaviour& behaviour) { behaviour.OnDisable(); }

void BehaviourRegistry::Retire(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    behaviour.destroyed_ = true;
    behaviours_[behaviour.updateSlot_] = nullptr;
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
    startsRunning_.swap(pendingStarts_);
    for (Behaviour* behaviour : startsRunning_) {
        if (behaviour->destroyed_ || behaviour->started_) continue;
        if (!behaviour->isActiveAndEnabled() || !behaviour->awake_) {
            pendingStarts_.push_back(behaviour);
            continue;
        }
        behaviour->started_ = true;
        behaviour->Start();
    }
    startsRunning_.clear();
}

void BehaviourRegistry::RunFixedUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled()) behaviour->FixedUpdate();
    }
}

void BehaviourRegistry::RunUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled()) behaviour->Update();
    }
}

void BehaviourRegistry::Compact() {
    if (haveHoles_) {
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = i;
        haveHoles_ = false;
    }
    std::erase_if(pendingStarts_, [](const Behaviour* behaviour) { return behaviour->destroyed_; });
}

}  // namespace tessera
