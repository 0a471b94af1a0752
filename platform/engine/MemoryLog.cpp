/*
 * Appends lines to one list under a mutex, so several threads may write and read at once. Entries
 * answers a copy, which later writes or Clear leave untouched.
 */
#include "platform/engine/MemoryLog.h"

#include <algorithm>

namespace tessera {

void MemoryLog::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(line)});
}

std::vector<MemoryLog::Entry> MemoryLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool MemoryLog::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        // An empty text matches each line of the level.
        return entry.level == level && entry.line.find(text) != std::string::npos;
    });
}

void MemoryLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace tessera
