/*
 * Keeps live settings in one map and a copy of them, taken at each Flush, in another. Writes and
 * deletions touch only the live map, and AfterCrash builds a new store from the copy.
 */
#include "platform/engine/MemorySettingsStore.h"

namespace tessera {

template <class T>
const T* MemorySettingsStore::Read(std::string_view key) const {
    // Null for a missing key and also for a value of another type: after SetInt("a", 3),
    // GetFloat("a", 1.0f) returns 1.0f, though HasKey("a") is true.
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int MemorySettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Read<int>(key);
    return value ? *value : fallback;
}

float MemorySettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Read<float>(key);
    return value ? *value : fallback;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Read<std::string>(key);
    return value ? *value : std::string(fallback);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    // Counts every write, even one that stores the value already there.
    ++changeCount_;
    values_.insert_or_assign(std::string(key), value);
}
void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    ++changeCount_;
    values_.insert_or_assign(std::string(key), value);
}
void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    ++changeCount_;
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    ++changeCount_;
    values_.erase(found);
}

void MemorySettingsStore::Flush() {
    ++flushCount_;
    // Copies the whole map, so keys deleted since the last flush leave the durable copy too.
    durable_ = values_;
}

MemorySettingsStore MemorySettingsStore::AfterCrash() const {
    MemorySettingsStore survivor;
    survivor.values_ = durable_;
    // Without this, a second AfterCrash on the survivor would come back empty. Its counters start
    // at zero.
    survivor.durable_ = durable_;
    return survivor;
}

}  // namespace tessera
