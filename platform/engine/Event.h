#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tessera {

// A list of listeners without a return value. Listeners run in subscription order; the
// same listener subscribed twice runs twice. Raising works on a snapshot, so a listener
// may subscribe or unsubscribe (itself or others) while it runs; the change takes effect
// from the next raise. A listener is identified for unsubscription by a key — usually the
// subscribing object — or by being a plain function:
//
//     OnMapState.Subscribe(this, [this] { Refresh(); });
//     OnMapState.Unsubscribe(this);
//     OnMapState.Subscribe(&LevelMap::Refresh);   // a static function is its own key
//
// Raising allocates nothing. A static Event would be shared by every world in the process:
// a notification a game has once is a WorldEvent, which keeps one Event per world.
template <class... Args>
class Event {
public:
    using Function = void (*)(Args...);

    void Subscribe(const void* key, std::function<void(Args...)> listener) {
        Change([&](std::vector<Entry>& entries) { entries.push_back({key, nullptr, std::move(listener)}); });
    }
    void Subscribe(Function function) {
        Change([&](std::vector<Entry>& entries) { entries.push_back({nullptr, function, function}); });
    }
    // Removes the first listener subscribed with this key; nothing when there is none.
    void Unsubscribe(const void* key) {
        RemoveFirst([key](const Entry& entry) { return entry.function == nullptr && entry.key == key; });
    }
    void Unsubscribe(Function function) {
        RemoveFirst([function](const Entry& entry) { return entry.function == function; });
    }
    void Clear() { entries_.reset(); }
    std::size_t listenerCount() const { return entries_ ? entries_->size() : 0; }

    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.call(args...);
    }

private:
    struct Entry {
        const void* key;
        Function function;
        std::function<void(Args...)> call;
    };

    template <class Edit>
    void Change(Edit edit) {
        auto changed = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                                : std::make_shared<std::vector<Entry>>();
        edit(*changed);
        entries_ = std::move(changed);
    }
    template <class Match>
    void RemoveFirst(Match match) {
        if (!entries_) return;
        const auto found = std::find_if(entries_->begin(), entries_->end(), match);
        if (found == entries_->end()) return;
        const auto position = found - entries_->begin();
        Change([position](std::vector<Entry>& entries) { entries.erase(entries.begin() + position); });
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace tessera
