#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/WorldLocal.h"

namespace tessera {

// A notification kept once per world: an Event (same operations, same rules) that each
// world has its own copy of, so a game raising it reaches only its own listeners. The
// listeners go with the world. Used with no world current it stops the program, naming it.
template <class... Args>
class WorldEvent {
public:
    using Function = typename Event<Args...>::Function;

    explicit WorldEvent(const char* name) : event_(name) {}

    void Subscribe(const void* key, std::function<void(Args...)> listener) {
        event_.get().Subscribe(key, std::move(listener));
    }
    void Subscribe(Function function) { event_.get().Subscribe(function); }
    void Unsubscribe(const void* key) { event_.get().Unsubscribe(key); }
    void Unsubscribe(Function function) { event_.get().Unsubscribe(function); }
    void Clear() { event_.get().Clear(); }
    std::size_t listenerCount() const { return event_.get().listenerCount(); }
    void Raise(Args... args) const { event_.get().Raise(args...); }

    // The current world's event, for code that takes an Event.
    operator Event<Args...>&() const { return event_.get(); }

private:
    WorldLocal<Event<Args...>> event_;
};

}  // namespace tessera
