#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessera {

// A text-keyed map that remembers the order its keys arrived in. The player record writes
// its levels in that order, so a record read and written again comes out byte for byte
// the same. Lookups are linear: a record holds a few hundred levels at most.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Value* Find(std::string_view key) { return FindIn(*this, key); }
    const Value* Find(std::string_view key) const { return FindIn(*this, key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The value under the key; a key not yet present is added at the end with a default value.
    Value& operator[](std::string_view key) {
        if (Value* existing = Find(key)) return *existing;
        return entries_.emplace_back(std::string(key), Value{}).second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class Self>
    static auto FindIn(Self& self, std::string_view key) -> decltype(&self.entries_.front().second) {
        const auto found = std::find_if(self.entries_.begin(), self.entries_.end(),
                                        [key](const Entry& entry) { return entry.first == key; });
        return found == self.entries_.end() ? nullptr : &found->second;
    }

    std::vector<Entry> entries_;
};

}  // namespace tessera
