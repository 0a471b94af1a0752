#include "platform/engine/BehaviourRegistry.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

BehaviourRegistry::BehaviourRegistry(World& world) : world_(world) {
    updaters_.entries.reserve(256);
    fixedUpdaters_.entries.reserve(256);
    pendingStarts_.reserve(64);
    startsRunning_.reserve(64);
    waitingToWake_.reserve(64);
}

void BehaviourRegistry::Adopt(Behaviour& behaviour) {
    behaviour.addedAs_ = added_++;
    behaviour.Hold(Behaviour::kInactive, !behaviour.gameObject().activeInHierarchy());
    // The newest comes last in both lists; one made skipping joins when it stops.
    if (!(behaviour.updateHolds_ & Behaviour::kSkipping)) {
        behaviour.inUpdates_ = true;
        updaters_.entries.push_back(&behaviour);
    }
    if (!(behaviour.fixedHolds_ & Behaviour::kSkipping)) {
        behaviour.inFixedUpdates_ = true;
        fixedUpdaters_.entries.push_back(&behaviour);
    }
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
    behaviour.Hold(Behaviour::kDestroyed, true);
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
        behaviour->Hold(Behaviour::kNotStarted, false);
        MayUpdate(*behaviour);
        behaviour->Start();
    }
    startsRunning_.clear();
}

bool BehaviourRegistry::CallsUpdate(const Behaviour& behaviour) { return behaviour.updateHolds_ == 0; }

bool BehaviourRegistry::CallsFixedUpdate(const Behaviour& behaviour) { return behaviour.fixedHolds_ == 0; }

void BehaviourRegistry::CallList::Insert(Behaviour& behaviour) {
    const auto place = std::lower_bound(
        entries.begin(), entries.end(), behaviour.addedAs_,
        [](const Behaviour* listed, std::uint64_t added) { return listed->addedAs_ < added; });
    const auto index = static_cast<std::size_t>(place - entries.begin());
    entries.insert(place, &behaviour);
    if (!walking) return;
    // Placed before the one being called it waits for the next pass, after it it is
    // called in this one, as if it had never left.
    if (index <= at) ++at;
    ++end;
}

void BehaviourRegistry::MayUpdate(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    // Reasons that keep it out of a list; the others it is checked for on each pass.
    constexpr std::uint8_t kKeptOut = Behaviour::kBaseBody | Behaviour::kSkipping;
    if (!behaviour.inUpdates_ && !(behaviour.updateHolds_ & kKeptOut)) {
        behaviour.inUpdates_ = true;
        updaters_.Insert(behaviour);
    }
    if (!behaviour.inFixedUpdates_ && !(behaviour.fixedHolds_ & kKeptOut)) {
        behaviour.inFixedUpdates_ = true;
        fixedUpdaters_.Insert(behaviour);
    }
}

template <bool Fixed>
void BehaviourRegistry::Walk(CallList& list) {
    list.walking = true;
    struct EndOnExit {
        bool& flag;
        ~EndOnExit() { flag = false; }
    } endWalk{list.walking};
    // Walked by index up to the end of those present at the start: behaviours added
    // meanwhile wait for the next pass. A call may put others back (see Insert), so the
    // place and the end are read back after each call.
    std::size_t end = list.end = list.entries.size();
    for (std::size_t at = 0; at < end; ++at) {
        Behaviour* behaviour = list.entries[at];
        if (!(Fixed ? CallsFixedUpdate(*behaviour) : CallsUpdate(*behaviour))) {
            // It leaves the list between frames and comes back when it may be called.
            haveHoles_ = true;
            continue;
        }
        list.at = at;
        // The base body ran, or it skips from now: it leaves the list.
        if constexpr (Fixed) {
            behaviour->FixedUpdate();
            if (behaviour->fixedHolds_ != 0) haveHoles_ = true;
        } else {
            behaviour->Update();
            if (behaviour->updateHolds_ != 0) haveHoles_ = true;
        }
        at = list.at;
        end = list.end;
    }
}

void BehaviourRegistry::RunFixedUpdates() { Walk<true>(fixedUpdaters_); }

void BehaviourRegistry::RunUpdates() { Walk<false>(updaters_); }

void BehaviourRegistry::Compact() {
    if (haveHoles_) {
        // Stable erasure keeps the order of those that stay.
        std::erase_if(updaters_.entries, [](Behaviour* behaviour) {
            const bool leaves = !CallsUpdate(*behaviour);
            if (leaves) behaviour->inUpdates_ = false;
            return leaves;
        });
        std::erase_if(fixedUpdaters_.entries, [](Behaviour* behaviour) {
            const bool leaves = !CallsFixedUpdate(*behaviour);
            if (leaves) behaviour->inFixedUpdates_ = false;
            return leaves;
        });
        // Only a retired behaviour is destroyed, and retiring makes holes: without them no
        // pending Start can point at memory about to be released.
        std::erase_if(pendingStarts_, [](const Behaviour* behaviour) { return behaviour->destroyed_; });
        haveHoles_ = false;
    }
}

}  // namespace tessera
