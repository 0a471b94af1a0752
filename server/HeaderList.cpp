/*
 * Looks header fields up by a linear scan in order, so with repeated names get returns the first
 * one's value.
 */
#include "server/HeaderList.h"

#include <strings.h>

namespace tessera::cloud {

namespace {
bool sameName(const std::string& a, const std::string& b) {
    // The lengths are compared first, because strncasecmp over the shorter length alone would take
    // "ETag" and "ETagX" for the same name.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

void HeaderList::set(const std::string& name, const std::string& value) {
    for (auto& entry : entries_)
        if (sameName(entry.first, name)) {
            // Later fields of the same name stay as they are.
            entry.second = value;
            return;
        }
    add(name, value);
}

std::string HeaderList::get(const std::string& name) const {
    for (const auto& [key, value] : entries_)
        if (sameName(key, name)) return value;
    return "";
}

std::size_t HeaderList::count(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += sameName(entry.first, name) ? 1 : 0;
    return n;
}

}  // namespace tessera::cloud
