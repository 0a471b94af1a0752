#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessera {

// A short list of values by name, in the order first set; setting a name again replaces
// its value. Lookups walk the list, which beats a map for the handful of entries that
// operations, templates and animator parameters hold.
template <class Value>
class NamedList {
public:
    void Set(std::string_view name, Value value) {
        if (Value* existing = Find(name)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::string(name), std::move(value));
    }

    const Value* Find(std::string_view name) const {
        for (const auto& [existing, value] : entries_) {
            if (existing == name) return &value;
        }
        return nullptr;
    }
    Value* Find(std::string_view name) {
        return const_cast<Value*>(static_cast<const NamedList&>(*this).Find(name));
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace tessera
