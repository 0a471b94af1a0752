#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tessera::cloud {

// HTTP header fields in the order they came or were set. Names compare without regard to case.
class HeaderList {
public:
    using Entry = std::pair<std::string, std::string>;

    void add(std::string name, std::string value) {
        entries_.emplace_back(std::move(name), std::move(value));
    }
    // Replaces the first field of that name, or adds it.
    void set(const std::string& name, const std::string& value);
    std::string get(const std::string& name) const;  // "" when absent
    bool has(const std::string& name) const { return count(name) > 0; }
    std::size_t count(const std::string& name) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace tessera::cloud
